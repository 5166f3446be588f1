// A guest's needs over its slow updates: drift by state, eating, the need
// thoughts, going home, its look, its surroundings and the park's warnings.
#include "tests/PersonFixture.h"
#include "engine/Random.h"
#include "people/Guest.h"
#include "people/GuestNeeds.h"
#include "people/PersonStates.h"
#include "people/Thought.h"
#include <bit>
#include <functional>
#include <string>
#include "render/TextFormat.h"

namespace {

class GuestNeeds : public PersonFixture {
protected:
    void SetUp() override {
        PersonFixture::SetUp();
        RidesReset();
        gGameState.park.flags = ParkFlagOpen;
        gGameState.weather.temperature = 15;
        gGameState.weather.rainLevel = 0;
    }
    static Person& Guest(uint8_t state = PersonStateWalking) {
        Person& g = PersonAdd(10 * 32 + 16, 10 * 32 + 16, state);
        g.energy = g.energyTarget = 100;
        g.happiness = g.happinessTarget = 128;
        g.nausea = g.nauseaTarget = 0;
        g.hunger = g.thirst = 100;
        g.bathroom = 0;
        g.cash = 500;
        g.ridesCount = 1;
        g.parkEntryTime = 0;
        return g;
    }
    // A pass that runs the 512-tick steps but not the 1023-tick need thoughts.
    static void Slow512(Person& g) { GuestSlowUpdate(g, 512); }
    // A pass with neither.
    static void SlowPlain(Person& g) { GuestSlowUpdate(g, 1); }
    // RandomNext returns the first state word turned right by 3.
    static void RandomWillReturn(uint32_t value) { gGameState.randomState[0] = std::rotl(value, 3); }
    // The second draw reads the first word plus the second turned right by 7.
    static void RandomWillReturnTwo(uint32_t first, uint32_t second) {
        gGameState.randomState[0] = std::rotl(first, 3);
        gGameState.randomState[1] = std::rotl(std::rotl(second, 3) - std::rotl(first, 3), 7) ^ 0x1234567Fu;
    }
};

// One 512-tick pass per state: what wears down, the hunger step and the drift.
TEST_F(GuestNeeds, NeedsMoveByState) {
    struct Case {
        const char* name;
        uint8_t state;
        std::function<void(Person&)> setup;
        uint8_t energyTarget, happinessTarget, nauseaTarget, hunger, thirst, bathroom;
    };
    const Case cases[] = {
        // -2 walking, +2 hunger step; warm: thirst -1; drift: happiness 128 -> 127.
        {"walking warm", PersonStateWalking, [](Person&) { gGameState.weather.temperature = 21; },
         100, 127, 0, 98, 99, 1},
        {"walking outside", PersonStateWalking, [](Person& g) { g.outsidePark = 1; }, 100, 127, 0, 98, 100, 1},
        {"queuing long", PersonStateQueuing, [](Person& g) { g.queueTime = 2000; }, 102, 125, 0, 98, 100, 1},
        {"queuing", PersonStateQueuing, [](Person&) {}, 102, 127, 0, 98, 100, 1},
        // +5 seated, +2 hunger step; thirst -4, bathroom +3 +1; nausea -6 -2.
        {"sitting", PersonStateSitting, [](Person& g) { g.nauseaTarget = 60; }, 107, 127, 52, 98, 96, 4},
        {"on ride", PersonStateOnRide, [](Person& g) { g.nauseaTarget = 60; }, 100, 127, 58, 100, 100, 0},
        // Every need low: -2 energy, -1 hunger, -1 thirst, -1 bathroom; +1 toward 128.
        {"miserable", PersonStateOnRide,
         [](Person& g) {
             g.energy = 40;
             g.hunger = g.thirst = 2;
             g.bathroom = 200;
             g.happinessTarget = 100;
         },
         100, 96, 0, 2, 2, 200},
    };
    for (const Case& c : cases) {
        SpritesReset();
        gGameState.weather.temperature = 15;
        Person& g = Guest(c.state);
        c.setup(g);
        if (c.state == PersonStateOnRide) g.currentRide = PersonRideNone;
        Slow512(g);
        EXPECT_EQ(g.energyTarget, c.energyTarget) << c.name;
        EXPECT_EQ(g.happinessTarget, c.happinessTarget) << c.name;
        EXPECT_EQ(g.nauseaTarget, c.nauseaTarget) << c.name;
        EXPECT_EQ(g.hunger, c.hunger) << c.name;
        EXPECT_EQ(g.thirst, c.thirst) << c.name;
        EXPECT_EQ(g.bathroom, c.bathroom) << c.name;
    }
}

// Felt values follow their targets every slow update: energy 2 down or 4 up
// within 32-128, happiness and nausea 4 either way, never past the target.
TEST_F(GuestNeeds, FeelingsFollowTargets) {
    struct Case {
        uint8_t energy, energyTarget, energyAfter;
        uint8_t happiness, happinessTarget, happinessAfter;
    };
    const Case cases[] = {
        {100, 90, 98, 100, 110, 104},
        {100, 99, 99, 100, 102, 102},
        {100, 200, 104, 100, 90, 96},
        {126, 200, 128, 100, 97, 97},
        {33, 0, 32, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SpritesReset();
        Person& g = Guest(PersonStateOnRide);
        g.energy = c.energy;
        g.energyTarget = c.energyTarget;
        g.happiness = c.happiness;
        g.happinessTarget = c.happinessTarget;
        g.redrawFlags = 0;
        SlowPlain(g);
        EXPECT_EQ(g.energy, c.energyAfter) << int(c.energy) << "->" << int(c.energyTarget);
        EXPECT_EQ(g.happiness, c.happinessAfter) << int(c.happiness) << "->" << int(c.happinessTarget);
        EXPECT_TRUE(g.redrawFlags & PersonRedrawHappiness);
    }
}

// A burger (150) is eaten 3 a slow update: 50 updates, hunger saturates, and
// the box is left.
TEST_F(GuestNeeds, BurgerLastsFiftySlowUpdates) {
    Person& g = Guest();
    g.hunger = 0;
    g.thirst = 200;
    g.items = 1u << PersonItemBurger;
    g.eatingTimer = 150;
    for (int i = 0; i < 49; ++i) SlowPlain(g);
    EXPECT_EQ(g.eatingTimer, 3);
    EXPECT_EQ(g.items, 1u << PersonItemBurger);
    SlowPlain(g);
    EXPECT_EQ(g.eatingTimer, 0);
    EXPECT_EQ(g.hunger, 255);
    EXPECT_EQ(g.thirst, 200 - 150);
    EXPECT_EQ(g.bathroom, 100);
    EXPECT_EQ(g.items, 1u << PersonItemEmptyBurgerBox);
    // A drink refreshes and leaves a can; nothing is eaten while riding.
    g.items = 1u << PersonItemDrink;
    g.eatingTimer = 3;
    g.state = PersonStateOnRide;
    SlowPlain(g);
    EXPECT_EQ(g.eatingTimer, 3);
    g.state = PersonStateWalking;
    SlowPlain(g);
    EXPECT_EQ(g.thirst, 57);
    EXPECT_EQ(g.items, 1u << PersonItemEmptyCan);
}

// The 1023-tick pass: a need thought, and with it the search for a shop.
TEST_F(GuestNeeds, NeedThoughts) {
    struct Case {
        const char* name;
        std::function<void(Person&)> setup;
        uint8_t thought;
    };
    const Case cases[] = {
        {"hungry", [](Person& g) { g.hunger = 10; }, ThoughtHungry},
        {"hungry with a drink", [](Person& g) {
             g.hunger = 10;
             g.items = 1u << PersonItemDrink;
         }, ThoughtNone},
        {"thirsty", [](Person& g) { g.thirst = 24; }, ThoughtThirsty},
        {"bathroom", [](Person& g) { g.bathroom = 160; }, ThoughtBathroom},
        {"tired", [](Person& g) {
             g.energy = g.energyTarget = 70;
             g.happiness = 127;
         }, ThoughtTired},
        {"tired but happy", [](Person& g) { g.energy = g.energyTarget = 70; }, ThoughtNone},
        {"leaving", [](Person& g) {
             g.personFlags = PersonFlagLeavingPark;
             g.hunger = 0;
         }, ThoughtGoHome},
        {"outside", [](Person& g) {
             g.outsidePark = 1;
             g.hunger = 0;
         }, ThoughtNone},
    };
    for (const Case& c : cases) {
        SpritesReset();
        Person& g = Guest();
        c.setup(g);
        GuestSlowUpdate(g, 0);
        EXPECT_EQ(PersonThoughtsGet(g)[0].type, c.thought) << c.name;
        EXPECT_EQ(PersonThoughtsGet(g)[1].type, ThoughtNone) << c.name;
    }
}

// Sick thoughts come on the 512-tick passes between the need thoughts.
TEST_F(GuestNeeds, SickThoughts) {
    const std::pair<uint8_t, uint8_t> cases[] = {
        {139, ThoughtNone}, {140, ThoughtSick}, {199, ThoughtSick}, {200, ThoughtVerySick}};
    for (auto [nausea, thought] : cases) {
        SpritesReset();
        Person& g = Guest(PersonStateQueuing);
        g.nausea = g.nauseaTarget = nausea;
        Slow512(g);
        EXPECT_EQ(PersonThoughtsGet(g)[0].type, thought) << int(nausea);
    }
}

// A guest that has ridden nothing 5 x 2048 ticks after coming in, with no ride
// to choose, loses 128 of its happiness target and goes home.
TEST_F(GuestNeeds, NoRideForLongGoesHome) {
    const std::pair<uint32_t, bool> cases[] = {{5 * 2048 - 1, false}, {5 * 2048, true}};
    for (auto [since, home] : cases) {
        SpritesReset();
        Person& g = Guest();
        g.ridesCount = 0;
        g.happinessTarget = 200;
        g.lostCounter = 9;
        gGameState.scenarioTicks = 100000;
        g.parkEntryTime = 100000 - since;
        GuestSlowUpdate(g, (100000 & 1023) ^ 512);  // the 512 pass, not the 1023 one
        EXPECT_EQ((g.personFlags & PersonFlagLeavingPark) != 0, home) << since;
        if (home) {
            EXPECT_EQ(g.happinessTarget, 200 - 128 + 1);
            EXPECT_EQ(PersonThoughtsGet(g)[0].type, ThoughtGoHome);
            EXPECT_EQ(g.searchTimer, 0xfe);
            EXPECT_EQ(g.lostCounter, 0);
        } else {
            EXPECT_EQ(g.happinessTarget, 199);
            EXPECT_EQ(PersonThoughtsGet(g)[0].type, ThoughtNone);
        }
    }
}

// A guest already leaving says so again only once its exit search has run long.
TEST_F(GuestNeeds, LeavingGuestRepeatsGoHomeLate) {
    for (uint8_t timer : {59, 60}) {
        SpritesReset();
        Person& g = Guest();
        g.personFlags = PersonFlagLeavingPark;
        g.searchTimer = timer;
        GuestGoHome(g);
        EXPECT_EQ(PersonThoughtsGet(g)[0].type, timer >= 60 ? uint8_t{ThoughtGoHome} : ThoughtNone) << int(timer);
        EXPECT_EQ(g.searchTimer, timer);
    }
}

// Low cash, energy or happiness sends a walking guest home on a 0xccc draw.
TEST_F(GuestNeeds, PoorGuestGoesHomeOnTheDraw) {
    // The pass draws twice: the ride search (refused here), then the go-home test.
    for (uint32_t draw : {0x0cccu, 0x0ccdu}) {
        SpritesReset();
        Person& g = Guest();
        g.cash = 49;
        RandomWillReturnTwo(0xffff, draw);
        Slow512(g);
        EXPECT_EQ((g.personFlags & PersonFlagLeavingPark) != 0, draw <= 0xccc) << std::hex << draw;
    }
}

// On a ride too long: happiness wears from 15 passes, the wish to get off
// from 22, each repeat replacing the last.
TEST_F(GuestNeeds, LongRideThoughtsReplaceEachOther) {
    Person& g = Guest(PersonStateOnRide);
    g.currentRide = PersonRideNone;
    g.timeOnRide = 20;
    Slow512(g);
    EXPECT_EQ(PersonThoughtsGet(g)[0].type, ThoughtNone);
    EXPECT_EQ(g.happinessTarget, 128 - 5 + 1);
    Slow512(g);
    Slow512(g);
    EXPECT_EQ(g.timeOnRide, 23);
    EXPECT_EQ(PersonThoughtsGet(g)[0].type, ThoughtWantToGetOff);
    EXPECT_EQ(PersonThoughtsGet(g)[1].type, ThoughtNone);
}

// The look: what is held first, then how the guest feels.
TEST_F(GuestNeeds, SpriteTypeChoice) {
    struct Case {
        const char* name;
        uint16_t items;
        bool rain;
        uint8_t nausea, energy, happiness, bathroom;
        uint8_t type;
    };
    const Case cases[] = {
        {"ice cream over balloon", 1u << PersonItemIceCream | 1u << PersonItemBalloon, false, 0, 100, 128, 0,
         PersonSpriteTypeIceCream},
        {"fries over pizza", 1u << PersonItemFries | 1u << PersonItemPizza, false, 0, 100, 128, 0,
         PersonSpriteTypeFries},
        {"popcorn", 1u << PersonItemPopcorn, false, 200, 100, 128, 0, PersonSpriteTypePopcorn},
        {"umbrella in rain", 1u << PersonItemUmbrella | 1u << PersonItemDrink, true, 0, 100, 128, 0,
         PersonSpriteTypeUmbrella},
        {"umbrella dry", 1u << PersonItemUmbrella, false, 0, 100, 128, 0, PersonSpriteTypeGuest},
        {"very nauseous", 0, false, 171, 50, 0, 255, PersonSpriteTypeVeryNauseous},
        {"nauseous", 0, false, 141, 50, 0, 255, PersonSpriteTypeNauseous},
        {"very tired", 0, false, 140, 64, 127, 255, PersonSpriteTypeVeryTired},
        {"tired", 0, false, 0, 80, 127, 255, PersonSpriteTypeTired},
        {"tired but happy", 0, false, 0, 80, 128, 221, PersonSpriteTypeNeedsBathroom},
        {"fine", 0, false, 0, 81, 0, 220, PersonSpriteTypeGuest},
    };
    for (const Case& c : cases) {
        SpritesReset();
        Person& g = Guest();
        g.spriteType = PersonSpriteTypeNeedsBathroom;
        if (c.type == PersonSpriteTypeNeedsBathroom) g.spriteType = PersonSpriteTypeGuest;
        g.items = c.items;
        gGameState.weather.rainLevel = c.rain ? 1 : 0;
        g.nausea = c.nausea;
        g.energy = c.energy;
        g.happiness = c.happiness;
        g.bathroom = c.bathroom;
        g.action = 4;
        GuestUpdateSpriteType(g);
        EXPECT_EQ(g.spriteType, c.type) << c.name;
        EXPECT_EQ(g.action, PersonActionNone) << c.name;
    }
    // Carrying food slows the walk; a sitting guest keeps its seat.
    SpritesReset();
    Person& g = Guest(PersonStateSitting);
    g.items = 1u << PersonItemDrink;
    GuestUpdateSpriteType(g);
    EXPECT_TRUE(g.personFlags & PersonFlagSlowWalk);
    EXPECT_EQ(g.action, PersonActionPose);
    g.items = 0;
    GuestUpdateSpriteType(g);
    EXPECT_FALSE(g.personFlags & PersonFlagSlowWalk);
}

// A balloon goes on a low draw, and the guest's look with it.
TEST_F(GuestNeeds, BalloonIsLetGo) {
    for (uint32_t r : {0x00000147u, 0x00000148u}) {
        SpritesReset();
        Person& g = Guest();
        g.items = 1u << PersonItemBalloon;
        g.spriteType = PersonSpriteTypeBalloon;
        RandomWillReturn(r);
        GuestUpdateSpriteType(g);
        const bool lost = r <= 0x147;
        EXPECT_EQ(g.items, lost ? 0u : 1u << PersonItemBalloon) << r;
        EXPECT_EQ(g.spriteType, lost ? PersonSpriteTypeGuest : PersonSpriteTypeBalloon) << r;
    }
}

// What the guest sees around its tile.
TEST_F(GuestNeeds, Surroundings) {
    const int tx = 20, ty = 20;
    // Nothing to see, no litter: clean.
    EXPECT_EQ(GuestScanSurroundings(tx * 32, ty * 32, Land * 4), 2);
    // Under the land: nothing.
    EXPECT_EQ(GuestScanSurroundings(tx * 32, ty * 32, Land * 4 - 1), 0);
    // Five fountains within five tiles.
    for (int i = 0; i < 5; ++i) PathAdditionSet(*RawPath(tx - 5 + i, ty + 5, 1, 0), 5);
    EXPECT_EQ(GuestScanSurroundings(tx * 32, ty * 32, Land * 4), 3);
    // Broken lamps make it untidy: two spoil the clean park.
    EXPECT_EQ(GuestScanSurroundings((tx + 20) * 32, ty * 32, Land * 4), 2);
    for (int i = 0; i < 2; ++i) PathAdditionSet(*RawPath(tx + 20 + i, ty, 1, 0), 8);
    EXPECT_EQ(GuestScanSurroundings((tx + 20) * 32, ty * 32, Land * 4), 0);
    // Six tiles away is out of sight.
    EXPECT_EQ(GuestScanSurroundings((tx + 27) * 32, ty * 32, Land * 4), 2);
}

// The Queuing guests inside the park count a day in line each day.
TEST_F(GuestNeeds, QueueDays) {
    Person& queuing = Guest(PersonStateQueuing);
    Person& full = Guest(PersonStateQueuing);
    full.queueDays = 255;
    Person& walking = Guest(PersonStateWalking);
    GuestsUpdateQueueTime();
    EXPECT_EQ(queuing.queueDays, 1);
    EXPECT_EQ(full.queueDays, 255);
    EXPECT_EQ(walking.queueDays, 0);
}

// A warning that holds every week is given every fifth week; the hungry
// count leaves out guests already heading for food.
TEST_F(GuestNeeds, WeeklyWarningRepeatsEveryFifthWeek) {
    for (int i = 0; i < 25; ++i) {
        Person& g = Guest();
        PersonThoughtsEdit(g)[0] = Thought{ThoughtLitter, 0xff, 5, 0};
    }
    Person& old = Guest();
    PersonThoughtsEdit(old)[0] = Thought{ThoughtLitter, 0xff, 6, 0};
    gGameState.park.guestsInPark = 26;
    std::string given;
    for (int week = 0; week < 11; ++week) {
        ParkWarningsUpdate();
        given += gGameState.park.warningCooldowns[3] == ParkWarningRepeatWeeks ? 'W' : '.';
    }
    EXPECT_EQ(given, "W....W....W");
    EXPECT_EQ(gGameState.park.warningCooldowns[0], 0);
}

TEST_F(GuestNeeds, HungerWarningCountsOnlyGuestsWithoutFood) {
    const uint8_t stall = 1;
    Ride& r = gGameState.rides[stall];
    r.type = RideTypeBurgerBar;
    for (int i = 0; i < 25; ++i) {
        Person& g = Guest();
        PersonThoughtsEdit(g)[0] = Thought{ThoughtHungry, 0xff, 1, 0};
        if (i == 0) g.targetRide = stall;
    }
    gGameState.park.guestsInPark = 25;
    ParkWarningsUpdate();
    EXPECT_EQ(gGameState.park.warningCooldowns[0], 0);
    EXPECT_EQ(gGameState.ridesInUse, 1);
    for (uint16_t i = SpriteListHead(SpriteListPersons), n = 0; i != SpriteIndexNone && n < SpriteCount;
         i = SpriteGet(i)->next, ++n)
        SpriteAsPerson(*SpriteGet(i))->targetRide = PersonRideNone;
    ParkWarningsUpdate();
    EXPECT_EQ(gGameState.park.warningCooldowns[0], ParkWarningRepeatWeeks);
}

}  // namespace

namespace {

std::string ThoughtText(uint8_t type, uint8_t object) {
    uint8_t args[10];
    const uint16_t id = ThoughtTextGet(Thought{type, object, 1, 0}, args);
    char out[TextBufferSize];
    TextFormat(id, args, sizeof args, out, sizeof out);
    return out;
}

// A thought's text names its object as the thought's type says.
TEST_F(GuestNeeds, ThoughtTextsNameTheirObject) {
    Ride& ride = gGameState.rides[3];
    ride.type = RideTypeWoodenCoaster;
    ride.name = 2 + RideTypeWoodenCoaster;
    ride.nameArguments = 0;
    char name[TextBufferSize];
    TextFormat(ride.name, nullptr, 0, name, sizeof name);
    ASSERT_GT(std::strlen(name), 0u);
    const struct {
        uint8_t type, object;
        std::string text;
    } cases[] = {
        {ThoughtRideWasGreat, 3, std::string(name) + " was great"},
        {uint8_t(ThoughtItemGoodValueFirst) + PersonItemDrink, 3, "Drink from " + std::string(name) + " is really good value"},
        {ThoughtNotFinished, PersonItemBurger, "I haven't finished my Burger yet"},
        {ThoughtAlreadyHave, PersonItemBalloon, "I've already got a Balloon"},
        {ThoughtHungry, 0xff, "I'm hungry"},
    };
    for (const auto& c : cases) {
        const std::string text = ThoughtText(c.type, c.object);
        EXPECT_NE(text.find(c.text), std::string::npos) << int(c.type) << ": " << text;
    }
}

}  // namespace
