// Tests of the track painter's dispatch: ride colours handed over, pieces out
// of range, height marks.
#include "PaintFixture.h"
#include <vector>
#include "rides/Ride.h"
#include "rides/TrackElement.h"
#include "trackdraw/TrackElementPaint.h"

namespace {

// Only hand-overs for the wooden coaster type are recorded, so a call made with any other ride
// type leaves gCalls empty.
std::vector<TrackPaintArgs> gCalls;
void Record(const TrackPaintArgs& args, uint8_t rideType, uint8_t) {
    if (rideType == RideTypeWoodenCoaster) gCalls.push_back(args);
}

// The hand-over hook is replaced by Record and restored in TearDown, so the painter's dispatch is
// observed without any real drawing. Ride 3 is a wooden coaster with colours 5, 9 and 12.
class TrackPaint : public PaintTest {
protected:
    TrackPaintHandOver saved{};
    void SetUp() override {
        PaintTest::SetUp();
        RidesReset();
        saved = gTrackPaintHandOver;
        gTrackPaintHandOver = Record;
        Ride& r = gGameState.rides[3];
        r.type = RideTypeWoodenCoaster;
        r.trackMainColour = 5;
        r.trackAdditionalColour = 9;
        r.supportsColour = 12;
        gCalls.clear();
    }
    void TearDown() override {
        gTrackPaintHandOver = saved;
        PaintTest::TearDown();
    }
    // Inserts a track element at (2048, 2048) with base 30 and direction 1. The tile index goes in
    // data[1] and the ride index in data[3].
    static MapElement* Track(uint8_t type, uint8_t tile, uint8_t ride = 3) {
        MapElement* e = MapElementInsert(2048, 2048, 30, 0x0F);
        e->typeDirection = MapElementTypeTrack << 2 | 1;
        e->clearanceHeight = 36;
        e->data[0] = type;
        e->data[1] = tile;
        e->data[3] = ride;
        return e;
    }
};

TEST_F(TrackPaint, HandsOverWithTheRideColours) {
    MapElement* e = Track(TrackLeftCurve, 4);
    TrackElementPaint(*e, 2, 120);
    ASSERT_EQ(gCalls.size(), 1u);
    EXPECT_EQ(gCalls[0].element, e);
    EXPECT_EQ(gCalls[0].tileIndex, 4);
    EXPECT_EQ(gCalls[0].direction, 2);
    EXPECT_EQ(gCalls[0].z, 120);
    EXPECT_EQ(gCalls[0].ride, 3);
    // The track word is main<<17 | additional<<24 | 0x20000000, which here is 0xA0000 + 0x9000000
    // + 0x20000000 = 0x290A0000.
    EXPECT_EQ(gCalls[0].trackColourFlags, 5u << 17 | 9u << 24 | 0x20000000u);
    EXPECT_EQ(gCalls[0].supportColourFlags, 12u << 17 | 0x20000000u);
    EXPECT_EQ(gPaintCurrentKind, ViewportInteractionRide);
    // With the highlight flag set, both colour words become the same fixed value, whatever the
    // ride's colours are.
    e->typeDirection |= TrackFlagHighlight;
    TrackElementPaint(*e, 2, 120);
    ASSERT_EQ(gCalls.size(), 2u);
    EXPECT_EQ(gCalls[1].trackColourFlags, 0x204E0000u);
    EXPECT_EQ(gCalls[1].supportColourFlags, 0x204E0000u);
}

// Values from saved files that no table knows draw nothing.
TEST_F(TrackPaint, OutOfRangeDrawsNothing) {
    // Types 172 and 255 fall outside the tables. The level piece has only tile 0, and the left
    // curve has tiles 0 to 6, so tiles 1 and 7 do not exist.
    TrackElementPaint(*Track(172, 0), 0, 120);
    TrackElementPaint(*Track(255, 0), 0, 120);
    TrackElementPaint(*Track(TrackLevel, 1), 0, 120);
    TrackElementPaint(*Track(TrackLeftCurve, 7), 0, 120);
    TrackElementPaint(*Track(TrackLevel, 0, 4), 0, 120);  // a free ride record
    gGameState.rides[5].type = 60;
    TrackElementPaint(*Track(TrackLevel, 0, 5), 0, 120);
    EXPECT_TRUE(gCalls.empty());
    // A ride type whose table is still empty draws nothing either.
    gGameState.rides[5].type = RideTypeSteelCoaster;
    TrackElementPaint(*Track(TrackLevel, 0, 5), 0, 120);
    EXPECT_TRUE(gCalls.empty());
}

TEST_F(TrackPaint, HeightMarksOnMarkedTilesAtZoomZero) {
    // The mark image is the first height mark plus (z + 8) >> 4. For z 120 that is 128 >> 4 = 8,
    // so the ninth mark.
    const uint32_t mark = (ImageTrackHeightMarkFirst & 0x1FFFF) + ((120 + 8) >> 4);
    images.Add(mark, 8, 8, -4, -4, ImageFlagTransparent, std::vector<uint8_t>(64, 7));
    ASSERT_TRUE(images.Load());
    auto marks = [](const MapElement* e) {
        int n = 0;
        for (const PaintEntry* p : EntriesOf(e)) n += p->image == ImageTrackHeightMarkFirst + ((120 + 8) >> 4);
        return n;
    };
    for (uint8_t tile = 0; tile < 7; tile++) {
        MapElement* e = Track(TrackLeftCurve, tile);
        for (uint16_t zoom : {0, 1}) {
            TargetSet(-20000, -20000, 40000, 40000, zoom);
            PaintSessionReset();
            gPaintViewFlags = ViewFlagTrackHeightMarks;
            PaintTileOriginSet(0, 0);
            TrackElementPaint(*e, 0, 120);
            // Only tiles 0 and 6 carry a mark, as the curve's height mark mask 0x41 (bits 0 and 6)
            // says, and only at zoom 0.
            EXPECT_EQ(marks(e), zoom == 0 && (tile == 0 || tile == 6) ? 1 : 0) << int(tile) << " zoom " << zoom;
        }
        MapElementRemove(e);
    }
}

}  // namespace
