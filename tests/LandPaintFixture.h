// The paint fixture with 1 x 1 images for every land, water, fence and
// support number, a target over the whole view, and helpers to shape land.
#pragma once
#include <algorithm>
#include <tuple>
#include "PaintFixture.h"
#include "render/ImageIds.h"
#include "people/Staff.h"
#include "world/Surface.h"
#include "render/MapSelection.h"

// The six paint-entry fields a land test compares. Both operators go through std::tie, so entries
// order by image first, then box X, Y, Z, Z end and kind, and two entries are equal only when all
// six match.
struct LandEntry {
    uint32_t image;
    int16_t boxX, boxY, boxZ, boxZEnd;
    uint8_t kind;
    bool operator<(const LandEntry& o) const {
        return std::tie(image, boxX, boxY, boxZ, boxZEnd, kind) < std::tie(o.image, o.boxX, o.boxY, o.boxZ, o.boxZEnd, o.kind);
    }
    bool operator==(const LandEntry& o) const {
        return std::tie(image, boxX, boxY, boxZ, boxZEnd, kind) == std::tie(o.image, o.boxX, o.boxY, o.boxZ, o.boxZEnd, o.kind);
    }
};

// Google Test calls this to print a LandEntry in a failed expectation: the image in hex, the rest
// in decimal, with the box Z range written as boxZ..boxZEnd.
inline void PrintTo(const LandEntry& e, std::ostream* os) {
    *os << std::hex << "{0x" << e.image << std::dec << ", " << e.boxX << ", " << e.boxY << ", " << e.boxZ << ".."
        << e.boxZEnd << ", kind " << (int)e.kind << "}";
}

// Before any test runs, SetUp registers a 1 x 1 image for every id in each range the land painter
// may ask for. It also points the target at a wide area and flattens a 9 x 9 field.
class LandPaintTest : public PaintTest {
protected:
    void SetUp() override {
        PaintTest::SetUp();
        // Adds count consecutive ids starting at first, each as a 1 x 1 image with one pixel.
        auto range = [&](uint32_t first, uint32_t count) {
            for (uint32_t i = 0; i < count; ++i) images.Add(first + i, 1, 1, 0, 0, 0, {1});
        };
        range(ImageVerticalTunnel, ImageSelectionTile - ImageVerticalTunnel + 3 * ImageSlopeSetCount);
        range(ImageMetalColumnA, ImageGlyphFirst - ImageMetalColumnA);
        range(ImageWaterUnderwater, 2 * ImageWaterShapeCount);
        range(ImageLandHeightMark, ImageLandHeightMarkCount);
        range(ImageParkFence, ImageParkFenceCount);
        range(ImageForSaleSign, 1);
        // All ranges must be added before this load; a failed load stops SetUp.
        ASSERT_TRUE(images.Load());
        // A target much larger than one tile's reach, so no land entry is clipped away.
        TargetSet(-8000, -4000, 16000, 8000);
        gPaintViewFlags = 0;
        gStaffPatrolHighlight = 0xFFFF;
        // A flat field at z 16 around the tile under test.
        for (int ty = 60; ty <= 68; ++ty)
            for (int tx = 60; tx <= 68; ++tx) LandSet(tx, ty, 4, 0);
    }
public:
    // Writes the surface's bytes directly rather than through the surface setters. data[0] is the
    // slope, data[1] the water byte, data[2] is set to 1 and data[3] cleared, and clearance equals
    // base. For example, LandSet(tx, ty, 4, 0) gives the flat land at z 16 used by SetUp.
    static MapElement* LandSet(int tx, int ty, uint8_t base, uint8_t slope, uint8_t water = 0) {
        MapElement* e = SurfaceFind(tx * 32, ty * 32);
        EXPECT_NE(e, nullptr);
        e->baseHeight = base;
        e->clearanceHeight = base;
        e->data[0] = slope;
        e->data[1] = water;
        e->data[2] = 1;
        e->data[3] = 0;
        return e;
    }
    // Paints tile (tx, ty) alone and returns its land's entries, sorted.
    static std::vector<LandEntry> Paint(int tx, int ty) {
        // Clears the session so entries from an earlier paint do not mix with this tile's.
        PaintSessionReset();
        TilePaint(tx * 32, ty * 32);
        return EntriesSorted(SurfaceFind(tx * 32, ty * 32));
    }
    // Sorting removes the painter's emission order, so tests can compare against a fixed expected
    // vector.
    static std::vector<LandEntry> EntriesSorted(const void* element) {
        std::vector<LandEntry> out;
        for (const PaintEntry* p : EntriesOf(element))
            out.push_back({p->image, p->boxX, p->boxY, p->boxZ, p->boxZEnd, p->kind});
        std::sort(out.begin(), out.end());
        return out;
    }
    // Images attached to the land's terrain entry, oldest first.
    static std::vector<std::pair<uint32_t, int16_t>> Attached(uint32_t terrainImage, const void* element) {
        std::vector<std::pair<uint32_t, int16_t>> out;
        for (const PaintEntry* p : EntriesOf(element))
            if (p->image == terrainImage)
                for (const AttachedPaintEntry* a = p->attached; a; a = a->next) out.insert(out.begin(), {a->image, a->y});
        return out;
    }
};
