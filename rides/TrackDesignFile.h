// Track design files: the 8058-byte design buffer, its ".TD4" file (one
// run-length stream with the design trailer), the checks every design read
// from outside passes, and the ".TP4" picture beside it.
#pragma once
#include <cstddef>
#include <cstdint>
#include "engine/ByteChannel.h"
#include "render/ImageData.h"

constexpr size_t TrackDesignListSize = 8002;        // pieces or maze records
constexpr int TrackDesignPieceMax = 4000;           // pieces before the end marker
constexpr int TrackDesignMazeTileMax = 1997;        // maze tiles before entrance and exit
constexpr uint8_t TrackDesignPieceEnd = 0xFF;
constexpr uint8_t TrackDesignPieceChainLift = 0x80;  // second byte of a piece
constexpr uint8_t TrackDesignPieceNibbleMask = 0x0F;
constexpr uint8_t TrackDesignMazeEntrance = 0x08;   // second byte of an entrance record
constexpr uint8_t TrackDesignMazeExit = 0x80;
constexpr uint8_t TrackDesignColourSchemeCount = 4;

// TrackDesignFeatureFlags: a piece of that family is used.
enum TrackDesignFeature : uint32_t {
    TrackDesignFeatureVerticalLoop = 1u << 7,
    TrackDesignFeatureInlineTwist = 1u << 17,
    TrackDesignFeatureHalfLoop = 1u << 18,
    TrackDesignFeatureHalfCorkscrew = 1u << 19,
    TrackDesignFeatureWaterSplash = 1u << 27,
};

#pragma pack(push, 1)
struct TrackDesignBuffer {
    uint8_t rideType;                // +0
    uint8_t vehicleType;             // +1
    uint32_t featureFlags;           // +2 TrackDesignFeature
    uint8_t mode;                    // +6
    uint8_t colourScheme;            // +7 below 4
    uint16_t vehicleColours[12];     // +8 body (low), trim (high)
    uint8_t trackMainColour;         // +32
    uint8_t trackAdditionalColour;   // +33
    uint8_t supportsColour;          // +34
    uint8_t departureFlags;          // +35
    uint8_t trainCount;              // +36
    uint8_t carsPerTrain;            // +37
    uint8_t minWaitingTime;          // +38
    uint8_t maxWaitingTime;          // +39
    uint8_t operationOption;         // +40
    uint8_t maxSpeed;                // +41 whole units
    uint8_t averageSpeed;            // +42
    uint16_t rideLength;             // +43
    int8_t maxPositiveG;             // +45 units of 0.32 g
    int8_t maxNegativeG;             // +46
    int8_t maxLateralG;              // +47
    uint8_t inversions;              // +48
    uint8_t drops;                   // +49
    uint8_t highestDrop;             // +50
    uint8_t excitement;              // +51 rating / 10
    uint8_t intensity;               // +52
    uint8_t nausea;                  // +53
    uint16_t runningCost;            // +54
    uint8_t list[TrackDesignListSize];  // +56 pieces, or maze records
};
#pragma pack(pop)
static_assert(sizeof(TrackDesignBuffer) == 8058);
static_assert(offsetof(TrackDesignBuffer, featureFlags) == 2);
static_assert(offsetof(TrackDesignBuffer, vehicleColours) == 8);
static_assert(offsetof(TrackDesignBuffer, trackMainColour) == 32);
static_assert(offsetof(TrackDesignBuffer, departureFlags) == 35);
static_assert(offsetof(TrackDesignBuffer, operationOption) == 40);
static_assert(offsetof(TrackDesignBuffer, maxSpeed) == 41);
static_assert(offsetof(TrackDesignBuffer, rideLength) == 43);
static_assert(offsetof(TrackDesignBuffer, maxPositiveG) == 45);
static_assert(offsetof(TrackDesignBuffer, inversions) == 48);
static_assert(offsetof(TrackDesignBuffer, excitement) == 51);
static_assert(offsetof(TrackDesignBuffer, runningCost) == 54);
static_assert(offsetof(TrackDesignBuffer, list) == 56);

extern TrackDesignBuffer gTrackDesignBuffer;

enum class TrackDesignLoadResult : uint8_t {
    Ok,
    Missing,  // no such file or it cannot be read
    Damaged,  // bad trailer, too short, or the data ends early
    Invalid,  // decoded, but not a design the game can build
    TooLarge,  // longer than any design's file (RleFileSizeMax): not read
};

// Writes the buffer to gLoadSaveFileName through a temporary, so a failed
// save leaves any earlier file whole. Closes the construction windows first.
bool TrackDesignSave();
// Reads gLoadSaveFileName; the buffer changes only when the design is good.
bool TrackDesignLoad();
TrackDesignLoadResult TrackDesignLoadFile(const char* path, TrackDesignBuffer& out);
// Why a design file that can be read cannot be loaded, or null when it
// loads or cannot be read at all.
const char* TrackDesignFileDamage(const char* path);
// The same for a load's result.
const char* TrackDesignLoadRefusal(TrackDesignLoadResult result);
TrackDesignLoadResult TrackDesignReadChannel(const ByteChannel& channel, TrackDesignBuffer& out);
// Everything a design from outside must pass before it is listed or built:
// ride type, vehicle, mode and colour scheme in range, every piece a known
// type, the end marker inside the list and at most 4000 pieces (mazes: at
// most 1997 tiles, then the entrance and the exit).
bool TrackDesignValid(const TrackDesignBuffer& design);
// Pieces before the end marker, or -1 when the list has none.
int TrackDesignPieceCount(const TrackDesignBuffer& design);
// Maze records before the zero record, or -1.
int TrackDesignMazeRecordCount(const TrackDesignBuffer& design);

// The picture: one 256 x 200 row-run image occupying the whole file.
constexpr uint16_t TrackDesignPictureWidth = 256;
constexpr uint16_t TrackDesignPictureHeight = 200;
// The longest picture file: its rows' data as far as row-run data of that
// many rows can reach (98,559 bytes). A longer file is refused unread.
constexpr size_t TrackDesignPictureFileMax = ImageRleSizeMost(TrackDesignPictureHeight);
// Checks that drawing the picture's bytes as the image can read nothing
// past them.
bool TrackDesignPictureValid(const uint8_t* bytes, size_t length);
// "too large" and the picture file's size when it is longer than
// TrackDesignPictureFileMax, else null (also when it is missing). Nothing of
// it is read.
const char* TrackDesignPictureTooLarge(const char* path);

// A file name for a design from a ride's displayed name: path separators,
// drive colons and control bytes dropped; false when nothing is left.
bool TrackDesignFileNameFromRideName(const char* name, char* out, size_t outSize);
