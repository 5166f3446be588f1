// Drawing the sorted chain (entries, their children and attached images),
// and the same walk as the pick.
#include "render/Paint.h"
#include "render/PaintPick.h"
#include "render/DrawImage.h"
#include "render/ImageData.h"

namespace {

// The translucent flag is combined with a fixed primary colour.
constexpr uint32_t SeeThroughImage = ImageIdTranslucent | ImageIdPrimaryColour(42);

// An image that is already translucent is kept as it is. Otherwise rides and scenery are switched
// by the view flags. Walls and large scenery change only as entries, never as attached images. The
// image number is kept and its flags are replaced.
uint32_t SeeThrough(uint32_t image, uint8_t kind, bool attached) {
    if (image & ImageIdTranslucent) return image;
    bool rides = (gPaintViewFlags & ViewFlagSeeThroughRides) && kind == ViewportInteractionRide;
    bool scenery = (gPaintViewFlags & ViewFlagSeeThroughScenery) &&
                   (kind == ViewportInteractionScenery ||
                    (!attached && (kind == ViewportInteractionWall || kind == ViewportInteractionLargeScenery)));
    if (!rides && !scenery) return image;
    return (image & ImageIdNumberMask) | SeeThroughImage;
}

template <typename Draw>
void ChainWalk(Draw draw, bool seeThrough) {
    // The head is set by PaintListSort, so nothing is walked before the list has been sorted.
    if (!gPaintSortHead) return;
    // The head is a blank record, and the walk starts after it.
    for (const PaintEntry* e = gPaintSortHead->next; e; e = e->next) {
        const PaintEntry* last = e;
        for (const PaintEntry* c = e; c; c = c->child) {
            draw(seeThrough ? SeeThrough(c->image, c->kind, false) : c->image, c->screenX, c->screenY, *c);
            last = c;
        }
        // Attached images are drawn after the whole child chain. They are placed from the screen
        // point of the last child and take that child's kind.
        for (const AttachedPaintEntry* a = last->attached; a; a = a->next)
            draw(seeThrough ? SeeThrough(a->image, last->kind, true) : a->image, last->screenX + a->x,
                 last->screenY + a->y, *last);
    }
}

}  // namespace

PickState gPick;

void PaintListDraw() {
    ChainWalk([](uint32_t image, int32_t x, int32_t y, const PaintEntry&) { DrawImage(gPaintTarget, image, x, y); },
              true);
}

void PaintListPick() {
    ChainWalk(
        [](uint32_t image, int32_t x, int32_t y, const PaintEntry& entry) {
            DrawImagePick(gPaintTarget, image, x, y);
            PaintPickTestEntry(entry);
        },
        false);
}

void PaintPickTestEntry(const PaintEntry& entry) {
    uint8_t k = entry.kind;
    // Only kinds 1-10 that are not masked count. Each hit overwrites the last one, so the entry
    // drawn last wins.
    if (!gPickHit || k < 1 || k > 10 || (gPick.mask & (1u << (k - 1)))) return;
    gPick.result = PickResult{k, entry.mapX, entry.mapY, entry.element, entry.detail};
}
