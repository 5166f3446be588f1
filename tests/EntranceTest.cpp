// Tests of ride entrances, exits and park entrances: placing, moving,
// removing, queue links and riders put out at the exit.
#include "tests/PathFixture.h"
#include "engine/SpriteStore.h"
#include "world/PersonRecord.h"
#include "people/Guest.h"
#include "rides/RideEntrance.h"

namespace {

constexpr int32_t Fail = GameCommandFailure;
constexpr uint8_t Land = PathFixture::Land;
constexpr uint16_t Apply = GameCommandFlagApply;
constexpr uint16_t Quiet = GameCommandFlagQuiet;
// Ride index every test works on; SetUp puts its station 0 at Land height, so entrances placed
// without a station argument land at Land.
constexpr uint8_t Ride = 4;
// Tile step for each direction 0 to 3, in the same order as the link bits and banner directions
// read below: 0 is -x, 1 is +y, 2 is +x, 3 is -y. With d = 0 the maze tile sits at (9, 10), west
// of the entrance.
constexpr int16_t DirectionTiles[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};

class Entrance : public PathFixture {
protected:
    // The loop tests call SetUp again at the top of each case, so each case runs on a fresh
    // PathFixture with station 0 back at Land.
    void SetUp() override {
        PathFixture::SetUp();
        gGameState.rides[Ride].stationHeights[0] = Land;  // station 0 height
    }
    // Packs a tile as x in the low byte and y in the high byte, the form the station entrance and
    // exit getters return. For example, Tile(10, 13) = 10 | 13 << 8 = 3338.
    static uint16_t Tile(int tx, int ty) { return (uint16_t)(tx | ty << 8); }
};

TEST_F(Entrance, PlaceAndRemoveWithTheMazeWalls) {
    // Maze wall words after the entrance opens them, and after it closes two again.
    const uint16_t opened[4] = {0x61FF, 0x1FF6, 0xFF61, 0xF61F};
    const uint16_t closed[4] = {0x73FF, 0x3FF7, 0xFF73, 0xF73F};
    for (uint8_t d = 0; d < 4; d++) {
        SetUp();
        const int mx = 10 + DirectionTiles[d][0], my = 10 + DirectionTiles[d][1];
        // MapElementInsert takes world coordinates, 32 per tile, so the maze track goes on the
        // tile the entrance faces.
        MapElement* m = MapElementInsert(mx * 32, my * 32, Land, 0x0F);
        m->typeDirection = MapElementTypeTrack << 2;
        m->clearanceHeight = Land + 4;
        m->data[0] = 0x65;
        // data[1] | data[2] << 8 is the wall word checked below; it starts with every bit set, and
        // data[3] ties the tile to Ride.
        m->data[1] = 0xFF;
        m->data[2] = 0xFF;
        m->data[3] = Ride;

        // The fourth argument picks entrance (0) or exit (1, see the next test), and the fifth is
        // the facing direction.
        ASSERT_EQ(PlaceEntrance(10, 10, Ride, 0, d), 0) << (int)d;
        MapElement* e = Find(10, 10, MapElementTypeEntrance, Land);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->typeDirection, MapElementTypeEntrance << 2 | d);
        // An entrance stands 20 above its base, while the exit in the next test stands only 12.
        EXPECT_EQ(e->clearanceHeight, Land + 20);
        EXPECT_EQ(e->data[0], 0);
        EXPECT_EQ(e->data[3], Ride);
        EXPECT_EQ(RideStationEntranceGet(Ride, 0), Tile(10, 10));
        m = Find(mx, my, MapElementTypeTrack, Land);
        EXPECT_EQ(m->data[1] | m->data[2] << 8, opened[d]) << (int)d;

        // The expected closed words are not the 0xFFFF the tile started with, so each direction
        // keeps its own expected value.
        ASSERT_EQ(RemoveEntrance(10, 10, Ride), 0);
        EXPECT_EQ(Find(10, 10, MapElementTypeEntrance, Land), nullptr);
        EXPECT_EQ(RideStationEntranceGet(Ride, 0), RideTileNone);
        m = Find(mx, my, MapElementTypeTrack, Land);
        EXPECT_EQ(m->data[1] | m->data[2] << 8, closed[d]) << (int)d;
    }
}

// Placing with kind 1 fills only the exit slot and marks the element with data[0] = 1, leaving the
// entrance slot at RideTileNone.
TEST_F(Entrance, ExitRecordsTheStationExit) {
    ASSERT_EQ(PlaceEntrance(10, 10, Ride, 1, 2), 0);
    MapElement* e = Find(10, 10, MapElementTypeEntrance, Land);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->clearanceHeight, Land + 12);
    EXPECT_EQ(e->data[0], 1);
    EXPECT_EQ(RideStationExitGet(Ride, 0), Tile(10, 10));
    EXPECT_EQ(RideStationEntranceGet(Ride, 0), RideTileNone);
}

// One refusal case. status goes to the ride, paused to gPauseFlags, stationHeight to station 0,
// station and rideOrHeight to PlaceEntrance's station and third arguments, and error is the
// expected gGameCommandErrorText.
struct ErrorCase {
    const char* name;
    uint8_t status;
    uint8_t paused;
    uint8_t stationHeight;
    uint16_t station;
    uint8_t rideOrHeight;
    uint16_t flags;
    int32_t result;
    uint16_t error;
};

// The two plain "check only" rows differ only in flags: without Apply the query returns 0, and
// with Apply it fails with no error text.
const ErrorCase ErrorCases[] = {
    {"open ride", 1, 0, Land, 0, Ride, Apply, Fail, 987},
    {"paused", 0, 1, Land, 0, Ride, Apply, Fail, 2029},
    {"paused, quiet too", 0, 1, Land, 0, Ride, Apply | Quiet, Fail, 2029},
    {"station too high", 0, 0, 0xEA, 0, Ride, Apply, Fail, 903},
    {"in the land", 0, 0, 4, 0, Ride, Apply, Fail, 951},
    {"no such station", 0, 0, Land, 4, Ride, Apply, Fail, StringIdNone},
    {"station height past the byte", 0, 0, 0xF0, 0, Ride, Apply, Fail, 903},
    {"check only, height past the byte", 0, 0, Land, RideEntranceCheckOnly, 0x40, 0, Fail, 903},
    {"check only", 0, 0, Land, RideEntranceCheckOnly, 2, 0, 0, StringIdNone},
    {"check only, applied", 0, 0, Land, RideEntranceCheckOnly, 2, Apply, Fail, StringIdNone},
    {"check only, too high", 0, 0, Land, RideEntranceCheckOnly, 0x3B, 0, Fail, 903},
};

// Every row checks that no entrance element appears, including the one row that succeeds, because
// a check-only query builds nothing.
TEST_F(Entrance, PlacementErrors) {
    for (const ErrorCase& c : ErrorCases) {
        SetUp();
        gGameState.rides[Ride].status = c.status;
        gGameState.rides[Ride].stationHeights[0] = c.stationHeight;
        gPauseFlags = c.paused;
        EXPECT_EQ(PlaceEntrance(10, 10, c.rideOrHeight, 0, 0, c.station, c.flags), c.result) << c.name;
        EXPECT_EQ(gGameCommandErrorText, c.error) << c.name;
        EXPECT_EQ(Find(10, 10, MapElementTypeEntrance, c.stationHeight), nullptr) << c.name;
    }
}

// Entrance at (10, 10) facing its station at -x; the queue runs +x.
TEST_F(Entrance, QueueLinksToTheRideWithItsBanner) {
    ASSERT_EQ(PlaceEntrance(10, 10, Ride, 0, 0), 0);
    ASSERT_EQ(PlacePath(11, 10, Land, 0), 120);
    // The low nibble of data[2] holds one link bit per direction. 0x01 is the -x link to the
    // entrance, 0x05 is -x plus +x, and after removal 0x04 is +x only.
    EXPECT_EQ(Path(11, 10)->data[2] & 0x0F, 0x01);
    EXPECT_EQ(PathRideGet(*Path(11, 10)), Ride);
    EXPECT_FALSE(PathHasBanner(*Path(11, 10)));  // a queue of one tile has none

    PlacePath(12, 10, Land, 0);
    PlacePath(13, 10, Land, 0);
    // A queue that simply ends: the banner is on the tile before its last.
    EXPECT_TRUE(PathHasBanner(*Path(12, 10)));
    // The banner faces direction 2 (+x), away from the entrance along the queue.
    EXPECT_EQ(PathBannerDirection(*Path(12, 10)), 2);
    EXPECT_FALSE(PathHasBanner(*Path(13, 10)));

    // Into a footpath: on its last queue tile, facing the footpath.
    PlacePath(14, 10, Land, 1);
    for (int tx = 11; tx <= 13; tx++) {
        EXPECT_EQ(PathRideGet(*Path(tx, 10)), Ride) << tx;
        EXPECT_EQ(PathStationGet(*Path(tx, 10)), 0) << tx;
        EXPECT_EQ(PathHasBanner(*Path(tx, 10)), tx == 13) << tx;
    }
    EXPECT_EQ(PathBannerDirection(*Path(13, 10)), 2);

    // A queue tile with two links takes no third.
    PlacePath(12, 11, Land, 0);
    EXPECT_EQ(Path(12, 10)->data[2] & 0x0F, 0x05);
    // The tile at (12, 11) lies in direction 1 from (12, 10), but (12, 10) already has two links,
    // so neither tile gains a link.
    EXPECT_EQ(Path(12, 11)->data[2] & 0x0F, 0);

    // Taking the entrance away unlinks the whole queue.
    ASSERT_EQ(RemoveEntrance(10, 10, Ride), 0);
    for (int tx = 11; tx <= 13; tx++) {
        // 0xFF is the ride value of a queue tile that belongs to no ride.
        EXPECT_EQ(PathRideGet(*Path(tx, 10)), 0xFF) << tx;
        EXPECT_FALSE(PathHasBanner(*Path(tx, 10))) << tx;
    }
    EXPECT_EQ(Path(11, 10)->data[2] & 0x0F, 0x04);
}

// Placing the same ride's entrance again elsewhere removes the old element, unlinks the old queue
// and links the queue at the new place.
TEST_F(Entrance, PlacingAgainMovesTheEntranceAndRelinks) {
    PlaceEntrance(10, 10, Ride, 0, 0);
    PlacePath(11, 10, Land, 0);
    PlacePath(11, 13, Land, 0);
    ASSERT_EQ(PlaceEntrance(10, 13, Ride, 0, 0), 0);
    EXPECT_EQ(Find(10, 10, MapElementTypeEntrance, Land), nullptr);
    EXPECT_EQ(RideStationEntranceGet(Ride, 0), Tile(10, 13));
    EXPECT_EQ(PathRideGet(*Path(11, 10)), 0xFF);
    EXPECT_EQ(PathRideGet(*Path(11, 13)), Ride);
}

TEST_F(Entrance, RefusedMoveKeepsTheOldEntrance) {
    PlaceEntrance(10, 10, Ride, 0, 0);
    // The path already standing on (10, 13) is what makes the move fail.
    PlacePath(10, 13, Land);
    EXPECT_EQ(PlaceEntrance(10, 13, Ride, 0, 0), Fail);
    EXPECT_NE(Find(10, 10, MapElementTypeEntrance, Land), nullptr);
    EXPECT_EQ(RideStationEntranceGet(Ride, 0), Tile(10, 10));
}

TEST_F(Entrance, QueueWalkEndsOnADamagedRing) {
    // A queue running into a ring whose tiles lead round it for ever.
    MapElement* e = MapElementInsert(10 * 32, 10 * 32, Land, 0x0F);
    e->typeDirection = MapElementTypeEntrance << 2;
    e->clearanceHeight = Land + 20;
    e->data[3] = Ride;
    // By their link bits these tiles run from (11, 10) into a closed loop: (12, 10), (12, 9), (13,
    // 9), (13, 10), (13, 11), (12, 11) and back to (12, 10). The walk must stop instead of
    // circling.
    RawPath(11, 10, 0, 0x05);
    RawPath(12, 10, 0, 0x0B);
    RawPath(12, 9, 0, 0x06);
    RawPath(13, 9, 0, 0x03);
    RawPath(13, 10, 0, 0x0A);
    RawPath(13, 11, 0, 0x09);
    RawPath(12, 11, 0, 0x0C);
    // The walk starts from the entrance at world (320, 320), heading in direction 2, for station
    // 1. The last tile of the loop is still marked with the ride and station 1.
    FootpathQueueLinkToRide(Find(10, 10, MapElementTypeEntrance, Land), 320, 320, 2, Ride, 1);
    EXPECT_EQ(PathRideGet(*Path(13, 11)), Ride);
    EXPECT_EQ(PathStationGet(*Path(13, 11)), 1);
}

TEST_F(Entrance, ParkEntranceThreeTilesPlacedMovedRemoved) {
    ParkEntrancePlaceParams p{20 * 32, 20 * 32, 2, 0};
    // Without Apply the command reports success but builds nothing.
    ASSERT_EQ(GameCommandExecute(GameCommandParkEntrancePlace, 0, &p), 0);
    EXPECT_EQ(Find(20, 20, MapElementTypeEntrance, 8), nullptr);
    ASSERT_EQ(GameCommandExecute(GameCommandParkEntrancePlace, Apply, &p), 0);
    // Facing direction 0, the three parts run along y with the middle part first; data[1] numbers
    // them 0, 1, 2 in this order.
    const int parts[3][2] = {{20, 20}, {20, 19}, {20, 21}};
    for (int i = 0; i < 3; i++) {
        MapElement* e = Find(parts[i][0], parts[i][1], MapElementTypeEntrance, 8);
        ASSERT_NE(e, nullptr) << i;
        EXPECT_EQ(e->data[0], 2);
        EXPECT_EQ(e->data[1], i);
        EXPECT_EQ(e->clearanceHeight, 32);
    }
    ParkEntranceRecord r = ParkEntranceGet();
    EXPECT_EQ(r.x, 640);
    EXPECT_EQ(r.y, 640);
    EXPECT_EQ(r.z, 32);
    EXPECT_EQ(r.direction, 0);

    // Paths join the middle part on its two open sides only.
    PlacePath(21, 20, 8);
    PlacePath(21, 19, 8);
    EXPECT_EQ(Path(21, 20)->data[2] & 0x0F, 0x09);
    EXPECT_EQ(Path(21, 19)->data[2] & 0x0F, 0x02);

    ParkEntrancePlaceParams moved{40 * 32, 40 * 32, 3, 1};
    // Placing again moves the whole entrance; facing direction 1 lays the parts along x, at height
    // 12 for the third field 3.
    ASSERT_EQ(GameCommandExecute(GameCommandParkEntrancePlace, Apply, &moved), 0);
    for (auto& t : parts) EXPECT_EQ(Find(t[0], t[1], MapElementTypeEntrance, 8), nullptr);
    EXPECT_NE(Find(41, 40, MapElementTypeEntrance, 12), nullptr);
    EXPECT_NE(Find(39, 40, MapElementTypeEntrance, 12), nullptr);

    ParkEntranceRemoveParams rm{40 * 32, 40 * 32};
    ASSERT_EQ(GameCommandExecute(GameCommandParkEntranceRemove, Apply, &rm), 0);
    // Removal clears the stored record, so its x reads GameCommandNoPosition.
    EXPECT_EQ(ParkEntranceGet().x, GameCommandNoPosition);
    for (int tx = 39; tx <= 41; tx++) EXPECT_EQ(Find(tx, 40, MapElementTypeEntrance, 12), nullptr);
}

}  // namespace

namespace {
// A closed ride puts its riders down beside its exit, facing away from it.
TEST_F(Entrance, RidersArePutOutAtTheExit) {
    ASSERT_EQ(PlaceEntrance(10, 10, Ride, 1, 2), 0);  // exit facing direction 2
    // The sprite store is cleared before one person sprite is made and put on the persons list.
    SpritesReset();
    Sprite* s = SpriteCreate(false);
    ASSERT_NE(s, nullptr);
    s->type = SpriteTypePerson;
    SpriteMoveToList(*s, SpriteListPersons);
    Person& p = *SpriteAsPerson(*s);
    p.state = PersonStateOnRide;
    p.currentRide = Ride;
    p.happiness = 200;
    p.happinessTarget = 120;
    // With the exit facing 2, the person lands 20 units from the tile centre (336 − 20 = 316), at
    // 4 * Land + 2, facing 0, falling. Starting from 200 and 120, happiness and its target both
    // end at 60.
    RideEjectPersonsAtExit(Ride);
    EXPECT_EQ(p.state, PersonStateFalling);
    EXPECT_EQ(s->x, 10 * 32 + 16 - 20);  // 20 units back from direction 2 (+x)
    EXPECT_EQ(s->y, 10 * 32 + 16);
    EXPECT_EQ(s->z, 4 * Land + 2);
    EXPECT_EQ(s->direction, 0);
    EXPECT_EQ(p.happiness, 60);
    EXPECT_EQ(p.happinessTarget, 60);
}
}  // namespace
