// The per-ride-type tables. Columns are described in RideTables.h.
#include "rides/RideTables.h"

namespace {
// Noun bases: seven forms follow each.
constexpr uint16_t RideNounTrain = 1294;
constexpr uint16_t RideNounBoat = 1301;
constexpr uint16_t RideNounTrack = 1308;
constexpr uint16_t RideNounDockingPlatform = 1315;
constexpr uint16_t RideNounStation = 1322;
constexpr uint16_t RideNounCar = 1329;
constexpr uint16_t RideNounBuilding = 1336;
constexpr uint16_t RideNounStructure = 1343;
constexpr uint16_t RideNounShip = 1350;
constexpr uint16_t RideNounCabin = 1357;
constexpr uint16_t RideNounWheel = 1364;
constexpr uint16_t RideNounRing = 1371;
}  // namespace

const RideTypeFlagsEntry RideTypeFlagsTable[RideTypeCount] = {
    {0x7c1446b7, 0, 0, 0, 0},  // 0 WoodenCoaster
    {0x7c1046b7, 7, 27, 0, 0},  // 1 StandUpSteelCoaster
    {0x7c1046b7, 0, 0, 0, 0},  // 2 SuspendedCoaster
    {0x7c1046b7, 7, 27, 0, 0},  // 3 InvertedCoaster
    {0x7c1046b7, 0, 0, 0, 0},  // 4 SteelMiniCoaster
    {0x74004214, 0, 0, 0, 0},  // 5 MiniatureRailroad
    {0x74004217, 0, 0, 0, 0},  // 6 Monorail
    {0x3c1046b5, 0, 0, 0, 0},  // 7 SuspendedSingleRailCoaster
    {0x1c044845, 0, 0, 0, 0},  // 8 BoatHire
    {0x3c1046b5, 0, 0, 0, 0},  // 9 WoodenCrazyRodentCoaster
    {0x3c1046b7, 0, 0, 0, 0},  // 10 SingleRailCoaster
    {0x34104225, 1, 5, 0, 0},  // 11 CarRide: its cars go at the operation option's speed
    {0x1414430f, 10, 40, 0, 0},  // 12 WhoaBelly
    {0x3c1446b7, 0, 0, 0, 0},  // 13 BobsledCoaster
    {0x1404410f, 1, 4, 0, 0},  // 14 ObservationTower: the lift's speed, its cabin rolling to the end at it
    {0x7c1046b7, 10, 27, 26, 18},  // 15 SteelCoaster
    {0x3c1056b7, 0, 0, 0, 0},  // 16 WaterSlide
    {0x7c1046b7, 0, 0, 0, 0},  // 17 MineTrainCoaster
    {0x34004005, 1, 4, 0, 0},  // 18 Chairlift
    {0x7c1046b7, 10, 27, 30, 25},  // 19 SteelCorkscrewCoaster
    {0x10442808, 1, 16, 0, 0},  // 20 Maze
    {0x0004a90f, 1, 5, 0, 0},  // 21 SpiralSlide
    {0x34140805, 1, 10, 0, 0},  // 22 GoKarts
    {0x34104637, 0, 0, 0, 0},  // 23 LogFlume
    {0x34144634, 0, 0, 0, 0},  // 24 RiverRapids
    {0x040c890f, 20, 180, 0, 0},  // 25 BumperCars
    {0x0405c10d, 7, 25, 0, 0},  // 26 SwingingShip
    {0x0405c10f, 7, 15, 0, 0},  // 27 SwingingInverterShip
    {0x0086a909, 0, 0, 0, 0},  // 28 IceCreamStall
    {0x0086a908, 0, 0, 0, 0},  // 29 FriesStall
    {0x0106a908, 0, 0, 0, 0},  // 30 DrinkStall
    {0x0086a908, 0, 0, 0, 0},  // 31 CottonCandyStall
    {0x0086a908, 0, 0, 0, 0},  // 32 BurgerBar
    {0x000dc108, 4, 25, 0, 0},  // 33 MerryGoRound
    {0x0006a908, 0, 0, 0, 0},  // 34 BalloonStall
    {0x0006a908, 0, 0, 0, 0},  // 35 InformationKiosk
    {0x0266a908, 4, 4, 0, 0},  // 36 Bathroom
    {0x04058109, 1, 8, 0, 0},  // 37 FerrisWheel
    {0x0405c108, 0, 0, 0, 0},  // 38 MotionSimulator
    {0x0445c108, 0, 0, 0, 0},  // 39 Cinema3D
    {0x0405c10f, 0, 0, 0, 0},  // 40 Gravitron
    {0x04048908, 0, 0, 0, 0},  // 41 SpaceRings
    {0x1c1046a7, 7, 30, 30, 40},  // 42 ReverseWhoaBellyCoaster
    {0x0006a908, 0, 0, 0, 0},  // 43 SouvenirStall
    {0x7c1046b7, 10, 27, 26, 18},  // 44 VerticalCoaster
    {0x0086a908, 0, 0, 0, 0},  // 45 PizzaStall
    {0x0405c108, 3, 6, 0, 0},  // 46 ScrambledEggs
    {0x0045c108, 0, 0, 0, 0},  // 47 HauntedHouse
    {0x0086a908, 0, 0, 0, 0},  // 48 PopcornStall
};

const RideTypeInfoEntry RideTypeInfoTable[RideTypeCount] = {
    {24, 24, 8, 15, 11, 2, 50, 100},  // 0 WoodenCoaster
    {30, 24, 9, 18, 11, 2, 50, 90},  // 1 StandUpSteelCoaster
    {24, 40, 29, 26, 8, 2, 50, 90},  // 2 SuspendedCoaster
    {27, 40, 29, 18, 8, 2, 50, 100},  // 3 InvertedCoaster
    {15, 24, 4, 10, 7, 2, 40, 60},  // 4 SteelMiniCoaster
    {7, 32, 5, 39, 9, 0, 50, 50},  // 5 MiniatureRailroad
    {8, 32, 8, 78, 9, 0, 50, 60},  // 6 Monorail
    {10, 24, 24, 3, 8, 2, 40, 50},  // 7 SuspendedSingleRailCoaster
    {255, 16, 0, 255, 3, 4, 5, 40},  // 8 BoatHire
    {14, 24, 4, 4, 7, 2, 40, 55},  // 9 WoodenCrazyRodentCoaster
    {14, 24, 7, 4, 7, 2, 40, 60},  // 10 SingleRailCoaster
    {6, 24, 4, 2, 7, 1, 30, 50},  // 11 CarRide
    {255, 32, 3, 15, 2, 3, 4, 65},  // 12 WhoaBelly
    {18, 24, 5, 25, 7, 2, 45, 75},  // 13 BobsledCoaster
    {255, 32, 3, 15, 2, 1, 4, 45},  // 14 ObservationTower
    {35, 24, 5, 18, 7, 2, 50, 95},  // 15 SteelCoaster
    {15, 24, 5, 5, 7, 4, 40, 55},  // 16 WaterSlide
    {16, 24, 4, 15, 7, 2, 50, 85},  // 17 MineTrainCoaster
    {40, 32, 28, 18, 2, 0, 30, 55},  // 18 Chairlift
    {55, 24, 8, 18, 9, 2, 50, 100},  // 19 SteelCorkscrewCoaster
    {6, 24, 0, 18, 1, 1, 8, 40},  // 20 Maze
    {15, 128, 0, 255, 2, 1, 1, 40},  // 21 SpiralSlide
    {7, 24, 2, 255, 1, 3, 20, 55},  // 22 GoKarts
    {9, 24, 7, 255, 9, 4, 40, 65},  // 23 LogFlume
    {9, 32, 14, 255, 15, 4, 40, 70},  // 24 RiverRapids
    {9, 48, 2, 255, 2, 1, 1, 35},  // 25 BumperCars
    {12, 112, 7, 255, 11, 3, 1, 35},  // 26 SwingingShip
    {15, 176, 7, 255, 11, 3, 1, 35},  // 27 SwingingInverterShip
    {12, 48, 0, 255, 0, 5, 1, 15},  // 28 IceCreamStall
    {12, 80, 0, 255, 0, 5, 1, 15},  // 29 FriesStall
    {12, 48, 0, 255, 0, 5, 1, 15},  // 30 DrinkStall
    {12, 48, 0, 255, 0, 5, 1, 15},  // 31 CottonCandyStall
    {12, 32, 0, 255, 0, 5, 1, 15},  // 32 BurgerBar
    {12, 64, 3, 255, 2, 1, 1, 45},  // 33 MerryGoRound
    {12, 64, 0, 255, 0, 5, 1, 15},  // 34 BalloonStall
    {12, 48, 0, 255, 0, 5, 1, 15},  // 35 InformationKiosk
    {12, 32, 0, 255, 0, 5, 1, 5},  // 36 Bathroom
    {16, 176, 3, 255, 2, 1, 1, 45},  // 37 FerrisWheel
    {12, 64, 3, 255, 2, 3, 1, 45},  // 38 MotionSimulator
    {12, 128, 3, 255, 2, 3, 1, 45},  // 39 Cinema3D
    {16, 112, 3, 255, 2, 3, 1, 55},  // 40 Gravitron
    {16, 48, 3, 255, 2, 1, 1, 30},  // 41 SpaceRings
    {255, 32, 4, 255, 7, 2, 45, 70},  // 42 ReverseWhoaBellyCoaster
    {12, 48, 0, 255, 0, 5, 1, 15},  // 43 SouvenirStall
    {55, 24, 8, 25, 11, 2, 42, 95},  // 44 VerticalCoaster
    {12, 48, 0, 255, 0, 5, 1, 15},  // 45 PizzaStall
    {12, 64, 3, 255, 2, 3, 1, 40},  // 46 ScrambledEggs
    {16, 160, 3, 255, 2, 1, 1, 22},  // 47 HauntedHouse
    {12, 48, 0, 255, 0, 5, 1, 15},  // 48 PopcornStall
};

const RideTypePriceEntry RideTypePriceTable[RideTypeCount] = {
    {PersonItemNone, PersonItemNone, 20, 20},  // 0 WoodenCoaster
    {PersonItemNone, PersonItemNone, 20, 20},  // 1 StandUpSteelCoaster
    {PersonItemNone, PersonItemNone, 20, 20},  // 2 SuspendedCoaster
    {PersonItemNone, PersonItemNone, 20, 20},  // 3 InvertedCoaster
    {PersonItemNone, PersonItemNone, 20, 20},  // 4 SteelMiniCoaster
    {PersonItemNone, PersonItemNone, 10, 0},  // 5 MiniatureRailroad
    {PersonItemNone, PersonItemNone, 10, 0},  // 6 Monorail
    {PersonItemNone, PersonItemNone, 20, 20},  // 7 SuspendedSingleRailCoaster
    {PersonItemNone, PersonItemNone, 10, 0},  // 8 BoatHire
    {PersonItemNone, PersonItemNone, 20, 20},  // 9 WoodenCrazyRodentCoaster
    {PersonItemNone, PersonItemNone, 20, 20},  // 10 SingleRailCoaster
    {PersonItemNone, PersonItemNone, 15, 0},  // 11 CarRide
    {PersonItemNone, PersonItemNone, 20, 0},  // 12 WhoaBelly
    {PersonItemNone, PersonItemNone, 20, 20},  // 13 BobsledCoaster
    {PersonItemNone, PersonItemNone, 10, 0},  // 14 ObservationTower
    {PersonItemNone, PersonItemNone, 20, 20},  // 15 SteelCoaster
    {PersonItemNone, PersonItemNone, 20, 20},  // 16 WaterSlide
    {PersonItemNone, PersonItemNone, 20, 20},  // 17 MineTrainCoaster
    {PersonItemNone, PersonItemNone, 10, 0},  // 18 Chairlift
    {PersonItemNone, PersonItemNone, 20, 20},  // 19 SteelCorkscrewCoaster
    {PersonItemNone, PersonItemNone, 10, 0},  // 20 Maze
    {PersonItemNone, PersonItemNone, 15, 0},  // 21 SpiralSlide
    {PersonItemNone, PersonItemNone, 20, 0},  // 22 GoKarts
    {PersonItemNone, PersonItemNone, 20, 20},  // 23 LogFlume
    {PersonItemNone, PersonItemNone, 20, 20},  // 24 RiverRapids
    {PersonItemNone, PersonItemNone, 15, 0},  // 25 BumperCars
    {PersonItemNone, PersonItemNone, 15, 0},  // 26 SwingingShip
    {PersonItemNone, PersonItemNone, 15, 0},  // 27 SwingingInverterShip
    {8, PersonItemNone, 9, 0},  // 28 IceCreamStall
    {7, PersonItemNone, 15, 0},  // 29 FriesStall
    {5, PersonItemNone, 12, 0},  // 30 DrinkStall
    {9, PersonItemNone, 8, 0},  // 31 CottonCandyStall
    {6, PersonItemNone, 15, 0},  // 32 BurgerBar
    {PersonItemNone, PersonItemNone, 10, 0},  // 33 MerryGoRound
    {0, PersonItemNone, 9, 0},  // 34 BalloonStall
    {2, 4, 6, 25},  // 35 InformationKiosk
    {PersonItemNone, PersonItemNone, 0, 0},  // 36 Bathroom
    {PersonItemNone, PersonItemNone, 10, 0},  // 37 FerrisWheel
    {PersonItemNone, PersonItemNone, 20, 0},  // 38 MotionSimulator
    {PersonItemNone, PersonItemNone, 20, 0},  // 39 Cinema3D
    {PersonItemNone, PersonItemNone, 20, 0},  // 40 Gravitron
    {PersonItemNone, PersonItemNone, 5, 0},  // 41 SpaceRings
    {PersonItemNone, PersonItemNone, 20, 0},  // 42 ReverseWhoaBellyCoaster
    {1, 4, 25, 30},  // 43 SouvenirStall
    {PersonItemNone, PersonItemNone, 20, 20},  // 44 VerticalCoaster
    {13, PersonItemNone, 16, 0},  // 45 PizzaStall
    {PersonItemNone, PersonItemNone, 10, 0},  // 46 ScrambledEggs
    {PersonItemNone, PersonItemNone, 10, 0},  // 47 HauntedHouse
    {15, PersonItemNone, 12, 0},  // 48 PopcornStall
};

const uint8_t RideTypeModeLists[RideTypeCount][RideModeListSize] = {
    {1, RideListEnd},  // 0 WoodenCoaster
    {1, 2, 3, RideListEnd},  // 1 StandUpSteelCoaster
    {1, RideListEnd},  // 2 SuspendedCoaster
    {1, 3, RideListEnd},  // 3 InvertedCoaster
    {1, 2, RideListEnd},  // 4 SteelMiniCoaster
    {1, RideListEnd},  // 5 MiniatureRailroad
    {1, 4, RideListEnd},  // 6 Monorail
    {1, RideListEnd},  // 7 SuspendedSingleRailCoaster
    {5, RideListEnd},  // 8 BoatHire
    {1, RideListEnd},  // 9 WoodenCrazyRodentCoaster
    {1, RideListEnd},  // 10 SingleRailCoaster
    {1, RideListEnd},  // 11 CarRide
    {6, RideListEnd},  // 12 WhoaBelly
    {1, RideListEnd},  // 13 BobsledCoaster
    {7, RideListEnd},  // 14 ObservationTower
    {1, 2, 3, RideListEnd},  // 15 SteelCoaster
    {1, RideListEnd},  // 16 WaterSlide
    {1, RideListEnd},  // 17 MineTrainCoaster
    {8, RideListEnd},  // 18 Chairlift
    {1, 2, 3, RideListEnd},  // 19 SteelCorkscrewCoaster
    {11, RideListEnd},  // 20 Maze
    {9, 10, RideListEnd},  // 21 SpiralSlide
    {12, 1, RideListEnd},  // 22 GoKarts
    {1, RideListEnd},  // 23 LogFlume
    {1, RideListEnd},  // 24 RiverRapids
    {13, RideListEnd},  // 25 BumperCars
    {14, RideListEnd},  // 26 SwingingShip
    {14, RideListEnd},  // 27 SwingingInverterShip
    {15, RideListEnd},  // 28 IceCreamStall
    {15, RideListEnd},  // 29 FriesStall
    {15, RideListEnd},  // 30 DrinkStall
    {15, RideListEnd},  // 31 CottonCandyStall
    {15, RideListEnd},  // 32 BurgerBar
    {16, RideListEnd},  // 33 MerryGoRound
    {15, RideListEnd},  // 34 BalloonStall
    {15, RideListEnd},  // 35 InformationKiosk
    {15, RideListEnd},  // 36 Bathroom
    {17, 18, RideListEnd},  // 37 FerrisWheel
    {19, 24, RideListEnd},  // 38 MotionSimulator
    {20, 25, 26, RideListEnd},  // 39 Cinema3D
    {22, 27, 28, RideListEnd},  // 40 Gravitron
    {21, RideListEnd},  // 41 SpaceRings
    {23, RideListEnd},  // 42 ReverseWhoaBellyCoaster
    {15, RideListEnd},  // 43 SouvenirStall
    {1, RideListEnd},  // 44 VerticalCoaster
    {15, RideListEnd},  // 45 PizzaStall
    {16, RideListEnd},  // 46 ScrambledEggs
    {29, RideListEnd},  // 47 HauntedHouse
    {15, RideListEnd},  // 48 PopcornStall
};

const uint8_t RideTypeVehicleLists[RideTypeCount][RideVehicleListSize] = {
    {2, 16, RideListEnd},  // 0 WoodenCoaster
    {6, RideListEnd},  // 1 StandUpSteelCoaster
    {4, 22, RideListEnd},  // 2 SuspendedCoaster
    {3, RideListEnd},  // 3 InvertedCoaster
    {5, 52, 17, 7, RideListEnd},  // 4 SteelMiniCoaster
    {13, RideListEnd},  // 5 MiniatureRailroad
    {23, 10, RideListEnd},  // 6 Monorail
    {8, 20, RideListEnd},  // 7 SuspendedSingleRailCoaster
    {12, 9, 11, 15, 24, RideListEnd},  // 8 BoatHire
    {14, 21, RideListEnd},  // 9 WoodenCrazyRodentCoaster
    {18, 32, RideListEnd},  // 10 SingleRailCoaster
    {19, 33, 34, 49, RideListEnd},  // 11 CarRide
    {25, RideListEnd},  // 12 WhoaBelly
    {26, RideListEnd},  // 13 BobsledCoaster
    {28, RideListEnd},  // 14 ObservationTower
    {0, 1, RideListEnd},  // 15 SteelCoaster
    {27, RideListEnd},  // 16 WaterSlide
    {29, RideListEnd},  // 17 MineTrainCoaster
    {30, RideListEnd},  // 18 Chairlift
    {31, RideListEnd},  // 19 SteelCorkscrewCoaster
    {0, RideListEnd},  // 20 Maze
    {0, RideListEnd},  // 21 SpiralSlide
    {35, RideListEnd},  // 22 GoKarts
    {37, RideListEnd},  // 23 LogFlume
    {36, RideListEnd},  // 24 RiverRapids
    {38, RideListEnd},  // 25 BumperCars
    {39, RideListEnd},  // 26 SwingingShip
    {40, RideListEnd},  // 27 SwingingInverterShip
    {0, RideListEnd},  // 28 IceCreamStall
    {0, RideListEnd},  // 29 FriesStall
    {0, RideListEnd},  // 30 DrinkStall
    {0, RideListEnd},  // 31 CottonCandyStall
    {0, RideListEnd},  // 32 BurgerBar
    {41, RideListEnd},  // 33 MerryGoRound
    {0, RideListEnd},  // 34 BalloonStall
    {0, RideListEnd},  // 35 InformationKiosk
    {0, RideListEnd},  // 36 Bathroom
    {42, RideListEnd},  // 37 FerrisWheel
    {43, RideListEnd},  // 38 MotionSimulator
    {44, RideListEnd},  // 39 Cinema3D
    {45, RideListEnd},  // 40 Gravitron
    {46, RideListEnd},  // 41 SpaceRings
    {47, RideListEnd},  // 42 ReverseWhoaBellyCoaster
    {0, RideListEnd},  // 43 SouvenirStall
    {48, RideListEnd},  // 44 VerticalCoaster
    {0, RideListEnd},  // 45 PizzaStall
    {50, RideListEnd},  // 46 ScrambledEggs
    {51, RideListEnd},  // 47 HauntedHouse
    {0, RideListEnd},  // 48 PopcornStall
};

const RideTypeTrackPreviewEntry RideTypeTrackPreviewTable[RideTypeCount] = {
    {ImageTrackPreviewFirst + 0, 1},  // 0 WoodenCoaster
    {ImageTrackPreviewFirst + 1, 1},  // 1 StandUpSteelCoaster
    {ImageTrackPreviewFirst + 2, 1},  // 2 SuspendedCoaster
    {ImageTrackPreviewFirst + 3, 1},  // 3 InvertedCoaster
    {ImageTrackPreviewFirst + 4, 1},  // 4 SteelMiniCoaster
    {ImageTrackPreviewFirst + 5, 1},  // 5 MiniatureRailroad
    {ImageTrackPreviewFirst + 6, 1},  // 6 Monorail
    {ImageTrackPreviewFirst + 7, 1},  // 7 SuspendedSingleRailCoaster
    {ImageTrackPreviewFirst + 8, 1},  // 8 BoatHire
    {ImageTrackPreviewFirst + 9, 1},  // 9 WoodenCrazyRodentCoaster
    {ImageTrackPreviewFirst + 10, 1},  // 10 SingleRailCoaster
    {ImageTrackPreviewFirst + 11, 1},  // 11 CarRide
    {ImageTrackPreviewFirst + 12, 66},  // 12 WhoaBelly
    {ImageTrackPreviewFirst + 13, 1},  // 13 BobsledCoaster
    {ImageTrackPreviewFirst + 14, 66},  // 14 ObservationTower
    {ImageTrackPreviewFirst + 15, 1},  // 15 SteelCoaster
    {ImageTrackPreviewFirst + 16, 1},  // 16 WaterSlide
    {ImageTrackPreviewFirst + 17, 1},  // 17 MineTrainCoaster
    {ImageTrackPreviewFirst + 18, 1},  // 18 Chairlift
    {ImageTrackPreviewFirst + 19, 1},  // 19 SteelCorkscrewCoaster
    {ImageTrackPreviewFirst + 20, 101},  // 20 Maze
    {ImageTrackPreviewFirst + 21, 110},  // 21 SpiralSlide
    {ImageTrackPreviewFirst + 22, 1},  // 22 GoKarts
    {ImageTrackPreviewFirst + 23, 1},  // 23 LogFlume
    {ImageTrackPreviewFirst + 24, 1},  // 24 RiverRapids
    {ImageTrackPreviewFirst + 25, 111},  // 25 BumperCars
    {ImageTrackPreviewFirst + 26, 116},  // 26 SwingingShip
    {ImageTrackPreviewFirst + 27, 119},  // 27 SwingingInverterShip
    {ImageTrackPreviewFirst + 28, 118},  // 28 IceCreamStall
    {ImageTrackPreviewFirst + 29, 118},  // 29 FriesStall
    {ImageTrackPreviewFirst + 30, 118},  // 30 DrinkStall
    {ImageTrackPreviewFirst + 31, 118},  // 31 CottonCandyStall
    {ImageTrackPreviewFirst + 32, 118},  // 32 BurgerBar
    {ImageTrackPreviewFirst + 33, 123},  // 33 MerryGoRound
    {ImageTrackPreviewFirst + 34, 118},  // 34 BalloonStall
    {ImageTrackPreviewFirst + 35, 121},  // 35 InformationKiosk
    {ImageTrackPreviewFirst + 36, 118},  // 36 Bathroom
    {ImageTrackPreviewFirst + 37, 122},  // 37 FerrisWheel
    {ImageTrackPreviewFirst + 38, 110},  // 38 MotionSimulator
    {ImageTrackPreviewFirst + 39, 123},  // 39 Cinema3D
    {ImageTrackPreviewFirst + 40, 123},  // 40 Gravitron
    {ImageTrackPreviewFirst + 41, 123},  // 41 SpaceRings
    {ImageTrackPreviewFirst + 42, 1},  // 42 ReverseWhoaBellyCoaster
    {ImageTrackPreviewFirst + 43, 118},  // 43 SouvenirStall
    {ImageTrackPreviewFirst + 44, 1},  // 44 VerticalCoaster
    {ImageTrackPreviewFirst + 45, 118},  // 45 PizzaStall
    {ImageTrackPreviewFirst + 46, 123},  // 46 ScrambledEggs
    {ImageTrackPreviewFirst + 47, 123},  // 47 HauntedHouse
    {ImageTrackPreviewFirst + 48, 118},  // 48 PopcornStall
};

const RideTypeTrackPriceEntry RideTypeTrackPriceTable[RideTypeCount] = {
    {75, 7},  // 0 WoodenCoaster
    {100, 5},  // 1 StandUpSteelCoaster
    {95, 5},  // 2 SuspendedCoaster
    {110, 5},  // 3 InvertedCoaster
    {45, 4},  // 4 SteelMiniCoaster
    {35, 6},  // 5 MiniatureRailroad
    {42, 5},  // 6 Monorail
    {60, 5},  // 7 SuspendedSingleRailCoaster
    {55, 5},  // 8 BoatHire
    {50, 6},  // 9 WoodenCrazyRodentCoaster
    {57, 4},  // 10 SingleRailCoaster
    {25, 5},  // 11 CarRide
    {50, 0},  // 12 WhoaBelly
    {80, 5},  // 13 BobsledCoaster
    {37, 0},  // 14 ObservationTower
    {90, 5},  // 15 SteelCoaster
    {40, 4},  // 16 WaterSlide
    {82, 6},  // 17 MineTrainCoaster
    {65, 1},  // 18 Chairlift
    {105, 5},  // 19 SteelCorkscrewCoaster
    {55, 2},  // 20 Maze
    {165, 2},  // 21 SpiralSlide
    {62, 4},  // 22 GoKarts
    {45, 5},  // 23 LogFlume
    {62, 6},  // 24 RiverRapids
    {55, 2},  // 25 BumperCars
    {155, 2},  // 26 SwingingShip
    {212, 2},  // 27 SwingingInverterShip
    {500, 0},  // 28 IceCreamStall
    {600, 0},  // 29 FriesStall
    {450, 0},  // 30 DrinkStall
    {500, 0},  // 31 CottonCandyStall
    {600, 0},  // 32 BurgerBar
    {115, 2},  // 33 MerryGoRound
    {400, 0},  // 34 BalloonStall
    {500, 0},  // 35 InformationKiosk
    {400, 0},  // 36 Bathroom
    {225, 2},  // 37 FerrisWheel
    {220, 2},  // 38 MotionSimulator
    {140, 2},  // 39 Cinema3D
    {145, 2},  // 40 Gravitron
    {72, 2},  // 41 SpaceRings
    {200, 0},  // 42 ReverseWhoaBellyCoaster
    {420, 0},  // 43 SouvenirStall
    {105, 5},  // 44 VerticalCoaster
    {550, 0},  // 45 PizzaStall
    {90, 2},  // 46 ScrambledEggs
    {85, 2},  // 47 HauntedHouse
    {500, 0},  // 48 PopcornStall
};

const RideTypeValueFactorsEntry RideTypeValueFactors[RideTypeCount] = {
    {50, 30, 10},  // 0 WoodenCoaster
    {50, 30, 10},  // 1 StandUpSteelCoaster
    {50, 30, 10},  // 2 SuspendedCoaster
    {50, 30, 10},  // 3 InvertedCoaster
    {50, 30, 10},  // 4 SteelMiniCoaster
    {70, 6, -10},  // 5 MiniatureRailroad
    {70, 6, -10},  // 6 Monorail
    {50, 30, 10},  // 7 SuspendedSingleRailCoaster
    {70, 6, 0},  // 8 BoatHire
    {50, 30, 30},  // 9 WoodenCrazyRodentCoaster
    {50, 30, 10},  // 10 SingleRailCoaster
    {70, 10, 10},  // 11 CarRide
    {50, 50, 10},  // 12 WhoaBelly
    {50, 30, 10},  // 13 BobsledCoaster
    {80, 10, 0},  // 14 ObservationTower
    {50, 30, 10},  // 15 SteelCoaster
    {50, 30, 10},  // 16 WaterSlide
    {50, 30, 10},  // 17 MineTrainCoaster
    {70, 10, 0},  // 18 Chairlift
    {50, 30, 10},  // 19 SteelCorkscrewCoaster
    {50, 0, 0},  // 20 Maze
    {50, 10, 0},  // 21 SpiralSlide
    {120, 20, 0},  // 22 GoKarts
    {80, 34, 6},  // 23 LogFlume
    {72, 26, 6},  // 24 RiverRapids
    {40, 20, 0},  // 25 BumperCars
    {50, 30, 10},  // 26 SwingingShip
    {50, 30, 10},  // 27 SwingingInverterShip
    {0, 0, 0},  // 28 IceCreamStall
    {0, 0, 0},  // 29 FriesStall
    {0, 0, 0},  // 30 DrinkStall
    {0, 0, 0},  // 31 CottonCandyStall
    {0, 0, 0},  // 32 BurgerBar
    {50, 10, 0},  // 33 MerryGoRound
    {0, 0, 0},  // 34 BalloonStall
    {0, 0, 0},  // 35 InformationKiosk
    {0, 0, 0},  // 36 Bathroom
    {60, 20, 10},  // 37 FerrisWheel
    {24, 20, 10},  // 38 MotionSimulator
    {20, 10, 0},  // 39 Cinema3D
    {24, 20, 10},  // 40 Gravitron
    {12, 4, 4},  // 41 SpaceRings
    {44, 66, 10},  // 42 ReverseWhoaBellyCoaster
    {0, 0, 0},  // 43 SouvenirStall
    {52, 38, 10},  // 44 VerticalCoaster
    {0, 0, 0},  // 45 PizzaStall
    {40, 20, 10},  // 46 ScrambledEggs
    {20, 10, 0},  // 47 HauntedHouse
    {0, 0, 0},  // 48 PopcornStall
};

const uint32_t RideTypeBreakdownMask[RideTypeCount] = {
    0x67,  // 0 WoodenCoaster
    0x67,  // 1 StandUpSteelCoaster
    0x67,  // 2 SuspendedCoaster
    0x67,  // 3 InvertedCoaster
    0x67,  // 4 SteelMiniCoaster
    0x21,  // 5 MiniatureRailroad
    0x39,  // 6 Monorail
    0x67,  // 7 SuspendedSingleRailCoaster
    0x20,  // 8 BoatHire
    0x61,  // 9 WoodenCrazyRodentCoaster
    0x61,  // 10 SingleRailCoaster
    0x21,  // 11 CarRide
    0x27,  // 12 WhoaBelly
    0x61,  // 13 BobsledCoaster
    0x21,  // 14 ObservationTower
    0x67,  // 15 SteelCoaster
    0x01,  // 16 WaterSlide
    0x67,  // 17 MineTrainCoaster
    0x01,  // 18 Chairlift
    0x67,  // 19 SteelCorkscrewCoaster
    0x00,  // 20 Maze
    0x01,  // 21 SpiralSlide
    0x20,  // 22 GoKarts
    0x41,  // 23 LogFlume
    0x41,  // 24 RiverRapids
    0x01,  // 25 BumperCars
    0x01,  // 26 SwingingShip
    0x01,  // 27 SwingingInverterShip
    0x00,  // 28 IceCreamStall
    0x00,  // 29 FriesStall
    0x00,  // 30 DrinkStall
    0x00,  // 31 CottonCandyStall
    0x00,  // 32 BurgerBar
    0x81,  // 33 MerryGoRound
    0x00,  // 34 BalloonStall
    0x00,  // 35 InformationKiosk
    0x00,  // 36 Bathroom
    0x01,  // 37 FerrisWheel
    0x01,  // 38 MotionSimulator
    0x01,  // 39 Cinema3D
    0x01,  // 40 Gravitron
    0x01,  // 41 SpaceRings
    0x27,  // 42 ReverseWhoaBellyCoaster
    0x00,  // 43 SouvenirStall
    0x67,  // 44 VerticalCoaster
    0x00,  // 45 PizzaStall
    0x01,  // 46 ScrambledEggs
    0x01,  // 47 HauntedHouse
    0x00,  // 48 PopcornStall
};

const uint16_t RideTypeUpkeepTable[RideTypeCount][RideTypeUpkeepWeights] = {
    {10, 80, 20, 40, 80, 20, 10, 3, 40},  // 0 WoodenCoaster
    {10, 80, 20, 40, 80, 20, 10, 3, 40},  // 1 StandUpSteelCoaster
    {10, 80, 20, 40, 80, 20, 20, 3, 40},  // 2 SuspendedCoaster
    {10, 80, 20, 40, 80, 20, 13, 3, 40},  // 3 InvertedCoaster
    {10, 80, 20, 40, 80, 20, 8, 3, 40},  // 4 SteelMiniCoaster
    {50, 0, 20, 40, 80, 20, 10, 3, 25},  // 5 MiniatureRailroad
    {50, 0, 20, 40, 80, 20, 10, 3, 25},  // 6 Monorail
    {10, 80, 20, 40, 80, 20, 10, 3, 40},  // 7 SuspendedSingleRailCoaster
    {50, 0, 0, 40, 80, 20, 4, 0, 0},  // 8 BoatHire
    {10, 80, 20, 40, 80, 20, 9, 3, 40},  // 9 WoodenCrazyRodentCoaster
    {10, 80, 20, 40, 80, 20, 10, 3, 40},  // 10 SingleRailCoaster
    {50, 0, 20, 40, 80, 20, 8, 3, 35},  // 11 CarRide
    {50, 0, 20, 40, 80, 20, 10, 0, 0},  // 12 WhoaBelly
    {10, 80, 20, 40, 80, 20, 10, 3, 40},  // 13 BobsledCoaster
    {50, 0, 20, 40, 80, 20, 10, 0, 0},  // 14 ObservationTower
    {10, 80, 20, 40, 80, 20, 10, 3, 40},  // 15 SteelCoaster
    {10, 80, 20, 40, 80, 20, 4, 3, 40},  // 16 WaterSlide
    {10, 80, 20, 40, 80, 20, 10, 3, 40},  // 17 MineTrainCoaster
    {50, 0, 20, 40, 80, 20, 4, 3, 20},  // 18 Chairlift
    {10, 80, 20, 40, 80, 20, 11, 3, 40},  // 19 SteelCorkscrewCoaster
    {50, 0, 0, 40, 80, 20, 0, 0, 0},  // 20 Maze
    {50, 0, 0, 40, 80, 20, 0, 0, 0},  // 21 SpiralSlide
    {50, 0, 20, 40, 80, 20, 8, 0, 0},  // 22 GoKarts
    {50, 0, 20, 40, 80, 20, 9, 0, 40},  // 23 LogFlume
    {50, 0, 20, 40, 80, 20, 10, 0, 40},  // 24 RiverRapids
    {50, 0, 0, 40, 80, 20, 5, 0, 0},  // 25 BumperCars
    {50, 0, 0, 40, 80, 20, 0, 0, 0},  // 26 SwingingShip
    {50, 0, 0, 40, 80, 20, 0, 0, 0},  // 27 SwingingInverterShip
    {50, 0, 0, 40, 80, 20, 0, 0, 0},  // 28 IceCreamStall
    {50, 0, 0, 40, 80, 20, 0, 0, 0},  // 29 FriesStall
    {50, 0, 0, 40, 80, 20, 0, 0, 0},  // 30 DrinkStall
    {50, 0, 0, 40, 80, 20, 0, 0, 0},  // 31 CottonCandyStall
    {50, 0, 0, 40, 80, 20, 0, 0, 0},  // 32 BurgerBar
    {50, 0, 0, 40, 80, 20, 0, 0, 0},  // 33 MerryGoRound
    {50, 0, 0, 40, 80, 20, 0, 0, 0},  // 34 BalloonStall
    {50, 0, 0, 40, 80, 20, 0, 0, 0},  // 35 InformationKiosk
    {50, 0, 0, 40, 80, 20, 0, 0, 0},  // 36 Bathroom
    {50, 0, 0, 40, 80, 20, 0, 0, 0},  // 37 FerrisWheel
    {50, 0, 0, 40, 80, 20, 0, 0, 0},  // 38 MotionSimulator
    {50, 0, 0, 40, 80, 20, 0, 0, 0},  // 39 Cinema3D
    {50, 0, 0, 40, 80, 20, 0, 0, 0},  // 40 Gravitron
    {50, 0, 0, 40, 80, 20, 0, 0, 0},  // 41 SpaceRings
    {50, 0, 20, 40, 80, 20, 0, 0, 40},  // 42 ReverseWhoaBellyCoaster
    {50, 0, 0, 40, 80, 20, 0, 0, 0},  // 43 SouvenirStall
    {10, 80, 20, 40, 80, 20, 11, 3, 40},  // 44 VerticalCoaster
    {50, 0, 0, 40, 80, 20, 0, 0, 0},  // 45 PizzaStall
    {50, 0, 0, 40, 80, 20, 0, 0, 0},  // 46 ScrambledEggs
    {50, 0, 0, 40, 80, 20, 0, 0, 0},  // 47 HauntedHouse
    {50, 0, 0, 40, 80, 20, 0, 0, 0},  // 48 PopcornStall
};

const uint8_t RideTypeDisplayOrder[RideTypeCount + 1] = {
    5, 6, 18, 9, 0, 4, 17, 15, 1, 19, 2, 3, 7, 10, 13, 42, 44, 16, 23, 24, 8, 47, 37, 20, 33, 14, 11, 21, 25, 41, 46, 12, 26, 22, 27, 38, 39, 40, 28, 29, 32, 30, 31, 45, 48, 34, 43, 35, 36, 0xff,
};


// Chosen for this game: which noun each type uses, the track colour
// presets and the music lists beyond the two that are fixed.
const RideTypeNounEntry RideTypeNounTable[RideTypeCount] = {
    {RideNounTrain, RideNounTrack, RideNounStation, 0},  // 0 WoodenCoaster
    {RideNounTrain, RideNounTrack, RideNounStation, 0},  // 1 StandUpSteelCoaster
    {RideNounTrain, RideNounTrack, RideNounStation, 0},  // 2 SuspendedCoaster
    {RideNounTrain, RideNounTrack, RideNounStation, 0},  // 3 InvertedCoaster
    {RideNounTrain, RideNounTrack, RideNounStation, 0},  // 4 SteelMiniCoaster
    {RideNounTrain, RideNounTrack, RideNounStation, 0},  // 5 MiniatureRailroad
    {RideNounTrain, RideNounTrack, RideNounStation, 0},  // 6 Monorail
    {RideNounTrain, RideNounTrack, RideNounStation, 0},  // 7 SuspendedSingleRailCoaster
    {RideNounBoat, RideNounDockingPlatform, RideNounDockingPlatform, 0},  // 8 BoatHire
    {RideNounCar, RideNounTrack, RideNounStation, 0},  // 9 WoodenCrazyRodentCoaster
    {RideNounTrain, RideNounTrack, RideNounStation, 0},  // 10 SingleRailCoaster
    {RideNounCar, RideNounTrack, RideNounStation, 0},  // 11 CarRide
    {RideNounCar, RideNounTrack, RideNounStation, 0},  // 12 WhoaBelly
    {RideNounTrain, RideNounTrack, RideNounStation, 0},  // 13 BobsledCoaster
    {RideNounCabin, RideNounStructure, RideNounStation, 0},  // 14 ObservationTower
    {RideNounTrain, RideNounTrack, RideNounStation, 0},  // 15 SteelCoaster
    {RideNounBoat, RideNounTrack, RideNounStation, 0},  // 16 WaterSlide
    {RideNounTrain, RideNounTrack, RideNounStation, 0},  // 17 MineTrainCoaster
    {RideNounCar, RideNounTrack, RideNounStation, 0},  // 18 Chairlift
    {RideNounTrain, RideNounTrack, RideNounStation, 0},  // 19 SteelCorkscrewCoaster
    {RideNounStructure, RideNounStructure, RideNounStation, 0},  // 20 Maze
    {RideNounStructure, RideNounStructure, RideNounStation, 0},  // 21 SpiralSlide
    {RideNounCar, RideNounTrack, RideNounStation, 0},  // 22 GoKarts
    {RideNounBoat, RideNounTrack, RideNounStation, 0},  // 23 LogFlume
    {RideNounBoat, RideNounTrack, RideNounStation, 0},  // 24 RiverRapids
    {RideNounCar, RideNounStructure, RideNounStation, 0},  // 25 BumperCars
    {RideNounShip, RideNounStructure, RideNounStation, 0},  // 26 SwingingShip
    {RideNounShip, RideNounStructure, RideNounStation, 0},  // 27 SwingingInverterShip
    {RideNounBuilding, RideNounBuilding, RideNounStation, 0},  // 28 IceCreamStall
    {RideNounBuilding, RideNounBuilding, RideNounStation, 0},  // 29 FriesStall
    {RideNounBuilding, RideNounBuilding, RideNounStation, 0},  // 30 DrinkStall
    {RideNounBuilding, RideNounBuilding, RideNounStation, 0},  // 31 CottonCandyStall
    {RideNounBuilding, RideNounBuilding, RideNounStation, 0},  // 32 BurgerBar
    {RideNounStructure, RideNounStructure, RideNounStation, 0},  // 33 MerryGoRound
    {RideNounBuilding, RideNounBuilding, RideNounStation, 0},  // 34 BalloonStall
    {RideNounBuilding, RideNounBuilding, RideNounStation, 0},  // 35 InformationKiosk
    {RideNounBuilding, RideNounBuilding, RideNounStation, 0},  // 36 Bathroom
    {RideNounWheel, RideNounStructure, RideNounStation, 0},  // 37 FerrisWheel
    {RideNounStructure, RideNounStructure, RideNounStation, 0},  // 38 MotionSimulator
    {RideNounBuilding, RideNounBuilding, RideNounStation, 0},  // 39 Cinema3D
    {RideNounCar, RideNounStructure, RideNounStation, 0},  // 40 Gravitron
    {RideNounRing, RideNounStructure, RideNounStation, 0},  // 41 SpaceRings
    {RideNounCar, RideNounTrack, RideNounStation, 0},  // 42 ReverseWhoaBellyCoaster
    {RideNounBuilding, RideNounBuilding, RideNounStation, 0},  // 43 SouvenirStall
    {RideNounTrain, RideNounTrack, RideNounStation, 0},  // 44 VerticalCoaster
    {RideNounBuilding, RideNounBuilding, RideNounStation, 0},  // 45 PizzaStall
    {RideNounStructure, RideNounStructure, RideNounStation, 0},  // 46 ScrambledEggs
    {RideNounBuilding, RideNounBuilding, RideNounStation, 0},  // 47 HauntedHouse
    {RideNounBuilding, RideNounBuilding, RideNounStation, 0},  // 48 PopcornStall
};

const RideTrackColourPresetList RideTypeTrackColourPresets[RideTypeCount] = {
    {3, {{19, 19, 19}, {2, 18, 2}, {18, 0, 18}}},  // 0 WoodenCoaster
    {4, {{7, 7, 7}, {21, 21, 2}, {14, 14, 1}, {6, 1, 6}}},  // 1 StandUpSteelCoaster
    {4, {{18, 18, 1}, {24, 24, 7}, {14, 1, 14}, {26, 10, 26}}},  // 2 SuspendedCoaster
    {4, {{27, 27, 1}, {2, 2, 18}, {16, 16, 1}, {23, 1, 12}}},  // 3 InvertedCoaster
    {4, {{8, 8, 3}, {20, 20, 1}, {18, 18, 19}, {3, 3, 7}}},  // 4 SteelMiniCoaster
    {3, {{18, 18, 1}, {19, 19, 1}, {1, 1, 20}}},  // 5 MiniatureRailroad
    {3, {{1, 1, 1}, {20, 20, 20}, {24, 24, 12}}},  // 6 Monorail
    {3, {{26, 26, 1}, {12, 12, 2}, {16, 16, 1}}},  // 7 SuspendedSingleRailCoaster
    {1, {{17, 17, 17}}},  // 8 BoatHire
    {3, {{19, 19, 19}, {1, 1, 18}, {12, 12, 19}}},  // 9 WoodenCrazyRodentCoaster
    {3, {{22, 22, 1}, {6, 6, 2}, {14, 14, 7}}},  // 10 SingleRailCoaster
    {3, {{25, 25, 1}, {18, 18, 20}, {15, 15, 24}}},  // 11 CarRide
    {2, {{11, 11, 1}, {2, 2, 20}}},  // 12 WhoaBelly
    {3, {{1, 1, 18}, {20, 20, 2}, {14, 14, 1}}},  // 13 BobsledCoaster
    {2, {{1, 1, 1}, {18, 18, 18}}},  // 14 ObservationTower
    {5, {{21, 21, 21}, {7, 7, 1}, {18, 18, 14}, {24, 24, 2}, {14, 1, 14}}},  // 15 SteelCoaster
    {3, {{2, 2, 2}, {18, 18, 18}, {11, 11, 11}}},  // 16 WaterSlide
    {3, {{18, 18, 24}, {20, 20, 19}, {25, 25, 18}}},  // 17 MineTrainCoaster
    {3, {{1, 1, 1}, {2, 2, 2}, {20, 20, 20}}},  // 18 Chairlift
    {5, {{21, 21, 21}, {14, 14, 1}, {1, 1, 18}, {26, 26, 1}, {11, 11, 2}}},  // 19 SteelCorkscrewCoaster
    {3, {{25, 25, 25}, {18, 18, 18}, {1, 1, 1}}},  // 20 Maze
    {3, {{24, 6, 14}, {16, 1, 2}, {26, 14, 1}}},  // 21 SpiralSlide
    {2, {{1, 1, 1}, {18, 18, 18}}},  // 22 GoKarts
    {3, {{18, 18, 18}, {1, 1, 19}, {25, 25, 1}}},  // 23 LogFlume
    {3, {{18, 18, 18}, {1, 1, 25}, {19, 19, 19}}},  // 24 RiverRapids
    {2, {{24, 6, 14}, {14, 14, 1}}},  // 25 BumperCars
    {1, {{24, 6, 14}}},  // 26 SwingingShip
    {1, {{24, 6, 14}}},  // 27 SwingingInverterShip
    {1, {{24, 6, 14}}},  // 28 IceCreamStall
    {1, {{24, 6, 14}}},  // 29 FriesStall
    {1, {{24, 6, 14}}},  // 30 DrinkStall
    {1, {{24, 6, 14}}},  // 31 CottonCandyStall
    {1, {{24, 6, 14}}},  // 32 BurgerBar
    {2, {{24, 6, 14}, {26, 1, 26}}},  // 33 MerryGoRound
    {1, {{24, 6, 14}}},  // 34 BalloonStall
    {1, {{24, 6, 14}}},  // 35 InformationKiosk
    {1, {{24, 6, 14}}},  // 36 Bathroom
    {2, {{24, 6, 14}, {18, 1, 18}}},  // 37 FerrisWheel
    {1, {{24, 6, 14}}},  // 38 MotionSimulator
    {1, {{24, 6, 14}}},  // 39 Cinema3D
    {1, {{24, 6, 14}}},  // 40 Gravitron
    {1, {{24, 6, 14}}},  // 41 SpaceRings
    {2, {{14, 14, 1}, {2, 2, 2}}},  // 42 ReverseWhoaBellyCoaster
    {1, {{24, 6, 14}}},  // 43 SouvenirStall
    {3, {{1, 1, 2}, {14, 14, 18}, {26, 26, 1}}},  // 44 VerticalCoaster
    {1, {{24, 6, 14}}},  // 45 PizzaStall
    {1, {{24, 6, 14}}},  // 46 ScrambledEggs
    {1, {{24, 6, 14}}},  // 47 HauntedHouse
    {1, {{24, 6, 14}}},  // 48 PopcornStall
};

const RideMusicList RideTypeMusicTable[RideTypeCount] = {
    {0, {}},  // 0 WoodenCoaster
    {0, {}},  // 1 StandUpSteelCoaster
    {0, {}},  // 2 SuspendedCoaster
    {0, {}},  // 3 InvertedCoaster
    {0, {}},  // 4 SteelMiniCoaster
    {0, {}},  // 5 MiniatureRailroad
    {0, {}},  // 6 Monorail
    {0, {}},  // 7 SuspendedSingleRailCoaster
    {0, {}},  // 8 BoatHire
    {0, {}},  // 9 WoodenCrazyRodentCoaster
    {0, {}},  // 10 SingleRailCoaster
    {0, {}},  // 11 CarRide
    {0, {}},  // 12 WhoaBelly
    {0, {}},  // 13 BobsledCoaster
    {0, {}},  // 14 ObservationTower
    {0, {}},  // 15 SteelCoaster
    {0, {}},  // 16 WaterSlide
    {0, {}},  // 17 MineTrainCoaster
    {0, {}},  // 18 Chairlift
    {0, {}},  // 19 SteelCorkscrewCoaster
    {0, {}},  // 20 Maze
    {0, {}},  // 21 SpiralSlide
    {0, {}},  // 22 GoKarts
    {0, {}},  // 23 LogFlume
    {0, {}},  // 24 RiverRapids
    {1, {13}},  // 25 BumperCars
    {0, {}},  // 26 SwingingShip
    {0, {}},  // 27 SwingingInverterShip
    {0, {}},  // 28 IceCreamStall
    {0, {}},  // 29 FriesStall
    {0, {}},  // 30 DrinkStall
    {0, {}},  // 31 CottonCandyStall
    {0, {}},  // 32 BurgerBar
    {13, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},  // 33 MerryGoRound
    {0, {}},  // 34 BalloonStall
    {0, {}},  // 35 InformationKiosk
    {0, {}},  // 36 Bathroom
    {0, {}},  // 37 FerrisWheel
    {0, {}},  // 38 MotionSimulator
    {0, {}},  // 39 Cinema3D
    {0, {}},  // 40 Gravitron
    {0, {}},  // 41 SpaceRings
    {0, {}},  // 42 ReverseWhoaBellyCoaster
    {0, {}},  // 43 SouvenirStall
    {0, {}},  // 44 VerticalCoaster
    {0, {}},  // 45 PizzaStall
    {0, {}},  // 46 ScrambledEggs
    {0, {}},  // 47 HauntedHouse
    {0, {}},  // 48 PopcornStall
};

bool RideTypeAllowsMode(uint8_t rideType, uint8_t mode) {
    if (rideType >= RideTypeCount) return false;
    for (uint8_t m : RideTypeModeLists[rideType]) {
        if (m == RideListEnd) break;
        if (m == mode) return true;
    }
    return false;
}

bool RideTypeAllowsVehicle(uint8_t rideType, uint8_t vehicleType) {
    if (rideType >= RideTypeCount) return false;
    for (uint8_t v : RideTypeVehicleLists[rideType]) {
        if (v == RideListEnd) break;
        if (v == vehicleType) return true;
    }
    return false;
}
