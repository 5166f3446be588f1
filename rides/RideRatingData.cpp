// The ratings constants of every ride type.
#include "rides/RideRatingData.h"
#include "engine/RideRecord.h"

namespace {
// NoNeg and NoLat stand in rows for RideRatingNoNegativeG and RideRatingNoLateralG.
// ApplyRequirements has no special case for either; wherever a row uses them, they act only
// through its plain G comparisons.
constexpr int16_t NoNeg = RideRatingNoNegativeG;
constexpr int16_t NoLat = RideRatingNoLateralG;
// Eighths as a shelter value tells RideRatingsCalculate to use the ride's underground eighths. Any
// other value is stored as the shelter directly, as 7 is for Monorail. The same eighths drive
// quarterAt: MiniatureRailroad, at 6, keeps a quarter of its excitement once 6 or more eighths run
// underground. CarRide overrides the shelter with 5 for vehicle 34.
constexpr uint8_t Eighths = RideRatingShelterEighths;
// With WaiveAll, a ride with at least one inversion skips the highest-drop, negative-G and
// drop-count checks. SteelCoaster and SteelCorkscrewCoaster use it; InvertedCoaster waives only
// the highest-drop and negative-G checks.
constexpr uint8_t WaiveAll = RideRatingNeedDrop | RideRatingNeedNegativeG | RideRatingNeedDrops;
// The wooden and steel track terms differ only in their first value and their two-value
// average-speed weights. Rows that need other numbers spell the terms out, such as
// StandUpSteelCoaster with its larger second maximum-speed weight.
constexpr RideRatingTrackTerms WoodenTerms{873, 6000, 187245, {44281, 88562, 35424}, {364088, 655360}, 26214, 150};
constexpr RideRatingTrackTerms SteelTerms{764, 6000, 187245, {44281, 88562, 35424}, {291271, 436906}, 26214, 150};
// Shop is a default-initialised row reused for each stall, kiosk and bathroom type below. Those
// rows therefore carry no weights, bonuses, base or requirements of their own.
constexpr RideRatingTypeData Shop{};
}  // namespace

// Rows are indexed by ride type, so their order must follow the numbers in the comments.
// Designated initialisers leave every unnamed field at its default, so an empty {} weight triple,
// or a 0 surroundings or scenery factor, leaves that part unscored. base lists excitement,
// intensity and nausea, so BoatHire starts at 210, 20 and 70. An option row without a trailing
// true multiplies directly, so a FerrisWheel at option 3 gains 75 of each rating. Chairlift's
// by-option loss gives 14 plus twice its option.
const RideRatingTypeData RideRatingDataTable[RideTypeCount] = {
    // 0 WoodenCoaster
    {.entry = RideRatingEntryTest, .loss = 19, .track = WoodenTerms,
     .weights = {{28672, 35746, 49648}, {26749, 43458, 45749}, {40777, 46811, 49152}, {16705, 30583, 35108}, 22367, 11155},
     .vehicleBonus = {{16, 7, 75, 80}}, .syncExcitement = 40, .syncIntensity = 5, .base = {300, 250, 200},
     .requirements = {24, 10, 10, NoLat, 370, 2, 0}, .shelter = Eighths},
    // 1 StandUpSteelCoaster
    {.entry = RideRatingEntryTest, .loss = 17, .lossPoweredLaunch = 22,
     .track = {764, 6000, 187245, {44281, 123987, 35424}, {291271, 436906}, 26214, 150},
     .weights = {{24576, 35746, 59578}, {26749, 34767, 45749}, {34952, 46811, 49152}, {12850, 28398, 30427}, 17893, 5577},
     .syncExcitement = 40, .syncIntensity = 5, .base = {250, 300, 300},
     .requirements = {24, 10, 50, NoLat, 0, 0, 0}, .shelter = Eighths},
    // 2 SuspendedCoaster
    {.entry = RideRatingEntryTest, .loss = 18, .track = SteelTerms,
     .weights = {{32768, 23831, 79437}, {26749, 34767, 48036}, {29127, 46811, 49152}, {15420, 32768, 35108}, 20130, 6971},
     .vehicleBonus = {{22, 10, 0, 0}}, .syncExcitement = 40, .syncIntensity = 10, .base = {330, 290, 350},
     .requirements = {16, 12, 60, 150, 370, 0, 0}, .shelter = Eighths},
    // 3 InvertedCoaster
    {.entry = RideRatingEntryTest, .loss = 17, .lossPoweredLaunch = 24, .track = SteelTerms,
     .weights = {{24576, 30980, 55606}, {26749, 29552, 57186}, {29127, 39009, 49152}, {15420, 15291, 35108}, 15657, 8366},
     .syncExcitement = 42, .syncIntensity = 5, .base = {360, 280, 320},
     .requirements = {24, 10, 30, NoLat, 0, 0, RideRatingNeedDrop | RideRatingNeedNegativeG}, .shelter = Eighths},
    // 4 SteelMiniCoaster
    {.entry = RideRatingEntryTest, .loss = 13, .track = SteelTerms,
     .weights = {{20480, 23831, 49648}, {26749, 34767, 45749}, {29127, 46811, 49152}, {25700, 30583, 35108}, 20130, 9760},
     .vehicleBonus = {{7, 15, 90, 170}, {17, 5, -10, 0}}, .syncExcitement = 40, .syncIntensity = 5,
     .base = {240, 280, 190}, .requirements = {16, 7, 50, NoLat, 0, 2, 0}, .shelter = Eighths},
    // 5 MiniatureRailroad
    {.entry = RideRatingEntryTest, .loss = 11,
     .track = {764, 6000, 140434, {44281, 88562, 35424}, {291271, 436906}, 26214, 150},
     .weights = {{}, {}, {}, {-6425, 6553, 23405}, 17893, 20915}, .base = {250, 0, 0},
     .requirements = {0, 0, NoNeg, NoLat, 200, 0, 0}, .shelter = Eighths, .quarterAt = 6},
    // 6 Monorail
    {.entry = RideRatingEntryTest, .loss = 14,
     .track = {764, 6000, 93622, {44281, 70849, 35424}, {291271, 218453}, 21845, 150},
     .weights = {{}, {}, {}, {5140, 6553, 18724}, 17893, 16732}, .vehicleBonus = {{10, -15, 5, 0}},
     .base = {200, 0, 0}, .requirements = {0, 0, NoNeg, NoLat, 170, 0, 0}, .shelter = 7, .quarterAt = 4},
    // 7 SuspendedSingleRailCoaster
    {.entry = RideRatingEntryTest, .loss = 15, .track = SteelTerms,
     .weights = {{24576, 35746, 49648}, {34179, 34767, 45749}, {58254, 46811, 49152}, {19275, 32768, 35108}, 20130, 13943},
     .vehicleBonus = {{20, 50, 95, 40}}, .syncExcitement = 45, .syncIntensity = 15, .base = {280, 250, 270},
     .requirements = {12, 8, NoNeg, 130, 200, 0, 0}, .shelter = Eighths},
    // 8 BoatHire: every boat gets E +20, folded into the base
    {.entry = RideRatingEntryAlways, .lossByVehicle = {{9, 7}, {15, 16}},
     .weights = {{}, {}, {}, {}, 20130, 22310},
     .vehicleBonus = {{9, 25, 15, 0}, {11, 5, 10, 0}, {15, 35, 20, 40}, {24, 15, 0, 0}}, .base = {190 + 20, 20, 70}},
    // 9 WoodenCrazyRodentCoaster
    {.entry = RideRatingEntryTest, .loss = 14, .track = WoodenTerms,
     .weights = {{102400, 35746, 49648}, {29721, 43458, 45749}, {40777, 46811, 49152}, {16705, 30583, 35108}, 17893, 5577},
     .vehicleBonus = {{21, -10, 10, 0}}, .syncExcitement = 40, .syncIntensity = 8, .base = {290, 290, 210},
     .requirements = {16, 7, 10, 150, 170, 3, 0}, .shelter = Eighths},
    // 10 SingleRailCoaster
    {.entry = RideRatingEntryTest, .loss = 14, .track = SteelTerms,
     .weights = {{20480, 20852, 49648}, {26749, 34767, 45749}, {29127, 46811, 49152}, {25700, 30583, 35108}, 20130, 9760},
     .syncExcitement = 75, .syncIntensity = 9, .base = {270, 240, 180},
     .requirements = {8, 8, 50, NoLat, 240, 2, 0}, .shelter = Eighths},
    // 11 CarRide
    {.entry = RideRatingEntryTest, .loss = 12, .track = SteelTerms,
     .weights = {{}, {14860, 0, 11437}, {8738, 0, 0}, {12850, 6553, 4681}, 11183, 8366}, .syncExcitement = 15,
     .base = {200, 50, 0}, .requirements = {0, 0, NoNeg, NoLat, 220, 0, 0}, .shelter = Eighths, .quarterAt = 5,
     .shelterVehicle = 34, .shelterForVehicle = 5},
    // 12 WhoaBelly
    {.entry = RideRatingEntryTest, .loss = 16, .track = {32768, 0}, .weights = {{}, {}, {}, {}, 20130, 25098},
     .option = {{0, 1355917, 451972}, true}, .base = {270, 300, 350}, .shelter = Eighths},
    // 13 BobsledCoaster
    {.entry = RideRatingEntryTest, .loss = 16, .track = SteelTerms,
     .weights = {{65536, 23831, 49648}, {26749, 34767, 45749}, {29127, 46811, 49152}, {15420, 32768, 35108}, 20130, 5577},
     .syncExcitement = 20, .base = {280, 320, 250}, .requirements = {0, 12, NoNeg, 120, 370, 0, 0},
     .shelter = Eighths},
    // 14 ObservationTower
    {.entry = RideRatingEntryTest, .loss = 15, .track = {45875, 0}, .lengthNauseaK = 26214,
     .weights = {{}, {}, {}, {}, 20130, 83662}, .base = {150, 0, 10}, .shelter = 7, .quarterAt = 5},
    // 15 SteelCoaster
    {.entry = RideRatingEntryTest, .loss = 15, .lossPoweredLaunch = 20, .track = SteelTerms,
     .weights = {{24576, 35746, 49648}, {26749, 34767, 45749}, {29127, 46811, 49152}, {15420, 32768, 35108}, 20130, 6693},
     .vehicleBonus = {{1, 5, 75, 80}}, .syncExcitement = 40, .syncIntensity = 5, .base = {300, 50, 20},
     .requirements = {28, 10, 10, NoLat, 0, 2, WaiveAll}, .shelter = Eighths},
    // 16 WaterSlide
    {.entry = RideRatingEntryTest, .loss = 13, .track = SteelTerms,
     .weights = {{65536, 29789, 49648}, {26749, 34767, 45749}, {29127, 46811, 49152}, {15420, 32768, 35108}, 11183, 5577},
     .syncExcitement = 50, .syncIntensity = 5, .base = {270, 200, 150},
     .requirements = {24, 7, NoNeg, NoLat, 140, 0, 0}, .shelter = Eighths},
    // 17 MineTrainCoaster
    {.entry = RideRatingEntryTest, .loss = 16, .track = SteelTerms,
     .weights = {{40960, 35746, 49648}, {29721, 34767, 45749}, {29127, 46811, 49152}, {19275, 32768, 35108}, 21472, 16732},
     .syncExcitement = 40, .syncIntensity = 5, .base = {290, 230, 210},
     .requirements = {16, 10, 10, NoLat, 370, 2, 0}, .shelter = Eighths},
    // 18 Chairlift
    {.entry = RideRatingEntryTest, .lossKind = RideRatingLossByOption, .loss = 14,
     .extra = RideRatingExtraSingleStation, .track = SteelTerms,
     .weights = {{}, {7430, 3476, 4574}, {}, {-19275, 21845, 23405}, 20130, 25098}, .base = {160, 40, 50},
     .requirements = {0, 0, NoNeg, NoLat, 150, 0, 0}, .shelter = 7, .quarterAt = 4},
    // 19 SteelCorkscrewCoaster
    {.entry = RideRatingEntryTest, .loss = 16, .lossPoweredLaunch = 22, .track = SteelTerms,
     .weights = {{24576, 35746, 49648}, {26749, 34767, 45749}, {29127, 46811, 49152}, {15420, 32768, 35108}, 20130, 6693},
     .syncExcitement = 40, .syncIntensity = 5, .base = {300, 50, 20},
     .requirements = {24, 10, 40, NoLat, 0, 2, WaiveAll}, .shelter = Eighths},
    // 20 Maze
    {.entry = RideRatingEntrySets, .loss = 8, .extra = RideRatingExtraMazeTiles,
     .weights = {{}, {}, {}, {}, 0, 22310}, .base = {130, 50, 0}},
    // 21 SpiralSlide
    {.entry = RideRatingEntrySets, .loss = 16, .weights = {{}, {}, {}, {}, 0, 25098},
     .modeBonus = {{RideModeUnlimitedRidesPerAdmission, 40, 20, 25}}, .base = {150, 140, 90}, .shelter = 2},
    // 22 GoKarts
    {.entry = RideRatingEntryTest, .loss = 16, .extra = RideRatingExtraKartRace, .track = {32768, 6000},
     .weights = {{}, {4458, 3476, 5718}, {8738, 5461, 6553}, {2570, 8738, 2340}, 13420, 16732},
     .base = {142, 173, 40}, .shelter = Eighths, .quarterAt = 4},
    // 23 LogFlume
    {.entry = RideRatingEntryTest, .loss = 15, .track = {7208, 2000, 0, {531372, 655360, 301111}, {}, 13107, 500},
     .weights = {{}, {22291, 20860, 4574}, {69905, 62415, 49152}, {16705, 30583, 35108}, 22367, 11155},
     .syncExcitement = 40, .syncIntensity = 5, .base = {150, 55, 30},
     .requirements = {12, 0, NoNeg, NoLat, 0, 0, 0}, .shelter = Eighths},
    // 24 RiverRapids
    {.entry = RideRatingEntryTest, .loss = 16, .track = {6225, 2000, 0, {115130, 159411, 106274}, {}, 13107, 500},
     .weights = {{}, {29721, 22598, 5718}, {40777, 46811, 49152}, {16705, 30583, 35108}, 31314, 13943},
     .syncExcitement = 30, .syncIntensity = 5, .base = {120, 70, 50},
     .requirements = {12, 0, NoNeg, NoLat, 200, 0, 0}, .shelter = Eighths},
    // 25 BumperCars
    {.entry = RideRatingEntrySets, .loss = 16, .extra = RideRatingExtraBumperTrains,
     .weights = {{}, {}, {}, {}, 0, 5577}, .base = {130, 50, 35}, .shelter = 7},
    // 26 SwingingShip
    {.entry = RideRatingEntrySets, .loss = 16, .weights = {{}, {}, {}, {}, 0, 16732}, .option = {{5, 5, 10}},
     .base = {150, 190, 141}},
    // 27 SwingingInverterShip
    {.entry = RideRatingEntrySets, .loss = 16, .weights = {{}, {}, {}, {}, 0, 11155}, .option = {{11, 22, 22}},
     .base = {250, 270, 274}},
    Shop,  // 28 IceCreamStall
    Shop,  // 29 FriesStall
    Shop,  // 30 DrinkStall
    Shop,  // 31 CottonCandyStall
    Shop,  // 32 BurgerBar
    // 33 MerryGoRound
    {.entry = RideRatingEntrySets, .loss = 16, .weights = {{}, {}, {}, {}, 0, 19521}, .option = {{5, 5, 5}},
     .base = {60, 15, 30}, .shelter = 7},
    Shop,  // 34 BalloonStall
    Shop,  // 35 InformationKiosk
    Shop,  // 36 Bathroom
    // 37 FerrisWheel
    {.entry = RideRatingEntrySets, .loss = 16, .weights = {{}, {}, {}, {}, 0, 41831}, .option = {{25, 25, 25}},
     .base = {60, 25, 30}},
    // 38 MotionSimulator
    {.entry = RideRatingEntrySets, .loss = 21, .modeBonus = {{RideModeFilmThrillRiders, 35, 60, 30}},
     .base = {290, 350, 300}, .shelter = 7},
    // 39 Cinema3D
    {.entry = RideRatingEntrySets, .loss = 13,
     .modeBonus = {{RideModeFilm3DStormChasers, 50, 25, -15}, {RideModeFilm3DSpaceRaiders, 70, 20, 8}},
     .base = {350, 240, 140}, .shelter = 7},
    // 40 Gravitron
    {.entry = RideRatingEntrySets, .loss = 19, .weights = {{}, {}, {}, {}, 0, 11155},
     .modeBonus = {{RideModeIntense, 100, 95, 90}, {RideModeBerserk, 120, 200, 220}}, .base = {200, 480, 574}},
    // 41 SpaceRings
    {.entry = RideRatingEntrySets, .loss = 7, .weights = {{}, {}, {}, {}, 0, 25098}, .base = {150, 210, 650}},
    // 42 ReverseWhoaBellyCoaster
    {.entry = RideRatingEntryTest, .loss = 25, .track = {327, 6000, 0, {436906, 436906, 320398}},
     .weights = {{24576, 41704, 59578}, {}, {}, {12850, 28398, 11702}, 17893, 11155},
     .syncExcitement = 60, .syncIntensity = 15, .base = {200, 320, 280},
     .requirements = {68, 0, NoNeg, NoLat, 0, 0, 0}, .shelter = Eighths},
    Shop,  // 43 SouvenirStall
    // 44 VerticalCoaster
    {.entry = RideRatingEntryTest, .loss = 16,
     .track = {1146, 4000, 0, {97418, 141699, 70849}, {291271, 436906}, 26214, 150},
     .weights = {{40960, 35746, 49648}, {26749, 34767, 45749}, {58254, 46811, 49152}, {15420, 32768, 35108}, 20130, 6693},
     .syncExcitement = 40, .syncIntensity = 5, .base = {320, 80, 30},
     .requirements = {28, 10, 10, NoLat, 0, 1, 0}, .shelter = Eighths},
    Shop,  // 45 PizzaStall
    // 46 ScrambledEggs
    {.entry = RideRatingEntrySets, .loss = 16, .weights = {{}, {}, {}, {}, 0, 13943}, .option = {{20, 20, 20}},
     .base = {93, 67, 190}},
    // 47 HauntedHouse
    {.entry = RideRatingEntrySets, .loss = 8, .base = {245, 93, 10}, .shelter = 7},
    Shop,  // 48 PopcornStall
};
