// Tests of the person painter: one image for the frame and facing, in the
// person's colours.
#include "tests/PaintFixture.h"
#include "people/Person.h"
#include "people/PersonAnimations.h"

namespace {

// Each test starts with one guest sprite at (2064, 2064, 32) in shirt colour 5 and trousers colour
// 9, on walk animation 0 at frame 2.
class PersonPaintTest : public PaintTest {
protected:
    Sprite* guest = nullptr;
    void SetUp() override {
        PaintTest::SetUp();
        guest = SpriteCreate(false);
        guest->type = SpriteTypePerson;
        SpriteMoveToList(*guest, SpriteListPersons);
        SpriteMove(*guest, 2064, 2064, 32);
        Person& p = *SpriteAsPerson(*guest);
        p.spriteType = PersonSpriteTypeGuest;
        p.shirtColour = 5;
        p.trousersColour = 9;
        p.action = PersonActionNone;
        p.animationId = 0;
        p.frame = 2;
        TargetSet(-64, 1900, 128, 256);
    }
    // Paints the guest alone from a reset session and returns only its entries; the direction is
    // given in eighths, so 8 is facing 1.
    std::vector<const PaintEntry*> Paint(uint8_t direction) {
        PaintSessionReset();
        PaintInteractionSet(ViewportInteractionSprite, guest);
        PaintTileOriginSet(guest->x, guest->y);
        PersonPaint(*guest, guest->x, guest->y, guest->z, direction);
        return EntriesOf(guest);
    }
};

TEST_F(PersonPaintTest, OneImageOfTheFrameFacingAndColours) {
    const uint32_t walk = PersonAnimationTable[0].animations[0].baseImage;
    // The images exist in the fixture so the entry is kept.
    for (uint32_t i = 0; i < 40; ++i) images.Add(walk + i, 8, 16, -4, -14, ImageFlagTransparent, std::vector<uint8_t>(128, 3));
    const uint32_t pose = PersonAnimationTable[0].animations[2].baseImage;
    for (uint32_t i = 0; i < 4; ++i) images.Add(pose + i, 8, 16, -4, -14, ImageFlagTransparent, std::vector<uint8_t>(128, 3));
    ASSERT_TRUE(images.Load());
    // The expected id ORs colour 5 at bit 17 and colour 9 at bit 24, the two set in SetUp,
    // together with the high flag bits.
    const uint32_t colours = (5u << 17) | (9u << 24) | 0xa0000000;

    // 3 * 8 + 2 = 26 divides by 8 to facing 3, so the image is walk + 3 + 4 * frame 2.
    auto e = Paint(3 * 8 + 2);  // facing 3 in the view
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0]->image, (walk + 3 + 4 * 2) | colours);
    EXPECT_EQ(e[0]->boxZ, 35);
    EXPECT_EQ(e[0]->boxZEnd, 46);

    // Holding a pose: the pose animation's first frame.
    SpriteAsPerson(*guest)->action = PersonActionPose;
    SpriteAsPerson(*guest)->poseAnimation = 2;
    // Direction 8 is facing 1 and a held pose shows frame 0, so the image is pose + 1 + 4 * 0.
    e = Paint(8);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0]->image, (pose + 1) | colours);

    gPaintViewFlags = ViewFlagInvisiblePeople;
    EXPECT_TRUE(Paint(8).empty());
    gPaintViewFlags = 0;
    // With the last argument 2 the painter adds no entry for the guest.
    TargetSet(-64, 1900, 128, 256, 2);
    EXPECT_TRUE(Paint(8).empty());
}

}  // namespace
