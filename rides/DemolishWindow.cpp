// The confirmation asked before a ride is demolished.
#include "render/FormatArgs.h"
#include "rides/NewRideWindow.h"
#include "rides/RideWindow.h"
#include "rides/Ride.h"
#include "rides/RideCommands.h"
#include "engine/GameCommand.h"
#include "render/Screen.h"
#include "render/Text.h"
#include "ui/Widget.h"
#include "ui/Window.h"
#include "engine/StringIds.h"
#include <algorithm>
#include <cstring>

namespace {

// The window is 200 by 100. The widget rectangles, the text centre and the wrap width in Paint are
// all laid out against these sizes, so changing one means changing the widget table too.
constexpr int16_t W = 200, H = 100;
constexpr uint8_t Colour = 1;
// The enumerators are row indexes into Widgets and must follow the table's order. Event and the
// enabled-widget mask compare against them.
enum DemolishWidget : uint8_t { Frame, Caption, Close, Yes, Cancel };
const Widget Widgets[] = {
    {WidgetFrame, Colour, 0, W - 1, 0, H - 1, WidgetContentNone, WidgetTooltipNone},
    {WidgetCaption, Colour, 1, W - 2, 1, 14, StringDemolishTitle, TipCaption},
    {WidgetCloseBox, Colour, W - 13, W - 3, 2, 13, StringCloseGlyph, TipCloseWindow},
    {WidgetTextButton, Colour, 10, 94, 80, 91, StringDemolish, WidgetTooltipNone},
    {WidgetTextButton, Colour, 105, 189, 80, 91, StringCancel, WidgetTooltipNone},
    {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
};

void Paint(Window& w, const DrawTarget* t, int) {
    if (!t) return;
    WindowDrawWidgets(w, *t);
    // The window number holds the ride index, which RideDemolishWindowOpen stores.
    const Ride* ride = RideGet(static_cast<uint8_t>(w.number));
    // The ride can be gone by the time the window paints. The widgets are still drawn, but the
    // question is skipped.
    if (ride == nullptr) return;
    // The six bytes hold a 16-bit name string id followed by its 32-bit arguments, in the order
    // the writer packs them.
    uint8_t args[6];
    FormatArgsWriter(args).U16(ride->name).U32(ride->nameArguments);
    // The question is centred at x + 100, 47 pixels down, and wrapped to 196 pixels so it fits
    // inside the frame.
    TextDrawWrappedCentred(*t, StringDemolishQuestion, TextArgsOf(args, sizeof args), 0, w.x + W / 2, w.y + 47, W - 4);
}

int32_t Event(Window& w, uint8_t event, WindowEventArgs& a) {
    // Only mouse-up is handled, and every path returns 0.
    if (event != WindowEventMouseUp) return 0;
    if (a.widget == Yes) {
        // On success the command closes this window with the ride's others.
        gGameCommandErrorTitle = StringCantDemolish;
        RideDemolishParams p{static_cast<uint8_t>(w.number)};
        GameCommandExecute(GameCommandRideDemolish, GameCommandFlagApply, &p);
    } else if (a.widget == Close || a.widget == Cancel) {
        WindowClose(w);
    }
    return 0;
}

}  // namespace

void RideDemolishWindowOpen(uint8_t ride) {
    // No window is made for an index with no ride.
    if (RideGet(ride) == nullptr) return;
    // Each ride gets at most one window. If one is already open for this ride, it is raised and no
    // new one is created.
    if (WindowBringToFrontByClass(WindowClassDemolishRide, ride)) return;
    const int16_t x = static_cast<int16_t>(gScreenSize.width / 2 - W / 2);
    // The window is centred, but its top edge is never above 30. For example, a screen height of
    // 80 gives 40 - 50 = -10, which is raised to 30.
    const int16_t y = static_cast<int16_t>(std::max(gScreenSize.height / 2 - 50, 30));
    // The see-through flag is packed into the bits above the window class.
    Window* w = WindowCreate(x, y, W, H, WindowClassDemolishRide | (static_cast<uint32_t>(WindowFlagSeeThrough) << 8),
                             Event, Paint);
    if (!w) return;
    w->number = ride;
    w->widgets = Widgets;
    // Only close, Demolish and Cancel take clicks. The frame and caption bits stay clear.
    w->enabledWidgets = (1u << Close) | (1u << Yes) | (1u << Cancel);
}
