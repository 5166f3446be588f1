// Tests of the track commands: place and remove with their costs and checks,
// stations, tower sections, photo sections, brake speeds, circuits.
#include "tests/ScreenFixture.h"
#include "ui/ViewportWindow.h"
#include "TrackFixture.h"
#include "world/Entrance.h"
#include "rides/RideEntrance.h"
#include "trackdraw/TrackElementPaint.h"

namespace {
constexpr int32_t Fail = GameCommandFailure;
int gPainted;
void CountPaint(const TrackPaintArgs&, uint8_t, uint8_t) { gPainted++; }
constexpr int32_t X = 40 * 32, Y = 40 * 32;
constexpr int32_t Z = 16 * TrackFixture::Land / 4 * 1;  // the land's z

class TrackCommands : public TrackFixture {
protected:
    uint8_t ride = 0;
    void SetUp() override {
        TrackFixture::SetUp();
        ride = Create(RideTypeWoodenCoaster);
    }
    // A run of station pieces heading -x from tile (tx, 40), at the land's z.
    int32_t Stations(int tx, int count) {
        int32_t r = 0;
        for (int i = 0; i < count && r != Fail; i++) r = Place(ride, TrackStationFront, 0, (tx - i) * 32, Y, Z);
        return r;
    }
    uint8_t Type(int tx) { return TrackElementTypeGet(*TrackAt(tx * 32, Y, Z / 4)); }
};

// Price of a Level piece (75) plus 7 per support step, halved, x 10; the
// refund is the same before opening and 70 % of it after.
TEST_F(TrackCommands, CostAndRefund) {
    EXPECT_EQ(Place(ride, TrackLevel, 0, X, Y, Z), 370);
    EXPECT_EQ(Place(ride, TrackLevel, 0, X - 32, Y, Z + 16), 410);
    EXPECT_EQ(Remove(TrackLevel, 0, X - 32, Y, Z + 16), -410);
    gGameState.rides[ride].flags |= RideFlagOpened;
    EXPECT_EQ(Remove(TrackLevel, 0, X, Y, Z), -(37 * 7));
    EXPECT_EQ(TrackAt(X, Y, Z / 4), nullptr);
    // A curve's price factor and its seven tiles.
    EXPECT_EQ(Place(ride, TrackLeftCurve, 0, X, Y, Z), ((75 * 0x3ed4f) >> 16) / 2 * 10);
    EXPECT_NE(TrackAt(X - 64, Y - 64, Z / 4), nullptr);
    EXPECT_EQ(Remove(TrackLeftCurve, 0, X - 64, Y - 64, Z, 6), -(((75 * 0x3ed4f) >> 16) / 2 * 7));
    EXPECT_EQ(TrackAt(X, Y, Z / 4), nullptr);
}

TEST_F(TrackCommands, PlaceChecks) {
    struct Case {
        uint8_t type, dir;
        int32_t x, y, z;
        uint8_t chain;
        uint16_t error;  // 0: accepted
    } cases[] = {
        {TrackSlopeUp, 0, X, Y, 32, 0, StringIdNone},   // not 8 mod 16
        {TrackSlopeUp, 0, X, Y, 24, 0, 0},
        {TrackLevel, 0, X, Y, 0, 0, 902},
        {TrackLevel, 0, X, Y, 1008, 0, 903},
        {172, 0, X, Y, Z, 0, StringIdNone},
        {TrackLevel, 8, X, Y, Z, 0, StringIdNone},
        {TrackDiagonalLevel, 5, X, Y, Z, 0, 0},  // a diagonal's bit 2, as the design placer passes it
        {TrackLevel, 0, 0, Y, Z, 0, 1112},
        {TrackLevel, 0, X, 127 * 32, Z, 0, 1112},
        {TrackSteepSlopeUp, 0, X, Y, 40, 1, 1493},  // the wooden coaster has no steep lifts
        {TrackOnRidePhotoSection, 0, X, Y, Z, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.type) << " z " << c.z);
        gGameCommandErrorText = 0x1234;
        const int32_t r = Place(ride, c.type, c.dir, c.x, c.y, c.z, c.chain);
        if (c.error == 0) {
            EXPECT_NE(r, Fail);
            EXPECT_NE(Remove(c.type, c.dir & 3, c.x, c.y, c.z), Fail);
        } else {
            EXPECT_EQ(r, Fail);
            EXPECT_EQ(gGameCommandErrorText, c.error);
        }
    }
    EXPECT_EQ(Place(ride, TrackLevel, 0, X, Y, Z, 0, GameCommandFlagApply), 370);
    EXPECT_EQ(Place(ride, TrackLevel, 0, X, Y, Z), Fail);  // in the way
    gPauseFlags = 1;
    EXPECT_EQ(Place(ride, TrackLevel, 0, X - 32, Y, Z), Fail);
    EXPECT_EQ(gGameCommandErrorText, 2029);
    gPauseFlags = 0;
    // A ride that is not in use, and a ride type no table knows (from a damaged file).
    EXPECT_EQ(Place(200, TrackLevel, 0, X - 32, Y, Z), Fail);
    gGameState.rides[ride].type = 60;
    gGameCommandErrorText = 0x1234;
    EXPECT_EQ(Place(ride, TrackLevel, 0, X - 32, Y, Z), Fail);
    EXPECT_EQ(gGameCommandErrorText, StringIdNone);
}

// Tower sections stack through the command, each on the one below's top,
// two tiles each; taking one away takes both its tiles.
TEST_F(TrackCommands, TowerSectionsStack) {
    const uint8_t tower = Create(RideTypeObservationTower);
    ASSERT_NE(Place(tower, TrackTowerBase, 0, X, Y, Z), Fail);
    const int32_t first = Z + 96;
    for (int k = 0; k < 3; k++)
        ASSERT_NE(Place(tower, TrackTowerVerticalSection, 0, X, Y, first + 32 * k), Fail) << k;
    const auto tiles = [&] {
        int n = 0;
        for (MapElement* e = MapGetTileElements(X, Y);; ++e) {
            n += TrackElementIs(*e) && TrackElementTypeGet(*e) == TrackTowerVerticalSection;
            if (MapElementRunEnds(e)) return n;
        }
    };
    EXPECT_EQ(tiles(), 6);
    MapElement* top = TrackAt(X, Y, static_cast<uint8_t>((first + 64) / 4));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->clearanceHeight, (first + 96) / 4);
    EXPECT_EQ(Place(tower, TrackTowerVerticalSection, 0, X, Y, first + 48), Fail);  // into the top one
    EXPECT_NE(Remove(TrackTowerVerticalSection, 0, X, Y, first + 32), Fail);
    EXPECT_EQ(tiles(), 4);
    EXPECT_NE(Place(tower, TrackTowerVerticalSection, 0, X, Y, first + 32), Fail);  // back into the gap
}

TEST_F(TrackCommands, RemoveFailsCleanlyWithoutTheElement) {
    EXPECT_EQ(Remove(TrackLevel, 0, X, Y, Z), Fail);
    EXPECT_EQ(gGameCommandErrorText, StringIdNone);
    EXPECT_EQ(Remove(TrackLevel, 0, X, Y, Z, 3), Fail);
    EXPECT_EQ(Remove(200, 0, X, Y, Z), Fail);
    ASSERT_NE(Place(ride, TrackLevel, 0, X, Y, Z), Fail);
    EXPECT_EQ(Remove(TrackLevel, 1, X, Y, Z), Fail);
}

TEST_F(TrackCommands, OnePhotoSection) {
    ASSERT_NE(Place(ride, TrackOnRidePhotoSection, 0, X, Y, Z), Fail);
    EXPECT_EQ(Place(ride, TrackOnRidePhotoSection, 0, X - 32, Y, Z), Fail);
    EXPECT_EQ(gGameCommandErrorText, 1745);
    ASSERT_NE(Remove(TrackOnRidePhotoSection, 0, X, Y, Z), Fail);
    EXPECT_NE(Place(ride, TrackOnRidePhotoSection, 0, X - 32, Y, Z), Fail);
}

TEST_F(TrackCommands, SupportLimit) {
    const uint8_t car = Create(RideTypeCarRide);  // 6 steps of supports
    // Level: clearance = base + 6; (clearance - land) / 4 may be 6.
    EXPECT_NE(Place(car, TrackLevel, 0, X, Y, 96), Fail);
    EXPECT_EQ(Place(car, TrackLevel, 0, X - 32, Y, 112), Fail);
    EXPECT_EQ(gGameCommandErrorText, 1410);
    // The same base with a taller piece: its top decides.
    EXPECT_EQ(Place(car, TrackSteepSlopeUp, 0, X - 64, Y, 88), Fail);
    EXPECT_EQ(gGameCommandErrorText, 1410);
}

TEST_F(TrackCommands, BoatHireNeedsWaterAtItsHeight) {
    const uint8_t boats = Create(RideTypeBoatHire);
    EXPECT_EQ(Place(boats, TrackLevel, 0, X, Y, 48), Fail);
    EXPECT_EQ(gGameCommandErrorText, 1116);
    MapElement* surface = SurfaceFind(X, Y);
    SurfaceWaterLevelSet(*surface, 3);  // z 48
    EXPECT_EQ(Place(boats, TrackLevel, 0, X, Y, 64), Fail);
    EXPECT_EQ(gGameCommandErrorText, 1116);
    EXPECT_NE(Place(boats, TrackLevel, 0, X, Y, 48), Fail) << gGameCommandErrorText;
    EXPECT_TRUE(SurfaceHasBoatHire(*SurfaceFind(X, Y)));
    EXPECT_NE(Remove(TrackLevel, 0, X, Y, 48), Fail);
    EXPECT_FALSE(SurfaceHasBoatHire(*SurfaceFind(X, Y)));
}

TEST_F(TrackCommands, StationOfTwelveTilesTakesNoThirteenth) {
    ASSERT_NE(Stations(60, 12), Fail);
    const Ride& r = gGameState.rides[ride];
    EXPECT_EQ(r.stationCount, 1);
    EXPECT_EQ(r.stationLengths[0], 12);
    EXPECT_EQ(r.stationStarts[0], (60 - 11) | 40 << 8);  // the front, where trains head (-x)
    EXPECT_EQ(Type(60 - 11), TrackStationFront);
    EXPECT_EQ(Type(60), TrackStationRear);
    EXPECT_EQ(Type(55), TrackStationMiddle);
    EXPECT_EQ(Place(ride, TrackStationFront, 0, (60 - 12) * 32, Y, Z), Fail);
    EXPECT_EQ(gGameCommandErrorText, 1110);
    EXPECT_EQ(Place(ride, TrackStationFront, 0, 61 * 32, Y, Z), Fail);
    EXPECT_EQ(gGameCommandErrorText, 1110);
}

TEST_F(TrackCommands, JoiningTwoRunsOfSixFails) {
    ASSERT_NE(Stations(60, 6), Fail);
    ASSERT_NE(Stations(53, 6), Fail);
    EXPECT_EQ(gGameState.rides[ride].stationCount, 2);
    EXPECT_EQ(Place(ride, TrackStationFront, 0, 54 * 32, Y, Z), Fail);
    EXPECT_EQ(gGameCommandErrorText, 1110);
    // Five and six join into one of twelve.
    ASSERT_NE(Remove(TrackStationRear, 0, 60 * 32, Y, Z), Fail);
    ASSERT_NE(Place(ride, TrackStationFront, 0, 54 * 32, Y, Z), Fail);
    EXPECT_EQ(gGameState.rides[ride].stationCount, 1);
    EXPECT_EQ(gGameState.rides[ride].stationLengths[0], 12);
}

TEST_F(TrackCommands, FourStations) {
    for (int s = 0; s < 4; s++) ASSERT_NE(Stations(60 - 4 * s, 2), Fail);
    const Ride& r = gGameState.rides[ride];
    EXPECT_EQ(r.stationCount, 4);
    EXPECT_EQ(Place(ride, TrackStationFront, 0, 30 * 32, Y, Z), Fail);
    EXPECT_EQ(gGameCommandErrorText, 980);
    EXPECT_NE(Place(ride, TrackStationFront, 0, 61 * 32, Y, Z), Fail);  // extends the first
    EXPECT_EQ(r.stationCount, 4);
    // The first is 3 long now: its middle may not go, its end may.
    EXPECT_EQ(Remove(TrackStationMiddle, 0, 60 * 32, Y, Z), Fail);
    EXPECT_EQ(gGameCommandErrorText, 980);
    EXPECT_NE(Remove(TrackStationRear, 0, 61 * 32, Y, Z), Fail);
    EXPECT_EQ(r.stationCount, 4);
    // Each station piece carries its station's index.
    for (int s = 0; s < 4; s++) {
        const int tx = 60 - 4 * s;
        const MapElement* e = TrackAt(tx * 32, Y, Z / 4);
        const uint16_t tile = static_cast<uint16_t>((tx - 1) | 40 << 8);
        int slot = -1;
        for (int k = 0; k < 4; k++)
            if (r.stationStarts[k] == tile) slot = k;
        ASSERT_GE(slot, 0);
        EXPECT_EQ(TrackElementStationGet(*e), slot);
    }
}

TEST_F(TrackCommands, RemovingAMiddleTileSplitsTheStation) {
    ASSERT_NE(Stations(60, 5), Fail);
    ASSERT_NE(Remove(TrackStationMiddle, 0, 58 * 32, Y, Z), Fail);
    const Ride& r = gGameState.rides[ride];
    EXPECT_EQ(r.stationCount, 2);
    EXPECT_EQ(Type(60), TrackStationRear);
    EXPECT_EQ(Type(59), TrackStationFront);
    EXPECT_EQ(Type(57), TrackStationRear);
    EXPECT_EQ(Type(56), TrackStationFront);
}

TEST_F(TrackCommands, BrakeSpeed) {
    const uint8_t steel = Create(RideTypeSteelCoaster);  // brakes up to 26
    ASSERT_NE(Place(steel, TrackBrakes, 0, X, Y, Z, 0, GameCommandFlagApply, 8), Fail);
    EXPECT_EQ(TrackElementSpeedNibbleGet(*TrackAt(X, Y, Z / 4)), 4);
    TrackSetBrakeSpeedParams p{static_cast<int16_t>(X), static_cast<int16_t>(Y), static_cast<int16_t>(Z), TrackBrakes,
                               20};
    EXPECT_EQ(GameCommandExecute(GameCommandTrackSetBrakeSpeed, GameCommandFlagApply, &p), 0);
    EXPECT_EQ(TrackElementSpeedNibbleGet(*TrackAt(X, Y, Z / 4)), 10);
    for (uint8_t bad : {0, 7, 28}) {
        p.speed = bad;
        EXPECT_EQ(GameCommandExecute(GameCommandTrackSetBrakeSpeed, GameCommandFlagApply, &p), Fail) << int(bad);
    }
    p.speed = 20;
    p.trackType = TrackBooster;
    EXPECT_EQ(GameCommandExecute(GameCommandTrackSetBrakeSpeed, GameCommandFlagApply, &p), Fail);
}

// A station, four left curves and a straight back close a circuit; with an
// entrance and an exit the ride opens.
TEST_F(TrackCommands, ClosedCircuitOpens) {
    const uint8_t plan[] = {TrackStationFront, TrackStationFront, TrackStationFront, TrackStationFront, TrackLeftCurve,
                            TrackLevel,        TrackLeftCurve,    TrackLevel,        TrackLevel,        TrackLevel,
                            TrackLevel,        TrackLeftCurve,    TrackLevel,        TrackLeftCurve};
    TrackJoint at{X, Y, Z, 0}, level{};
    for (uint8_t type : plan) {
        if (type == TrackLevel) level = at;
        ASSERT_NE(Place(ride, type, at.direction, at.x, at.y, at.z), Fail) << int(type);
        TrackPosition placed{static_cast<int16_t>(at.x), static_cast<int16_t>(at.y), TrackAt(at.x, at.y, at.z / 4)};
        ASSERT_TRUE(TrackPieceEndJoint(*placed.element, at.x, at.y, &at));
    }
    EXPECT_EQ(at.x, X);
    EXPECT_EQ(at.y, Y);
    EXPECT_EQ(at.direction, 0);
    const Ride& r = gGameState.rides[ride];
    ASSERT_EQ(r.stationCount, 1);
    TrackPosition front{static_cast<int16_t>(X - 96), static_cast<int16_t>(Y), TrackAt(X - 96, Y, Z / 4)}, stop;
    EXPECT_TRUE(TrackCheckCircuit(front, &stop));

    RideEntrancePlaceParams entrance{static_cast<int16_t>(X - 32), static_cast<int16_t>(Y + 32), ride, 0, 3, 0};
    ASSERT_EQ(GameCommandExecute(GameCommandRideEntrancePlace, GameCommandFlagApply, &entrance), 0);
    RideEntrancePlaceParams exit{static_cast<int16_t>(X - 64), static_cast<int16_t>(Y - 32), ride, 1, 1, 0};
    ASSERT_EQ(GameCommandExecute(GameCommandRideEntrancePlace, GameCommandFlagApply, &exit), 0);
    RideSetStatusParams open{ride, RideStatusOpen};
    EXPECT_EQ(GameCommandExecute(GameCommandRideSetStatus, GameCommandFlagApply, &open), 0);
    EXPECT_EQ(r.status, RideStatusOpen);

    // Every element the commands left is reached by the paint dispatch.
    const TrackPaintHandOver saved = gTrackPaintHandOver;
    gTrackPaintHandOver = CountPaint;
    int elements = 0;
    gPainted = 0;
    for (int t = 0; t < MapTileCount; t++) {
        for (MapElement* e = MapGetTileElements((t % MapSize) * 32, (t / MapSize) * 32);; ++e) {
            if (TrackElementIs(*e)) {
                elements++;
                TrackElementPaint(*e, MapElementDirectionOf(*e), e->baseHeight * 4);
            }
            if (MapElementRunEnds(e)) break;
        }
    }
    gTrackPaintHandOver = saved;
    EXPECT_EQ(elements, 4 + 4 * 7 + 6);
    EXPECT_EQ(gPainted, elements);

    // Locating a curve from its last tile highlights all seven.
    TrackJoint curve{};
    TrackPosition station{static_cast<int16_t>(X - 96), static_cast<int16_t>(Y), TrackAt(X - 96, Y, Z / 4)}, next;
    ASSERT_TRUE(TrackNextElement(station, &next));
    ASSERT_EQ(TrackElementTypeGet(*next.element), TrackLeftCurve);
    curve = {next.x, next.y, Z, 0};
    TrackPosition located;
    ASSERT_TRUE(TrackPieceLocate(curve.x - 64, curve.y - 64, Z, TrackLeftCurve, 0, TrackHighlightSet, &located));
    EXPECT_EQ(located.x, curve.x);
    EXPECT_EQ(located.y, curve.y);
    int lit = 0;
    for (int t = 0; t < MapTileCount; t++) {
        for (MapElement* e = MapGetTileElements((t % MapSize) * 32, (t / MapSize) * 32);; ++e) {
            lit += TrackElementIs(*e) && TrackElementIsHighlighted(*e);
            if (MapElementRunEnds(e)) break;
        }
    }
    EXPECT_EQ(lit, 7);

    // A break in the circuit is found and shown.
    gGameState.rides[ride].status = RideStatusClosed;
    ASSERT_NE(Remove(TrackLevel, level.direction, level.x, level.y, level.z), Fail);
    front.element = TrackAt(X - 96, Y, Z / 4);
    EXPECT_FALSE(TrackCheckCircuit(front, &stop));
}

}  // namespace

namespace {

// A straight line with a station at each end: no circuit, both ends stations.
TEST_F(TrackCommands, StationToStationLine) {
    ASSERT_NE(Stations(60, 2), Fail);
    for (int tx = 58; tx > 52; tx--) ASSERT_NE(Place(ride, TrackLevel, 0, tx * 32, Y, Z), Fail);
    ASSERT_NE(Stations(52, 2), Fail);
    TrackPosition from{static_cast<int16_t>(55 * 32), static_cast<int16_t>(Y), TrackAt(55 * 32, Y, Z / 4)}, stop;
    EXPECT_FALSE(TrackCheckCircuit(from, &stop));
    EXPECT_EQ(stop.x, 51 * 32);  // the last piece has nothing after it
    EXPECT_TRUE(TrackCheckStationLengths(from, &stop));
    ASSERT_TRUE(TrackFindTerminalStations(ride, from, &stop));
    const Ride& r = gGameState.rides[ride];
    EXPECT_EQ(r.firstTerminalTile, 60 | 40 << 8);
    EXPECT_EQ(r.lastTerminalTile, 51 | 40 << 8);
    EXPECT_EQ(r.firstTerminalHeight, Z / 4);
    // A one-piece station at the end is too short; a level end is no terminal.
    ASSERT_NE(Remove(TrackStationFront, 0, 51 * 32, Y, Z), Fail);
    EXPECT_FALSE(TrackCheckStationLengths(from, &stop));
    EXPECT_EQ(stop.x, 52 * 32);
    ASSERT_NE(Remove(TrackStationFront, 0, 52 * 32, Y, Z), Fail);
    EXPECT_FALSE(TrackFindTerminalStations(ride, from, &stop));
    EXPECT_EQ(stop.x, 53 * 32);
    TrackPosition any;
    ASSERT_TRUE(RideFindTrackElement(ride, &any));
    EXPECT_EQ(TrackElementTypeGet(*any.element), TrackStationFront);
}

// An entrance beside a station is handed to it; when the station goes, so does the entrance.
TEST_F(TrackCommands, EntrancesFollowTheirStation) {
    ASSERT_NE(Stations(60, 3), Fail);
    RideEntrancePlaceParams entrance{static_cast<int16_t>(59 * 32), static_cast<int16_t>(Y + 32), ride, 0, 3, 0};
    ASSERT_EQ(GameCommandExecute(GameCommandRideEntrancePlace, GameCommandFlagApply, &entrance), 0);
    Ride& r = gGameState.rides[ride];
    ASSERT_NE(Stations(50, 2), Fail);  // a second station
    RideSetStationIndexes(ride);
    const int first = r.stationStarts[0] == (58 | 40 << 8) ? 0 : 1;
    EXPECT_EQ(r.stationEntrances[first], 59 | 41 << 8);
    EXPECT_EQ(r.stationEntrances[1 - first], RideTileNone);
    for (int tx = 58; tx <= 60; tx++) ASSERT_NE(Remove(Type(tx), 0, tx * 32, Y, Z), Fail);
    EXPECT_EQ(r.stationEntrances[0], RideTileNone);
    EXPECT_EQ(r.stationEntrances[1], RideTileNone);
    bool entranceLeft = false;
    for (MapElement* e = MapGetTileElements(59 * 32, Y + 32);; ++e) {
        entranceLeft |= MapElementTypeOf(*e) == MapElementTypeEntrance;
        if (MapElementRunEnds(e)) break;
    }
    EXPECT_FALSE(entranceLeft);
}

TEST_F(TrackCommands, DemolishRemovesAllTrack) {
    ASSERT_NE(Stations(60, 3), Fail);
    ASSERT_NE(Place(ride, TrackLeftCurve, 0, 57 * 32, Y, Z), Fail);
    EXPECT_EQ(RideRemoveAllTrack(ride), -(3 * (112 / 2) * 10 + ((75 * 0x3ed4f) >> 16) / 2 * 10));
    TrackPosition any;
    EXPECT_FALSE(RideFindTrackElement(ride, &any));
    EXPECT_EQ(gGameState.rides[ride].stationCount, 0);
}

// With a view open over it, a water piece's tile is marked on the global
// ticks that move its water on a frame (every 2nd, the whirlpool's every
// 4th) and on no other.
TEST_F(TrackCommands, WaterMarkedOnTheTicksItsFrameMoves) {
    ScreenFixture screen{640, 480};
    Window* w = TestWindowOpen(11, 0, 0, 0, 640, 480);
    Viewport* v = ViewportCreate(*w, 0, 0, 640, 480, {SpriteIndexNone, 0, 0, 0, 0});
    ASSERT_NE(v, nullptr);
    v->viewX = -320, v->viewY = (X + Y) / 2 - 240;  // the tile in the middle
    const uint8_t rapids = Create(RideTypeRiverRapids);
    const struct {
        uint8_t piece;
        bool (*animate)(int32_t, int32_t, uint8_t);
        uint32_t tick;
        bool marked;
    } cases[] = {
        {TrackWaterfalls, TrackAnimateWaterfall, 10, true}, {TrackWaterfalls, TrackAnimateWaterfall, 11, false},
        {TrackRapids, TrackAnimateRapids, 12, true},        {TrackRapids, TrackAnimateRapids, 13, false},
        {TrackWhirlpool, TrackAnimateWhirlpool, 12, true},  {TrackWhirlpool, TrackAnimateWhirlpool, 14, false},
        {TrackWhirlpool, TrackAnimateWhirlpool, 15, false},
    };
    for (const auto& c : cases) {
        ASSERT_NE(Place(rapids, c.piece, 0, X, Y, Z), Fail) << int(c.piece);
        gGameState.globalTicks = c.tick;
        gGameState.scenarioTicks = c.tick + 1;  // the water goes by the global count
        std::memset(gDirtyGrid, 0, sizeof gDirtyGrid);
        EXPECT_FALSE(c.animate(X, Y, Z / 4));
        EXPECT_EQ(screen.DirtyCount() > 0, c.marked) << int(c.piece) << " at tick " << c.tick;
        ASSERT_NE(Remove(c.piece, 0, X, Y, Z), Fail);
    }
    v->width = 0;
    w->viewport = nullptr;
    ViewportListRebuild();
}

TEST_F(TrackCommands, WaterAnimationsAndPhotoCountdown) {
    const uint8_t rapids = Create(RideTypeRiverRapids);
    ASSERT_NE(Place(rapids, TrackWaterfalls, 0, X, Y, Z), Fail);
    EXPECT_FALSE(TrackAnimateWaterfall(X, Y, Z / 4));
    EXPECT_TRUE(TrackAnimateRapids(X, Y, Z / 4));  // not a rapids piece
    ASSERT_NE(Remove(TrackWaterfalls, 0, X, Y, Z), Fail);
    EXPECT_TRUE(TrackAnimateWaterfall(X, Y, Z / 4));

    ASSERT_NE(Place(ride, TrackOnRidePhotoSection, 0, X, Y, Z), Fail);
    TrackElementSpeedNibbleSet(*TrackAt(X, Y, Z / 4), 2);
    EXPECT_FALSE(TrackAnimateOnRidePhoto(X, Y, Z / 4));
    EXPECT_FALSE(TrackAnimateOnRidePhoto(X, Y, Z / 4));
    EXPECT_TRUE(TrackAnimateOnRidePhoto(X, Y, Z / 4));
}

}  // namespace
