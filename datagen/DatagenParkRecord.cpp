// The stand-in scenarios' park record: the objective, the money, and the
// research list with what is already invented and what is still to come.
// The availability sets stay as the park reset leaves them (everything on
// offer); the research reset of a scenario start makes them follow the list.
// Every park starts with the general scenery set and one themed set (the
// theme of its large object where it has one); the other themes are researched.
#include "datagen/Datagen.h"
#include "engine/GameState.h"
#include "park/Award.h"
#include "park/Research.h"
#include "rides/RideTables.h"
#include "world/ScenerySets.h"
#include "world/SceneryWindow.h"
#include <cstring>

namespace {

constexpr uint8_t ResearchCoaster = ResearchCategoryRollerCoaster, ResearchThrill = ResearchCategoryThrill,
                  ResearchGentle = ResearchCategoryGentle, ResearchShop = ResearchCategoryShop;

struct ResearchRideItem {
    uint8_t type;
    uint8_t category;
};
// Every park starts with these: the stalls, a coaster and a few rides.
const ResearchRideItem Researched[] = {
    {RideTypeDrinkStall, ResearchShop},     {RideTypeFriesStall, ResearchShop},
    {RideTypeIceCreamStall, ResearchShop},  {RideTypeBalloonStall, ResearchShop},
    {RideTypeInformationKiosk, ResearchShop}, {RideTypeBathroom, ResearchShop},
    {RideTypeBurgerBar, ResearchShop},      {RideTypeWoodenCoaster, ResearchCoaster},
    {RideTypeMaze, ResearchGentle},         {RideTypeSpiralSlide, ResearchGentle},
    {RideTypeGoKarts, ResearchThrill},      {RideTypeBoatHire, ResearchGentle},
};
// Vehicles every park starts with besides each ride type's first: the swan
// boats, so that a boat hire built on a park's lake can take them.
struct ResearchVehicleItem {
    uint8_t type;
    uint8_t vehicle;
    uint8_t category;
};
const ResearchVehicleItem ResearchedVehicles[] = {{RideTypeBoatHire, VehicleTypeSwanPedalBoats, ResearchGentle}};
// And research brings these, in this order from a rotation that differs by park.
const ResearchRideItem ToResearch[] = {
    {RideTypeSteelMiniCoaster, ResearchCoaster}, {RideTypePizzaStall, ResearchShop},
    {RideTypeMiniatureRailroad, ResearchGentle}, {RideTypeLogFlume, ResearchThrill},
    {RideTypeCottonCandyStall, ResearchShop},    {RideTypeMineTrainCoaster, ResearchCoaster},
    {RideTypeChairlift, ResearchGentle},         {RideTypePopcornStall, ResearchShop},
    {RideTypeRiverRapids, ResearchThrill},       {RideTypeSteelCoaster, ResearchCoaster},
    {RideTypeMonorail, ResearchGentle},          {RideTypeSouvenirStall, ResearchShop},
    {RideTypeWaterSlide, ResearchThrill},        {RideTypeSteelCorkscrewCoaster, ResearchCoaster},
    {RideTypeSuspendedCoaster, ResearchCoaster}, {RideTypeInvertedCoaster, ResearchCoaster},
};

// Objective and money of each stand-in scenario (amounts in tenths).
struct ScenarioTerms {
    uint16_t number;
    uint8_t objective;
    uint8_t year;
    uint16_t guests;
    int32_t parkValue;
    int32_t cash, loan, maxLoan;
};
// Graded in the order the parks unlock. The first five, open from the
// start, ask for a park value by the end of year 1, from 2,500.0 to 3,300.0.
// The later ones give years 2 (5-9), 3 (10-15) and 4 (16-20), and each asks
// a share of what a scripted player building the stored coaster, stalls and
// staff reaches there by that deadline, rounded down to a tidy figure, with
// a tenth or more to spare: from 41 to 67 in a hundred of the guests it
// reaches, from 37 to 77 in a hundred of its park value.
// A ride's value falls as it ages, so a park value by a later year asks for
// less than the same park would be worth sooner.
const ScenarioTerms Terms[] = {
    {0, ObjectiveParkValue, 1, 0, 25000, 100000, 100000, 200000},
    {1, ObjectiveParkValue, 1, 0, 27000, 100000, 100000, 250000},
    {2, ObjectiveParkValue, 1, 0, 29000, 150000, 100000, 300000},
    {3, ObjectiveParkValue, 1, 0, 31000, 100000, 100000, 300000},
    {4, ObjectiveParkValue, 1, 0, 33000, 200000, 150000, 400000},
    {5, ObjectiveParkValue, 2, 0, 29000, 100000, 100000, 300000},
    {6, ObjectiveGuestsAndRating, 2, 210, 0, 100000, 100000, 300000},
    {7, ObjectiveGuestsAndRating, 2, 330, 0, 100000, 100000, 300000},
    {8, ObjectiveParkValue, 2, 0, 32000, 200000, 100000, 500000},
    {9, ObjectiveParkValue, 2, 0, 27000, 150000, 150000, 400000},
    {10, ObjectiveGuestsAndRating, 3, 410, 0, 100000, 100000, 350000},
    {11, ObjectiveGuestsAndRating, 3, 290, 0, 250000, 100000, 500000},
    {12, ObjectiveGuestsAndRating, 3, 360, 0, 100000, 150000, 400000},
    {13, ObjectiveGuestsAndRating, 3, 310, 0, 100000, 150000, 400000},
    {14, ObjectiveGuestsAndRating, 3, 430, 0, 150000, 150000, 500000},
    {15, ObjectiveParkValue, 3, 0, 48000, 150000, 150000, 500000},
    {16, ObjectiveParkValue, 4, 0, 43000, 100000, 150000, 450000},
    {17, ObjectiveGuestsAndRating, 4, 480, 0, 100000, 150000, 450000},
    {18, ObjectiveParkValue, 4, 0, 36000, 200000, 200000, 600000},
    {19, ObjectiveGuestsAndRating, 4, 330, 0, 100000, 150000, 450000},
    {20, ObjectiveGuestsAndRating, 4, 310, 0, 200000, 200000, 600000},
    {21, ObjectiveHaveFun, 0, 0, 0, 300000, 100000, 800000},
};

// The ride type and its first vehicle design. A type without vehicles (a
// stall, the maze) lists a placeholder that is another ride's train: known
// from the start it lets the maze's designs be listed, but research to come
// must not announce it as a design for the stall.
int ResearchItemsAdd(ResearchListEntry* list, int at, const ResearchRideItem& r, bool toCome) {
    list[at++] = {ResearchItemRideType(r.type), r.category};
    if (toCome && (RideTypeFlagsTable[r.type].flags & RideTypeFlagNoVehicles)) return at;
    const uint8_t vehicle = RideTypeVehicleLists[r.type][0];
    if (vehicle != RideListEnd) list[at++] = {ResearchItemVehicle(r.type, vehicle), r.category};
    return at;
}

// The themed set a park starts with: the one holding its large object, or
// one of the themed sets in turn.
uint8_t ParkThemeSet(int number) {
    const uint16_t large = (uint16_t)(0x300 + DatagenParkLargeScenery(number));
    for (uint8_t set = 1; set < ScenerySetCount; set++)
        for (const uint16_t* item = ScenerySetTable[set] + 1; *item != SceneryItemNone; item++)
            if (*item == large) return set;
    return (uint8_t)(1 + number % (ScenerySetCount - 1));
}

// A scenery set comes after every this many rides still to research.
constexpr int RidesPerScenerySet = 3;

}  // namespace

bool DatagenParkTermsSet(int number) {
    const ScenarioTerms* terms = nullptr;
    for (const ScenarioTerms& t : Terms)
        if (t.number == number) terms = &t;
    if (!terms) return false;
    ParkRecord& park = gGameState.park;
    park.objectiveType = terms->objective;
    park.objectiveYear = terms->year;
    park.objectiveGuests = terms->guests;
    park.objectiveParkValue = terms->parkValue;
    park.objectiveResult = ObjectiveUndecided;
    park.cash = terms->cash;
    park.loan = terms->loan;
    park.maxLoan = terms->maxLoan;
    // Land gets dearer in the later parks; rights cost less than the land.
    park.landPrice = (int16_t)(600 + 20 * number);
    park.constructionRightsPrice = (int16_t)(250 + 10 * number);
    std::memset(park.expenditureTable, 0, sizeof park.expenditureTable);
    park.researchFundingLevel = 2;
    park.researchPriorities = 0x3F;

    ResearchListEntry* list = park.researchList;
    int at = 0;
    for (const ResearchRideItem& r : Researched) at = ResearchItemsAdd(list, at, r, false);
    for (const ResearchVehicleItem& v : ResearchedVehicles) list[at++] = {ResearchItemVehicle(v.type, v.vehicle), v.category};
    const uint8_t theme = ParkThemeSet(number);
    list[at++] = {ResearchItemScenerySet(0), ResearchCategoryScenery};
    list[at++] = {ResearchItemScenerySet(theme), ResearchCategoryScenery};
    list[at++] = {ResearchMarkerResearched, 0};
    constexpr int count = sizeof ToResearch / sizeof ToResearch[0];
    uint8_t set = theme;
    for (int k = 0; k < count; ++k) {
        at = ResearchItemsAdd(list, at, ToResearch[(k + number) % count], true);
        if ((k + 1) % RidesPerScenerySet != 0) continue;
        set = (uint8_t)(set % (ScenerySetCount - 1) + 1);  // the next themed set
        if (set != theme) list[at++] = {ResearchItemScenerySet(set), ResearchCategoryScenery};
    }
    list[at++] = {ResearchMarkerToResearch, 0};
    list[at++] = {ResearchMarkerEnd, 0};
    return true;
}
