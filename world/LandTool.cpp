// The land tool: the selection under the pointer (a corner or the whole tile
// at size 1, a square of tiles at other sizes), a press that lays the Land
// window's styles, and drags that raise, lower or smooth the selection.
#include "render/MapSelection.h"
#include "world/LandWindow.h"
#include "engine/GameCommand.h"
#include "engine/TileQueries.h"
#include "render/PaintPick.h"
#include "ui/ScreenPick.h"
#include "ui/MouseInput.h"
#include "ui/Tool.h"
#include "ui/Window.h"
#include "world/Land.h"
#include "world/Water.h"
#include "engine/StringIds.h"

uint16_t gLandToolSize;

namespace {
constexpr int32_t Tile = 32;
constexpr int32_t DragStepZoom0 = 16;  // pixels of drag per height step, halved per zoom level
constexpr uint8_t PartWholeTile = 4;

// The y the drag last acted at: moves one step each time the land moves.
int32_t sDragLastY;

void SelectionClear() {
    MapSelectionInvalidateArea();
    gMapSelection.flags &= ~MapSelectionFlagArea;
}

void SelectionSet(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t part) {
    gMapSelection.x0 = static_cast<int16_t>(x0);
    gMapSelection.y0 = static_cast<int16_t>(y0);
    gMapSelection.x1 = static_cast<int16_t>(x1);
    gMapSelection.y1 = static_cast<int16_t>(y1);
    gMapSelection.part = part;
    gMapSelection.flags |= MapSelectionFlagArea;
    MapSelectionInvalidateArea();
}

void ToolUpdateLand(int32_t x, int32_t y) {
    MapSelectionInvalidateArea();
    // While a height drag is in progress the selection stays where it began.
    if (gActiveTool.cursor == CursorUpDownArrow) return;
    gMapSelection.flags &= ~MapSelectionFlagArea;
    if (gLandToolSize == 1) {
        const TilePart t = ViewportScreenToTileQuarter(x, y);
        if (t.x == MapPointNone) return;
        SelectionSet(t.x, t.y, t.x, t.y, t.part);
        return;
    }
    const MapPoint m = ViewportScreenToMap(x, y);
    if (m.x == MapPointNone) return;
    const int32_t n = gLandToolSize == 0 ? 1 : gLandToolSize;
    const int32_t x0 = (m.x - (16 * n - 16)) & ~(Tile - 1);
    const int32_t y0 = (m.y - (16 * n - 16)) & ~(Tile - 1);
    SelectionSet(x0, y0, x0 + Tile * (n - 1), y0 + Tile * (n - 1), PartWholeTile);
}

void ToolDownLand(int32_t y) {
    sDragLastY = y;
    if (!(gMapSelection.flags & MapSelectionFlagArea)) return;
    // Without a chosen style the press changes nothing, not even the grass.
    if (gLandWindowTerrain != LandStyleNone || gLandWindowEdge != LandStyleNone) {
        LandChangeTypeParams p{gMapSelection.x0, gMapSelection.y0, gMapSelection.x1, gMapSelection.y1,
                               gLandWindowTerrain, gLandWindowEdge};
        gGameCommandErrorTitle = StringCantChangeLandType;
        GameCommandExecute(GameCommandLandChangeType, GameCommandFlagApply, &p);
    }
    gActiveTool.cursor = CursorUpDownArrow;
}

void LandHeightStep(int8_t direction) {
    const MapSelection& s = gMapSelection;
    LandAreaParams p{static_cast<int16_t>((s.x0 + s.x1) / 2 + 16), static_cast<int16_t>((s.y0 + s.y1) / 2 + 16),
                     s.x0, s.x1, s.y0, s.y1, static_cast<uint8_t>(s.part), direction};
    gGameCommandErrorTitle = direction > 0 ? StringCantRaiseLand : StringCantLowerLand;
    uint8_t command;
    if (gLandToolSize == 0)
        command = GameCommandLandSmooth;
    else
        command = direction > 0 ? GameCommandLandRaise : GameCommandLandLower;
    GameCommandExecute(command, GameCommandFlagApply, &p);
}

void ToolDragLand(int32_t x, int32_t y) {
    Window* w = WindowFindAtPoint(x, y);
    if (!w || !w->viewport) return;
    const int widget = WindowFindWidgetAtPoint(*w, x, y);
    if (widget < 0 || w->widgets[widget].type != WidgetViewport) return;
    if (!(gMapSelection.flags & MapSelectionFlagArea)) return;
    const int32_t step = DragStepZoom0 >> (w->viewport->zoom > 2 ? 2 : w->viewport->zoom);
    if (y <= sDragLastY - step) {
        sDragLastY -= step;
        LandHeightStep(+1);
    } else if (y >= sDragLastY + step) {
        sDragLastY += step;
        LandHeightStep(-1);
    }
}

void ToolUpLand() {
    SelectionClear();
    gActiveTool.cursor = CursorLand;
}
}  // namespace

bool LandToolIsActive() {
    return (gInputFlags & InputFlagToolActive) && gActiveTool.windowClass == WindowClassTopToolbar &&
           gActiveTool.widget == LandToolWidget;
}

void LandToolButtonPress(const Window& toolbar) {
    if (LandToolIsActive()) {
        ToolCancel();
        return;
    }
    MainViewUnderwaterAcquire();
    MainViewGridlinesAcquire();
    ToolSet(toolbar, LandToolWidget, CursorLand);
    gInputFlags |= InputFlagToolMapTooltips;
    gLandToolSize = 1;
    LandWindowOpen();
}

void LandToolEvent(uint8_t event, const WindowEventArgs& a) {
    switch (event) {
    case WindowEventToolUpdate:
        ToolUpdateLand(a.x, a.y);
        break;
    case WindowEventToolDown:
        ToolDownLand(a.y);
        break;
    case WindowEventToolDrag:
        ToolDragLand(a.x, a.y);
        break;
    case WindowEventToolUp:
        ToolUpLand();
        break;
    case WindowEventToolAbort:
        MainViewUnderwaterRelease();
        MainViewGridlinesRelease();
        break;
    default:
        break;
    }
}
