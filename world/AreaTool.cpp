// The steps the land and water tools share, each tool's own rules coming
// from its AreaTool row: start, selection, drag, release and their windows'
// size buttons.
#include "world/AreaTool.h"
#include "render/ImageIds.h"
#include "render/MapSelection.h"
#include "ui/MainWindows.h"
#include "ui/MouseInput.h"
#include "ui/Tool.h"
#include "ui/Window.h"
#include "world/Land.h"
#include "world/LandWindow.h"
#include "world/Water.h"

namespace {
// A tile spans 32 units, so masking with ~(Tile - 1) rounds a coordinate down to a tile's edge and
// Tile * (n - 1) reaches the far tile of an n-tile square.
constexpr int32_t Tile = 32;
// AreaToolDrag caps the shift at 2, so a step needs 16 pixels at zoom 0, 8 at zoom 1, and 4 at
// zoom 2 and beyond.
constexpr int32_t DragStepZoom0 = 16;  // pixels of drag per height step, halved per zoom level

// The y the drag last acted at: set by each press, moved one step with each change.
int32_t sDragLastY;

void AreaToolSelectionUpdate(const AreaTool& tool, int32_t x, int32_t y) {
    // The old area is invalidated before the selection changes, so its highlight is redrawn away.
    MapSelectionInvalidateArea();
    // While a height drag is in progress the selection stays where it began.
    if (gActiveTool.cursor == CursorUpDownArrow) return;
    // The flag is cleared before tool.select runs, so no area stays selected unless select sets it
    // again, as AreaToolSelectAround does.
    gMapSelection.flags &= ~MapSelectionFlagArea;
    tool.select(x, y);
}

void AreaToolPress(const AreaTool& tool, int32_t y) {
    // The y is recorded on every press, but a drag only uses it when an area is selected, because
    // AreaToolDrag checks the same flag.
    sDragLastY = y;
    if (!(gMapSelection.flags & MapSelectionFlagArea)) return;
    if (tool.press) tool.press();
    // This cursor also marks that a drag is on: AreaToolSelectionUpdate reads it to keep the
    // selection still, and AreaToolRelease puts tool.cursor back.
    gActiveTool.cursor = CursorUpDownArrow;
}

// Only a drag over a view steps the height.
void AreaToolDrag(const AreaTool& tool, int32_t x, int32_t y) {
    Window* w = WindowFindAtPoint(x, y);
    if (!w || !w->viewport) return;
    const int widget = WindowFindWidgetAtPoint(*w, x, y);
    // A drag over a window's other widgets, or over no window, leaves the height and sDragLastY
    // alone.
    if (widget < 0 || w->widgets[widget].type != WidgetViewport) return;
    if (!(gMapSelection.flags & MapSelectionFlagArea)) return;
    const int32_t step = DragStepZoom0 >> (w->viewport->zoom > 2 ? 2 : w->viewport->zoom);
    // sDragLastY moves one step per event, so a long jump is spread over later events. At zoom 0
    // with last 100 and y 60: one event raises and sets last to 84, the next raises again to 68,
    // then 60 is within 16 of 68 and nothing happens.
    if (y <= sDragLastY - step) {
        sDragLastY -= step;
        tool.step(true);
    } else if (y >= sDragLastY + step) {
        sDragLastY += step;
        tool.step(false);
    }
}

void AreaToolRelease(const AreaTool& tool) {
    MapSelectionInvalidateArea();
    // Clearing the flag and restoring the cursor ends the freeze, so the next update selects under
    // the pointer again.
    gMapSelection.flags &= ~MapSelectionFlagArea;
    gActiveTool.cursor = tool.cursor;
}
}  // namespace

bool AreaToolIsActive(const AreaTool& tool) { return TopToolbarToolIsActive(tool.widget); }

void AreaToolButtonPress(const AreaTool& tool, const Window& toolbar) {
    // A second click on an active tool's button turns it off.
    if (AreaToolIsActive(tool)) {
        ToolCancel();
        return;
    }
    // These holds are let go in the ToolAbort case of AreaToolEvent, so each start is paired with
    // one release.
    MainViewUnderwaterAcquire();
    MainViewGridlinesAcquire();
    ToolSet(toolbar, tool.widget, tool.cursor);
    gInputFlags |= InputFlagToolMapTooltips;
    // Each start resets the shared size to 1, whatever size the last use left.
    gLandToolSize = 1;
    tool.windowOpen();
}

void AreaToolEvent(const AreaTool& tool, uint8_t event, const WindowEventArgs& a) {
    switch (event) {
    case WindowEventToolUpdate:
        AreaToolSelectionUpdate(tool, a.x, a.y);
        break;
    case WindowEventToolDown:
        AreaToolPress(tool, a.y);
        break;
    case WindowEventToolDrag:
        AreaToolDrag(tool, a.x, a.y);
        break;
    case WindowEventToolUp:
        AreaToolRelease(tool);
        break;
    case WindowEventToolAbort:
        // These release the holds taken in AreaToolButtonPress.
        MainViewUnderwaterRelease();
        MainViewGridlinesRelease();
        break;
    default:
        break;
    }
}

void AreaToolSelectAround(int32_t x, int32_t y, uint16_t part) {
    // A size of 0 is treated as 1, so the square always holds at least one tile.
    const int32_t n = gLandToolSize == 0 ? 1 : gLandToolSize;
    // The corner sits (n - 1) half-tiles before the point, then rounds down to a tile. For n = 3
    // and x = 100: 100 - 32 = 68, which rounds to 64, and x1 = 64 + 64 = 128, giving the tiles at
    // 64, 96 and 128.
    const int32_t x0 = (x - (16 * n - 16)) & ~(Tile - 1);
    const int32_t y0 = (y - (16 * n - 16)) & ~(Tile - 1);
    gMapSelection.x0 = static_cast<int16_t>(x0);
    gMapSelection.y0 = static_cast<int16_t>(y0);
    gMapSelection.x1 = static_cast<int16_t>(x0 + Tile * (n - 1));
    gMapSelection.y1 = static_cast<int16_t>(y0 + Tile * (n - 1));
    gMapSelection.part = part;
    gMapSelection.flags |= MapSelectionFlagArea;
    MapSelectionInvalidateArea();
}

void AreaToolWindowEvent(const AreaTool& tool, Window& w, uint8_t event, const WindowEventArgs& a) {
    switch (event) {
    case WindowEventClose:
        if (AreaToolIsActive(tool)) ToolCancel();
        break;
    case WindowEventMouseUp:
        if (a.widget == AreaToolWindowClose) {
            WindowClose(w);
        } else if (a.widget == AreaToolWindowSmaller) {
            // The smaller button stops at the tool's own minimum, and the larger button stops at
            // the shared LandToolSizeMax. The window is redrawn even when the size does not
            // change.
            if (gLandToolSize > tool.sizeMin) --gLandToolSize;
            WindowInvalidate(&w);
        } else if (a.widget == AreaToolWindowLarger) {
            if (gLandToolSize < LandToolSizeMax) ++gLandToolSize;
            WindowInvalidate(&w);
        }
        break;
    case WindowEventTick:
        // The window closes itself on the first tick after the tool stops being active.
        if (!AreaToolIsActive(tool)) WindowClose(w);
        break;
    default:
        break;
    }
}

uint32_t AreaToolSizeImage() {
    // Sizes above LandToolSizeMax show the last image, and size 0 shows ImageLandToolSizeFirst
    // itself.
    return ImageLandToolSizeFirst + (gLandToolSize <= LandToolSizeMax ? gLandToolSize : LandToolSizeMax);
}
