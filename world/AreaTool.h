// What the land and water tools share: their start from the top toolbar, the
// square of tiles they select, the drag that steps the height over it, and
// the size buttons of their windows.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include "render/ImageIds.h"
#include "ui/Widget.h"
#include "engine/StringIds.h"

struct Window;
struct WindowEventArgs;

// One of the two tools, with the rules by which it differs from the other.
struct AreaTool {
    int16_t widget;    // its top toolbar button
    uint8_t cursor;    // shown over the views while no drag is on
    uint16_t sizeMin;  // the smallest size its window's smaller button reaches
    void (*windowOpen)();
    void (*select)(int32_t x, int32_t y);  // sets the selection under the pointer (AreaToolSelectAround)
    void (*press)();                       // a press over a selection, before the drag; null: nothing
    void (*step)(bool raise);              // one height step over the selection
};

// Whether the active tool is this one.
bool AreaToolIsActive(const AreaTool& tool);
// A click on the tool's button: turns the tool off when it is on, else takes
// the main view's underwater and grid-line holds, starts the tool at size 1
// and opens its window.
void AreaToolButtonPress(const AreaTool& tool, const Window& toolbar);
// The tool events the toolbar receives for the tool's button (ToolUpdate,
// ToolDown, ToolDrag, ToolUp, ToolAbort).
void AreaToolEvent(const AreaTool& tool, uint8_t event, const WindowEventArgs& args);
// Selects the square of tool-size tiles (0 counts as 1) around the world
// point (x, y): its first tile is x - (16n - 16) rounded down to a tile.
void AreaToolSelectAround(int32_t x, int32_t y, uint16_t part);

// The widgets both tool windows have, at the same places.
enum AreaToolWindowWidget : int {
    AreaToolWindowFrame,
    AreaToolWindowCaption,
    AreaToolWindowClose,
    AreaToolWindowSizePreview,
    AreaToolWindowSmaller,
    AreaToolWindowLarger,
    AreaToolWindowWidgetCount,
};
constexpr int16_t AreaToolWindowWidth = 52;
constexpr uint8_t AreaToolWindowColour = 24;

// A tool window's widget list: the widgets both share, for its height, caption
// and size-button tooltips, then its own, then the list's end.
template <std::size_t Own>
constexpr std::array<Widget, AreaToolWindowWidgetCount + Own + 1> AreaToolWindowWidgets(
    int16_t height, uint16_t caption, uint16_t tipSmaller, uint16_t tipLarger, const std::array<Widget, Own>& own) {
    constexpr int16_t W = AreaToolWindowWidth;
    constexpr uint8_t C = AreaToolWindowColour;
    constexpr uint32_t RemapColour20 = 0x20280000;  // remap flag and colour 20
    std::array<Widget, AreaToolWindowWidgetCount + Own + 1> list{{
        {WidgetFrame, C, 0, W - 1, 0, static_cast<int16_t>(height - 1), WidgetContentNone, WidgetTooltipNone},
        {WidgetCaption, C, 1, W - 2, 1, 14, caption, TipCaption},
        {WidgetCloseBox, C, W - 13, W - 3, 2, 13, StringCloseGlyph, TipCloseWindow},
        {WidgetImageButton, C, 10, 41, 17, 48, ImageLandToolSizeFirst, WidgetTooltipNone},
        {WidgetToggleImage, C, 5, 20, 51, 66, RemapColour20 | ImageLandToolSmaller, tipSmaller},
        {WidgetToggleImage, C, 31, 46, 51, 66, RemapColour20 | ImageLandToolLarger, tipLarger},
    }};
    for (std::size_t i = 0; i < Own; ++i) list[AreaToolWindowWidgetCount + i] = own[i];
    list.back() = {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0};
    return list;
}

// The events both tool windows handle alike: the close box, the size
// buttons, cancelling the tool on close and closing once the tool is gone.
void AreaToolWindowEvent(const AreaTool& tool, Window& w, uint8_t event, const WindowEventArgs& args);
// The size preview's image for the tool size.
uint32_t AreaToolSizeImage();
