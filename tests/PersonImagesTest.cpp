// Tests that every frame of every person image set in the stand-in data is a
// figure in the two remap colours, inside its animation's screen box.
#include "tests/StandInSet.h"
#include <gtest/gtest.h>
#include "datagen/Datagen.h"
#include "people/PersonAnimations.h"
#include "world/PersonRecord.h"
#include "render/DrawImage.h"
#include "render/ImageData.h"
#include "render/ImageIds.h"
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

struct Counts {
    int shirt = 0, trousers = 0, any = 0;
    std::vector<uint8_t> bits;
};

Counts Draw(uint32_t image)
{
    Counts c;
    c.bits.assign(32 * 32, 0);
    DrawTarget target{c.bits.data(), 0, 0, 32, 32, 0, 0};
    DrawImage(target, image, 16, 28);
    for (uint8_t p : c.bits) {
        c.any += p != 0;
        c.shirt += p >= 0xF3 && p <= 0xFE;
        c.trousers += p >= 0xCA && p <= 0xD5;
    }
    return c;
}

TEST(PersonImages, EveryFrameOfEverySetIsAFigureInTheTwoRemapColours)
{
    ASSERT_TRUE(StandInImagesLoad());
    for (int t = 0; t < PersonSpriteTypeCount; ++t) {
        const PersonAnimation* set = PersonAnimationTable[t].animations;
        if (!set) continue;
        for (int a = 0; a < PersonAnimationCount; ++a) {
            const PersonAnimationLook look = PersonAnimationLooks[a];
            for (int f = 0; f < look.frameCount; ++f)
                for (int facing = 0; facing < 4; ++facing) {
                    const Counts c = Draw(set[a].baseImage + facing + 4 * f);
                    EXPECT_GT(c.shirt, 10) << t << " " << a << " " << f;
                    // Hats may take the second colour; legs always do.
                    if (look.pose != PersonPoseDrown) {
                        EXPECT_GT(c.trousers, 4) << t << " " << a << " " << f;
                    }
                    if (t == 0) {
                        EXPECT_LT(c.trousers, 40) << a << " " << f;  // only the legs
                    }
                }
        }
    }
    // Walking frames differ from each other, and the four facings too.
    const uint32_t walk = PersonAnimationTable[0].animations[0].baseImage;
    EXPECT_NE(Draw(walk).bits, Draw(walk + 4).bits);
    EXPECT_NE(Draw(walk).bits, Draw(walk + 1).bits);
    // A staff member's walk is its own.
    EXPECT_NE(Draw(PersonAnimationTable[1].animations[0].baseImage).bits, Draw(walk).bits);
    ImageDataUnload();
}

}  // namespace

namespace {
// A moving person is redrawn over its screen box only: every frame must lie
// inside the box its animation gives, or it leaves dots behind as it walks.
TEST(PersonImages, EveryFrameLiesInsideItsAnimationsScreenBox)
{
    ASSERT_TRUE(StandInImagesLoad());
    constexpr int Size = 64, At = 32;
    for (int t = 0; t < PersonSpriteTypeCount; ++t) {
        const PersonAnimationSet& set = PersonAnimationTable[t];
        if (!set.animations) continue;
        for (int a = 0; a < PersonAnimationCount; ++a) {
            const PersonAnimationBounds& b = (set.bounds ? set.bounds : PersonAnimationTable[0].bounds)[a];
            for (int f = 0; f < PersonAnimationLooks[a].frameCount; ++f)
                for (int facing = 0; facing < 4; ++facing) {
                    std::vector<uint8_t> bits(Size * Size, 0);
                    const DrawTarget target{bits.data(), 0, 0, Size, Size, 0, 0};
                    DrawImage(target, set.animations[a].baseImage + facing + 4 * f, At, At);
                    int outside = 0;
                    for (int y = 0; y < Size; ++y)
                        for (int x = 0; x < Size; ++x)
                            if (bits[y * Size + x] && (x < At - b.halfWidth || x >= At + b.halfWidth ||
                                                       y < At - b.heightAbove || y >= At + b.heightBelow))
                                ++outside;
                    EXPECT_EQ(outside, 0) << "type " << t << " animation " << a << " frame " << f;
                }
        }
    }
}
}  // namespace
