#include "PaintFixture.h"

namespace {

// Entries drawn into a 64 x 64 zoom-0 target around view (0, 0); every
// fixture image is one colour, so each pixel names the image on top.
class PaintDrawTest : public PaintTest {
protected:
    TargetBuffer buffer{-32, -32, 64, 64};
    void SetUp() override {
        PaintTest::SetUp();
        gPaintTarget = buffer.target;
        gPaintTileOrigin = {0, 0};
    }
    PaintEntry* Boxed(uint32_t image, int16_t boxA, int16_t boxB, int16_t boxZ, int16_t lengthA, int8_t height) {
        gPaintBoxOffset = {boxA, boxB, boxZ};
        return PaintAddImageAsParentWithBox(image, 0, 0, 0, lengthA, 32, height);
    }
    uint8_t Pixel(int vx, int vy) const { return buffer.At(vx + 32, vy + 32); }
    void SortAndDraw() {
        PaintListSort();
        PaintListDraw();
    }
};

TEST_F(PaintDrawTest, BoxesDecideWhatIsInFront) {
    struct Case {
        const char* name;
        uint8_t rotation;
        int16_t firstA, firstLength, firstZ;    // added first (image 100, colour 20)
        int16_t secondA, secondLength, secondZ; // added second (image 101, colour 21)
        uint8_t top;
    };
    const Case cases[] = {
        // Same quadrant, newest first in the list: the lower box is moved behind the higher one.
        {"higher box in front", 0, 0, 32, 0, 0, 32, 20, 21},
        {"lower box behind", 0, 0, 32, 20, 0, 32, 0, 20},
        // b2 set (A.x end < B.x): B stays after A.
        {"apart in x", 0, 0, 32, 0, 40, 11, 0, 21},
        // Quadrants 10 and 12 are never compared: the chain's order holds.
        {"two quadrants apart", 0, 320, 181, 20, 384, 32, 0, 21},
        {"neighbouring quadrants", 0, 320, 181, 20, 352, 64, 0, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::fill(buffer.bits.begin(), buffer.bits.end(), 0);
        gViewRotation = c.rotation;
        PaintSessionReset();
        ASSERT_NE(Boxed(100, c.firstA, 0, c.firstZ, c.firstLength, 10), nullptr);
        ASSERT_NE(Boxed(101, c.secondA, 0, c.secondZ, c.secondLength, 10), nullptr);
        SortAndDraw();
        EXPECT_EQ(Pixel(0, 0), c.top);
    }
}

TEST_F(PaintDrawTest, ChildrenFollowTheirParentAndCarryTheAttachments) {
    PaintEntry* parent = Boxed(100, 0, 0, 0, 1, 1);   // colour 20, back
    ASSERT_NE(parent, nullptr);
    ASSERT_TRUE(PaintAttachImage(103, -24, 0));      // on the parent: not drawn, it has a child
    PaintEntry* child = PaintAddImageAsChild(102, 0, 0, 0, 1, 1, 1);  // colour 22, 16 x 16
    ASSERT_NE(child, nullptr);
    ASSERT_TRUE(PaintAttachImage(103, 20, 0));       // colour 23, hangs on the child
    EXPECT_NE(child->attached, nullptr);
    ASSERT_NE(Boxed(101, 64, 64, 0, 1, 1), nullptr);  // colour 21, in front, covers the child
    SortAndDraw();
    EXPECT_EQ(Pixel(0, 0), 21);
    EXPECT_EQ(Pixel(20, 0), 23);
    EXPECT_EQ(Pixel(-24, 0), 0);
    EXPECT_EQ(Pixel(-14, -14), 21);
}

TEST_F(PaintDrawTest, AttachmentsDrawNewestFirstAtTheirOffsets) {
    ASSERT_NE(Boxed(104, 0, 0, 0, 1, 1), nullptr);  // 64 x 64, colour 24
    ASSERT_TRUE(PaintAttachImage(102, 0, 0));        // 16 x 16, colour 22
    ASSERT_TRUE(PaintAttachImage(103, 0, 0));        // 8 x 8, colour 23, drawn first
    ASSERT_TRUE(PaintAttachImage(103, 12, 12));
    SortAndDraw();
    EXPECT_EQ(Pixel(0, 0), 22);
    EXPECT_EQ(Pixel(12, 12), 23);
    EXPECT_EQ(Pixel(-20, -20), 24);
}

TEST_F(PaintDrawTest, FullBufferDrawsWhatCameBefore) {
    for (int i = 0; i < 3998; ++i) ASSERT_NE(Boxed(103, 0, 0, 0, 1, 1), nullptr);
    ASSERT_NE(Boxed(102, 0, 0, 0, 1, 1), nullptr);  // the last one accepted
    EXPECT_EQ(Boxed(104, 0, 0, 0, 1, 1), nullptr);  // refused: nothing of it is drawn
    EXPECT_FALSE(PaintAttachImage(104, 0, 0));
    SortAndDraw();
    EXPECT_EQ(Pixel(6, 6), 22);
    EXPECT_EQ(Pixel(-20, -20), 0);
}

}  // namespace
