// The add-image primitives: an entry with a world box and a view position.
#include "render/PaintArena.h"
#include "render/ImageData.h"
#include "render/Viewport.h"

namespace {

// Image starts the box at the image's own draw point and z; BoxOffset starts it at
// gPaintBoxOffset, rotated from the tile origin the same way as the draw point.
enum class BoxFrom { Image, BoxOffset };

// Steps 2-6 of every add: refusal, box, screen position, the overlap with
// the target, and the filled entry (made the last entry).
PaintEntry* EntryMake(uint32_t image, int8_t a, int8_t b, int16_t z, int16_t lengthA, int16_t lengthB, int8_t height,
                      BoxFrom from) {
    // All refusals happen before anything is taken, so a refused add uses no budget and leaves no
    // record.
    if (PaintBufferFull()) return nullptr;
    uint8_t rotation = gViewRotation & 3;
    // (a, b) is rotated into the view frame and then added to the tile origin, so it gives the
    // draw point of the image.
    ViewPoint offset = ViewFrameRotate(a, b, rotation);
    ViewPoint at = {gPaintTileOrigin.x + offset.x, gPaintTileOrigin.y + offset.y};

    int32_t boxX = at.x, boxY = at.y, boxZ = z;
    if (from == BoxFrom::BoxOffset) {
        ViewPoint box = ViewFrameRotate(gPaintBoxOffset.a, gPaintBoxOffset.b, rotation);
        boxX = gPaintTileOrigin.x + box.x;
        boxY = gPaintTileOrigin.y + box.y;
        boxZ = gPaintBoxOffset.z;
    }
    int32_t boxXEnd, boxYEnd;
    // Rotation 0 ends the box at start + length - 1 on both axes. For example, a start of (100,
    // 200) with lengths 32 and 32 ends at (131, 231). Rotation 2 runs both axes backwards and
    // gives (68, 168). Rotations 1 and 3 swap the lengths.
    switch (rotation) {
    case 0: boxXEnd = boxX + lengthA - 1; boxYEnd = boxY + lengthB - 1; break;
    case 1: boxXEnd = boxX - lengthB; boxYEnd = boxY + lengthA - 1; break;
    case 2: boxXEnd = boxX - lengthA; boxYEnd = boxY - lengthB; break;
    default: boxXEnd = boxX + lengthB - 1; boxYEnd = boxY - lengthA; break;
    }

    // The screen point comes from the draw point, not from the box, so a BoxOffset box does not
    // move the image.
    ViewPoint screen = ViewProject(at.x, at.y, z, rotation);
    const ImageEntry* img = ImageEntryGet(image & ImageIdNumberMask);
    if (!img) return nullptr;
    int32_t left = screen.x + img->xOffset, top = screen.y + img->yOffset;
    const DrawTarget& t = gPaintTarget;
    // The image rectangle must strictly overlap the target. With a target x of 0 and a width of
    // 64, an image whose left edge is at 64 is refused.
    if (!(left < t.x + t.width && left + img->width > t.x && top < t.y + t.height && top + img->height > t.y))
        return nullptr;

    PaintEntry* e = PaintArenaTakeEntry();
    e->image = image;
    e->boxX = (int16_t)boxX;
    e->boxY = (int16_t)boxY;
    e->boxZ = (int16_t)boxZ;
    e->boxZEnd = (int16_t)(boxZ + height);
    e->boxXEnd = (int16_t)boxXEnd;
    e->boxYEnd = (int16_t)boxYEnd;
    e->screenX = (int16_t)screen.x;
    e->screenY = (int16_t)screen.y;
    // The current interaction state is copied into the entry so that the pick can report what was
    // drawn.
    e->kind = gPaintCurrentKind;
    e->mapX = gPaintMapX;
    e->mapY = gPaintMapY;
    e->detail = gPaintCurrentDetail;
    e->element = gPaintCurrentElement;
    // Children and attached images hang from the last entry.
    gPaintLastEntry = e;
    return e;
}

// The box start is projected onto the view's depth diagonal and cut into bands 32 units wide. At
// rotation 0, x 100 and y 200 give v 300 and quadrant 9. Negative values give 0, and values past
// band 255 are held at 255.
uint16_t QuadrantOf(int16_t x, int16_t y) {
    int16_t v;
    switch (gViewRotation & 3) {
    case 0: v = (int16_t)(x + y); break;
    case 1: v = (int16_t)(y - x + 4096); break;
    case 2: v = (int16_t)(8192 - x - y); break;
    default: v = (int16_t)(x - y + 4096); break;
    }
    int q = v / 32;
    if (v < 0) return 0;
    return q > 255 ? 255 : (uint16_t)q;
}

PaintEntry* ParentAdd(uint32_t image, int8_t a, int8_t b, int16_t z, int16_t lengthA, int16_t lengthB, int8_t height,
                      BoxFrom from) {
    // The last entry is cleared first, so after a refused parent a following child becomes a
    // parent instead.
    gPaintLastEntry = nullptr;
    PaintEntry* e = EntryMake(image, a, b, z, lengthA, lengthB, height, from);
    if (!e) return nullptr;
    uint16_t q = QuadrantOf(e->boxX, e->boxY);
    e->quadrant = q;
    // The entry is pushed at the head, so within a quadrant the later adds come first.
    e->next = gPaintQuadrants[q];
    gPaintQuadrants[q] = e;
    // 0xFFFF means that no quadrant holds an entry yet.
    if (gPaintQuadrantLowest == 0xFFFF || q < gPaintQuadrantLowest) gPaintQuadrantLowest = q;
    if (q > gPaintQuadrantHighest) gPaintQuadrantHighest = q;
    return e;
}

}  // namespace

PaintEntry* PaintAddImageAsParent(uint32_t image, int8_t a, int8_t b, int16_t z, int16_t lengthA, int16_t lengthB,
                                  int8_t height) {
    return ParentAdd(image, a, b, z, lengthA, lengthB, height, BoxFrom::Image);
}

PaintEntry* PaintAddImageAsParentWithBox(uint32_t image, int8_t a, int8_t b, int16_t z, int16_t lengthA,
                                         int16_t lengthB, int8_t height) {
    return ParentAdd(image, a, b, z, lengthA, lengthB, height, BoxFrom::BoxOffset);
}

PaintEntry* PaintAddImageAsChild(uint32_t image, int8_t a, int8_t b, int16_t z, int16_t lengthA, int16_t lengthB,
                                 int8_t height) {
    // EntryMake makes each child the last entry, so the next child hangs from it, and children
    // form a chain through child.
    PaintEntry* parent = gPaintLastEntry;
    if (!parent) return PaintAddImageAsParentWithBox(image, a, b, z, lengthA, lengthB, height);
    PaintEntry* e = EntryMake(image, a, b, z, lengthA, lengthB, height, BoxFrom::BoxOffset);
    if (!e) {
        gPaintLastEntry = parent;  // a refused child keeps the last entry
        return nullptr;
    }
    parent->child = e;
    return e;
}

PaintEntry* PaintAddImageUnlinked(uint32_t image, int8_t a, int8_t b, int16_t z, int16_t lengthA, int16_t lengthB,
                                  int8_t height) {
    // The entry goes into no quadrant list. If it is made, it still becomes the last entry, so
    // children and attached images can hang from it.
    gPaintLastEntry = nullptr;
    return EntryMake(image, a, b, z, lengthA, lengthB, height, BoxFrom::BoxOffset);
}

bool PaintAttachImage(uint32_t image, int16_t x, int16_t y) {
    if (PaintBufferFull() || !gPaintLastEntry) return false;
    AttachedPaintEntry* a = PaintArenaTakeAttached();
    a->image = image;
    a->x = x;
    a->y = y;
    // Each image is pushed at the front, so the attached images are walked in the reverse of their
    // order of attaching.
    a->next = gPaintLastEntry->attached;
    gPaintLastEntry->attached = a;
    return true;
}
