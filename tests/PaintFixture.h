// A flat map, one-colour fixture images and a test painter for the paint tests.
#pragma once
#include <gtest/gtest.h>
#include <cstring>
#include <vector>
#include "ImageFixture.h"
#include "engine/MapElementStore.h"
#include "engine/SpriteStore.h"
#include "render/Paint.h"
#include "ui/Tool.h"
#include "render/Viewport.h"
#include "world/MapInit.h"

// Image n (PaintImageBase + n) is a w x h block of colour 20 + n anchored at (-w/2, -h/2).
constexpr uint32_t PaintImageBase = 100;

// What the test painter adds for an element: the element's data[3] picks a
// recipe; data[2] is the kind.
struct PaintRecipe {
    enum Form { Parent, WithBox, Child, Unlinked } form;
    uint32_t image;
    int8_t a, b;
    int16_t z, lengthA, lengthB;
    int8_t height;
    PaintBoxOffset box;
    bool changeMapPosition;
};

inline std::vector<PaintRecipe> gPaintRecipes;
inline std::vector<PaintRect> gPaintTargetsSeen;
inline std::vector<uint16_t> gPaintFlagsSeen;

inline void TestElementPaint(MapElement& element, uint8_t, int32_t) {
    gPaintTargetsSeen.push_back(PaintTargetRect());
    gPaintFlagsSeen.push_back(gPaintViewFlags);
    // Supports hidden: the test element hides too, so the flags in effect show in the result.
    if (gPaintViewFlags & ViewFlagInvisibleSupports) return;
    if (element.data[3] >= gPaintRecipes.size()) return;
    const PaintRecipe& r = gPaintRecipes[element.data[3]];
    PaintInteractionSet(element.data[2], &element);
    if (r.changeMapPosition) gPaintMapX = gPaintMapY = 32 * 7;
    gPaintBoxOffset = r.box;
    switch (r.form) {
    case PaintRecipe::Parent: PaintAddImageAsParent(r.image, r.a, r.b, r.z, r.lengthA, r.lengthB, r.height); break;
    case PaintRecipe::WithBox:
        PaintAddImageAsParentWithBox(r.image, r.a, r.b, r.z, r.lengthA, r.lengthB, r.height);
        break;
    case PaintRecipe::Child: PaintAddImageAsChild(r.image, r.a, r.b, r.z, r.lengthA, r.lengthB, r.height); break;
    case PaintRecipe::Unlinked:
        PaintAddImageUnlinked(r.image, r.a, r.b, r.z, r.lengthA, r.lengthB, r.height);
        break;
    }
}

class PaintTest : public ::testing::Test {
protected:
    ImageFixture images;
    ElementPainter saved[7];

    void SetUp() override {
        std::memset(&gGameState, 0, sizeof gGameState);
        AddBlock(0, 32, 32);
        AddBlock(1, 32, 32);
        AddBlock(2, 16, 16);
        AddBlock(3, 8, 8);
        AddBlock(4, 64, 64);
        ASSERT_TRUE(images.Load());
        MapInit();
        SpritesReset();
        gGameState.weather.gloom = 0;
        gViewRotation = 0;
        gMapSelection = MapSelection{};
        gPaintRecipes.clear();
        gPaintTargetsSeen.clear();
        gPaintFlagsSeen.clear();
        std::memcpy(saved, ElementPaintTable, sizeof saved);
        ElementPaintTable[MapElementTypeSmallScenery] = TestElementPaint;
        gPaintViewFlags = 0;
        PaintSessionReset();
    }
    void TearDown() override {
        std::memcpy(ElementPaintTable, saved, sizeof saved);
        ImageDataUnload();
        gViewRotation = 0;
    }
    void AddBlock(uint32_t n, uint16_t w, uint16_t h) {
        images.Add(PaintImageBase + n, w, h, (int16_t)(-w / 2), (int16_t)(-h / 2), ImageFlagTransparent,
                   std::vector<uint8_t>(w * h, (uint8_t)(20 + n)));
    }
    // A test element on the tile at (x, y) painted by recipe r with kind k.
    static MapElement* TestElementPlace(int32_t x, int32_t y, uint8_t base, uint8_t recipe, uint8_t kind) {
        MapElement* e = MapElementInsert(x, y, base, 0x0F);
        EXPECT_NE(e, nullptr);
        e->typeDirection = MapElementTypeSmallScenery << 2;
        e->clearanceHeight = base + 8;
        e->data[2] = kind;
        e->data[3] = recipe;
        return e;
    }
    // Every entry of the quadrant lists, with children, for element e.
    static std::vector<const PaintEntry*> EntriesOf(const void* e) {
        std::vector<const PaintEntry*> out;
        for (const PaintEntry* head : gPaintQuadrants)
            for (const PaintEntry* p = head; p; p = p->next)
                for (const PaintEntry* c = p; c; c = c->child)
                    if (c->element == e) out.push_back(c);
        return out;
    }
    // A view target with no pixels behind it, for building lists only.
    static void TargetSet(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t zoom = 0) {
        static uint8_t none;
        gPaintTarget = DrawTarget{&none, (int16_t)x, (int16_t)y, (uint16_t)w, (uint16_t)h, 0, zoom};
    }
};
