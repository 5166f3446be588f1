// The new ride window's information lines of every ride type.
#include "rides/RideTables.h"
#include "engine/StringIds.h"

namespace {
// Short aliases for the string ids that fill the table's first three columns, so each row fits on
// one line. Each row is indexed by ride type and holds four string ids, in the column order given
// above the table; 0 means that line shows nothing. For example, row 15 reads Yes, VerySteep,
// Steep, 0: banked curves, a very steep maximum track slope, a steep lift hill and no extra line.
// A stall row is all zeros. The fourth column uses the full StringRideInfo names, such as
// StringRideInfoLaunched on row 42, because each appears on only a few rows.
constexpr uint16_t Yes = StringRideInfoYes, Gentle = StringRideInfoGentle, Steep = StringRideInfoSteep,
                   VerySteep = StringRideInfoVerySteep, Vertical = StringRideInfoVertical;
}

// Banked curves, maximum track slope, lift hill maximum slope, other information.
const uint16_t RideTypeInformationTexts[RideTypeCount][RideTypeInformationLines] = {
    {Yes, Steep, Steep, 0},                          // 0 WoodenCoaster
    {Yes, Steep, Steep, StringRideInfoStandUp},      // 1 StandUpSteelCoaster
    {0, Steep, Gentle, StringRideInfoSwinging},      // 2 SuspendedCoaster
    {Yes, Steep, Steep, StringRideInfoHanging},      // 3 InvertedCoaster
    {Yes, Steep, Gentle, 0},                         // 4 SteelMiniCoaster
    {0, Gentle, 0, 0},                               // 5 MiniatureRailroad
    {0, Gentle, 0, 0},                               // 6 Monorail
    {0, Steep, Gentle, StringRideInfoSwinging},      // 7 SuspendedSingleRailCoaster
    {0, 0, 0, StringRideInfoFloats},                 // 8 BoatHire
    {0, Steep, Steep, 0},                            // 9 WoodenCrazyRodentCoaster
    {Yes, Steep, Steep, 0},                          // 10 SingleRailCoaster
    {0, Gentle, 0, StringRideInfoPowered},           // 11 CarRide
    {0, 0, 0, 0},                                    // 12 WhoaBelly
    {0, Gentle, Gentle, 0},                          // 13 BobsledCoaster
    {0, 0, 0, 0},                                    // 14 ObservationTower
    {Yes, VerySteep, Steep, 0},                      // 15 SteelCoaster
    {0, Steep, 0, 0},                                // 16 WaterSlide
    {Yes, Steep, Gentle, 0},                         // 17 MineTrainCoaster
    {0, Gentle, 0, 0},                               // 18 Chairlift
    {Yes, VerySteep, Steep, 0},                      // 19 SteelCorkscrewCoaster
    {0, 0, 0, 0},                                    // 20 Maze
    {0, 0, 0, 0},                                    // 21 SpiralSlide
    {0, Gentle, 0, StringRideInfoSteered},           // 22 GoKarts
    {0, Steep, Gentle, StringRideInfoFloats},        // 23 LogFlume
    {0, Gentle, Gentle, StringRideInfoFloats},       // 24 RiverRapids
    {0, 0, 0, StringRideInfoSteered},                // 25 BumperCars
    {0, 0, 0, 0},                                    // 26 SwingingShip
    {0, 0, 0, 0},                                    // 27 SwingingInverterShip
    {0, 0, 0, 0},                                    // 28 IceCreamStall
    {0, 0, 0, 0},                                    // 29 FriesStall
    {0, 0, 0, 0},                                    // 30 DrinkStall
    {0, 0, 0, 0},                                    // 31 CottonCandyStall
    {0, 0, 0, 0},                                    // 32 BurgerBar
    {0, 0, 0, 0},                                    // 33 MerryGoRound
    {0, 0, 0, 0},                                    // 34 BalloonStall
    {0, 0, 0, 0},                                    // 35 InformationKiosk
    {0, 0, 0, 0},                                    // 36 Bathroom
    {0, 0, 0, 0},                                    // 37 FerrisWheel
    {0, 0, 0, 0},                                    // 38 MotionSimulator
    {0, 0, 0, 0},                                    // 39 Cinema3D
    {0, 0, 0, 0},                                    // 40 Gravitron
    {0, 0, 0, 0},                                    // 41 SpaceRings
    {0, Vertical, 0, StringRideInfoLaunched},        // 42 ReverseWhoaBellyCoaster
    {0, 0, 0, 0},                                    // 43 SouvenirStall
    {Yes, Vertical, Steep, 0},                       // 44 VerticalCoaster
    {0, 0, 0, 0},                                    // 45 PizzaStall
    {0, 0, 0, 0},                                    // 46 ScrambledEggs
    {0, 0, 0, 0},                                    // 47 HauntedHouse
    {0, 0, 0, 0},                                    // 48 PopcornStall
};
