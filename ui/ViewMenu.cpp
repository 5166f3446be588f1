// The view menu: the main view's flags, each a checked row.
#include "engine/Settings.h"
#include "render/FormatArgs.h"
#include "engine/StringIds.h"
#include "render/Viewport.h"
#include "ui/Dropdown.h"
#include "ui/MainWindows.h"
#include "ui/Window.h"

namespace {
constexpr int ViewMenuCount = 12;
constexpr int ViewMenuWidth = 160;
struct ViewMenuRow {
    uint16_t text;
    uint16_t flag;  // 0: a separator
};
const ViewMenuRow ViewMenuRows[ViewMenuCount] = {
    {957, ViewFlagUnderground},        {1125, ViewFlagUnderwater},       {0, 0},
    {958, ViewFlagSeeThroughRides},    {959, ViewFlagSeeThroughScenery}, {1123, ViewFlagInvisibleSupports},
    {1124, ViewFlagInvisiblePeople},   {0, 0},                           {1126, ViewFlagGridlines},
    {1207, ViewFlagLandHeightMarks},   {1206, ViewFlagTrackHeightMarks}, {1208, ViewFlagPathHeightMarks},
};
constexpr int ViewMenuGridlines = 8;

Window* MainView() { return WindowFindByClass(WindowClassMainView, 0); }
}  // namespace

// Opens the drop-down at the widget's screen position, passing the widget's full height (bottom
// minus top plus one) and the menu width, with DropdownStayOpen added into the item count.
void ViewMenuOpen(Window& w, const Widget& wd) {
    DropdownOpen(ViewMenuCount | DropdownStayOpen, 22, w.x + wd.left, w.y + wd.top, wd.bottom - wd.top + 1,
                 ViewMenuWidth);
    const Window* view = MainView();
    // With no main view or no viewport the flags are 0, so every row opens unchecked.
    const uint16_t flags = view && view->viewport ? view->viewport->flags : 0;
    // Only set bits are added below, so the mask starts at 0. With underground and gridlines on,
    // bits 0 and 8 end up set.
    gDropdownMenu.checked = 0;
    for (int i = 0; i < ViewMenuCount; ++i) {
        const ViewMenuRow& row = ViewMenuRows[i];
        if (!row.flag) continue;
        // Every flag row uses the same item text, with its own label id written as the format
        // argument. Separator rows are left untouched.
        gDropdownMenu.items[i] = ViewMenuItemText;
        FormatArgsWriter(gDropdownMenu.args[i]).U16(row.text);
        if (flags & row.flag) gDropdownMenu.checked |= 1u << i;
    }
}

void ViewMenuSelect(int item) {
    // Out-of-range indices and separator rows do nothing.
    if (item < 0 || item >= ViewMenuCount || !ViewMenuRows[item].flag) return;
    Window* view = MainView();
    if (!view || !view->viewport) return;
    // XOR toggles the flag, so choosing a checked row clears it.
    view->viewport->flags ^= ViewMenuRows[item].flag;
    WindowInvalidate(view);
    if (item == ViewMenuGridlines) {
        // The gridlines state is saved because ViewportCreate reads gGameSettings.gridlines for
        // each new view.
        gGameSettings.gridlines = (view->viewport->flags & ViewFlagGridlines) ? 1 : 0;
        SettingsSave();
    }
}

