// Tests of drawing the paint list: which box is in front, later passes,
// children and attachments, a full buffer, see-through views.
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

TEST_F(PaintDrawTest, LaterPassesReorderTheirOwnWindow) {
    ASSERT_NE(Boxed(103, 320, 0, 0, 8, 10), nullptr);    // quadrant 10, under everything
    ASSERT_NE(Boxed(100, 352, 0, 20, 181, 10), nullptr);  // quadrant 11, above the next
    ASSERT_NE(Boxed(101, 384, 0, 0, 64, 10), nullptr);    // quadrant 12: moved behind in the second pass
    SortAndDraw();
    EXPECT_EQ(Pixel(0, 0), 20);
    std::vector<uint32_t> order;
    for (const PaintEntry* e = gPaintSortHead->next; e; e = e->next) order.push_back(e->image);
    EXPECT_EQ(order, (std::vector<uint32_t>{103, 101, 100}));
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

#include "render/ColourRemap.h"

namespace {

TEST_F(PaintDrawTest, SeeThroughViewsDrawTranslucentInColour42) {
    // Translucency tables of colours 42 and 43 that turn every pixel into 200 and 201.
    images.Add(ColourRemapImages[42], 256, 1, 0, 0, 0, std::vector<uint8_t>(256, 200));
    images.Add(ColourRemapImages[43], 256, 1, 0, 0, 0, std::vector<uint8_t>(256, 201));
    ASSERT_TRUE(images.Load());
    struct Case {
        uint16_t flags;
        uint8_t kind;
        uint32_t image;
        uint8_t pixel;
    };
    const uint32_t ownTranslucency = ImageIdTranslucent | ImageIdPrimaryColour(43);
    const Case cases[] = {
        {0, ViewportInteractionWall, 100, 20},
        {ViewFlagSeeThroughScenery, ViewportInteractionWall, 100, 200},
        {ViewFlagSeeThroughScenery, ViewportInteractionLargeScenery, 100, 200},
        {ViewFlagSeeThroughScenery, ViewportInteractionWall, 100 | ownTranslucency, 201},
        {ViewFlagSeeThroughScenery, ViewportInteractionRide, 100, 20},
        {ViewFlagSeeThroughRides, ViewportInteractionRide, 100, 200},
        {ViewFlagSeeThroughRides, ViewportInteractionScenery, 100, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << c.flags << " kind " << (int)c.kind);
        std::fill(buffer.bits.begin(), buffer.bits.end(), 0);
        gPaintViewFlags = c.flags;
        PaintSessionReset();
        gPaintCurrentKind = c.kind;
        ASSERT_NE(Boxed(c.image, 0, 0, 0, 1, 1), nullptr);
        SortAndDraw();
        EXPECT_EQ(Pixel(0, 0), c.pixel);
    }
}

TEST_F(PaintDrawTest, AttachedImagesTurnSeeThroughOnlyForRidesAndSmallScenery) {
    images.Add(ColourRemapImages[42], 256, 1, 0, 0, 0, std::vector<uint8_t>(256, 200));
    ASSERT_TRUE(images.Load());
    gPaintViewFlags = ViewFlagSeeThroughScenery;
    for (uint8_t kind : {ViewportInteractionScenery, ViewportInteractionWall}) {
        std::fill(buffer.bits.begin(), buffer.bits.end(), 0);
        PaintSessionReset();
        gPaintCurrentKind = kind;
        ASSERT_NE(Boxed(103, 0, 0, 0, 1, 1), nullptr);
        ASSERT_TRUE(PaintAttachImage(103, 16, 0));
        SortAndDraw();
        EXPECT_EQ(Pixel(0, 0), 200) << (int)kind;
        EXPECT_EQ(Pixel(16, 0), kind == ViewportInteractionScenery ? 200 : 23) << (int)kind;
    }
}

TEST_F(PaintTest, TextsKeepTheirOrderAndFloatAtTheTileOrigin) {
    TargetSet(-100, -100, 200, 200);
    gPaintTileOrigin = {64, 32};
    const uint8_t args[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    static const int8_t wave[] = {0, 1, 2};
    PaintTextEntry* first = PaintAddText(1000, args, wave, 8, 5);
    PaintTextEntry* second = PaintAddText(1001, args, wave, 0, 0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(gPaintTextList, first);
    EXPECT_EQ(first->next, second);
    EXPECT_EQ(first->screenX, -32 + 5);
    EXPECT_EQ(first->screenY, 48 - 8);
    EXPECT_EQ(first->args[11], 12);
    EXPECT_EQ(first->args[12], 0);
    EXPECT_EQ(first->yOffsets, wave);
    EXPECT_EQ(gPaintBufferUsed, 2 * PaintTextEntrySize);
}

TEST_F(PaintTest, ConstructionArrowOnItsTile) {
    images.Add(ImageConstructionArrow + 6, 32, 32, -16, -16, 0, std::vector<uint8_t>(32 * 32, 5));
    ASSERT_TRUE(images.Load());
    gViewRotation = 1;
    gMapSelection.flags = MapSelectionFlagArrow;
    gMapSelection.arrowX = 2048;
    gMapSelection.arrowY = 2048;
    gMapSelection.arrowZ = 40;
    gMapSelection.arrowDirection = 4 + 1;  // image 0x5793 + ((1 + 1) & 3) + 4
    TargetSet(-4160, -100, 64, 200);
    PaintSessionReset();
    TilePaint(2048, 2048);
    TilePaint(2080, 2048);
    int arrows = 0;
    for (const PaintEntry* head : gPaintQuadrants)
        for (const PaintEntry* p = head; p; p = p->next) {
            if (p->kind == ViewportInteractionSurface) continue;  // the land under it
            ++arrows;
            EXPECT_EQ(p->image, ImageConstructionArrow + 6);
            EXPECT_EQ(p->kind, ViewportInteractionNone);
            EXPECT_EQ(p->boxZ, 43);
            EXPECT_EQ(p->boxZEnd, 42);
            EXPECT_EQ(p->boxX, 2080);
        }
    EXPECT_EQ(arrows, 1);
}

}  // namespace
