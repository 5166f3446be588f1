// The Land window: the land tool's size with its smaller and larger buttons,
// and the terrain and edge styles a press of the tool lays over its selection.
#include "world/LandWindow.h"
#include "world/AreaTool.h"
#include "world/Surface.h"
#include "engine/GameState.h"
#include "render/ImageIds.h"
#include "ui/Window.h"
#include "engine/StringIds.h"

// Both start unchosen and are cleared again whenever the window opens.
uint8_t gLandWindowTerrain = LandStyleNone;
uint8_t gLandWindowEdge = LandStyleNone;

namespace {
// After the widgets both tool windows share:
enum : int {
    // The six terrain buttons and four edge buttons follow the widgets shared by both tool
    // windows; a style number is a button's offset from its first widget.
    WTerrainFirst = AreaToolWindowWidgetCount,  // 6-11
    WEdgeFirst = WTerrainFirst + 6,  // 12-15
    WCount = WEdgeFirst + 4,
};
constexpr int16_t Height = 388;
// The small scenery items whose availability shows the two special terrains.
constexpr int SceneryItemMartian = 112, SceneryItemCandyTree = 95;

// The buttons are 30 high at a step of 31, leaving a one-pixel gap. For example, the terrain
// buttons start at 70, 101 and 132.
constexpr int16_t ButtonLeft = 5, ButtonRight = 46, ButtonHeight = 30, ButtonStep = 31;
constexpr int16_t TerrainTop = 70, EdgeTop = 258;

constexpr Widget Button(int16_t top, uint32_t image, uint16_t tooltip) {
    return {WidgetImageButton, AreaToolWindowColour, ButtonLeft, ButtonRight, top, (int16_t)(top + ButtonHeight - 1),
            image, tooltip};
}

// One Land window at a time: its widget list changes with the tool size and
// the scenery on offer.
constinit auto sWidgets = AreaToolWindowWidgets(Height, StringLandCaption, TipSmaller, TipLarger,
                                                std::array<Widget, WCount - WTerrainFirst>{{
    Button(TerrainTop + 0 * ButtonStep, ImageTerrainButtonFirst + 0, TipTerrainFirst + 0),
    Button(TerrainTop + 1 * ButtonStep, ImageTerrainButtonFirst + 1, TipTerrainFirst + 1),
    Button(TerrainTop + 2 * ButtonStep, ImageTerrainButtonFirst + 2, TipTerrainFirst + 2),
    Button(TerrainTop + 3 * ButtonStep, ImageTerrainButtonFirst + 3, TipTerrainFirst + 3),
    Button(TerrainTop + 4 * ButtonStep, ImageTerrainButtonFirst + 4, TipTerrainFirst + 4),
    Button(TerrainTop + 5 * ButtonStep, ImageTerrainButtonFirst + 5, TipTerrainFirst + 5),
    Button(EdgeTop + 0 * ButtonStep, ImageEdgeButtonFirst + 0, TipEdgeFirst + 0),
    Button(EdgeTop + 1 * ButtonStep, ImageEdgeButtonFirst + 1, TipEdgeFirst + 1),
    Button(EdgeTop + 2 * ButtonStep, ImageEdgeButtonFirst + 2, TipEdgeFirst + 2),
    Button(EdgeTop + 3 * ButtonStep, ImageEdgeButtonFirst + 3, TipEdgeFirst + 3),
}});
// Makes sure the last edge button ends inside the window.
static_assert(EdgeTop + 3 * ButtonStep + ButtonHeight <= Height - 1);

// (1u << WCount) - 1 sets every bit below WCount, and the mask then drops the bits below
// AreaToolWindowSmaller. Close is added separately.
constexpr uint32_t EnabledWidgets =
    (1u << AreaToolWindowClose) | (((1u << WCount) - 1) & ~((1u << AreaToolWindowSmaller) - 1));

bool SceneryItemAvailable(int item) {
    // Each 32-bit word holds 32 items. For example, item 112 is bit 16 of word 3, and item 95 is
    // bit 31 of word 2.
    return (gGameState.park.scenerySetAvailable[item >> 5] >> (item & 31)) & 1;
}

// Choosing the chosen style again unchooses it.
void StyleToggle(uint8_t& chosen, uint8_t style) { chosen = chosen == style ? LandStyleNone : style; }

int32_t LandWindowEvent(Window& w, uint8_t event, WindowEventArgs& a) {
    // Events other than mouse-up on a style button go to the shared handler. Widgets at or beyond
    // WCount are ignored.
    if (event != WindowEventMouseUp || a.widget < WTerrainFirst) {
        AreaToolWindowEvent(LandAreaTool, w, event, a);
    } else if (a.widget < WEdgeFirst) {
        // The button's offset from the first terrain widget is the terrain style.
        StyleToggle(gLandWindowTerrain, static_cast<uint8_t>(a.widget - WTerrainFirst));
        WindowInvalidate(&w);
    } else if (a.widget < WCount) {
        StyleToggle(gLandWindowEdge, static_cast<uint8_t>(a.widget - WEdgeFirst));
        WindowInvalidate(&w);
    }
    return 0;
}

void LandWindowPaint(Window& w, const DrawTarget* target, int scrollIndex) {
    // Scroll paints draw nothing.
    if (scrollIndex >= 0) return;
    uint32_t pressed = 1u << AreaToolWindowSizePreview;
    // Only a style within its button range shows a pressed button; the size preview is always
    // shown pressed.
    if (gLandWindowTerrain < WEdgeFirst - WTerrainFirst) pressed |= 1u << (WTerrainFirst + gLandWindowTerrain);
    if (gLandWindowEdge < WCount - WEdgeFirst) pressed |= 1u << (WEdgeFirst + gLandWindowEdge);
    w.pressedWidgets = pressed;
    sWidgets[AreaToolWindowSizePreview].content = AreaToolSizeImage();
    // sWidgets is shared, so the two special terrains appear or vanish with the scenery on offer
    // at every paint.
    sWidgets[WTerrainFirst + int{TerrainMartian}].type =
        SceneryItemAvailable(SceneryItemMartian) ? WidgetImageButton : WidgetEmpty;
    sWidgets[WTerrainFirst + int{TerrainCheckerboard}].type =
        SceneryItemAvailable(SceneryItemCandyTree) ? WidgetImageButton : WidgetEmpty;
    // Without a target, the pressed state and widget list are still refreshed.
    if (target) WindowDrawWidgets(w, *target);
}
}  // namespace

void LandWindowOpen() {
    // An open Land window is left as it is, keeping its styles.
    if (WindowFindByClass(WindowClassLand, 0)) return;
    gLandWindowTerrain = LandStyleNone;
    gLandWindowEdge = LandStyleNone;
    Window* w = WindowCreateAutoPlaced(AreaToolWindowWidth, Height, WindowClassLand, LandWindowEvent, LandWindowPaint);
    // If no window was created, no widgets are attached.
    if (!w) return;
    w->widgets = sWidgets.data();
    w->enabledWidgets = EnabledWidgets;
}
