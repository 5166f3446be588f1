// The Water window (the tool size with its smaller and larger buttons) and
// the water tool of the top toolbar's water button, whose drags raise and
// lower the water over a square of tiles.
#include "render/MapSelection.h"
#include "engine/GameCommand.h"
#include "render/ImageIds.h"
#include "render/PaintPick.h"
#include "engine/StringIds.h"
#include "ui/ScreenPick.h"
#include "engine/TileQueries.h"
#include "ui/MouseInput.h"
#include "ui/MainWindows.h"
#include "ui/Tool.h"
#include "engine/Toolbar.h"
#include "ui/Window.h"
#include "world/Land.h"
#include "world/LandWindow.h"
#include "world/Water.h"

namespace {
enum : int { WFrame, WCaption, WClose, WSizePreview, WSmaller, WLarger, WCount };
constexpr int16_t Width = 52, Height = 68;
constexpr uint8_t Colour = 24;
constexpr uint32_t RemapColour20 = 0x20280000;  // remap flag and colour 20
constexpr uint16_t WaterToolSizeMin = 1;

Widget sWidgets[WCount + 1] = {
    {WidgetFrame, Colour, 0, Width - 1, 0, Height - 1, WidgetContentNone, WidgetTooltipNone},
    {WidgetCaption, Colour, 1, Width - 2, 1, 14, StringWaterCaption, TipCaption},
    {WidgetCloseBox, Colour, Width - 13, Width - 3, 2, 13, StringCloseGlyph, TipCloseWindow},
    {WidgetImageButton, Colour, 10, 41, 17, 48, ImageLandToolSizeFirst, WidgetTooltipNone},
    {WidgetToggleImage, Colour, 5, 20, 51, 66, RemapColour20 | ImageLandToolSmaller, TipWaterSmaller},
    {WidgetToggleImage, Colour, 31, 46, 51, 66, RemapColour20 | ImageLandToolLarger, TipWaterLarger},
    {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
};
constexpr uint32_t EnabledWidgets = (1u << WClose) | (1u << WSmaller) | (1u << WLarger);

int32_t WaterWindowEvent(Window& w, uint8_t event, WindowEventArgs& a) {
    switch (event) {
    case WindowEventClose:
        if (WaterToolIsActive()) ToolCancel();
        break;
    case WindowEventMouseUp:
        if (a.widget == WClose) {
            WindowClose(w);
        } else if (a.widget == WSmaller) {
            if (gLandToolSize > WaterToolSizeMin) --gLandToolSize;
            WindowInvalidate(&w);
        } else if (a.widget == WLarger) {
            if (gLandToolSize < LandToolSizeMax) ++gLandToolSize;
            WindowInvalidate(&w);
        }
        break;
    case WindowEventTick:
        if (!WaterToolIsActive()) WindowClose(w);
        break;
    default:
        break;
    }
    return 0;
}

void WaterWindowPaint(Window& w, const DrawTarget* target, int scrollIndex) {
    if (scrollIndex >= 0) return;
    w.pressedWidgets = 1u << WSizePreview;
    const uint16_t size = gLandToolSize <= LandToolSizeMax ? gLandToolSize : LandToolSizeMax;
    sWidgets[WSizePreview].content = ImageLandToolSizeFirst + size;
    if (target) WindowDrawWidgets(w, *target);
}

// The water tool.
constexpr int32_t Tile = 32;
constexpr int32_t DragStepZoom0 = 16;  // pixels of drag per step, halved per zoom level
constexpr uint8_t PartWater = 5;

int32_t sDragLastY;  // where the drag last acted: moves one step with each change

void ToolUpdateWater(int32_t x, int32_t y) {
    MapSelectionInvalidateArea();
    // While a drag is in progress the selection stays where it began.
    if (gActiveTool.cursor == CursorUpDownArrow) return;
    gMapSelection.flags &= ~MapSelectionFlagArea;
    const TilePart t = ViewportScreenToMapOnWater(x, y);
    if (t.x == MapPointNone) return;
    const int32_t n = gLandToolSize < WaterToolSizeMin ? WaterToolSizeMin : gLandToolSize;
    const int32_t x0 = (t.x + 16 - (16 * n - 16)) & ~(Tile - 1);
    const int32_t y0 = (t.y + 16 - (16 * n - 16)) & ~(Tile - 1);
    gMapSelection.x0 = static_cast<int16_t>(x0);
    gMapSelection.y0 = static_cast<int16_t>(y0);
    gMapSelection.x1 = static_cast<int16_t>(x0 + Tile * (n - 1));
    gMapSelection.y1 = static_cast<int16_t>(y0 + Tile * (n - 1));
    gMapSelection.part = PartWater;
    gMapSelection.flags |= MapSelectionFlagArea;
    MapSelectionInvalidateArea();
}

void WaterStep(bool raise) {
    const MapSelection& s = gMapSelection;
    WaterAreaParams p{s.x0, s.y0, s.x1, s.y1};
    gGameCommandErrorTitle = raise ? StringCantRaiseWater : StringCantLowerWater;
    GameCommandExecute(raise ? GameCommandWaterRaise : GameCommandWaterLower, GameCommandFlagApply, &p);
}

void ToolDragWater(int32_t x, int32_t y) {
    Window* w = WindowFindAtPoint(x, y);
    if (!w || !w->viewport) return;
    const int widget = WindowFindWidgetAtPoint(*w, x, y);
    if (widget < 0 || w->widgets[widget].type != WidgetViewport) return;
    if (!(gMapSelection.flags & MapSelectionFlagArea)) return;
    const int32_t step = DragStepZoom0 >> (w->viewport->zoom > 2 ? 2 : w->viewport->zoom);
    if (y <= sDragLastY - step) {
        sDragLastY -= step;
        WaterStep(true);
    } else if (y >= sDragLastY + step) {
        sDragLastY += step;
        WaterStep(false);
    }
}
}  // namespace

void WaterWindowOpen() {
    if (WindowFindByClass(WindowClassWater, 0)) return;
    Window* w = WindowCreateAutoPlaced(Width, Height, WindowClassWater, WaterWindowEvent, WaterWindowPaint);
    if (!w) return;
    w->widgets = sWidgets;
    w->enabledWidgets = EnabledWidgets;
}

void WaterToolButtonPress(const Window& toolbar) {
    if (WaterToolIsActive()) {
        ToolCancel();
        return;
    }
    MainViewUnderwaterAcquire();
    MainViewGridlinesAcquire();
    ToolSet(toolbar, TopToolbarWater, CursorWater);
    gInputFlags |= InputFlagToolMapTooltips;
    gLandToolSize = 1;
    WaterWindowOpen();
}

void WaterToolEvent(uint8_t event, const WindowEventArgs& a) {
    switch (event) {
    case WindowEventToolUpdate:
        ToolUpdateWater(a.x, a.y);
        break;
    case WindowEventToolDown:
        sDragLastY = a.y;
        if (gMapSelection.flags & MapSelectionFlagArea) gActiveTool.cursor = CursorUpDownArrow;
        break;
    case WindowEventToolDrag:
        ToolDragWater(a.x, a.y);
        break;
    case WindowEventToolUp:
        MapSelectionInvalidateArea();
        gMapSelection.flags &= ~MapSelectionFlagArea;
        gActiveTool.cursor = CursorWater;
        break;
    case WindowEventToolAbort:
        MainViewUnderwaterRelease();
        MainViewGridlinesRelease();
        break;
    default:
        break;
    }
}
