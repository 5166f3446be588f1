// The Person record (guests and staff) laid over the 256-byte sprite, with
// its states, items, sprite types, actions and flags.
#pragma once
#include <cstddef>
#include <cstdint>
#include "engine/Sprite.h"
#include "engine/SpriteListWalk.h"

enum PersonState : uint8_t {
    PersonStateFalling = 0,
    PersonStateResumeWalking = 1,
    PersonStateEnteringRide = 2,
    PersonStateOnRide = 3,
    PersonStateLeavingRide = 4,
    PersonStateWalking = 5,
    PersonStateQueuing = 6,
    PersonStateInRideArea = 7,
    PersonStateSitting = 8,
    PersonStatePickedUp = 9,
    PersonStatePatrolling = 10,
    PersonStateMowing = 11,
    PersonStateSweeping = 12,
    PersonStateEnteringPark = 13,
    PersonStateLeavingPark = 14,
    PersonStateAnswering = 15,
    PersonStateFixing = 16,
    PersonStateBuying = 17,
    PersonStateNone18 = 18,  // no state of this number
    PersonStateEmptyingBin = 19,
    PersonStateUsingBin = 20,
    PersonStateWatering = 21,
    PersonStateHeadingToInspect = 22,
    PersonStateInspecting = 23,
};
constexpr uint8_t PersonStateCount = 24;

// Steps within a state (`subState`). The ride states (EnteringRide,
// InRideArea, OnRide, LeavingRide) and Queuing share one numbering; the ride
// steps dispatch on it through one table.
enum PersonRideStep : uint8_t {
    PersonRideStepAtEntrance = 0,      // EnteringRide: waiting for a place
    PersonRideStepIntoStation = 1,     // 1-3: into the station, paying on the way
    PersonRideStepBoarding = 4,        // 4-5: to the car's door and in
    PersonRideStepSeated = 6,          // OnRide: the car carries the guest
    PersonRideStepGettingOff = 7,      // LeavingRide: the vehicle let it off
    PersonRideStepToExit = 8,          // 8-9
    PersonRideStepQueueLine = 10,      // Queuing: in the queue line
    PersonRideStepQueueEntrance = 11,  // Queuing: at the ride's entrance
    PersonRideStepRoundIn = 12,        // walk points: round the ride
    PersonRideStepInToPlace = 13,      // walk points: in to its place
    PersonRideStepOutOfPlace = 14,     // walk points: off the car at its place
    PersonRideStepRoundOut = 15,       // walk points: round to the exit's side
    PersonRideStepSlideToStairs = 13,  // spiral slide: to the stairs' foot
    PersonRideStepSlideClimbing = 14,
    PersonRideStepSlideAtTop = 15,
    PersonRideStepSliding = 16,
    PersonRideStepMaze = 17,           // in a hedge maze
    PersonRideStepOut = 18,            // past the exit, back to the path
    PersonRideStepRoomIn = 19,         // 19-21: a stall entered (bathrooms and the like)
    PersonRideStepRoomInside = 20,
    PersonRideStepRoomOut = 21,
};
constexpr uint8_t PersonRideStepCount = 22;

// The two steps of Sitting, UsingBin, Buying, EmptyingBin, Watering, Mowing
// and the like: walking to the spot, then the work there.
enum PersonSpotStep : uint8_t {
    PersonSpotStepApproach = 0,
    PersonSpotStepThere = 1,
};

// A mechanic's way to a ride (Answering, HeadingToInspect), then its work
// there (Fixing, Inspecting) from PersonMechanicStepWorkFirst.
enum PersonMechanicStep : uint8_t {
    PersonMechanicStepStart = 0,
    PersonMechanicStepRadioCall = 1,
    PersonMechanicStepHeading = 2,
    PersonMechanicStepHeadingSingleWay = 3,  // on a path with one way on
    PersonMechanicStepIntoStation = 4,
};

// Fixing and Inspecting: the steps a breakdown (or an inspection) needs,
// taken in this order.
enum PersonFixStep : uint8_t {
    PersonFixStepArrived = 0,
    PersonFixStepToCar = 1,
    PersonFixStepRestraintsClosed = 2,
    PersonFixStepDoorsClosed = 3,
    PersonFixStepRestraintsOpen = 4,
    PersonFixStepDoorsOpen = 5,
    PersonFixStepVehicle = 6,
    PersonFixStepToControls = 7,
    PersonFixStepCheckControls = 8,
    PersonFixStepToStationEnd = 9,
    PersonFixStepCheckStationEnd = 10,
    PersonFixStepBrakes = 11,
    PersonFixStepToInsideExit = 12,
    PersonFixStepReport = 13,
    PersonFixStepOutOfExit = 14,
};
constexpr uint8_t PersonFixStepLast = PersonFixStepOutOfExit;

// Every state starts at step 0.
constexpr uint8_t PersonSubStateStart = 0;

enum PersonKind : uint8_t {
    PersonKindGuest = 0,
    PersonKindStaff = 1,
};

enum PersonItem : uint8_t {
    PersonItemBalloon = 0,
    PersonItemCuddlyToy = 1,
    PersonItemParkMap = 2,
    PersonItemOnRidePhoto = 3,
    PersonItemUmbrella = 4,
    PersonItemDrink = 5,
    PersonItemBurger = 6,
    PersonItemFries = 7,
    PersonItemIceCream = 8,
    PersonItemCottonCandy = 9,
    PersonItemEmptyCan = 10,
    PersonItemRubbish = 11,
    PersonItemEmptyBurgerBox = 12,
    PersonItemPizza = 13,
    PersonItemCoupon = 14,
    PersonItemPopcorn = 15,
};
constexpr uint16_t PersonItemsFoodOrDrink = 0xa3e0;
constexpr uint16_t PersonItemsFood = 0xa3c0;
constexpr uint16_t PersonItemsDrink = 0x20;
constexpr uint16_t PersonItemsLitter = 0x1c00;
constexpr uint16_t PersonItemsSouvenirs = 0x1f;

enum PersonSpriteType : uint8_t {
    PersonSpriteTypeGuest = 0,
    PersonSpriteTypeHandyman = 1,
    PersonSpriteTypeMechanic = 2,
    PersonSpriteTypeSecurityGuard = 3,
    PersonSpriteTypeEntertainerPanda = 4,
    PersonSpriteTypeEntertainerTiger = 5,
    PersonSpriteTypeEntertainerElephant = 6,
    // 7-11: no animation set
    PersonSpriteTypeIceCream = 12,
    PersonSpriteTypeFries = 13,
    PersonSpriteTypeBurger = 14,
    PersonSpriteTypeDrink = 15,
    PersonSpriteTypeBalloon = 16,
    PersonSpriteTypeCottonCandy = 17,
    PersonSpriteTypeUmbrella = 18,
    PersonSpriteTypePizza = 19,
    PersonSpriteTypeSecurityGuardPatrolling = 20,
    PersonSpriteTypePopcorn = 21,
    PersonSpriteTypeTired = 22,
    PersonSpriteTypeVeryTired = 23,
    PersonSpriteTypeNauseous = 24,
    PersonSpriteTypeVeryNauseous = 25,
    PersonSpriteTypeNeedsBathroom = 26,
};
constexpr uint8_t PersonSpriteTypeCount = 27;

enum PersonFlags : uint16_t {
    PersonFlagLeavingPark = 0x0001,
    PersonFlagSlowWalk = 0x0002,
    PersonFlagWideSearch = 0x0004,
    PersonFlagTracked = 0x0008,
    PersonFlagPaidEntry = 0x0020,
};

// Bits of a person's sprite flags word (the header's `flags`).
enum PersonSpriteFlags : uint16_t {
    PersonSpriteFlagHighlighted = 0x0200,  // blinks on the park map while its list shows it
};

enum PersonWalkStyle : uint8_t {
    PersonWalkStyleNormal = 0,
    PersonWalkStyleCarrying = 1,
    PersonWalkStyleWorking = 2,
};
constexpr uint8_t PersonWalkStyleCount = 3;

// Bits of RedrawFlags: what the person's window must show again.
enum PersonRedrawFlags : uint8_t {
    PersonRedrawThoughts = 0x01,
    PersonRedrawHappiness = 0x02,
    PersonRedrawEnergy = 0x04,
    PersonRedrawItems = 0x08,
    PersonRedrawStaffStats = 0x10,
};

constexpr uint8_t PersonRideNone = 0xff;
constexpr uint16_t PersonGoalNone = 0xffff;
constexpr uint8_t PersonThoughtCount = 5;

#pragma pack(push, 1)
struct Thought {
    uint8_t type;     // ThoughtType, 0xff empty
    uint8_t object;   // ride or PersonItem, 0xff none
    uint8_t age;      // 0 new, 1 current, 2 and more older
    uint8_t ageCounter;
};
static_assert(sizeof(Thought) == 4);

struct Person;
// A guest's refused stall and thoughts as the block stores them.
struct PersonMemoryFields {
    uint8_t lastRefusedStall;      // 0xff none
    uint16_t lastRefusedStallAge;  // ticks since the refusal
    Thought thoughts[PersonThoughtCount];  // newest first
};
// They age on every tick, but the ticks are counted outside the block and
// applied only when the memory is reached, so the fields are private: the
// accessors of people/Person.h, which catch the person up first, are the one
// way to them, through the function below that only people/Person.cpp
// declares and defines.
class PersonMemory {
    PersonMemoryFields fields;
    friend PersonMemoryFields& PersonMemoryFieldsOf(Person& person);
    friend const PersonMemoryFields& PersonMemoryFieldsOf(const Person& person);
};
static_assert(sizeof(PersonMemory) == 23);

struct JunctionRecord {
    uint16_t tile;    // (x / 32) | (y / 32) << 8
    uint8_t height;
    uint8_t untried;  // directions not yet taken from this junction
};
static_assert(sizeof(JunctionRecord) == 4);

// A guest or staff member: a sprite of type Person.
struct Person : SpriteHeader {
    static constexpr uint8_t Kind = SpriteTypePerson;
    uint16_t nextTileX;
    uint16_t nextTileY;
    uint8_t nextTileZ;
    uint8_t nextTileSlope;  // path slope bits, or 8 on bare land
    uint8_t outsidePark;
    uint8_t state;          // PersonState
    uint8_t subState;
    uint8_t spriteType;     // PersonSpriteType
    uint8_t personKind;     // PersonKind
    union {
        uint8_t ridesCount;  // guests
        uint8_t staffType;   // staff
    };
    uint8_t shirtColour;
    uint8_t trousersColour;
    uint16_t destinationX;
    uint16_t destinationY;
    uint8_t destinationTolerance;
    uint8_t stateVar;
    uint8_t energy;
    uint8_t energyTarget;
    uint8_t happiness;
    uint8_t happinessTarget;
    uint8_t nausea;
    uint8_t nauseaTarget;
    uint8_t hunger;
    uint8_t thirst;
    uint8_t bathroom;
    uint8_t mass;
    uint8_t eatingTimer;
    uint8_t intensityPreference;
    uint8_t nauseaTolerance;
    uint8_t redrawFlags;
    uint8_t reserved46[2];
    uint8_t rideTypesRidden[32];
    uint8_t currentRide;
    uint8_t currentStation;
    uint8_t currentTrain;
    union {
        struct {
            uint8_t currentCar;
            uint8_t currentSeat;
        };
        uint16_t sitTimer;  // while Sitting
    };
    uint8_t walkStyle;
    uint8_t animationId;
    uint8_t poseAnimation;
    uint8_t frame;
    uint8_t action;         // PersonAction, 0xfe pose, 0xff none
    uint8_t actionFrame;
    uint8_t stepAccumulator;
    union {
        uint16_t queueNext;  // guests: sprite ahead in the queue
        uint16_t jobTimer;   // mechanics
    };
    uint8_t reserved76;     // cleared when walking resumes
    uint8_t reserved77;
    uint8_t walkDirection;
    uint8_t lastRefusedRide;
    uint16_t queueTime;
    uint8_t ridesRidden[32];
    uint32_t personNumber;
    int32_t cash;
    uint32_t cashSpent;
    uint32_t parkEntryTime;
    uint8_t boardWaitCounter;
    PersonMemory memory;    // the refused stall and the thoughts
    uint8_t footingCheckCounter;
    union {
        uint8_t targetRide;  // guests
        uint8_t staffSlot;   // staff
    };
    union {
        uint8_t searchTimer;  // guests
        uint8_t staffOrders;  // staff
    };
    uint8_t photoRide;
    uint16_t personFlags;   // PersonFlags
    uint16_t items;         // one bit per PersonItem
    uint16_t goalTile;
    uint8_t goalZ;
    uint8_t nextJunctionSlot;
    JunctionRecord junctionMemory[4];
    uint8_t walkFrameCounter;
    uint8_t litterHistory;
    union {
        uint8_t timeOnRide;     // guests
        uint8_t tilesSinceJob;  // staff
    };
    uint8_t vomitHistory;
    uint16_t spentOnEntry;  // staff: lawns mown or rides fixed
    uint16_t spentOnRides;  // staff: gardens watered or rides inspected
    uint16_t spentOnFood;   // staff: litter swept
    uint16_t spentOnShops;  // staff: bins emptied
    uint8_t foodBought;
    uint8_t drinksBought;
    uint8_t souvenirsBought;
    uint8_t vandalismHistory;
    uint8_t couponType;
    uint8_t couponSubject;
    uint8_t surroundingsCounter;
    uint8_t vandalCountdown;
    uint8_t lostCounter;
    uint8_t queueDays;
    uint8_t reservedF6[10];
};
#pragma pack(pop)

static_assert(sizeof(Person) == sizeof(Sprite));
static_assert(offsetof(Person, listId) == offsetof(SpriteHeader, listId));
static_assert(offsetof(Person, index) == 0x0a);
static_assert(offsetof(Person, flags) == 0x0c);
static_assert(offsetof(Person, x) == 0x0e);
static_assert(offsetof(Person, boxLeft) == offsetof(SpriteHeader, boxLeft));
static_assert(offsetof(Person, direction) == 0x1e);
static_assert(offsetof(Person, nameStringId) == 0x22);
static_assert(offsetof(Person, nextTileX) == 0x24);
static_assert(offsetof(Person, nextTileY) == 0x26);
static_assert(offsetof(Person, nextTileZ) == 0x28);
static_assert(offsetof(Person, nextTileSlope) == 0x29);
static_assert(offsetof(Person, outsidePark) == 0x2a);
static_assert(offsetof(Person, state) == 0x2b);
static_assert(offsetof(Person, subState) == 0x2c);
static_assert(offsetof(Person, spriteType) == 0x2d);
static_assert(offsetof(Person, personKind) == 0x2e);
static_assert(offsetof(Person, ridesCount) == 0x2f);
static_assert(offsetof(Person, staffType) == 0x2f);
static_assert(offsetof(Person, shirtColour) == 0x30);
static_assert(offsetof(Person, trousersColour) == 0x31);
static_assert(offsetof(Person, destinationX) == 0x32);
static_assert(offsetof(Person, destinationY) == 0x34);
static_assert(offsetof(Person, destinationTolerance) == 0x36);
static_assert(offsetof(Person, stateVar) == 0x37);
static_assert(offsetof(Person, energy) == 0x38);
static_assert(offsetof(Person, energyTarget) == 0x39);
static_assert(offsetof(Person, happiness) == 0x3a);
static_assert(offsetof(Person, happinessTarget) == 0x3b);
static_assert(offsetof(Person, nausea) == 0x3c);
static_assert(offsetof(Person, nauseaTarget) == 0x3d);
static_assert(offsetof(Person, hunger) == 0x3e);
static_assert(offsetof(Person, thirst) == 0x3f);
static_assert(offsetof(Person, bathroom) == 0x40);
static_assert(offsetof(Person, mass) == 0x41);
static_assert(offsetof(Person, eatingTimer) == 0x42);
static_assert(offsetof(Person, intensityPreference) == 0x43);
static_assert(offsetof(Person, nauseaTolerance) == 0x44);
static_assert(offsetof(Person, redrawFlags) == 0x45);
static_assert(offsetof(Person, reserved46) == 0x46);
static_assert(offsetof(Person, rideTypesRidden) == 0x48);
static_assert(offsetof(Person, currentRide) == 0x68);
static_assert(offsetof(Person, currentStation) == 0x69);
static_assert(offsetof(Person, currentTrain) == 0x6a);
static_assert(offsetof(Person, currentCar) == 0x6b);
static_assert(offsetof(Person, sitTimer) == 0x6b);
static_assert(offsetof(Person, currentSeat) == 0x6c);
static_assert(offsetof(Person, walkStyle) == 0x6d);
static_assert(offsetof(Person, animationId) == 0x6e);
static_assert(offsetof(Person, poseAnimation) == 0x6f);
static_assert(offsetof(Person, frame) == 0x70);
static_assert(offsetof(Person, action) == 0x71);
static_assert(offsetof(Person, actionFrame) == 0x72);
static_assert(offsetof(Person, stepAccumulator) == 0x73);
static_assert(offsetof(Person, queueNext) == 0x74);
static_assert(offsetof(Person, jobTimer) == 0x74);
static_assert(offsetof(Person, reserved76) == 0x76);
static_assert(offsetof(Person, reserved77) == 0x77);
static_assert(offsetof(Person, walkDirection) == 0x78);
static_assert(offsetof(Person, lastRefusedRide) == 0x79);
static_assert(offsetof(Person, queueTime) == 0x7a);
static_assert(offsetof(Person, ridesRidden) == 0x7c);
static_assert(offsetof(Person, personNumber) == 0x9c);
static_assert(offsetof(Person, cash) == 0xa0);
static_assert(offsetof(Person, cashSpent) == 0xa4);
static_assert(offsetof(Person, parkEntryTime) == 0xa8);
static_assert(offsetof(Person, boardWaitCounter) == 0xac);
static_assert(offsetof(Person, memory) == 0xad);
static_assert(offsetof(PersonMemoryFields, lastRefusedStallAge) == 0xae - 0xad);
static_assert(offsetof(PersonMemoryFields, thoughts) == 0xb0 - 0xad);
static_assert(offsetof(Person, footingCheckCounter) == 0xc4);
static_assert(offsetof(Person, targetRide) == 0xc5);
static_assert(offsetof(Person, staffSlot) == 0xc5);
static_assert(offsetof(Person, searchTimer) == 0xc6);
static_assert(offsetof(Person, staffOrders) == 0xc6);
static_assert(offsetof(Person, photoRide) == 0xc7);
static_assert(offsetof(Person, personFlags) == 0xc8);
static_assert(offsetof(Person, items) == 0xca);
static_assert(offsetof(Person, goalTile) == 0xcc);
static_assert(offsetof(Person, goalZ) == 0xce);
static_assert(offsetof(Person, nextJunctionSlot) == 0xcf);
static_assert(offsetof(Person, junctionMemory) == 0xd0);
static_assert(offsetof(Person, walkFrameCounter) == 0xe0);
static_assert(offsetof(Person, litterHistory) == 0xe1);
static_assert(offsetof(Person, timeOnRide) == 0xe2);
static_assert(offsetof(Person, tilesSinceJob) == 0xe2);
static_assert(offsetof(Person, vomitHistory) == 0xe3);
static_assert(offsetof(Person, spentOnEntry) == 0xe4);
static_assert(offsetof(Person, spentOnRides) == 0xe6);
static_assert(offsetof(Person, spentOnFood) == 0xe8);
static_assert(offsetof(Person, spentOnShops) == 0xea);
static_assert(offsetof(Person, foodBought) == 0xec);
static_assert(offsetof(Person, drinksBought) == 0xed);
static_assert(offsetof(Person, souvenirsBought) == 0xee);
static_assert(offsetof(Person, vandalismHistory) == 0xef);
static_assert(offsetof(Person, couponType) == 0xf0);
static_assert(offsetof(Person, couponSubject) == 0xf1);
static_assert(offsetof(Person, surroundingsCounter) == 0xf2);
static_assert(offsetof(Person, vandalCountdown) == 0xf3);
static_assert(offsetof(Person, lostCounter) == 0xf4);
static_assert(offsetof(Person, queueDays) == 0xf5);
static_assert(offsetof(Person, reservedF6) == 0xf6);

// The person of a sprite, or null when the sprite is not a person.
inline Person* SpriteAsPerson(SpriteHeader& sprite) { return SpriteAs<Person>(sprite); }
inline const Person* SpriteAsPerson(const SpriteHeader& sprite) { return SpriteAs<Person>(sprite); }
// Every guest and staff member, in list order.
inline SpriteListWalk<Person> PersonsWalk() { return SpriteListWalk<Person>(SpriteListPersons); }
