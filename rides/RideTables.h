// The static per-ride-type, per-vehicle-type and per-car-type tables that all
// ride code (and the data generator) reads. The data lives in RideTypeData.cpp
// and VehicleTypeData.cpp.
#pragma once
#include <cstdint>
#include "engine/StringIds.h"

enum RideType : uint8_t {
    RideTypeWoodenCoaster = 0,
    RideTypeStandUpSteelCoaster = 1,
    RideTypeSuspendedCoaster = 2,
    RideTypeInvertedCoaster = 3,
    RideTypeSteelMiniCoaster = 4,
    RideTypeMiniatureRailroad = 5,
    RideTypeMonorail = 6,
    RideTypeSuspendedSingleRailCoaster = 7,
    RideTypeBoatHire = 8,
    RideTypeWoodenCrazyRodentCoaster = 9,
    RideTypeSingleRailCoaster = 10,
    RideTypeCarRide = 11,
    RideTypeWhoaBelly = 12,
    RideTypeBobsledCoaster = 13,
    RideTypeObservationTower = 14,
    RideTypeSteelCoaster = 15,
    RideTypeWaterSlide = 16,
    RideTypeMineTrainCoaster = 17,
    RideTypeChairlift = 18,
    RideTypeSteelCorkscrewCoaster = 19,
    RideTypeMaze = 20,
    RideTypeSpiralSlide = 21,
    RideTypeGoKarts = 22,
    RideTypeLogFlume = 23,
    RideTypeRiverRapids = 24,
    RideTypeBumperCars = 25,
    RideTypeSwingingShip = 26,
    RideTypeSwingingInverterShip = 27,
    RideTypeIceCreamStall = 28,
    RideTypeFriesStall = 29,
    RideTypeDrinkStall = 30,
    RideTypeCottonCandyStall = 31,
    RideTypeBurgerBar = 32,
    RideTypeMerryGoRound = 33,
    RideTypeBalloonStall = 34,
    RideTypeInformationKiosk = 35,
    RideTypeBathroom = 36,
    RideTypeFerrisWheel = 37,
    RideTypeMotionSimulator = 38,
    RideTypeCinema3D = 39,
    RideTypeGravitron = 40,
    RideTypeSpaceRings = 41,
    RideTypeReverseWhoaBellyCoaster = 42,
    RideTypeSouvenirStall = 43,
    RideTypeVerticalCoaster = 44,
    RideTypePizzaStall = 45,
    RideTypeScrambledEggs = 46,
    RideTypeHauntedHouse = 47,
    RideTypePopcornStall = 48,
    RideTypeCount = 49,
};
constexpr uint16_t RideTypeNameFirst = 2;         // display name: 2 + type
constexpr uint16_t RideTypeShortNameFirst = 0x101;  // short name: 0x101 + type

enum RideTypeFlag : uint32_t {
    RideTypeFlagTrackMainColour = 0x1,
    RideTypeFlagTrackAdditionalColour = 0x2,
    RideTypeFlagSupportsColour = 0x4,
    RideTypeFlagEveryPieceIsStation = 0x8,
    RideTypeFlagLeaveIfAnotherArrives = 0x10,
    RideTypeFlagSynchronisedDeparture = 0x20,
    RideTypeFlagTrackOnWater = 0x40,
    RideTypeFlagGForces = 0x80,
    RideTypeFlagConstructAtFirstBreak = 0x100,
    RideTypeFlagDataLogging = 0x200,
    RideTypeFlagDropStatistics = 0x400,
    RideTypeFlagLeavesOnlyWithRiders = 0x800,
    RideTypeFlagTrackStyleChoice = 0x1000,
    RideTypeFlagNoVehicles = 0x2000,
    RideTypeFlagLoadOptions = 0x4000,
    RideTypeFlagFlatRide = 0x8000,
    RideTypeFlagVehiclesAtTileCentre = 0x10000,
    RideTypeFlagShop = 0x20000,
    RideTypeFlagNoWallsBesideTrack = 0x40000,
    RideTypeFlagPlaysMusic = 0x80000,
    RideTypeFlagRideAgain = 0x100000,
    RideTypeFlagUsedNotBought = 0x200000,
    RideTypeFlagGuestsIn = 0x400000,
    RideTypeFlagSellsFood = 0x800000,
    RideTypeFlagSellsDrinks = 0x1000000,
    RideTypeFlagBathroom = 0x2000000,
    RideTypeFlagColourTab = 0x4000000,
    RideTypeFlagLateTrainNews = 0x8000000,
    RideTypeFlagDesignsSaved = 0x10000000,
    RideTypeFlagCostFromSupports = 0x20000000,
    RideTypeFlagLargeCurves = 0x40000000,
};

constexpr uint8_t RideListEnd = 0xFF;  // ends mode and vehicle lists
constexpr uint8_t PersonItemNone = 0xFF;

#pragma pack(push, 1)
struct RideTypeFlagsEntry {
    uint32_t flags;               // RideTypeFlag
    uint8_t operationOptionMin;   // a new ride starts at (3 x min + max) / 4
    uint8_t operationOptionMax;
    uint8_t maxBrakeSpeed;
    uint8_t boosterAcceleration;
};
static_assert(sizeof(RideTypeFlagsEntry) == 8);

struct RideTypeInfoEntry {
    uint8_t maxSupportHeight;  // land steps above the ground; 255 none
    uint8_t clearance;         // world z added to every piece
    int8_t vehicleZ;
    uint8_t maxTrainMass;      // / 256
    uint8_t personZ;           // persons on its platform
    uint8_t newRideTab;        // RideCategory
    uint8_t costPieces;        // pieces counted for the approximate cost
    uint8_t guestValue;        // park guest capacity
};
static_assert(sizeof(RideTypeInfoEntry) == 8);

struct RideTypePriceEntry {
    uint8_t item;        // PersonItem sold, 0xff none
    uint8_t secondItem;
    uint8_t price;       // default prices (Money)
    uint8_t secondPrice;
};
static_assert(sizeof(RideTypePriceEntry) == 4);

// Base StringIds of three nouns; seven forms follow each base (singular,
// plural, capitalised, capitalised plural, counted singular, counted plural,
// numbered).
enum RideNounForm : uint16_t {
    RideNounSingular = 0,
    RideNounPlural = 1,
    RideNounCapitalised = 2,
    RideNounCapitalisedPlural = 3,
    RideNounCounted = 4,
    RideNounCountedPlural = 5,
    RideNounNumbered = 6,
};
struct RideTypeNounEntry {
    uint16_t vehicle;
    uint16_t structure;
    uint16_t station;
    uint16_t unused;
};
static_assert(sizeof(RideTypeNounEntry) == 8);

struct RideTypeTrackPreviewEntry {
    uint16_t image;       // ImageId shown on the Colour tab
    uint16_t firstPiece;  // TrackElementType construction places first
};
static_assert(sizeof(RideTypeTrackPreviewEntry) == 4);

struct RideTypeTrackPriceEntry {
    uint16_t piece;
    uint16_t supportPerStep;  // per land step of support
};
static_assert(sizeof(RideTypeTrackPriceEntry) == 4);

struct RideTypeValueFactorsEntry {
    int16_t excitement;
    int16_t intensity;
    int16_t nausea;
};
static_assert(sizeof(RideTypeValueFactorsEntry) == 6);

struct RideTrackColours {
    uint8_t main;
    uint8_t additional;
    uint8_t supports;
};
struct RideTrackColourPresetList {
    uint8_t count;  // 1-7
    RideTrackColours presets[7];
};

// A ride's tune: one of the music styles, or none.
constexpr uint8_t RideMusicStyleCount = 15;
constexpr uint8_t RideMusicStyleNone = 0xFF;

struct RideMusicList {
    uint8_t count;  // 0: the type plays no music
    uint8_t styles[13];
};

struct VehicleColour {
    uint8_t body;
    uint8_t trim;
};
constexpr uint8_t VehicleColourPresetFixed = 0xFF;  // count: one fixed word per train
struct VehicleColourPresetList {
    uint8_t count;  // 1-12, or VehicleColourPresetFixed with all 12 entries
    VehicleColour colours[12];
};

constexpr uint8_t CarTypeSameAsDefault = 0xFF;
struct VehicleTypeCarsEntry {
    uint8_t defaultCar;
    uint8_t firstCar;   // 0xff: the default
    uint8_t secondCar;
    uint8_t lastCar;
};
static_assert(sizeof(VehicleTypeCarsEntry) == 4);

constexpr uint8_t VehicleTrainsFromStations = 0xFF;
struct VehicleTypeTrainLimitsEntry {
    uint8_t minCars;
    uint8_t maxCars;
    uint8_t fixedTrains;  // 0xff: derived from the stations
    uint8_t windowFlag;   // 1: the ride window shows a single car per train
};
static_assert(sizeof(VehicleTypeTrainLimitsEntry) == 4);

struct CarTypeEntry {
    uint32_t length;  // one tile is 0x44180
    uint16_t mass;
    int8_t drawOffset;  // ride window's vehicle picture
    uint8_t capacity;   // bits 0-6 seats, bit 7 riders sit in pairs
};
static_assert(sizeof(CarTypeEntry) == 8);

enum CarTypeFlag : uint16_t {
    CarFlagHasRiders = 0x0001,
    CarFlagSwings = 0x0002,
    CarFlagSpins = 0x0004,
    CarFlagPowered = 0x0008,
    CarFlagRidersScream = 0x0010,
    CarFlagWideSwing = 0x0020,
    CarFlagBumps = 0x0040,
    CarFlagAnimated = 0x0080,
    CarFlagAnimatedAlt = 0x0100,
    CarFlagSwingsOnLevelOnly = 0x0200,
    CarFlagFlatRide = 0x0400,
    CarFlagSuspendedSwing = 0x0800,
    CarFlagConstantSpeed = 0x1000,
    CarFlagRollingStart = 0x2000,
    CarFlagTwoLanes = 0x4000,
    CarFlagRoams = 0x8000,
};
struct CarTypeFlagsEntry {
    uint16_t flags;  // CarTypeFlag
    uint8_t halfWidth;
    uint8_t heightAbove;
    uint8_t heightBelow;
    uint8_t poweredSpeed;
    uint8_t poweredAcceleration;
    uint8_t unused;
};
static_assert(sizeof(CarTypeFlagsEntry) == 8);

constexpr uint8_t CarSoundNone = 0xFF;
struct CarTypeSoundEntry {
    uint8_t running;    // SoundId, 0xff none
    uint8_t second;
    uint8_t screamSet;  // 0-2; 3: the single sound 18 at speed
    uint8_t mixerFlag;
};
static_assert(sizeof(CarTypeSoundEntry) == 4);
#pragma pack(pop)

enum RideCategory : uint8_t {
    RideCategoryTransport = 0,
    RideCategoryGentle = 1,
    RideCategoryRollerCoaster = 2,
    RideCategoryThrill = 3,
    RideCategoryWater = 4,
    RideCategoryShop = 5,
};

constexpr int VehicleTypeCount = 53;
// The swan boats: a boat hire of them (or of type 15) can break down.
constexpr uint8_t VehicleTypeSwanPedalBoats = 9;
constexpr int CarTypeCount = 61;
constexpr int RideModeListSize = 4;     // longest list 3 modes + end
constexpr int RideVehicleListSize = 6;  // longest list 5 types + end
constexpr int RideTypeUpkeepWeights = 9;
constexpr uint32_t TrackUnitsPerTile = 0x44180;
// The Colour tab's track previews, one image per ride type.
constexpr uint16_t ImageTrackPreviewFirst = 0x6E00;

extern const RideTypeFlagsEntry RideTypeFlagsTable[RideTypeCount];
extern const RideTypeInfoEntry RideTypeInfoTable[RideTypeCount];
extern const RideTypePriceEntry RideTypePriceTable[RideTypeCount];
extern const RideTypeNounEntry RideTypeNounTable[RideTypeCount];
extern const uint8_t RideTypeModeLists[RideTypeCount][RideModeListSize];
extern const uint8_t RideTypeVehicleLists[RideTypeCount][RideVehicleListSize];
extern const RideTypeTrackPreviewEntry RideTypeTrackPreviewTable[RideTypeCount];
extern const RideTypeTrackPriceEntry RideTypeTrackPriceTable[RideTypeCount];
extern const RideTypeValueFactorsEntry RideTypeValueFactors[RideTypeCount];
extern const uint32_t RideTypeBreakdownMask[RideTypeCount];
extern const RideTrackColourPresetList RideTypeTrackColourPresets[RideTypeCount];
extern const RideMusicList RideTypeMusicTable[RideTypeCount];
extern const uint16_t RideTypeUpkeepTable[RideTypeCount][RideTypeUpkeepWeights];
extern const uint8_t RideTypeDisplayOrder[RideTypeCount + 1];  // ended by 0xff
// What the new ride window tells of each type: banked curves, maximum track
// slope, lift hill maximum slope and other information (text ids, 0 none).
constexpr int RideTypeInformationLines = 4;
extern const uint16_t RideTypeInformationTexts[RideTypeCount][RideTypeInformationLines];

extern const VehicleTypeCarsEntry VehicleTypeCarsTable[VehicleTypeCount];
extern const VehicleTypeTrainLimitsEntry VehicleTypeTrainLimits[VehicleTypeCount];
extern const VehicleColourPresetList VehicleTypeColourPresets[VehicleTypeCount];
extern const CarTypeEntry CarTypeTable[CarTypeCount];
extern const CarTypeFlagsEntry CarTypeFlagsTable[CarTypeCount];
extern const CarTypeSoundEntry CarTypeSoundTable[CarTypeCount];

// The car types of a train of cars cars (1-12) of vehicle type v, ended by 0xff.
void VehicleTypeCarList(uint8_t vehicleType, uint8_t cars, uint8_t out[13]);

// Whether a mode / vehicle type is on the type's list.
bool RideTypeAllowsMode(uint8_t rideType, uint8_t mode);
bool RideTypeAllowsVehicle(uint8_t rideType, uint8_t vehicleType);
