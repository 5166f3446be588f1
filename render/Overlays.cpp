// The drag image and rain overlays, with the record that removes the rain again.
#include "render/Overlays.h"
#include "engine/GameState.h"
#include "engine/Weather.h"
#include "render/DisplayHooks.h"
#include "render/DrawImage.h"
#include "render/ImageData.h"
#include "render/Screen.h"
#include "zpk/Display.h"
#include <algorithm>

CursorDragImage gCursorDragImage = {ImageIdNone, 0, 0};
uint32_t gRainUndoList[RainUndoCapacity];
int gRainUndoCount;

// A drop is a vertical streak of three pixels at pattern rows 0, 1 and 2.
static const uint8_t RainDropColours[3] = {12, 14, 16};
static const RainLayer RainLight[] = {{8, 3, 7}, {24, 4, 13}};
static const RainLayer RainHeavy[] = {{0, 5, 0}, {16, 6, 5}, {8, 3, 7}, {24, 4, 13}};
struct RainLevelLayers {
    const RainLayer* layers;
    int count;
};
// By rain level: none, light, heavy, none.
static const RainLevelLayers RainLevelTable[4] = {{nullptr, 0}, {RainLight, 2}, {RainHeavy, 4}, {nullptr, 0}};

void RainUndoForget() { gRainUndoCount = 0; }

void RainDraw(const ScreenRect& rect, const RainLayer& layer, uint32_t ticks)
{
    const DrawTarget& screen = gScreenDrawTarget;
    int stride = DrawTargetStride(screen);
    int left = std::max(rect.left, 0);
    int right = std::min<int>(rect.right, screen.width);
    int top = std::max(rect.top, 0);
    int bottom = std::min<int>(rect.bottom, screen.height);
    if (screen.bits == nullptr || left >= right)
        return;
    // Traced: ticks 45 and layer column 8 give (45 - 8) & 31 = 5, so drops fall on every x that is
    // 5 mod 32.
    uint32_t column = (ticks - layer.column) & 31;
    // First x at or right of left with the layer's column mod 32: left 10 and column 5 give 10 +
    // ((5 - 10) & 31) = 37.
    int first = left + ((column - left) & 31);
    for (int y = top; y < bottom; y++) {
        // Unsigned wraparound keeps this right mod 32, since 2^32 is a multiple of 32, so the
        // streak slides down by speed rows each tick.
        uint32_t patternRow = (static_cast<uint32_t>(y) - layer.speed * ticks - layer.phase) & 31;
        // Only pattern rows 0 to 2 get a drop; a new row starts only while the count is at most
        // RainUndoRowLimit, which leaves room in the list for the row's pixels.
        if (patternRow > 2 || gRainUndoCount > RainUndoRowLimit)
            continue;
        for (int x = first; x < right && gRainUndoCount < RainUndoCapacity; x += 32) {
            uint32_t offset = static_cast<uint32_t>(y) * stride + x;
            // Low 8 bits keep the old colour, the rest the pixel offset, so ScreenRemoveOverlays
            // can put the pixel back.
            gRainUndoList[gRainUndoCount++] = offset * 256 + screen.bits[offset];
            screen.bits[offset] = RainDropColours[patternRow];
        }
    }
}

static bool RectsOverlap(const ScreenRect& a, const ScreenRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Rains on the parts of rect that none of the windows from index next on covers.
static void RainSplit(ScreenRect rect, const OverlayWindow* windows, int next, int count, const RainLayer* layers,
                      int layerCount, uint32_t ticks)
{
    // Windows are back to front, so only those from next on lie in front of rect.
    for (int i = next; i < count; i++) {
        const ScreenRect& w = windows[i].frame;
        if (!RectsOverlap(rect, w))
            continue;
        // Left and right strips span rect's full height; top and bottom strips take only the
        // overlap's columns, so the four never overlap and the covered middle is left out.
        ScreenRect parts[4] = {
            {rect.left, rect.top, w.left, rect.bottom},
            {w.right, rect.top, rect.right, rect.bottom},
            {std::max(rect.left, w.left), rect.top, std::min(rect.right, w.right), w.top},
            {std::max(rect.left, w.left), w.bottom, std::min(rect.right, w.right), rect.bottom},
        };
        for (const ScreenRect& part : parts)
            if (part.left < part.right && part.top < part.bottom)
                RainSplit(part, windows, i + 1, count, layers, layerCount, ticks);
        // The parts were already tested against every later window by the recursion, so no further
        // window is checked here.
        return;
    }
    for (int l = 0; l < layerCount; l++)
        RainDraw(rect, layers[l], ticks);
}

void RainDrawOverWindows(const OverlayWindow* windows, int count, const RainLayer* layers, int layerCount,
                         uint32_t ticks)
{
    ScreenRect screen{0, 0, gScreenDrawTarget.width, gScreenDrawTarget.height};
    for (int i = 0; i < count; i++) {
        if (!windows[i].hasViewport)
            continue;
        const ScreenRect& v = windows[i].viewport;
        ScreenRect rect{std::max(v.left, screen.left), std::max(v.top, screen.top), std::min(v.right, screen.right),
                        std::min(v.bottom, screen.bottom)};
        // The view is clipped to the screen first; only the windows after i, those in front, cut
        // it.
        if (rect.left < rect.right && rect.top < rect.bottom)
            RainSplit(rect, windows, i + 1, count, layers, layerCount, ticks);
    }
}

void ScreenDrawOverlays()
{
    if (!gDrawingEnabled)
        return;
    if (gCursorDragImage.imageId != ImageIdNone)
        DrawImage(gScreenDrawTarget, gCursorDragImage.imageId, gCursorDragImage.x, gCursorDragImage.y);
    uint8_t level = WeatherRainLevelGet();
    // A level above 3, or a level with no layers, draws no rain.
    if (level > 3 || RainLevelTable[level].count == 0)
        return;
    OverlayWindow windows[OverlayWindowMax];
    const int listed = gDisplayHooks.overlayWindows ? gDisplayHooks.overlayWindows(windows, OverlayWindowMax) : 0;
    // Clamping keeps a negative or too large count from the hook from reading outside windows.
    int count = std::clamp(listed, 0, OverlayWindowMax);
    RainDrawOverWindows(windows, count, RainLevelTable[level].layers, RainLevelTable[level].count,
                        gGameState.globalTicks);
}

void ScreenRemoveOverlays()
{
    if (!gDrawingEnabled) {
        // Records are dropped without restoring, as no pixel is written back while drawing is off.
        gRainUndoCount = 0;
        return;
    }
    if (gCursorDragImage.imageId != ImageIdNone) {
        const ImageEntry* entry = ImageEntryGet(gCursorDragImage.imageId & ImageIdNumberMask);
        if (entry) {
            int left = gCursorDragImage.x + entry->xOffset;
            int top = gCursorDragImage.y + entry->yOffset;
            // The drag image's bounds come from its entry's offsets and size, so only that
            // rectangle is redrawn.
            ScreenInvalidateRect(left, top, left + entry->width, top + entry->height);
        }
    }
    // Restored newest first, so a pixel rained on by two layers ends with its value from before
    // any rain.
    for (int i = gRainUndoCount - 1; i >= 0; i--) {
        uint32_t offset = gRainUndoList[i] >> 8;
        gScreenDrawTarget.bits[offset] = static_cast<uint8_t>(gRainUndoList[i]);
    }
    if (gRainUndoCount > 0)
        gDisplayWholeScreenChanged = 1;
    gRainUndoCount = 0;
}
