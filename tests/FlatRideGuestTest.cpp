// Guests on flat rides built through the commands: in from the entrance,
// round the ride to their place, on, and when the ride unloads them out and
// round to the exit; the motion simulator's stairs climbed; the spiral slide
// climbed, slid down one at a time and left.
#include "tests/PersonFixture.h"
#include <cmath>
#include "people/GuestRideSteps.h"
#include "people/PersonStates.h"
#include "rides/RideCommands.h"
#include "rides/RideTables.h"
#include "rides/RideUpdate.h"
#include "rides/TrackCommands.h"
#include "rides/TrackElement.h"
#include "rides/TrackGeometry.h"
#include "rides/TrackPieceData.h"
#include "rides/Vehicle.h"
#include "rides/VehicleRecord.h"

namespace {

constexpr int BaseX = 40, BaseY = 40;

class FlatRideGuests : public PersonFixture {
protected:
    uint8_t ride = 0;
    int entranceX = 0, entranceY = 0;
    uint8_t inward = 0;  // the way from the entrance into the ride

    static bool Run(uint16_t command, void* params) {
        return GameCommandExecute(command, GameCommandFlagApply, params) != GameCommandFailure;
    }
    // The ride's base at (BaseX, BaseY) heading `direction`, with an entrance
    // and an exit on the first tiles of its outline that take them, opened.
    void Build(uint8_t rideType, uint8_t direction) {
        RidesReset();
        RideCreateParams create{rideType, 0};
        ASSERT_TRUE(Run(GameCommandRideCreate, &create));
        ride = create.newRide;
        const uint8_t piece = static_cast<uint8_t>(RideTypeTrackPreviewTable[rideType].firstPiece);
        TrackPlaceParams place{BaseX * 32, BaseY * 32, Land * 4, ride, piece, direction, 0, 0};
        ASSERT_TRUE(Run(GameCommandTrackPlace, &place)) << gGameCommandErrorText;
        bool entrance = false, exit = false;
        for (uint8_t k = 0; k < 16 && !(entrance && exit); k++) {
            const TrackBlock* b = TrackBlockGet(piece, k);
            if (b == nullptr) break;
            const TrackPoint at = TrackRotate(b->x, b->y, direction);
            for (uint8_t d = 0; d < 4 && !(entrance && exit); d++) {
                static const int Step[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
                const int tx = BaseX + at.x / 32 + Step[d][0], ty = BaseY + at.y / 32 + Step[d][1];
                RideEntrancePlaceParams p{static_cast<int16_t>(tx * 32), static_cast<int16_t>(ty * 32), ride,
                                          static_cast<uint8_t>(entrance), static_cast<uint8_t>((d + 2) & 3), 0};
                if (!Run(GameCommandRideEntrancePlace, &p)) continue;
                if (!entrance) entranceX = tx, entranceY = ty, inward = static_cast<uint8_t>((d + 2) & 3);
                (entrance ? exit : entrance) = true;
            }
        }
        ASSERT_TRUE(entrance && exit);
        // One train: a bumper cars' heat starts when every car has a rider.
        if (!(RideTypeFlagsGet(rideType) & RideTypeFlagNoVehicles)) {
            RideSetVehiclesParams one{ride, 0, 1};
            ASSERT_TRUE(Run(GameCommandRideSetVehicles, &one)) << gGameCommandErrorText;
        }
        RideSetStatusParams open{ride, RideStatusOpen};
        ASSERT_TRUE(Run(GameCommandRideSetStatus, &open)) << gGameCommandErrorText;
    }
    Person& Rider() {
        Person& g = PersonAdd(static_cast<int16_t>(entranceX * 32 + 16), static_cast<int16_t>(entranceY * 32 + 16),
                              PersonStateQueuing);
        g.outsidePark = 0;
        g.cash = 5000;
        g.happiness = g.happinessTarget = 128;
        g.currentRide = ride;
        g.currentStation = 0;
        g.walkDirection = inward;  // it came up the queue facing the ride
        g.subState = 0;
        PersonStateChange(g, PersonStateEnteringRide);
        return g;
    }

public:
    static void Tick() {
        gGameState.scenarioTicks++;
        VehiclesUpdate();
        RidesUpdate();
    }
};

struct Seen {
    bool walkedRound = false, boarded = false, left = false;
    int16_t highest = -1;
    int32_t closest = 1 << 30;  // to the ride's middle while walking round
};

// Updates the guest (and the ride) until it has left through the exit.
Seen RideThrough(Person& g, const FlatRideBase& base, int ring, int limit = 30000) {
    Seen seen;
    for (int i = 0; i < limit && !seen.left; ++i) {
        FlatRideGuests::Tick();
        const uint8_t state = g.state, sub = g.subState;
        PersonUpdateTable[g.state](g);
        if (g.x != SpriteLocationNull) seen.highest = std::max(seen.highest, g.z);
        // The walk in, round the outside (the walk out starts from the place).
        const bool round = sub == 12 && g.subState == 12 && state == PersonStateInRideArea;
        if (round && g.x != SpriteLocationNull) {
            seen.walkedRound = true;
            const int32_t dx = g.x - base.centreX, dy = g.y - base.centreY;
            seen.closest = std::min<int32_t>(seen.closest, static_cast<int32_t>(std::lround(std::sqrt(dx * dx + dy * dy))));
        }
        seen.boarded = seen.boarded || g.state == PersonStateOnRide;
        seen.left = seen.left || (state == PersonStateLeavingRide && g.state == PersonStateFalling);
    }
    (void)ring;
    return seen;
}

}  // namespace

// Every flat ride with cars: in, round to its place, on, off and out.
TEST_F(FlatRideGuests, EveryFlatRideTakesItsRiderRoundAndOut) {
    const struct {
        uint8_t rideType;
        int ring;        // radius of the walk round it, 0 straight across
        int16_t climb;   // highest above the floor
    } cases[] = {
        {RideTypeBumperCars, 0, 0},          {RideTypeSwingingShip, 0, 11},  {RideTypeSwingingInverterShip, 0, 11},
        {RideTypeMerryGoRound, 40, 0},       {RideTypeFerrisWheel, 0, 0},    {RideTypeMotionSimulator, 26, 16},
        {RideTypeCinema3D, 40, 0},           {RideTypeGravitron, 40, 0},     {RideTypeSpaceRings, 40, 0},
        {RideTypeScrambledEggs, 40, 0},      {RideTypeHauntedHouse, 40, 0},
    };
    for (const auto& c : cases)
        for (uint8_t direction : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "ride type " << int(c.rideType) << " direction " << int(direction));
            SetUp();
            Build(c.rideType, direction);
            if (HasFatalFailure()) return;
            Ride& r = gGameState.rides[ride];
            FlatRideBase base{};
            ASSERT_TRUE(FlatRideBaseFind(r, 0, base));
            EXPECT_TRUE(GuestRideHasWalkPoints(c.rideType));
            Person& g = Rider();
            const Seen seen = RideThrough(g, base, c.ring);
            EXPECT_TRUE(seen.boarded);
            EXPECT_TRUE(seen.left);
            EXPECT_EQ(seen.highest, Land * 4 + c.climb);
            EXPECT_EQ(seen.walkedRound, c.ring != 0);
            // Round rides are walked round inside their fence, never through the middle.
            if (c.ring != 0) {
                EXPECT_GE(seen.closest, c.ring - 4);
            }
            EXPECT_EQ(r.totalCustomers, 1u);
        }
}

// The slide: up the tower, down the slide while the ride counts its turns,
// off at the bottom and out; a second rider waits at the top meanwhile.
TEST_F(FlatRideGuests, SpiralSlideRidersGoDownOneAtATime) {
    Build(RideTypeSpiralSlide, 0);
    Ride& r = gGameState.rides[ride];
    EXPECT_FALSE(GuestRideHasWalkPoints(RideTypeSpiralSlide));
    Person& first = Rider();
    Person& second = Rider();
    bool firstSliding = false, secondWaitedAtTop = false, firstOff = false;
    int16_t top = 0;
    for (int i = 0; i < 20000 && !(first.state == PersonStateFalling && second.state == PersonStateFalling); ++i) {
        Tick();
        for (Person* g : {&first, &second}) {
            if (g->state == PersonStateFalling) continue;
            PersonUpdateTable[g->state](*g);
            if (g->x != SpriteLocationNull) top = std::max(top, g->z);
        }
        if (r.slideInUse && r.slidePersonOrMazeTiles == first.index) {
            firstSliding = true;
            EXPECT_EQ(first.x, SpriteLocationNull);  // the slide draws the rider
            EXPECT_EQ(r.slidePersonColour, first.shirtColour);
            // The second has climbed and waits for the slide to come free.
            if (second.subState == 15) secondWaitedAtTop = true;
        }
        if (firstSliding && !r.slideInUse && first.x != SpriteLocationNull) firstOff = true;
    }
    EXPECT_TRUE(firstSliding);
    EXPECT_TRUE(secondWaitedAtTop);
    EXPECT_TRUE(firstOff);
    EXPECT_EQ(top, Land * 4 + 80);
    EXPECT_EQ(first.state, PersonStateFalling);
    EXPECT_EQ(second.state, PersonStateFalling);
    EXPECT_EQ(r.totalCustomers, 2u);
    EXPECT_EQ(r.slideInUse, 0);
}

// The ride tells its sliding rider it is down by one more on the rider's
// destination x; an index that is no person is left alone.
TEST_F(FlatRideGuests, SlideAdvanceTellsOnlyAPerson) {
    Person& g = PersonAdd(100, 100, PersonStateInRideArea);
    g.destinationX = 500;
    PersonSlideAdvance(g.index);
    EXPECT_EQ(g.destinationX, 501);
    Sprite* other = SpriteCreate(false);
    ASSERT_NE(other, nullptr);
    other->type = SpriteTypeVehicle;
    const std::vector<uint8_t> before(reinterpret_cast<uint8_t*>(other), reinterpret_cast<uint8_t*>(other) + sizeof(Sprite));
    PersonSlideAdvance(other->index);
    PersonSlideAdvance(0xFFFF);
    PersonSlideAdvance(SpriteCount);
    EXPECT_EQ(std::vector<uint8_t>(reinterpret_cast<uint8_t*>(other), reinterpret_cast<uint8_t*>(other) + sizeof(Sprite)),
              before);
}
