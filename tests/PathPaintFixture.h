// Path and entrance painting through the paint list: every image the painters
// use is a plain block, a surface under the tile, and the painter called on
// one element with the per-tile state set as the land painter leaves it.
#pragma once
#include <algorithm>
#include <set>
#include "PaintFixture.h"
#include "render/ImageIds.h"
#include "world/Footpath.h"
#include "engine/PathElement.h"
#include "world/Entrance.h"

// Fixture that paints a single path or entrance element on the tile at world (320, 320), which is
// tile 10 at 32 units per tile. It then reads back the paint entries tied to that element and the
// support segments the painter left.
class PathPaintTest : public PaintTest {
protected:
    static constexpr int32_t TileX = 320, TileY = 320;
    // LandSet and Paint fetch this again each time rather than keeping the pointer SetUp got.
    MapElement* surface = nullptr;

    void SetUp() override {
        PaintTest::SetUp();
        // Each listed image id gets the same 8×8 block, so what the painters emit can be checked
        // by id alone.
        for (uint32_t i = 0x54D8; i <= 0x574E; i++) Block(i);
        for (uint32_t i = 0; i < ImagePathRaisedBaseCount; i++) Block(ImagePathRaisedBase + i);
        for (uint32_t i = 0; i < 66; i++) Block(0x6353 + i);
        for (uint32_t i = ImageRideEntrance; i < ImageParkEntrance + ImageParkEntranceCount; i++) Block(i);
        for (uint32_t i = ImageSignFirst; i <= ImageSignZoomedOut; i++) Block(i);
        // Unloading before Load makes the blocks added above the images in use.
        ImageDataUnload();
        ASSERT_TRUE(images.Load());
        surface = MapGetTileElements(TileX, TileY);
        ASSERT_NE(surface, nullptr);
        ASSERT_EQ(MapElementTypeOf(*surface), MapElementTypeSurface);
        // The test tile starts flat at height 8, and the draw target is made large enough to take
        // any entry.
        LandSet(8, 0);
        TargetSet(-2000, -2000, 4000, 4000);
    }
    void Block(uint32_t image) {
        // An 8×8 block offset by -4, -4, so it is centred on its point, with all 64 pixels set to
        // colour 30.
        images.Add(image, 8, 8, -4, -4, ImageFlagTransparent, std::vector<uint8_t>(64, 30));
    }
    void LandSet(uint8_t base, uint8_t slope) {
        surface = MapGetTileElements(TileX, TileY);
        surface->baseHeight = base;
        surface->clearanceHeight = base;
        // Only the low five bits of data[0] change; the mask 0xE0 keeps the top three. For
        // example, data[0] 0xE3 with slope 4 becomes 0xE4.
        surface->data[0] = (uint8_t)((surface->data[0] & 0xE0) | slope);
    }
    // A path element on the test tile (after the surface).
    MapElement* PathPlace(uint8_t base, uint8_t type, uint8_t edgesCorners, uint8_t slope = 0) {
        // Clearance is base + 4. data[0] takes the type in its high nibble and the slope in its
        // low one, so type 1 with slope 4 gives 0x14. A slope above 15 would spill into the type.
        MapElement* e = MapElementInsert(TileX, TileY, base, 0x0F);
        EXPECT_NE(e, nullptr);
        e->typeDirection = MapElementTypePath << 2;
        e->clearanceHeight = (uint8_t)(base + 4);
        e->data[0] = (uint8_t)(type << 4 | slope);
        e->data[1] = 0;
        e->data[2] = edgesCorners;
        e->data[3] = 0xFF;
        return e;
    }
    MapElement* EntrancePlace(uint8_t base, uint8_t kind, uint8_t part, uint8_t direction, uint8_t ride) {
        MapElement* e = MapElementInsert(TileX, TileY, base, 0x0F);
        EXPECT_NE(e, nullptr);
        e->typeDirection = (uint8_t)(MapElementTypeEntrance << 2 | direction);
        // The entrance reaches 20 above its base, and data[3] carries the ride index.
        e->clearanceHeight = (uint8_t)(base + 20);
        e->data[0] = kind;
        e->data[1] = part;
        e->data[2] = 0;
        e->data[3] = ride;
        return e;
    }
    // The tile state as the land painter leaves it (land drawn or not), then the painter.
    void Paint(MapElement& e, uint8_t r, bool landDrawn = true, uint16_t flags = 0, uint16_t zoom = 0) {
        PaintSessionReset();
        gViewRotation = r;
        gPaintViewFlags = flags;
        gPaintTarget.zoom = zoom;
        PaintTileStateReset(TileX, TileY);
        // The tile origin moves with rotation: 0 gives (320, 320), 1 gives (352, 320), 2 gives
        // (352, 352) and 3 gives (320, 352).
        const int16_t ox = (r == 1 || r == 2) ? TileX + 32 : TileX, oy = (r >= 2) ? TileY + 32 : TileY;
        PaintTileOriginSet(ox, oy);
        gTilePaintFlags = landDrawn ? 1 : 0;
        gSurfacePainted = landDrawn;
        if (landDrawn) {
            surface = MapGetTileElements(TileX, TileY);
            // With land drawn, every support segment and the base support start at the surface
            // height × 4, so a surface at 8 gives 32 and slope 0.
            for (SupportSegment& s : gSupportSegments) s = {(uint16_t)(surface->baseHeight * 4), 0};
            gSupportBaseHeight = {(uint16_t)(surface->baseHeight * 4), 0};
        }
        // The current element tags each paint entry so Added can pick out this element's entries.
        // The type in bits 2–5 of typeDirection picks the painter, and an entrance is turned by
        // adding the view rotation modulo 4.
        gPaintCurrentElement = &e;
        (e.typeDirection >> 2 & 0xF) == MapElementTypePath ? FootpathPaint(e, r, e.baseHeight * 4)
                                                           : EntrancePaint(e, (uint8_t)((e.typeDirection + r) & 3),
                                                                           e.baseHeight * 4);
    }
    // Entries of the element in the order they were added.
    static std::vector<const PaintEntry*> Added(const void* e) {
        std::vector<const PaintEntry*> out = EntriesOf(e);
        // Sorting by address gives the order of adding only while entries sit in one array in that
        // order.
        std::sort(out.begin(), out.end());
        return out;
    }
    static std::vector<uint32_t> ImagesIn(const void* e, uint32_t first, uint32_t last) {
        std::vector<uint32_t> out;
        for (const PaintEntry* p : Added(e))
            if ((p->image & ImageIdNumberMask) >= first && (p->image & ImageIdNumberMask) <= last) out.push_back(p->image & ImageIdNumberMask);
        return out;
    }
    static std::vector<uint32_t> Images(const void* e) {
        std::vector<uint32_t> out;
        // Unlike ImagesIn, the full id is kept, including the bits above the number mask.
        for (const PaintEntry* p : Added(e)) out.push_back(p->image);
        return out;
    }
    static std::vector<uint16_t> Blocked() {
        std::vector<uint16_t> out;
        // Lists which of the nine support segments hold height 0xFFFF.
        for (int s = 0; s < 9; s++)
            if (gSupportSegments[s].height == 0xFFFF) out.push_back((uint16_t)s);
        return out;
    }
};
