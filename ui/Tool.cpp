// The active tool and its owner, clearing the map selection, and the cursor
// chosen each frame for what lies under the pointer.
#include "render/MapSelection.h"
#include "ui/Tool.h"
#include "ui/MouseInput.h"
#include "ui/MainWindows.h"
#include "ui/Window.h"
#include "engine/TileQueries.h"
#include "render/Paint.h"

ActiveTool gActiveTool;

namespace {
// On a resizable window, a 19-pixel square at the frame's bottom-right corner shows the resize
// cursor.
constexpr int ResizeGripSize = 19;

// Coordinates are cut to 16 bits. The widget is always the active tool's.
void ToolEvent(Window& w, uint8_t event, int32_t x = 0, int32_t y = 0) {
    WindowEventArgs a{};
    a.widget = gActiveTool.widget;
    a.x = static_cast<int16_t>(x);
    a.y = static_cast<int16_t>(y);
    WindowEventSend(w, event, a);
}
}  // namespace

bool ToolSet(const Window& window, int16_t widget, uint8_t cursor) {
    if ((gInputFlags & InputFlagToolActive) && gActiveTool.windowClass == window.windowClass &&
        gActiveTool.windowNumber == window.number && gActiveTool.widget == widget) {
        // The same tool button pressed again turns its tool off.
        ToolCancel();
        return false;
    }
    // Class and number are copied before ToolCancel, which may send ToolAbort to the old owner.
    const uint8_t cls = window.windowClass;
    const uint16_t number = window.number;
    ToolCancel();
    gInputFlags |= InputFlagToolActive;
    // A new tool starts with map tooltips off.
    gInputFlags &= ~InputFlagToolMapTooltips;
    gActiveTool.windowClass = cls;
    gActiveTool.windowNumber = number;
    gActiveTool.widget = widget;
    gActiveTool.cursor = cursor;
    return true;
}

void ToolCancel() {
    if (!(gInputFlags & InputFlagToolActive)) return;
    gInputFlags &= ~InputFlagToolActive;
    // The selection is invalidated before its flags are cleared, so the marked area is redrawn
    // without it.
    MapSelectionInvalidateArea();
    MapSelectionInvalidateTiles();
    if (gMapSelection.flags & MapSelectionFlagArrow) MapInvalidateTileColumn(gMapSelection.arrowX, gMapSelection.arrowY);
    gMapSelection.flags &= ~(MapSelectionFlagArea | MapSelectionFlagTiles | MapSelectionFlagArrow | MapSelectionFlagGate);
    // A tool with no widget gets neither a button redraw nor a ToolAbort event.
    if (gActiveTool.widget < 0) return;
    WindowInvalidateByClass(gActiveTool.windowClass | WindowClassWidget, gActiveTool.windowNumber, gActiveTool.widget);
    if (Window* owner = WindowFindByClass(gActiveTool.windowClass, gActiveTool.windowNumber))
        ToolEvent(*owner, WindowEventToolAbort);
}

void ToolUpdate() {
    if (!(gInputFlags & InputFlagToolActive)) return;
    Window* owner = WindowFindByClass(gActiveTool.windowClass, gActiveTool.windowNumber);
    // The owner window is gone, so the tool ends; ToolCancel finds no owner to notify.
    if (!owner) {
        ToolCancel();
        return;
    }
    ToolEvent(*owner, WindowEventToolUpdate, gPointerX, gPointerY);
}

void CursorUpdate(int32_t x, int32_t y) {
    // Cleared first so that only MapTooltipUpdate below can set a map tooltip for this frame.
    gMapTooltip.stringId = MapTooltipNone;
    uint8_t cursor = CursorArrow;
    if (Window* w = WindowFindAtPoint(x, y)) {
        const int widget = WindowFindWidgetAtPoint(*w, x, y);
        // No widget under the pointer counts as WidgetEmpty, which keeps the arrow cursor.
        const uint8_t type = widget >= 0 ? w->widgets[widget].type : static_cast<uint8_t>(WidgetEmpty);
        if (type == WidgetViewport) {
            if (gInputFlags & InputFlagToolActive) {
                cursor = gActiveTool.cursor;
            } else {
                const uint8_t kind = ViewportGetInteractionAt(x, y).kind;
                if (kind == ViewportInteractionSprite || kind == ViewportInteractionPark ||
                    kind == ViewportInteractionRide)
                    cursor = CursorHandPoint;
            }
        } else if (type == WidgetFrame && (w->flags & WindowFlagResizable) &&
                   x >= w->x + w->width - ResizeGripSize && y >= w->y + w->height - ResizeGripSize) {
            cursor = CursorDiagonalArrows;
        }
    }
    MapTooltipUpdate(x, y);
    // While a window is being resized, the diagonal cursor overrides every other choice.
    if (gInputState == InputStateWindowResizing) cursor = CursorDiagonalArrows;
    CursorShow(cursor);
}

bool TopToolbarToolIsActive(int16_t widget) {
    // Only the class and widget are compared, not the window number.
    return (gInputFlags & InputFlagToolActive) && gActiveTool.windowClass == WindowClassTopToolbar &&
           gActiveTool.widget == widget;
}
bool WaterToolIsActive() { return TopToolbarToolIsActive(TopToolbarWater); }
bool SceneryToolIsActive() { return TopToolbarToolIsActive(TopToolbarScenery); }
