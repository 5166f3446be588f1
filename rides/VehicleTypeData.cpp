// The per-vehicle-type and per-car-type tables. Beyond the rows that the game
// fixes (cars of types 0, 10 and 13, the train limits of the single-car and
// fixed-train types, the telling car rows), the values are this game's own.
#include "rides/RideTables.h"
#include "ui/SoundIds.h"

const CarTypeEntry CarTypeTable[CarTypeCount] = {
    {0x48598, 550, 0, 4},  // 0 coaster front car
    {0x48598, 550, 0, 4},  // 1 coaster car
    {0x4a000, 580, 0, 4},  // 2 wooden coaster car
    {0x50000, 500, 2, 4},  // 3 suspended chair car
    {0x40000, 420, 2, 4},  // 4 suspended swinging car
    {0x3c000, 300, 0, 4},  // 5 'ladybird' car
    {0x48598, 560, 0, 4},  // 6 stand-up car
    {0x38000, 300, 0, 4},  // 7 spinning car
    {0x30000, 200, 2, 2},  // 8 single-person swinging chair
    {0x36000, 300, 0, 2},  // 9 swan boat
    {0x50000, 700, 0, 8},  // 10 monorail middle car
    {0x58000, 800, 0, 6},  // 11 monorail front car
    {0x58000, 800, 0, 6},  // 12 monorail rear car
    {0x38000, 260, 0, 2},  // 13 canoe
    {0x36000, 280, 0, 2},  // 14 rowing boat
    {0x44000, 1500, 0, 0},  // 15 steam tender
    {0x60000, 3000, 0, 0},  // 16 steam locomotive
    {0x58000, 600, 0, 6},  // 17 railroad carriage
    {0x34000, 280, 0, 4},  // 18 mouse car
    {0x48598, 550, 0, 4},  // 19 coaster car (backwards)
    {0x4a000, 580, 0, 4},  // 20 wooden coaster car (backwards)
    {0x3c000, 300, 0, 4},  // 21 'rocket' car
    {0x30000, 250, 0, 2},  // 22 horse
    {0x3c000, 300, 0, 2},  // 23 sportscar
    {0x38000, 380, 2, 4},  // 24 lying-down swinging car
    {0x34000, 320, 0, 4},  // 25 mine truck
    {0x48000, 500, 2, 4},  // 26 swinging airplane car
    {0x40000, 400, 0, 4},  // 27 small monorail car
    {0x30000, 300, 0, 4},  // 28 bobsleigh car
    {0x36000, 300, 0, 4},  // 29 dinghy
    {0x30000, 250, 0, 2},  // 30 water tricycle
    {0x40000, 600, 0, 8},  // 31 whoa belly car
    {0x40000, 450, 0, 4},  // 32 mine train car
    {0x44000, 700, 0, 0},  // 33 mine train locomotive
    {0x40000, 1000, 0, 20},  // 34 rotating cabin
    {0x44180, 100, 2, 2},  // 35 chairlift car
    {0x48598, 560, 0, 4},  // 36 corkscrew coaster car
    {0x30000, 250, 0, 130},  // 37 motorbike
    {0x3c000, 300, 0, 2},  // 38 racing car
    {0x3c000, 320, 0, 2},  // 39 truck
    {0x48598, 560, 0, 4},  // 40 corkscrew coaster front car
    {0x50000, 650, 0, 6},  // 41 vertical coaster front car
    {0x30000, 200, 0, 1},  // 42 bumper car
    {0x30000, 200, 0, 1},  // 43 go kart
    {0x48000, 450, 0, 8},  // 44 rapids boat
    {0x40000, 350, 0, 2},  // 45 log flume boat
    {0x34000, 250, 0, 2},  // 46 bumper boat
    {0x220c0, 3000, 0, 16},  // 47 swinging ship
    {0x220c0, 3000, 0, 12},  // 48 swinging inverter ship
    {0x220c0, 3000, 0, 16},  // 49 carousel
    {0x220c0, 3000, 0, 32},  // 50 ferris wheel
    {0x220c0, 3000, 0, 8},  // 51 simulator pod
    {0x220c0, 3000, 0, 20},  // 52 cinema building
    {0x220c0, 3000, 0, 16},  // 53 gravitron car
    {0x220c0, 3000, 0, 1},  // 54 space rings
    {0x48000, 700, 0, 8},  // 55 reverse whoa belly car
    {0x50000, 650, 0, 6},  // 56 vertical coaster car
    {0x3c000, 300, 0, 4},  // 57 'cat' car
    {0x220c0, 3000, 0, 24},  // 58 scrambled eggs arms
    {0x220c0, 3000, 0, 16},  // 59 haunted house building
    {0x38000, 300, 0, 4},  // 60 'log' car
};

// The screen boxes (half width, height above, height below) bound every
// picture the stand-in set draws for the car: each pose and frame, riders,
// restraints, spray and wakes, and the wreck. The flat-ride structures are
// drawn, and redrawn, by their rides' tiles.
const CarTypeFlagsEntry CarTypeFlagsTable[CarTypeCount] = {
    {0x0011, 27, 32, 23, 0, 0, 0},  // 0 coaster front car
    {0x0011, 27, 32, 19, 0, 0, 0},  // 1 coaster car
    {0x0011, 41, 32, 25, 0, 0, 0},  // 2 wooden coaster car
    {0x0011, 25, 32, 17, 0, 0, 0},  // 3 suspended chair car
    {0x0033, 25, 32, 15, 0, 0, 0},  // 4 suspended swinging car
    {0x0011, 22, 32, 16, 0, 0, 0},  // 5 'ladybird' car
    {0x0011, 29, 32, 19, 0, 0, 0},  // 6 stand-up car
    {0x0015, 21, 32, 15, 0, 0, 0},  // 7 spinning car
    {0x0033, 22, 32, 11, 0, 0, 0},  // 8 single-person swinging chair
    {0x0148, 25, 32, 15, 5, 8, 0},  // 9 swan boat
    {0x0009, 31, 32, 21, 16, 100, 0},  // 10 monorail middle car
    {0x0009, 31, 32, 21, 16, 100, 0},  // 11 monorail front car
    {0x0009, 31, 32, 21, 16, 100, 0},  // 12 monorail rear car
    {0x8049, 20, 32, 16, 4, 8, 0},  // 13 canoe
    {0x8049, 21, 32, 16, 4, 8, 0},  // 14 rowing boat
    {0x0008, 21, 32, 15, 18, 240, 0},  // 15 steam tender
    {0x0008, 36, 32, 22, 18, 240, 0},  // 16 steam locomotive
    {0x0009, 32, 32, 21, 18, 240, 0},  // 17 railroad carriage
    {0x0011, 21, 32, 14, 0, 0, 0},  // 18 mouse car
    {0x0011, 27, 32, 19, 0, 0, 0},  // 19 coaster car (backwards)
    {0x0011, 41, 32, 25, 0, 0, 0},  // 20 wooden coaster car (backwards)
    {0x0011, 22, 32, 16, 0, 0, 0},  // 21 'rocket' car
    {0x0011, 21, 32, 13, 0, 0, 0},  // 22 horse
    {0x0009, 21, 32, 16, 12, 20, 0},  // 23 sportscar
    {0x0033, 25, 32, 15, 0, 0, 0},  // 24 lying-down swinging car
    {0x0011, 21, 32, 15, 0, 0, 0},  // 25 mine truck
    {0x0833, 25, 32, 15, 0, 0, 0},  // 26 swinging airplane car
    {0x0009, 27, 32, 18, 14, 90, 0},  // 27 small monorail car
    {0x0011, 20, 32, 14, 0, 0, 0},  // 28 bobsleigh car
    {0x0011, 24, 32, 17, 0, 0, 0},  // 29 dinghy
    {0x8049, 20, 32, 14, 4, 8, 0},  // 30 water tricycle
    {0x1009, 17, 49, 14, 10, 200, 0},  // 31 whoa belly car
    {0x0011, 25, 32, 17, 0, 0, 0},  // 32 mine train car
    {0x0000, 25, 32, 16, 0, 0, 0},  // 33 mine train locomotive
    {0x1001, 17, 46, 6, 6, 100, 0},  // 34 rotating cabin
    {0x1001, 32, 32, 6, 3, 100, 0},  // 35 chairlift car
    {0x0011, 27, 32, 19, 0, 0, 0},  // 36 corkscrew coaster car
    {0x0011, 19, 32, 11, 0, 0, 0},  // 37 motorbike
    {0x0009, 20, 32, 14, 14, 20, 0},  // 38 racing car
    {0x0009, 22, 32, 16, 12, 20, 0},  // 39 truck
    {0x0011, 27, 32, 19, 0, 0, 0},  // 40 corkscrew coaster front car
    {0x0011, 27, 32, 20, 0, 0, 0},  // 41 vertical coaster front car
    {0x8049, 19, 32, 9, 6, 10, 0},  // 42 bumper car
    {0x4048, 13, 32, 7, 40, 35, 0},  // 43 go kart
    {0x0015, 41, 32, 25, 0, 0, 0},  // 44 rapids boat
    {0x0011, 41, 32, 25, 0, 0, 0},  // 45 log flume boat
    {0x80c9, 19, 32, 9, 5, 8, 0},  // 46 bumper boat
    {0x0401, 32, 64, 8, 0, 0, 0},  // 47 swinging ship
    {0x0401, 32, 64, 8, 0, 0, 0},  // 48 swinging inverter ship
    {0x0401, 32, 48, 8, 0, 0, 0},  // 49 carousel
    {0x0401, 32, 128, 8, 0, 0, 0},  // 50 ferris wheel
    {0x0401, 32, 48, 8, 0, 0, 0},  // 51 simulator pod
    {0x0400, 32, 64, 8, 0, 0, 0},  // 52 cinema building
    {0x0401, 32, 64, 8, 0, 0, 0},  // 53 gravitron car
    {0x0401, 32, 48, 8, 0, 0, 0},  // 54 space rings
    {0x0011, 26, 32, 18, 0, 0, 0},  // 55 reverse whoa belly car
    {0x0011, 28, 32, 20, 0, 0, 0},  // 56 vertical coaster car
    {0x0011, 22, 32, 16, 0, 0, 0},  // 57 'cat' car
    {0x0401, 32, 48, 8, 0, 0, 0},  // 58 scrambled eggs arms
    {0x0400, 32, 64, 8, 0, 0, 0},  // 59 haunted house building
    {0x0011, 22, 32, 16, 0, 0, 0},  // 60 'log' car
};

const CarTypeSoundEntry CarTypeSoundTable[CarTypeCount] = {
    {SoundTrackSteel, SoundLiftChain, 2, 0},  // 0 coaster front car
    {SoundTrackSteel, SoundLiftChain, 2, 0},  // 1 coaster car
    {SoundTrackWooden, SoundLiftChain, 2, 0},  // 2 wooden coaster car
    {SoundTrackSteel, SoundLiftChain, 1, 0},  // 3 suspended chair car
    {SoundTrackSteel, SoundLiftChain, 1, 0},  // 4 suspended swinging car
    {SoundTrackSteel, SoundLiftChain, 0, 0},  // 5 'ladybird' car
    {SoundTrackSteel, SoundLiftChain, 2, 0},  // 6 stand-up car
    {SoundTrackSteel, SoundLiftChain, 0, 0},  // 7 spinning car
    {SoundTrackSteel, SoundLiftChain, 1, 0},  // 8 single-person swinging chair
    {CarSoundNone, CarSoundNone, 0, 0},  // 9 swan boat
    {SoundEngine, CarSoundNone, 0, 0},  // 10 monorail middle car
    {SoundEngine, CarSoundNone, 0, 0},  // 11 monorail front car
    {SoundEngine, CarSoundNone, 0, 0},  // 12 monorail rear car
    {CarSoundNone, CarSoundNone, 0, 0},  // 13 canoe
    {CarSoundNone, CarSoundNone, 0, 0},  // 14 rowing boat
    {CarSoundNone, CarSoundNone, 0, 0},  // 15 steam tender
    {SoundSteamEngine, CarSoundNone, 0, 0},  // 16 steam locomotive
    {CarSoundNone, CarSoundNone, 0, 0},  // 17 railroad carriage
    {SoundTrackSteel, SoundLiftChain, 0, 0},  // 18 mouse car
    {SoundTrackSteel, SoundLiftChain, 2, 0},  // 19 coaster car (backwards)
    {SoundTrackWooden, SoundLiftChain, 2, 0},  // 20 wooden coaster car (backwards)
    {SoundTrackSteel, SoundLiftChain, 1, 0},  // 21 'rocket' car
    {SoundTrackSteel, SoundLiftChain, 1, 0},  // 22 horse
    {SoundEngine, CarSoundNone, 0, 0},  // 23 sportscar
    {SoundTrackSteel, SoundLiftChain, 1, 0},  // 24 lying-down swinging car
    {SoundTrackWooden, SoundLiftChain, 0, 0},  // 25 mine truck
    {SoundTrackSteel, SoundLiftChain, 1, 0},  // 26 swinging airplane car
    {SoundEngine, CarSoundNone, 0, 0},  // 27 small monorail car
    {SoundClickUp, SoundLiftChain, 2, 0},  // 28 bobsleigh car
    {SoundPlaceItem, SoundLiftChain, 1, 0},  // 29 dinghy
    {CarSoundNone, CarSoundNone, 0, 0},  // 30 water tricycle
    {CarSoundNone, CarSoundNone, 3, 0},  // 31 whoa belly car
    {SoundTrackWooden, SoundLiftChain, 2, 0},  // 32 mine train car
    {SoundTrackWooden, SoundLiftChain, 0, 0},  // 33 mine train locomotive
    {CarSoundNone, CarSoundNone, 0, 0},  // 34 rotating cabin
    {CarSoundNone, CarSoundNone, 0, 0},  // 35 chairlift car
    {SoundTrackSteel, SoundLiftChain, 2, 0},  // 36 corkscrew coaster car
    {SoundTrackSteel, SoundLiftChain, 1, 0},  // 37 motorbike
    {SoundEngine, CarSoundNone, 0, 0},  // 38 racing car
    {SoundEngine, CarSoundNone, 0, 0},  // 39 truck
    {SoundTrackSteel, SoundLiftChain, 2, 0},  // 40 corkscrew coaster front car
    {SoundTrackSteel, SoundLiftChain, 2, 0},  // 41 vertical coaster front car
    {CarSoundNone, CarSoundNone, 0, 0},  // 42 bumper car
    {SoundEngine, CarSoundNone, 0, 0},  // 43 go kart
    {SoundPlaceItem, SoundLiftChain, 1, 0},  // 44 rapids boat
    {SoundPlaceItem, SoundLiftChain, 2, 0},  // 45 log flume boat
    {CarSoundNone, CarSoundNone, 0, 0},  // 46 bumper boat
    {CarSoundNone, CarSoundNone, 1, 0},  // 47 swinging ship
    {CarSoundNone, CarSoundNone, 1, 0},  // 48 swinging inverter ship
    {CarSoundNone, CarSoundNone, 0, 0},  // 49 carousel
    {CarSoundNone, CarSoundNone, 0, 0},  // 50 ferris wheel
    {CarSoundNone, CarSoundNone, 0, 0},  // 51 simulator pod
    {CarSoundNone, CarSoundNone, 0, 0},  // 52 cinema building
    {CarSoundNone, CarSoundNone, 1, 0},  // 53 gravitron car
    {CarSoundNone, CarSoundNone, 0, 0},  // 54 space rings
    {SoundTrackSteel, SoundLiftChain, 2, 0},  // 55 reverse whoa belly car
    {SoundTrackSteel, SoundLiftChain, 2, 0},  // 56 vertical coaster car
    {SoundTrackSteel, SoundLiftChain, 1, 0},  // 57 'cat' car
    {CarSoundNone, CarSoundNone, 1, 0},  // 58 scrambled eggs arms
    {CarSoundNone, CarSoundNone, 0, 0},  // 59 haunted house building
    {SoundTrackWooden, SoundLiftChain, 1, 0},  // 60 'log' car
};

const VehicleTypeCarsEntry VehicleTypeCarsTable[VehicleTypeCount] = {
    {1, 0, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 0 Roller Coaster Train
    {19, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 1 Roller Coaster Train (facing backwards)
    {2, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 2 Wooden Roller Coaster Train
    {3, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 3 Suspended Chairs
    {4, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 4 Suspended Swinging Cars
    {5, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 5 'Ladybird' Cars
    {6, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 6 Stand-Up Roller Coaster Cars
    {7, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 7 Spinning Cars
    {8, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 8 Single-Person Swinging Chairs
    {9, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 9 Swan Pedal-Boats
    {10, 11, CarTypeSameAsDefault, 12},  // 10 Large Monorail Train
    {13, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 11 Canoes
    {14, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 12 Rowing Boats
    {17, 16, 15, CarTypeSameAsDefault},  // 13 Steam Train
    {18, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 14 Mouse Cars
    {46, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 15 Bumper Boats
    {20, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 16 Wooden Roller Coaster Train (backwards)
    {21, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 17 'Rocket' Cars
    {22, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 18 Horses
    {23, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 19 Sportscars
    {24, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 20 Lying-Down Swinging Cars
    {25, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 21 Mine Trucks
    {26, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 22 Suspended Swinging Airplane Cars
    {27, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 23 Small Monorail Cars
    {30, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 24 Water Tricycles
    {31, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 25 Whoa Belly Car
    {28, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 26 Bobsleigh Cars
    {29, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 27 Dinghies
    {34, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 28 Rotating Cabin
    {32, 33, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 29 Mine Train
    {35, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 30 Chairlift Cars
    {36, 40, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 31 Roller Coaster Train
    {37, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 32 Motorbikes
    {38, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 33 Racing Cars
    {39, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 34 Trucks
    {43, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 35 Go Karts
    {44, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 36 Rapids Boats
    {45, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 37 Log Flume Boats
    {42, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 38 Bumper Cars
    {47, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 39 Swinging Ship
    {48, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 40 Swinging Inverter Ship
    {49, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 41 Carousel
    {50, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 42 Ferris Wheel
    {51, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 43 Simulator Pod
    {52, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 44 Cinema Building
    {53, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 45 Gravitron Car
    {54, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 46 Space Rings
    {55, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 47 Reverse Whoa Belly Car
    {56, 41, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 48 Vertical Roller Coaster Cars
    {57, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 49 'Cat' Cars
    {58, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 50 Scrambled Eggs Arms and Cars
    {59, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 51 Haunted House Building
    {60, CarTypeSameAsDefault, CarTypeSameAsDefault, CarTypeSameAsDefault},  // 52 'Log' Cars
};

const VehicleTypeTrainLimitsEntry VehicleTypeTrainLimits[VehicleTypeCount] = {
    {2, 8, VehicleTrainsFromStations, 0},  // 0 Roller Coaster Train
    {2, 8, VehicleTrainsFromStations, 0},  // 1 Roller Coaster Train (facing backwards)
    {2, 7, VehicleTrainsFromStations, 0},  // 2 Wooden Roller Coaster Train
    {2, 8, VehicleTrainsFromStations, 0},  // 3 Suspended Chairs
    {2, 6, VehicleTrainsFromStations, 0},  // 4 Suspended Swinging Cars
    {1, 1, VehicleTrainsFromStations, 1},  // 5 'Ladybird' Cars
    {2, 8, VehicleTrainsFromStations, 0},  // 6 Stand-Up Roller Coaster Cars
    {1, 1, VehicleTrainsFromStations, 1},  // 7 Spinning Cars
    {2, 8, VehicleTrainsFromStations, 0},  // 8 Single-Person Swinging Chairs
    {1, 1, VehicleTrainsFromStations, 1},  // 9 Swan Pedal-Boats
    {3, 8, VehicleTrainsFromStations, 0},  // 10 Large Monorail Train
    {1, 1, VehicleTrainsFromStations, 1},  // 11 Canoes
    {1, 1, VehicleTrainsFromStations, 1},  // 12 Rowing Boats
    {3, 8, VehicleTrainsFromStations, 0},  // 13 Steam Train
    {1, 1, VehicleTrainsFromStations, 1},  // 14 Mouse Cars
    {1, 1, VehicleTrainsFromStations, 1},  // 15 Bumper Boats
    {2, 7, VehicleTrainsFromStations, 0},  // 16 Wooden Roller Coaster Train (backwards)
    {2, 6, VehicleTrainsFromStations, 0},  // 17 'Rocket' Cars
    {1, 4, VehicleTrainsFromStations, 0},  // 18 Horses
    {1, 1, VehicleTrainsFromStations, 1},  // 19 Sportscars
    {2, 6, VehicleTrainsFromStations, 0},  // 20 Lying-Down Swinging Cars
    {2, 6, VehicleTrainsFromStations, 0},  // 21 Mine Trucks
    {2, 6, VehicleTrainsFromStations, 0},  // 22 Suspended Swinging Airplane Cars
    {2, 5, VehicleTrainsFromStations, 0},  // 23 Small Monorail Cars
    {1, 1, VehicleTrainsFromStations, 1},  // 24 Water Tricycles
    {1, 1, 1, 1},  // 25 Whoa Belly Car
    {2, 6, VehicleTrainsFromStations, 0},  // 26 Bobsleigh Cars
    {1, 1, VehicleTrainsFromStations, 1},  // 27 Dinghies
    {1, 1, 1, 1},  // 28 Rotating Cabin
    {3, 7, VehicleTrainsFromStations, 0},  // 29 Mine Train
    {1, 1, VehicleTrainsFromStations, 1},  // 30 Chairlift Cars
    {2, 8, VehicleTrainsFromStations, 0},  // 31 Roller Coaster Train
    {1, 1, VehicleTrainsFromStations, 1},  // 32 Motorbikes
    {1, 1, VehicleTrainsFromStations, 1},  // 33 Racing Cars
    {1, 1, VehicleTrainsFromStations, 1},  // 34 Trucks
    {1, 1, VehicleTrainsFromStations, 1},  // 35 Go Karts
    {1, 1, VehicleTrainsFromStations, 1},  // 36 Rapids Boats
    {1, 1, VehicleTrainsFromStations, 1},  // 37 Log Flume Boats
    {1, 1, 12, 1},  // 38 Bumper Cars
    {1, 1, 1, 1},  // 39 Swinging Ship
    {1, 1, 1, 1},  // 40 Swinging Inverter Ship
    {1, 1, 1, 1},  // 41 Carousel
    {1, 1, 1, 1},  // 42 Ferris Wheel
    {1, 1, 1, 1},  // 43 Simulator Pod
    {1, 1, 1, 1},  // 44 Cinema Building
    {1, 1, 1, 1},  // 45 Gravitron Car
    {1, 1, 4, 1},  // 46 Space Rings
    {1, 1, 1, 1},  // 47 Reverse Whoa Belly Car
    {2, 6, VehicleTrainsFromStations, 0},  // 48 Vertical Roller Coaster Cars
    {2, 6, VehicleTrainsFromStations, 0},  // 49 'Cat' Cars
    {1, 1, 1, 1},  // 50 Scrambled Eggs Arms and Cars
    {1, 1, 1, 1},  // 51 Haunted House Building
    {2, 6, VehicleTrainsFromStations, 0},  // 52 'Log' Cars
};

const VehicleColourPresetList VehicleTypeColourPresets[VehicleTypeCount] = {
    {4, {{14, 1}, {18, 2}, {2, 18}, {26, 1}}},  // 0 Roller Coaster Train
    {4, {{14, 1}, {18, 2}, {2, 18}, {26, 1}}},  // 1 Roller Coaster Train (facing backwards)
    {4, {{14, 1}, {18, 2}, {2, 18}, {26, 1}}},  // 2 Wooden Roller Coaster Train
    {2, {{18, 1}, {2, 20}}},  // 3 Suspended Chairs
    {4, {{14, 1}, {18, 2}, {2, 18}, {26, 1}}},  // 4 Suspended Swinging Cars
    {4, {{14, 1}, {18, 2}, {2, 18}, {26, 1}}},  // 5 'Ladybird' Cars
    {4, {{14, 1}, {18, 2}, {2, 18}, {26, 1}}},  // 6 Stand-Up Roller Coaster Cars
    {4, {{14, 1}, {18, 2}, {2, 18}, {26, 1}}},  // 7 Spinning Cars
    {3, {{18, 2}, {6, 1}, {14, 1}}},  // 8 Single-Person Swinging Chairs
    {1, {{2, 18}}},  // 9 Swan Pedal-Boats
    {4, {{14, 1}, {18, 2}, {2, 18}, {26, 1}}},  // 10 Large Monorail Train
    {2, {{18, 1}, {11, 1}}},  // 11 Canoes
    {2, {{18, 18}, {14, 1}}},  // 12 Rowing Boats
    {2, {{1, 2}, {18, 1}}},  // 13 Steam Train
    {4, {{14, 1}, {18, 2}, {2, 18}, {26, 1}}},  // 14 Mouse Cars
    {VehicleColourPresetFixed, {{2, 12}, {7, 17}, {11, 21}, {14, 24}, {18, 0}, {20, 2}, {24, 6}, {26, 8}, {6, 16}, {1, 11}, {21, 3}, {8, 18}}},  // 15 Bumper Boats
    {4, {{14, 1}, {18, 2}, {2, 18}, {26, 1}}},  // 16 Wooden Roller Coaster Train (backwards)
    {4, {{14, 1}, {18, 2}, {2, 18}, {26, 1}}},  // 17 'Rocket' Cars
    {4, {{14, 1}, {18, 2}, {2, 18}, {26, 1}}},  // 18 Horses
    {4, {{14, 1}, {18, 2}, {2, 18}, {26, 1}}},  // 19 Sportscars
    {4, {{14, 1}, {18, 2}, {2, 18}, {26, 1}}},  // 20 Lying-Down Swinging Cars
    {4, {{14, 1}, {18, 2}, {2, 18}, {26, 1}}},  // 21 Mine Trucks
    {4, {{14, 1}, {18, 2}, {2, 18}, {26, 1}}},  // 22 Suspended Swinging Airplane Cars
    {4, {{14, 1}, {18, 2}, {2, 18}, {26, 1}}},  // 23 Small Monorail Cars
    {2, {{18, 2}, {14, 1}}},  // 24 Water Tricycles
    {4, {{14, 1}, {18, 2}, {2, 18}, {26, 1}}},  // 25 Whoa Belly Car
    {4, {{14, 1}, {18, 2}, {2, 18}, {26, 1}}},  // 26 Bobsleigh Cars
    {4, {{14, 1}, {18, 2}, {2, 18}, {26, 1}}},  // 27 Dinghies
    {2, {{2, 20}, {14, 1}}},  // 28 Rotating Cabin
    {4, {{14, 1}, {18, 2}, {2, 18}, {26, 1}}},  // 29 Mine Train
    {3, {{18, 1}, {2, 1}, {14, 1}}},  // 30 Chairlift Cars
    {4, {{14, 1}, {18, 2}, {2, 18}, {26, 1}}},  // 31 Roller Coaster Train
    {4, {{14, 1}, {18, 2}, {2, 18}, {26, 1}}},  // 32 Motorbikes
    {VehicleColourPresetFixed, {{2, 12}, {7, 17}, {11, 21}, {14, 24}, {18, 0}, {20, 2}, {24, 6}, {26, 8}, {6, 16}, {1, 11}, {21, 3}, {8, 18}}},  // 33 Racing Cars
    {4, {{14, 1}, {18, 2}, {2, 18}, {26, 1}}},  // 34 Trucks
    {VehicleColourPresetFixed, {{2, 12}, {7, 17}, {11, 21}, {14, 24}, {18, 0}, {20, 2}, {24, 6}, {26, 8}, {6, 16}, {1, 11}, {21, 3}, {8, 18}}},  // 35 Go Karts
    {4, {{14, 1}, {18, 2}, {2, 18}, {26, 1}}},  // 36 Rapids Boats
    {4, {{14, 1}, {18, 2}, {2, 18}, {26, 1}}},  // 37 Log Flume Boats
    {VehicleColourPresetFixed, {{2, 12}, {7, 17}, {11, 21}, {14, 24}, {18, 0}, {20, 2}, {24, 6}, {26, 8}, {6, 16}, {1, 11}, {21, 3}, {8, 18}}},  // 38 Bumper Cars
    {2, {{18, 2}, {14, 1}}},  // 39 Swinging Ship
    {2, {{26, 1}, {2, 18}}},  // 40 Swinging Inverter Ship
    {2, {{2, 20}, {24, 14}}},  // 41 Carousel
    {2, {{20, 1}, {14, 1}}},  // 42 Ferris Wheel
    {1, {{1, 2}}},  // 43 Simulator Pod
    {2, {{1, 2}, {18, 14}}},  // 44 Cinema Building
    {2, {{14, 2}, {21, 1}}},  // 45 Gravitron Car
    {VehicleColourPresetFixed, {{2, 12}, {7, 17}, {11, 21}, {14, 24}, {18, 0}, {20, 2}, {24, 6}, {26, 8}, {6, 16}, {1, 11}, {21, 3}, {8, 18}}},  // 46 Space Rings
    {2, {{2, 2}, {14, 14}}},  // 47 Reverse Whoa Belly Car
    {4, {{14, 1}, {18, 2}, {2, 18}, {26, 1}}},  // 48 Vertical Roller Coaster Cars
    {4, {{14, 1}, {18, 2}, {2, 18}, {26, 1}}},  // 49 'Cat' Cars
    {2, {{18, 1}, {24, 14}}},  // 50 Scrambled Eggs Arms and Cars
    {2, {{1, 1}, {18, 20}}},  // 51 Haunted House Building
    {4, {{14, 1}, {18, 2}, {2, 18}, {26, 1}}},  // 52 'Log' Cars
};

void VehicleTypeCarList(uint8_t vehicleType, uint8_t cars, uint8_t out[13]) {
    if (vehicleType >= VehicleTypeCount || cars == 0) {
        out[0] = 0xFF;
        return;
    }
    if (cars > 12) cars = 12;
    const VehicleTypeCarsEntry& e = VehicleTypeCarsTable[vehicleType];
    for (uint8_t k = 1; k <= cars; k++) {
        uint8_t car = e.defaultCar;
        // The last-car rule first; the first and second car rules win over it.
        if (k == cars && e.lastCar != CarTypeSameAsDefault) car = e.lastCar;
        if (k == 1 && e.firstCar != CarTypeSameAsDefault) car = e.firstCar;
        if (k == 2 && e.secondCar != CarTypeSameAsDefault) car = e.secondCar;
        out[k - 1] = car;
    }
    out[cars] = 0xFF;
}
