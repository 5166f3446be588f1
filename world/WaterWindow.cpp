// The Water window (the tool size with its smaller and larger buttons) and
// the water tool of the top toolbar's water button, whose drags raise and
// lower the water over a square of tiles.
#include "render/MapSelection.h"
#include "engine/GameCommand.h"
#include "render/PaintPick.h"
#include "engine/StringIds.h"
#include "ui/ScreenPick.h"
#include "engine/TileQueries.h"
#include "ui/Cursor.h"
#include "ui/MainWindows.h"
#include "ui/Window.h"
#include "world/AreaTool.h"
#include "world/Water.h"

namespace {
constexpr int16_t Height = 68;

// The window has only the widgets both tool windows share.
constinit auto sWidgets = AreaToolWindowWidgets(Height, StringWaterCaption, TipWaterSmaller, TipWaterLarger,
                                                std::array<Widget, 0>{});
constexpr uint32_t EnabledWidgets =
    (1u << AreaToolWindowClose) | (1u << AreaToolWindowSmaller) | (1u << AreaToolWindowLarger);

// The water tool.
constexpr uint8_t PartWater = 5;
constexpr uint16_t WaterToolSizeMin = 1;

// The square around the tile centre of the land or water under the pointer.
void WaterToolSelect(int32_t x, int32_t y) {
    const TilePart t = ViewportScreenToMapOnWater(x, y);
    if (t.x == MapPointNone) return;
    AreaToolSelectAround(t.x + 16, t.y + 16, PartWater);
}

void WaterStep(bool raise) {
    const MapSelection& s = gMapSelection;
    WaterAreaParams p{s.x0, s.y0, s.x1, s.y1};
    gGameCommandErrorTitle = raise ? StringCantRaiseWater : StringCantLowerWater;
    GameCommandExecute(raise ? GameCommandWaterRaise : GameCommandWaterLower, GameCommandFlagApply, &p);
}

const AreaTool WaterAreaTool = {TopToolbarWater, CursorWater, WaterToolSizeMin, WaterWindowOpen, WaterToolSelect,
                                nullptr, WaterStep};

int32_t WaterWindowEvent(Window& w, uint8_t event, WindowEventArgs& a) {
    AreaToolWindowEvent(WaterAreaTool, w, event, a);
    return 0;
}

void WaterWindowPaint(Window& w, const DrawTarget* target, int scrollIndex) {
    if (scrollIndex >= 0) return;
    w.pressedWidgets = 1u << AreaToolWindowSizePreview;
    sWidgets[AreaToolWindowSizePreview].content = AreaToolSizeImage();
    if (target) WindowDrawWidgets(w, *target);
}
}  // namespace

void WaterWindowOpen() {
    if (WindowFindByClass(WindowClassWater, 0)) return;
    Window* w = WindowCreateAutoPlaced(AreaToolWindowWidth, Height, WindowClassWater, WaterWindowEvent, WaterWindowPaint);
    if (!w) return;
    w->widgets = sWidgets.data();
    w->enabledWidgets = EnabledWidgets;
}

void WaterToolButtonPress(const Window& toolbar) { AreaToolButtonPress(WaterAreaTool, toolbar); }

void WaterToolEvent(uint8_t event, const WindowEventArgs& a) { AreaToolEvent(WaterAreaTool, event, a); }
