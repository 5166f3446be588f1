// Stalls and a maze on generated images: the routines' steps as a table of
// facts, and a small scene framed in every rotation and compared by hash; a
// PNG of a differing frame is written next to the build.
#include "tests/StandInSet.h"
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>
#include "TrackPaintFixture.h"
#include "datagen/Datagen.h"
#include "render/ImageIds.h"
#include "render/ViewportPaint.h"
#include "rides/RideTables.h"
#include "rides/TrackElement.h"
#include "tests/FrameCheck.h"
#include "trackdraw/TrackPaintBlocks.h"
#include "world/MapInit.h"

namespace {

// Fixture that registers small one-pixel images for every stall, kiosk, bathroom and hedge image
// these tests draw. It then traces what a single track element on the test tile paints. StallTrace
// and MazeTrace each clear the tile first, so a trace holds only the element they place.
class StallDrawTest : public TrackDrawTest {
protected:
    // The base fixture's setup runs first. The image ranges are added before Load, which must
    // succeed or the test stops here.
    void SetUp() override {
        TrackDrawTest::SetUp();
        // Inclusive range of 20 images: five stall types with four directions each, starting at
        // 0x8BF4, 0x8BF8 and so on up to 0x8C04 + 3.
        for (uint32_t i = 0x8BF4; i <= 0x8C07; ++i) images.Add(i, 1, 1, 0, 0, 0, {1});
        // 14 images: balloon stall 0x8D6C to 0x8D6F, kiosk 0x8D70 to 0x8D73, and the six bathroom
        // wall images 0x8D74 to 0x8D79.
        for (uint32_t i = 0x8D6C; i <= 0x8D79; ++i) images.Add(i, 1, 1, 0, 0, 0, {1});
        // 12 images: three stall types with four directions each.
        for (uint32_t i = 0x9186; i <= 0x9191; ++i) images.Add(i, 1, 1, 0, 0, 0, {1});
        for (uint32_t i = ImageHedgeBlock; i <= ImageHedgePostFirst + 5; ++i) images.Add(i, 1, 1, 0, 0, 0, {1});
        ASSERT_TRUE(images.Load());
    }
    // A stall of the ride type on the test tile at base, the trace of the tile.
    static std::string StallTrace(uint8_t rideType, uint8_t piece, uint8_t r, uint8_t base) {
        // Clearing first keeps each returned trace to this one placement, even when tests call it
        // repeatedly in a loop.
        TrackClear();
        // The type goes on ride 0 before the piece is placed, so the trace taken afterwards
        // reflects this ride type.
        gGameState.rides[0].type = rideType;
        TrackPlace(piece, r, base);
        return TileTrace();
    }
    // The 16-bit wall word is split across two data bytes, low byte first; for example 0x6445
    // stores 0x45 in data[1] and 0x64 in data[2]. The maze always sits at base 4.
    static std::string MazeTrace(uint16_t walls, uint8_t r) {
        TrackClear();
        gGameState.rides[0].type = RideTypeMaze;
        MapElement* e = TrackPlace(TrackMazeTile, r, 4);
        e->data[1] = (uint8_t)walls;
        e->data[2] = (uint8_t)(walls >> 8);
        return TileTrace();
    }
    // Each search restarts one character past the last match, so overlapping occurrences are
    // counted too.
    static int Count(const std::string& trace, const std::string& what) {
        int n = 0;
        for (size_t at = trace.find(what); at != std::string::npos; at = trace.find(what, at + 1)) ++n;
        return n;
    }
};

}  // namespace

// Each row gives the first of the type's four images and the structure's box height. Its clearance
// is three more than the box height in every row (45 to 48, 77 to 80, 29 to 32, 61 to 64).
TEST_F(StallDrawTest, EveryStallTypeDrawsItsStructureBoxAndClearance) {
    const struct {
        uint8_t rideType, piece;
        uint32_t first;
        int boxHeight, clearance;
    } rows[] = {
        {RideTypeIceCreamStall, TrackStallBase, 0x8BF4, 45, 48},
        {RideTypeFriesStall, TrackStallBase, 0x8BF8, 77, 80},
        {RideTypeDrinkStall, TrackStallBase, 0x8BFC, 45, 48},
        {RideTypeCottonCandyStall, TrackStallBase, 0x8C00, 45, 48},
        {RideTypeBurgerBar, TrackStallBase, 0x8C04, 29, 32},
        {RideTypeBalloonStall, TrackStallBase, 0x8D6C, 61, 64},
        {RideTypeInformationKiosk, TrackKioskBase, 0x8D70, 45, 48},
        {RideTypeSouvenirStall, TrackStallBase, 0x9186, 77, 80},
        {RideTypePizzaStall, TrackStallBase, 0x918A, 77, 80},
        {RideTypePopcornStall, TrackStallBase, 0x918E, 77, 80},
    };
    // Every ride type is checked in all four directions, so 40 traces in all.
    for (const auto& row : rows)
        for (uint8_t r = 0; r < 4; ++r) {
            // On the ground (land at base 4): the structure alone, in the ride's one colour.
            char expected[160];
            // The support type follows direction parity (r & 1), and the image is first + r. For
            // example, the drink stall facing 2 draws 0x8BFE.
            std::snprintf(expected, sizeof expected,
                          "wooden type %d top 0 z+0\nblock 1FF\nwithbox 2000%04X (0,0) z+0 28x28x%d box (2,2,z+0)\n"
                          "raise %d\n",
                          r & 1, row.first + r, row.boxHeight, row.clearance);
            // The ride type and direction are streamed with a failure so a mismatch names its row.
            EXPECT_EQ(StallTrace(row.rideType, row.piece, r, 4), expected) << int(row.rideType) << " r" << int(r);
            // The support base height is 16 plus the clearance; for the fries stall that is 16 +
            // 80 = 96.
            EXPECT_EQ(gSupportBaseHeight.height, 16 + row.clearance);
        }
    // Only its own piece draws: a stall's element of another piece shows nothing.
    EXPECT_EQ(StallTrace(RideTypeDrinkStall, TrackKioskBase, 0, 4), "");
    // The kiosk likewise draws nothing for the ordinary stall piece.
    EXPECT_EQ(StallTrace(RideTypeInformationKiosk, TrackStallBase, 0, 4), "");
}

// At base 8 the floor image, chosen by direction parity, carries the one bounding box. The
// structure image is attached as its child.
TEST_F(StallDrawTest, RaisedStallHangsItsStructureUnderTheFloor) {
    for (uint8_t r = 0; r < 4; ++r) {
        std::string trace = StallTrace(RideTypeDrinkStall, TrackStallBase, r, 8);
        char floor[64], structure[64];
        std::snprintf(floor, sizeof floor, "withbox 2028%04X (0,0) z+0 28x28x45", ImageStallFloor + (r & 1));
        std::snprintf(structure, sizeof structure, "child 2000%04X (0,0) z+0 28x28x45", 0x8BFC + r);
        EXPECT_NE(trace.find(floor), std::string::npos) << trace;
        EXPECT_NE(trace.find(structure), std::string::npos) << trace;
        // Exactly one withbox per trace shows the structure adds no box of its own.
        EXPECT_EQ(Count(trace, "withbox"), 1);
    }
    // The structure hangs under the floor entry, so the two sort as one.
    MapElement* e = MapGetTileElements(TX * 32, TY * 32) + 1;
    // The tile still holds the last loop's placement, r = 3. Its floor image is therefore
    // ImageStallFloor + 1 and its structure is 0x8BFC + 3 = 0x8BFF.
    const PaintEntry* floor = nullptr;
    // The low 19 bits of the image field are compared, so flag bits above them do not matter.
    for (const PaintEntry* p : EntriesOf(e))
        if ((p->image & 0x7FFFF) == ImageStallFloor + 1) floor = p;
    ASSERT_NE(floor, nullptr);
    // ASSERT stops the test before the child pointer is dereferenced.
    ASSERT_NE(floor->child, nullptr);
    EXPECT_EQ(floor->child->image & 0x7FFFF, 0x8BFFu);
}

// Directions 1 and 2 draw two slabs each, while 0 and 3 draw one. Together the four use all six
// images from 0x8D74 to 0x8D79.
TEST_F(StallDrawTest, BathroomWallsAreSlabsWithASecondWallInTwoDirections) {
    const char* expected[4] = {
        "withbox 20008D76 (0,0) z+0 28x2x29 box (2,28,z+0)\n",
        "withbox 20008D77 (0,0) z+0 28x2x29 box (2,2,z+0)\nwithbox 20008D79 (0,0) z+0 2x28x29 box (28,2,z+0)\n",
        "withbox 20008D74 (0,0) z+0 2x28x29 box (2,2,z+0)\nwithbox 20008D78 (0,0) z+0 28x2x29 box (2,28,z+0)\n",
        "withbox 20008D75 (0,0) z+0 2x28x29 box (28,2,z+0)\n",
    };
    for (uint8_t r = 0; r < 4; ++r) {
        std::string trace = StallTrace(RideTypeBathroom, TrackStallBase, r, 4);
        EXPECT_NE(trace.find(expected[r]), std::string::npos) << trace;
        // The raise of 32 is the same in every direction.
        EXPECT_NE(trace.find("raise 32"), std::string::npos);
    }
}

TEST_F(StallDrawTest, MazeHedgesFollowTheWallWordTurnedWithTheView) {
    // Ground only; one edge wall with its corner and edge posts.
    std::string bare = MazeTrace(0, 0);
    // With no walls, only the ground image, the supports and the raise of 32 are drawn.
    EXPECT_EQ(bare,
              "parent 000052B1 (0,0) z+0 32x32x0\nwooden type 1 top 0 z+0\nblock 1EF\nraise 32\n");
    // Bit 0 alone gives three boxes: one hedge image and two post images.
    std::string one = MazeTrace(0x0001, 0);
    EXPECT_EQ(Count(one, "withbox"), 3);
    EXPECT_NE(one.find("withbox 000089DE (2,0) z+0 10x1x9 box (3,1,z+2)"), std::string::npos);
    EXPECT_NE(one.find("withbox 000089E7 (0,0) z+0 1x1x9 box (1,1,z+2)"), std::string::npos);
    EXPECT_NE(one.find("withbox 000089E4 (14,0) z+0 2x1x9 box (15,1,z+2)"), std::string::npos);
    // Each direction turns the word by 4 bits: bit 0 in r 1 reads as bit 4.
    const struct {
        uint16_t walls;
        uint8_t r;
        const char* shown;
    } turned[] = {
        {0x0001, 1, "withbox 000089DF (0,18)"},
        {0x0001, 2, "withbox 000089E0 (18,30)"},
        {0x0001, 3, "withbox 000089E1 (30,2)"},
        {0x0008, 1, "withbox 000089DB (2,18)"},
        {0x1000, 2, "withbox 000089DF (0,18)"},
    };
    // A failure prints the wall word in hex and the full trace.
    for (const auto& t : turned) {
        std::string trace = MazeTrace(t.walls, t.r);
        EXPECT_NE(trace.find(t.shown), std::string::npos) << std::hex << t.walls << " r" << int(t.r) << "\n" << trace;
    }
    // The supports change type with the view rotation's parity, not the direction.
    gViewRotation = 1;
    EXPECT_NE(MazeTrace(0, 3).find("wooden type 0"), std::string::npos);
    gViewRotation = 0;
}

// Nine support segments are checked after each trace; segment 4 is the middle one.
TEST_F(StallDrawTest, MazeCentreSegmentTakesThePostHeightOrTheLands) {
    MazeTrace(0x0004, 0);  // a centre wall: the centre post stands
    // The centre post raises segment 4 to 16 + 12 = 28, and every other segment stays at 0xFFFF.
    EXPECT_EQ(gSupportSegments[4].height, 16 + 12);
    for (int s = 0; s < 9; ++s) {
        if (s != 4) {
            EXPECT_EQ(gSupportSegments[s].height, 0xFFFF) << s;
        }
    }
    // An edge wall alone leaves the centre segment at a height other than the post's.
    MazeTrace(0x0001, 0);
    EXPECT_NE(gSupportSegments[4].height, 0xFFFF);
    EXPECT_NE(gSupportSegments[4].height, 16 + 12);
    // Every hedge at once: 25 images over the ground.
    EXPECT_EQ(Count(MazeTrace(0xFFFF, 0), "withbox"), 25);
}

namespace {

// Builds a small park on flat land at height 4 with two stalls, a bathroom and a 2 x 2 maze block.
// The track painter is swapped for TrackTestPaint and restored by the destructor. Frame renders
// the scene centred on tile 66, 66 using the current gViewRotation.
struct StallScene {
    ElementPainter saved;
    StallScene() {
        EXPECT_TRUE(StandInImagesLoad());
        // Game state is zeroed before the sprites and map are set up again, so nothing from
        // earlier tests leaks into the frame.
        std::memset(&gGameState, 0, sizeof gGameState);
        SpritesReset();
        MapInit();
        gMapSelection = MapSelection{};
        gViewRotation = 0;
        for (int ty = 58; ty <= 70; ++ty)
            for (int tx = 58; tx <= 72; ++tx) LandPaintTest::LandSet(tx, ty, 4, 0);
        // The saved painter is put back in the destructor.
        saved = ElementPaintTable[MapElementTypeTrack];
        ElementPaintTable[MapElementTypeTrack] = TrackTestPaint;
        const struct {
            uint8_t type, colour;
        } rides[] = {{RideTypeDrinkStall, 7}, {RideTypeIceCreamStall, 20}, {RideTypeBathroom, 13}, {RideTypeMaze, 0}};
        for (uint8_t i = 0; i < 4; ++i) {
            Ride& ride = gGameState.rides[i];
            ride.type = rides[i].type;
            ride.trackMainColour = rides[i].colour;
            for (int s = 0; s < 4; ++s) ride.stationEntrances[s] = ride.stationExits[s] = 0xFFFF;
        }
        // A stall on the ground, one raised, the bathroom, and four maze tiles.
        const struct {
            int x, y;
            uint8_t ride, piece, base, direction;
            uint16_t walls;
        } pieces[] = {
            {64, 64, 0, TrackStallBase, 4, 1, 0},       {65, 64, 1, TrackStallBase, 8, 2, 0},
            {64, 65, 2, TrackStallBase, 4, 1, 0},       {66, 66, 3, TrackMazeTile, 4, 0, 0x0037},
            {67, 66, 3, TrackMazeTile, 4, 0, 0x6445},   {66, 67, 3, TrackMazeTile, 4, 0, 0x8888},
            {67, 67, 3, TrackMazeTile, 4, 0, 0x1760},
        };
        for (const auto& p : pieces) {
            // Each piece is inserted at its base height and then filled in byte by byte.
            MapElement* e = MapElementInsert(p.x * 32, p.y * 32, p.base, 0x0F);
            EXPECT_NE(e, nullptr);
            // The element type sits above the two direction bits; for example, direction 2 gives
            // (MapElementTypeTrack << 2) | 2.
            e->typeDirection = (uint8_t)(MapElementTypeTrack << 2 | p.direction);
            // The clearance is 12 above the base: 16 for the ground pieces and 20 for the stall
            // raised to base 8.
            e->clearanceHeight = (uint8_t)(p.base + 12);
            e->data[0] = p.piece;
            e->data[1] = (uint8_t)p.walls;
            e->data[2] = (uint8_t)(p.walls >> 8);
            // data[3] holds the index into the rides table built above.
            e->data[3] = p.ride;
        }
    }
    ~StallScene() {
        // The destructor puts back the painter, releases the images and resets the rotation. This
        // still happens when a test returns early.
        ElementPaintTable[MapElementTypeTrack] = saved;
        ImageDataUnload();
        gViewRotation = 0;
    }
    // Renders into a zero-filled width x height byte buffer, one byte per pixel.
    std::vector<uint8_t> Frame(int width, int height) {
        std::vector<uint8_t> screen((size_t)width * (size_t)height, 0);
        DrawTarget target{screen.data(), 0, 0, (uint16_t)width, (uint16_t)height, 0, 0};
        Viewport vp{(uint16_t)width, (uint16_t)height, 0, 0, 0, 0, (uint16_t)width, (uint16_t)height, 0, 0};
        // The view is centred on the corner tile shared by the four maze tiles, at height 32.
        ViewPoint at = ViewportCentreOn(vp, 66 * 32, 66 * 32, 32);
        vp.viewX = (int16_t)at.x;
        vp.viewY = (int16_t)at.y;
        ViewportPaint(vp, target);
        return screen;
    }
};

}  // namespace

TEST(StallFrameTest, StallsAndMazeMatchTheirHashesInEveryRotation) {
    StallScene scene;
    const int w = 240, h = 180;
    const uint64_t expected[4] = {0xa6109075f49f0588ull, 0xc953fc71e0a53bf3ull, 0x2570aa0b531eb0f5ull,
                                  0xf21b08472f9e0094ull};
    // All four rotations are hashed; the scene's destructor resets gViewRotation afterwards.
    for (uint8_t rotation = 0; rotation < 4; ++rotation) {
        gViewRotation = rotation;
        std::vector<uint8_t> frame = scene.Frame(w, h);
        // The bare frame drops every track element, so only pixels the stalls and maze change are
        // checked against the expected hash.
        const std::vector<uint8_t> bare = FrameWithoutElements({MapElementTypeTrack}, [&] { return scene.Frame(w, h); });
        FrameHashExpect("StallFrame" + std::to_string(rotation), w, h, frame, bare, expected[rotation]);
    }
}

TEST(StallFrameTest, EveryStructureAndHedgeImageIsDrawn) {
    ASSERT_TRUE(StandInImagesLoad());
    std::vector<uint32_t> drawn;
    // Each stall type's images span ImageStallImageCount consecutive ids from its first one.
    for (uint32_t first : {ImageStallIceCream, ImageStallFries, ImageStallDrink, ImageStallCottonCandy,
                           ImageStallBurger, ImageStallBalloon, ImageInformationKiosk, ImageStallSouvenir,
                           ImageStallPizza, ImageStallPopcorn})
        for (uint32_t r = 0; r < ImageStallImageCount; ++r) drawn.push_back(first + r);
    for (uint32_t i = 0; i < ImageBathroomCount; ++i) drawn.push_back(ImageBathroom + i);
    // The hedge range runs from the block image to the end of the post images, with the end
    // excluded.
    for (uint32_t i = ImageHedgeBlock; i < ImageHedgePostFirst + ImageHedgePostCount; ++i) drawn.push_back(i);
    // The marker of an undrawn image is 16 x 8; every one of these stands taller.
    for (uint32_t image : drawn) {
        const ImageEntry* e = ImageEntryGet(image);
        ASSERT_NE(e, nullptr);
        // A height of 10 or less marks an image that was not drawn; the id is shown in hex on
        // failure.
        EXPECT_GT(e->height, 10) << std::hex << image;
    }
    // There is no StallScene here, so the images are released directly.
    ImageDataUnload();
}
