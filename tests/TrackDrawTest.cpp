// The track engine on a one-tile world: the known routines as traces, the
// mirrors, the variants by element bits and view, and the table checks.
#include "TrackPaintFixture.h"
#include <cstring>
#include "render/ImageIds.h"
#include "trackdraw/TrackPaintRows.h"
#include "rides/RideTables.h"
#include "rides/TrackPieceData.h"

namespace {

// TrackPlace takes the base in units of 4, so 8 puts the track at z 32. The Level trace below ends
// with "raise 32", and the support base then reads 64, which is 32 plus 32.
constexpr uint8_t Base = 8;  // z 32, over land at z 16

// Each case gives a name, ride type, piece, direction r, tile and a flag, then the trace the one
// tile must produce, line by line. The order of images, supports, tunnels and blocks is part of
// what is expected. LeftCurve tiles 1 and 4 yield only a block and a raise, with no image and no
// support.
const TrackTraceCase ExpectedRoutines[] = {
    {"Level r0", RideTypeWoodenCoaster, 0, 0, 0, false,
     "parent A00072BF (0,2) z+0 32x27x2\n"
     "wooden type 0 top 0 z+0\n"
     "tunnel A z+0 kind 6\n"
     "block 1FF\n"
     "raise 32\n"},
    {"SlopeUp r1", RideTypeWoodenCoaster, 4, 1, 0, false,
     "withbox A000722C (0,0) z+0 27x32x2 box (2,0,z+0)\n"
     "save\n"
     "withbox A0007243 (0,0) z+0 1x32x9 box (26,0,z+5)\n"
     "wooden type 1 top 10 z+0\n"
     "tunnel B z+8 kind 8\n"
     "block 1FF\n"
     "raise 56\n"},
    {"StationRear r0", RideTypeWoodenCoaster, 2, 0, 0, false,
     "parent A0007397 (0,2) z+0 32x27x2\n"
     "wooden type 0 top 0 z+0\n"
     "block 1FF\n"
     "tunnel A z+0 kind 6\n"
     "parent 20009194 (0,0) z+9 32x8x1\n"
     "parent 20009192 (0,24) z+9 32x8x1\n"
     "parent 2000919C (0,31) z+11 32x1x7\n"
     "parent 2000919E (31,0) z+11 1x8x7\n"
     "raise 32\n"},
    {"OnRidePhotoSection r0", RideTypeWoodenCoaster, 114, 0, 0, false,
     "parent A00072BF (0,2) z+0 32x27x2\n"
     "wooden type 0 top 0 z+0\n"
     "tunnel A z+0 kind 9\n"
     "block 1FF\n"
     "parent 000073A1 (26,0) z+16 1x1x19\n"
     "parent 000073A1 (26,31) z+16 1x1x19\n"
     "parent 0000739B (6,0) z+16 1x1x19\n"
     "raise 48\n"},
    {"WaterSplash tile 0 r0", RideTypeWoodenCoaster, 117, 0, 0, false,
     "withbox A00073A5 (0,0) z+0 32x27x2 box (0,2,z+0)\n"
     "child 00005E6C (0,0) z+16 32x27x0 box (0,2,z+16)\n"
     "child 200073AD (0,0) z+0 32x27x2 box (0,2,z+0)\n"
     "child A00073B3 (0,0) z+0 32x27x2 box (0,2,z+0)\n"
     "wooden type 0 top 0 z+0\n"
     "block 1FF\n"
     "tunnel A z+16 kind 6\n"
     "raise 48\n"},
    {"LeftCurve tile 0 r0", RideTypeWoodenCoaster, 16, 0, 0, false,
     "parent A0007270 (0,0) z+0 32x32x2\n"
     "wooden type 0 top 0 z+0\n"
     "tunnel A z+0 kind 6\n"
     "block 1FF\n"
     "raise 32\n"},
    {"LeftCurve tile 1 r0", RideTypeWoodenCoaster, 16, 0, 1, false, "block 144\nraise 32\n"},
    {"LeftCurve tile 2 r0", RideTypeWoodenCoaster, 16, 0, 2, false, "parent A000726F (0,0) z+0 32x32x2\nwooden type 5 top 0 z+0\nblock 1FF\nraise 32\n"},
    {"LeftCurve tile 3 r0", RideTypeWoodenCoaster, 16, 0, 3, false, "parent A000726E (0,0) z+0 32x32x2\nwooden type 3 top 0 z+0\nblock 1FF\nraise 32\n"},
    {"LeftCurve tile 4 r0", RideTypeWoodenCoaster, 16, 0, 4, false, "block 144\nraise 32\n"},
    {"LeftCurve tile 5 r0", RideTypeWoodenCoaster, 16, 0, 5, false, "parent A000726D (0,0) z+0 32x32x2\nwooden type 5 top 0 z+0\nblock 1FF\nraise 32\n"},
    {"LeftCurve tile 6 r0", RideTypeWoodenCoaster, 16, 0, 6, false, "parent A000726C (0,0) z+0 32x32x2\nwooden type 1 top 0 z+0\nblock 1FF\nraise 32\n"},
    {"DiagonalLevel tile 0 r0", RideTypeWoodenCoaster, 141, 0, 0, false, "block 1FF\nraise 32\n"},
    {"DiagonalLevel tile 1 r0", RideTypeWoodenCoaster, 141, 0, 1, false, "parent A00073C3 (0,0) z+0 32x32x2\nwooden type 2 top 0 z+0\nblock 1FF\nraise 32\n"},
    {"DiagonalLevel tile 2 r0", RideTypeWoodenCoaster, 141, 0, 2, false, "wooden type 4 top 0 z+0\nblock 1FF\nraise 32\n"},
    {"DiagonalLevel tile 3 r0", RideTypeWoodenCoaster, 141, 0, 3, false, "block 1FF\nraise 32\n"},
};

}  // namespace

// TracesExpect runs every case in ExpectedRoutines against its expected trace.
TEST_F(TrackDrawTest, RoutinesComeOutStepByStep) { TracesExpect(ExpectedRoutines); }

TEST_F(TrackDrawTest, DiagonalImagesLieOnOneTilePerDirection) {
    // Indexed by direction. Direction 0 draws on tile 1, which matches "DiagonalLevel tile 1 r0"
    // above, the only diagonal case with a parent image.
    const uint8_t imageTile[4] = {1, 3, 2, 0};
    for (uint8_t r = 0; r < 4; ++r)
        for (uint8_t t = 0; t < 4; ++t) {
            // Clears the map before each placement so the previous placement's element cannot add
            // lines to this trace.
            TrackClear();
            TrackPlace(141, r, Base, t);
            std::string trace = TileTrace();
            EXPECT_EQ(trace.find("parent") != std::string::npos, t == imageTile[r]) << int(r) << " " << int(t);
            // The wooden supports stay on tiles 1 and 2 in every direction, even though the image
            // tile moves.
            EXPECT_EQ(trace.find("wooden") != std::string::npos, t == 1 || t == 2);
        }
}

TEST_F(TrackDrawTest, MirrorsDrawWithTheirTwinsTurned) {
    // Each row gives ride type, piece, direction and tile, then the twin piece, its direction and
    // its tile. In the first row, RightCurve r 1 tile 0 matches LeftCurve r 0 tile 6, because (1 +
    // 3) & 3 = 0.
    const TrackMirrorCase mirrors[] = {
        {RideTypeWoodenCoaster, 17, 1, 0, 16, 0, 6},    // RightCurve tile 0 = LeftCurve tile 6, turned by 3
        {RideTypeWoodenCoaster, 17, 0, 3, 16, 3, 3},
        {RideTypeWoodenCoaster, 10, 3, 0, 4, 1, 0},     // SlopeDown = SlopeUp turned by 2
        {RideTypeWoodenCoaster, 36, 2, 1, 35, 3, 4},    // LeftCurveSlopeDown = RightCurveSlopeUp turned by 1
        {RideTypeWoodenCoaster, 43, 1, 0, 42, 0, 3},    // RightCurveSmall tile 0 = LeftCurveSmall tile 3
        {RideTypeWoodenCoaster, 135, 0, 4, 134, 2, 0},  // LeftCurveLargeFromDiagonal = RightCurveLargeToDiagonal turned by 2
    };
    // MirrorsExpect checks every row of the table above.
    MirrorsExpect(mirrors);
    // SlopeDown in direction 3: SlopeUp's direction-1 image and top piece.
    TrackClear();
    // SlopeDown r 3 is SlopeUp turned by 2, and (3 + 2) & 3 = 1. So it must show the "SlopeUp r1"
    // image A000722C and top piece 10 from ExpectedRoutines.
    TrackPlace(10, 3, Base);
    std::string trace = TileTrace();
    EXPECT_NE(trace.find("A000722C"), std::string::npos);
    EXPECT_NE(trace.find("top 10"), std::string::npos);
}

TEST_F(TrackDrawTest, ChainLiftLightFlashAndEntranceVariants) {
    // Lift: Level shows 0x72BB in r 0 and 0x72BD in r 2; the plain piece 0x72BF in both.
    const struct {
        // byte5 is the element byte passed through TrackPlace, and lift is its lift flag.
        uint8_t piece, r, byte5;
        bool lift;
        const char* image;
    } cases[] = {
        {0, 0, 0, true, "A00072BB"},  {0, 2, 0, true, "A00072BD"}, {0, 1, 0, true, "A00072BC"},
        {0, 3, 0, true, "A00072BE"},  {0, 2, 0, false, "A00072BF"}, {4, 1, 0, true, "A000724E"},
        {4, 1, 0, true, "A0007265"},  {1, 0, 0x80, false, "200091A6"}, {1, 0, 0x80, false, "200091AE"},
        {1, 0, 0, false, "200091A4"}, {114, 0, 0x30, false, "0000739F"},
    };
    // Each case checks only that its image appears. It does not check that the plain image is
    // gone. Piece 4 and piece 1 each list two cases, so both images must show.
    for (const auto& c : cases) {
        TrackClear();
        TrackPlace(c.piece, c.r, Base, 0, c.byte5, c.lift);
        EXPECT_NE(TileTrace().find(c.image), std::string::npos) << int(c.piece) << " r" << int(c.r) << " " << c.image;
    }
    // The diagonal's image lies on tile 1 in r 0 (the line above looked at tile 0).
    TrackClear();
    // The diagonal needs tile 1 here, because imageTile[0] is 1. At tile 0 its trace has no image
    // at all.
    TrackPlace(141, 0, Base, 1, 0, true);
    EXPECT_NE(TileTrace().find("A00073ED"), std::string::npos);
}

TEST_F(TrackDrawTest, EntranceOrExitBesideDropsTheFarFence) {
    // Rotation 0, r 0: the far side is frame side 1, the tile at y - 1.
    Ride& ride = gGameState.rides[0];
    // A tile is packed as x in the low byte and y in the high byte. This one is the neighbour at y
    // - 1.
    ride.stationExits[0] = (uint16_t)(TX | (TY - 1) << 8);
    TrackPlace(3, 0, Base);  // StationMiddle
    // Paints the tile directly with no view flags, so the entries can be read per element rather
    // than from a trace.
    gPaintViewFlags = 0;
    PaintSessionReset();
    TilePaint(TX * 32, TY * 32);
    int fenced = 0, open = 0;
    // The element after the first on the tile is the track that was placed.
    for (const PaintEntry* e : EntriesOf(MapGetTileElements(TX * 32, TY * 32) + 1)) {
        // Compares only the low 16 bits, so the colour and flag bits above them do not matter.
        fenced += (e->image & 0xFFFF) == 0x9194;
        open += (e->image & 0xFFFF) == 0x9192;
    }
    // Without the exit, StationRear draws one 9194 fence and one open 9192. With the exit beside
    // it, the far fence also becomes 9192, so the test expects 0 and 2.
    EXPECT_EQ(fenced, 0);
    EXPECT_EQ(open, 2);
    // A station index past the arrays finds no entrance.
    TrackClear();
    // 0xFFFF clears the exit, so only the entrance at index 3 could match.
    ride.stationExits[0] = 0xFFFF;
    ride.stationEntrances[3] = (uint16_t)(TX | (TY - 1) << 8);
    // With byte 0x70 the element names a station past the arrays, so index 3 is never reached and
    // the far fence 9194 returns.
    TrackPlace(3, 0, Base, 0, 0x70);
    EXPECT_NE(TileTrace().find("parent 20009194"), std::string::npos);
}

TEST_F(TrackDrawTest, UnderwaterViewBlendsTheSplashWaterOnEveryTile) {
    for (uint8_t t = 0; t < 5; ++t) {
        TrackClear();
        TrackPlace(117, 1, Base, t);
        // Set after placement and before the trace, for each of the five tiles of the direction-1
        // splash.
        gPaintViewFlags = ViewFlagUnderwater;
        std::string trace = TileTrace();
        EXPECT_NE(trace.find("child 60365E67"), std::string::npos) << trace;
        EXPECT_EQ(trace.find("5E6C"), std::string::npos);
        // Reset before the plain trace, so the next loop pass and later tests start from the
        // normal view.
        gPaintViewFlags = 0;
        EXPECT_NE(TileTrace().find("child 00005E6C"), std::string::npos);
    }
}

TEST_F(TrackDrawTest, BaseHeightSegmentsAndTunnelsAfterARoutine) {
    TrackPlace(0, 0, Base);
    TileTrace();
    // 64 is z 32 plus the raise of 32. The slope byte is 0x20, and no support segment is left with
    // a height below 0xFFFF.
    EXPECT_EQ(gSupportBaseHeight.height, 64);
    EXPECT_EQ(gSupportBaseHeight.slope, 0x20);
    for (const SupportSegment& s : gSupportSegments) EXPECT_EQ(s.height, 0xFFFF);
    // A piece above painted first leaves the base where it is.
    TrackClear();
    PaintSessionReset();
    PaintTileStateReset(TX * 32, TY * 32);
    // A base already above the piece, 200 against 64, must not be lowered by the routine.
    gSupportBaseHeight = {200, 0x20};
    MapElement* e = TrackPlace(0, 0, Base);
    // Paints with direction 0 at height 32, as the trace helper would, but without resetting the
    // state set just above.
    TrackTestPaint(*e, 0, 32);
    EXPECT_EQ(gSupportBaseHeight.height, 200);
}

TEST_F(TrackDrawTest, OutOfRangePiecesTilesAndRidesDrawNothing) {
    struct Bad {
        uint8_t piece, tile, ride, rideType;  // ride: the element's
    };
    const Bad bad[] = {
        {40, 0, 0, 0},   // VerticalLoopLeft: not drawn by this ride type
        {200, 0, 0, 0},  // past the element table
        {16, 9, 0, 0},   // tile past the curve's seven
        {0, 0, 0, 60},   // ride type past the table
    };
    for (const Bad& b : bad) {
        TrackClear();
        PaintSessionReset();
        PaintTileStateReset(TX * 32, TY * 32);
        // Snapshots the base and segment 4, so any write made by the dispatch shows up as a
        // change.
        SupportBase base = gSupportBaseHeight;
        uint16_t segment = gSupportSegments[4].height;
        MapElement* e = TrackPlace(b.piece, 0, Base, b.tile, 0, false, b.ride);
        // Cleared after TrackPlace so only the dispatch's own output is judged.
        gTrackTrace.clear();
        // The fields are element, tile, direction, height 32, ride, the tile's world x and y, and
        // two image words.
        TrackPaintContext c{e, b.tile, 0, 32, RideGet(0), TX * 32, TY * 32, 0x20000000u, 0x20000000u};
        TrackPaintDispatch(b.rideType, b.piece, c);
        EXPECT_TRUE(gTrackTrace.empty()) << int(b.piece);
        EXPECT_EQ(gSupportBaseHeight.height, base.height);
        EXPECT_EQ(gSupportSegments[4].height, segment);
    }
    // A zero-initialised context has no element, so the dispatch reports false.
    TrackPaintContext c{};
    EXPECT_FALSE(TrackPaintDispatch(0, 0, c));  // no element
}

TEST_F(TrackDrawTest, TunnelListsKeepTheirThirtyTwoEntries) {
    PaintSessionReset();
    PaintTileStateReset(TX * 32, TY * 32);
    MapElement* e = TrackPlace(0, 0, Base);
    // Forty paints of Level each push a tunnel onto list A, eight more than it holds.
    for (int i = 0; i < 40; ++i) TrackTestPaint(*e, 0, 32);
    EXPECT_EQ(gTunnelLists[TunnelListA].count, TunnelListCapacity);
    // The count stops at the capacity, and the slot one past it keeps height 0xFF.
    EXPECT_EQ(gTunnelLists[TunnelListA].entries[TunnelListCapacity].height, 0xFF);
    // Level only uses list A ("tunnel A" in its trace), so list B stays empty.
    EXPECT_EQ(gTunnelLists[TunnelListB].count, 0);
}

TEST_F(TrackDrawTest, NoLandMeansNoSupportsUnderTheSteepSlope) {
    TrackPlace(5, 1, Base);  // SteepSlopeUp r 1: a hanging top piece
    PaintSessionReset();
    PaintTileStateReset(TX * 32, TY * 32);
    // Cleared after the tile-state reset and before the paint, so the routine sees a tile with no
    // land drawn.
    gSurfacePainted = false;
    MapElement* e = MapGetTileElements(TX * 32, TY * 32) + 1;
    // Ties the entries added next to e, so EntriesOf(e) can find them.
    PaintInteractionSet(ViewportInteractionRide, e);
    TrackTestPaint(*e, 1, 32);
    for (const PaintEntry* p : EntriesOf(e)) {
        // The low 19 bits hold the image number. Every entry must lie between 0x71FC and 0x748E.
        uint32_t n = p->image & 0x7FFFF;
        EXPECT_TRUE(n >= 0x71FC && n <= 0x748E) << std::hex << n;
    }
}
TEST(TrackPaintRowsTest, ADisagreeingRowFailsTheCheck) {
    const struct {
        int row;
        const char* column;
        const char* value;
        const char* reason;
    } cases[] = {
        {0, "track", "0x72BF-0x72C1", "Level: track images"},
        {0, "supports", "wooden 0; wooden 2", "Level: support types"},
        {0, "tunnels", "0 k7", "Level: tunnels"},
        {0, "clearance", "48", "Level: clearances"},
        {4, "supports", "wooden 0 top 9,11; wooden 1 top 10,14", "SlopeUp: top pieces"},
        {1, "other", "S 0x9192-0x9193, 0x919A-0x919B, 0x91A8-0x91AC", "StationFront: support-coloured images"},
        {10, "track", "SlopeUp turned by 1", "SlopeDown: mirror routine"},
    };
    // A copy of the wooden rows, which TrackPaintRowsCheck accepts unchanged.
    std::vector<TrackPaintRowText> rows(WoodenCoasterRows, WoodenCoasterRows + WoodenCoasterRowCount);
    for (const auto& c : cases) {
        // A fresh copy for each case, so exactly one field of one row differs from the table. The
        // check must fail with the message named in reason.
        std::vector<TrackPaintRowText> changed = rows;
        TrackPaintRowText& row = changed[c.row];
        if (!std::strcmp(c.column, "track")) row.trackImages = c.value;
        if (!std::strcmp(c.column, "supports")) row.supports = c.value;
        if (!std::strcmp(c.column, "tunnels")) row.tunnels = c.value;
        if (!std::strcmp(c.column, "clearance")) row.clearance = c.value;
        if (!std::strcmp(c.column, "other")) row.otherImages = c.value;
        char message[128];
        EXPECT_FALSE(TrackPaintRowsCheck(changed.data(), (int)changed.size(), WoodenCoasterPaintTable, message,
                                         sizeof message));
        EXPECT_STREQ(message, c.reason);
    }
    // A drawn piece without its row.
    char message[128];
    // Dropping the last row leaves a drawn piece with no row, and that alone must fail the check.
    EXPECT_FALSE(TrackPaintRowsCheck(rows.data(), (int)rows.size() - 1, WoodenCoasterPaintTable, message, sizeof message));
}

TEST_F(TrackDrawTest, EngineStepsMetalSegmentsShaftsAndTheirTests) {
    TrackPaintStep steps[8] = {};
    steps[0].op = TrackPaintOpSegmentHeight;
    steps[0].param = 0;
    // Segment 0 ends up at 32 + 8 = 40, as checked below.
    steps[0].z = 8;
    steps[1].op = TrackPaintOpMetal;
    steps[1].a = 4;  // segment
    steps[1].z = 16;
    // At z + 16 the vertical tunnel gets (32 + 16) >> 4 = 3.
    steps[2].op = TrackPaintOpVerticalTunnel;
    steps[2].z = 16;
    steps[3].op = TrackPaintOpWooden;
    steps[4].op = TrackPaintOpAddParent;  // only over a drawn wooden support
    steps[4].imageKind = TrackPaintImageFixed;
    steps[4].image = 0x7200;
    // Steps 4 and 5 are gated by the result of the wooden step before them. The land loop below
    // switches between the two outcomes.
    steps[4].test = TrackPaintTestSupportDrawn;
    steps[4].lengthA = steps[4].lengthB = 32;
    steps[5].op = TrackPaintOpAddParent;  // only after a failed metal column
    steps[5].imageKind = TrackPaintImageFixed;
    steps[5].image = 0x7201;
    steps[5].test = TrackPaintTestSupportFailed;
    steps[6].op = TrackPaintOpAttach;
    steps[6].imageKind = TrackPaintImageFixed;
    steps[6].image = 0x7202;
    steps[6].a = 3;
    steps[6].b = -2;
    steps[7].op = TrackPaintOpVehicle;
    TrackPaintRoutine routine{steps, 8, 0, nullptr};
    MapElement* e = TrackPlace(40, 0, Base);  // not drawn: the tile keeps the land's state
    // With land painted, the wooden step draws, so 7200 shows and 7201 does not. Without land,
    // 7200 must be absent.
    for (bool land : {true, false}) {
        TileTrace();  // the land alone sets the tile's state
        // Set after TileTrace, because that trace paints the land and so sets the tile's state
        // itself.
        gSurfacePainted = land;
        gTrackTrace.clear();
        TrackPaintContext c{e, 0, 0, 32, RideGet(0), TX * 32, TY * 32, 0x20000000u, 0x20000000u};
        TrackPaintRun(routine, c);
        std::string trace;
        for (const std::string& line : gTrackTrace) trace += line + "\n";
        // These hold for both land states, since the segment, metal, tunnel, attach and vehicle
        // steps carry no test.
        EXPECT_EQ(gSupportSegments[0].height, 40);
        EXPECT_EQ(gSupportSegments[0].slope, 0x20);
        EXPECT_EQ(gVerticalTunnel.height, (32 + 16) >> 4);
        EXPECT_EQ(gVerticalTunnel.kind, 6);
        EXPECT_EQ(trace.find("parent 00007200") != std::string::npos, land) << trace;
        if (land) {
            EXPECT_EQ(trace.find("parent 00007201"), std::string::npos) << trace;
        }
        EXPECT_NE(trace.find("metal segment 4 type 0 z+16 extra 0"), std::string::npos);
        EXPECT_NE(trace.find("attach 00007202 (3,-2)"), std::string::npos);
        EXPECT_NE(trace.find("vehicle (0,0)"), std::string::npos);
    }
}

TEST_F(TrackDrawTest, EntranceBesideFollowsTheViewRotation) {
    // Rotation 1, element direction 3: r 0, far side 1 is the world step
    // TrackPaintNeighbourOffsets[1 + 1] = +x.
    Ride& ride = gGameState.rides[0];
    ride.stationEntrances[0] = (uint16_t)((TX + 1) | TY << 8);
    // With rotation 1 and direction 3, (3 + 1) & 3 = 0, so r is 0. The entrance at x + 1 lies on
    // the far side.
    gViewRotation = 1;
    TrackPlace(3, 3, Base);
    std::string trace = TileTrace();
    EXPECT_NE(trace.find("parent 20009192 (0,0) z+9"), std::string::npos) << trace;
    // Moved back to the tile at y - 1, which is the far side only in rotation 0, so the fence is
    // drawn again.
    ride.stationEntrances[0] = (uint16_t)(TX | (TY - 1) << 8);  // the rotation-0 side: fenced now
    EXPECT_NE(TileTrace().find("parent 20009194 (0,0) z+9"), std::string::npos);
    // Restored so later tests paint in rotation 0.
    gViewRotation = 0;
}

TEST_F(TrackDrawTest, SteepSlopeTopPieceHangsUnderItsTrackImage) {
    // SteepSlopeUp r 1: top piece 22 hangs under the track image saved just before.
    MapElement* e = TrackPlace(5, 1, Base);
    std::string trace = TileTrace();
    // The save must come directly after the track image and before the support, so the top piece
    // hangs under that image.
    EXPECT_NE(trace.find("parent A000723C (2,0) z+0 27x32x2\nsave\nwooden type 1 top 22"), std::string::npos) << trace;
    const PaintEntry* track = nullptr;
    for (const PaintEntry* p : EntriesOf(e))
        if ((p->image & 0x7FFFF) == 0x723C) track = p;
    // Stops the test before the child pointer is read if the track entry was not found.
    ASSERT_NE(track, nullptr);
    ASSERT_NE(track->child, nullptr);
    // Top piece 22 is ImageWoodenTopPieceA + 21, so piece n sits at A + n - 1.
    EXPECT_EQ(track->child->image & 0x7FFFF, ImageWoodenTopPieceA + 21);
    // r 0 takes top piece 21, which does not hang.
    TrackClear();
    // In direction 0 the piece takes top piece 21, drawn with no saved image to hang under.
    TrackPlace(5, 0, Base);
    trace = TileTrace();
    EXPECT_NE(trace.find("top 21"), std::string::npos);
}

TEST(TrackPaintRowsTest, WoodenCoasterImagesStayInTheirRanges) {
    TrackPaintTablesBuild();
    for (int i = 0; i < WoodenCoasterRowCount; ++i) {
        TrackPaintRow row;
        // An empty string, so a failed parse that sets no error still prints cleanly.
        const char* error = "";
        ASSERT_TRUE(TrackPaintRowParse(WoodenCoasterRows[i], WoodenCoasterRows, WoodenCoasterRowCount, row, &error))
            << WoodenCoasterRows[i].name << ": " << error;
        for (int k = 0; k < row.trackCount; ++k) {
            EXPECT_GE(row.track[k], ImageWoodenCoasterTrackFirst);
            EXPECT_LE(row.track[k], ImageWoodenCoasterTrackLast);
        }
        for (int k = 0; k < row.supportCount; ++k) {
            // A support image passes if it lies in either the platform range or the wooden track
            // range.
            bool platform = row.support[k] >= ImageCoasterPlatformFirst && row.support[k] <= ImageCoasterPlatformLast;
            bool track = row.support[k] >= ImageWoodenCoasterTrackFirst && row.support[k] <= ImageWoodenCoasterTrackLast;
            EXPECT_TRUE(platform || track) << std::hex << row.support[k];
        }
    }
}

TEST_F(TrackDrawTest, ZoomedOutViewsRunTheSameSteps) {
    for (uint8_t piece : {0, 2, 114, 117}) {
        TrackClear();
        TrackPlace(piece, 1, Base);
        // The last argument is the zoom. Direction 1 is traced at 0 and at 2 over the same area,
        // and the two traces must match.
        TargetSet(-8000, -4000, 16000, 8000, 0);
        std::string near = TileTrace();
        TargetSet(-8000, -4000, 16000, 8000, 2);
        EXPECT_EQ(near, TileTrace()) << int(piece);
        // An empty trace would match itself, so each of the four pieces must actually draw
        // something.
        EXPECT_FALSE(near.empty());
    }
}

namespace {
// The drawing's own shapes must agree with the construction's pieces: a
// routine dispatches over exactly the tiles the piece has.
}  // namespace
