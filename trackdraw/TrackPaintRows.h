// Per-piece rows of a ride type's drawing (as committed text) and their
// parsed form, from which the ride type's routines are generated and
// against which they are checked.
#pragma once
#include <cstdint>
#include "trackdraw/TrackPaint.h"

struct TrackPaintRowText {
    uint8_t piece;
    const char* name;
    uint8_t tiles;
    const char* trackImages;  // or "Other turned by t[, tiles ...]"
    const char* lift;
    const char* otherImages;
    const char* supports;
    const char* tunnels;
    const char* clearance;
};

struct TrackPaintRow {
    uint8_t piece;
    uint8_t tiles;
    // A mirror: drawn as `aliasOf` turned by `turn`, tile k as tile order[k].
    int16_t aliasOf;  // -1 none
    uint8_t turn;
    uint8_t order[16];
    uint16_t track[40];
    uint8_t trackCount;
    int16_t lift[2];
    uint8_t liftCount;
    uint16_t support[32];  // support-coloured images
    uint8_t supportCount;
    uint16_t fixed[16];    // plain images (and images with constant colour bits)
    uint32_t fixedFlags[16];
    uint8_t fixedCount;
    uint16_t woodenTypes;  // bit t: WoodenSupportType t
    bool lowFoot;
    uint16_t lowFootTypes;  // bit t: type t on the low foot (rows may mix the two feet)
    uint8_t topByDirection[4];  // special top piece per r on the tiles that carry one, 0 none
    int8_t tunnelOffset[3];
    uint8_t tunnelKind[3];
    uint8_t tunnelCount;
    bool verticalTunnel;     // "V +h": the vertical shaft at z + h
    int16_t verticalTunnelOffset;
    uint8_t clearance[16];   // by tile, where a piece lists them so
    uint8_t clearanceCount;
    // Metal columns: (type, segment) in the order listed, "no-diag" kind.
    uint8_t metalType[8];
    uint8_t metalSegment[8];
    uint8_t metalCount;
    bool metalNoDiagonal;
    uint16_t metalPlainSegments;  // bit s: a plain column is listed at segment s
    uint16_t metalTypes;     // bit t: MetalSupportType t
    uint16_t metalSegments;  // bit s: segment s
};

// Parses one row; false (with the reason) when a column does not read.
bool TrackPaintRowParse(const TrackPaintRowText& text, const TrackPaintRowText* rows, int rowCount,
                        TrackPaintRow& row, const char** error);
// Parses a row that the routines are built from: a row that does not read is
// a fault of the build, so it stops the program at its first start with the
// row named, rather than leave the piece undrawn.
void TrackPaintRowParseOrStop(const TrackPaintRowText& text, const TrackPaintRowText* rows, int rowCount,
                              TrackPaintRow& row);

extern const TrackPaintRowText WoodenCoasterRows[];
extern const int WoodenCoasterRowCount;

// The generated table of ride type 0, and the check of its routines against
// its rows: empty on agreement, else the first difference.
extern const TrackPaintElementTable WoodenCoasterPaintTable;
bool TrackPaintRowsCheck(const TrackPaintRowText* rows, int rowCount, const TrackPaintElementTable& table,
                         char* message, int messageSize);

// Generates the wooden coaster's routines (once).
void WoodenCoasterPaintBuild();

extern const TrackPaintRowText SteelCoasterRows[];
extern const int SteelCoasterRowCount;
extern const TrackPaintRowText SteelCorkscrewCoasterRows[];
extern const int SteelCorkscrewCoasterRowCount;
extern const TrackPaintElementTable SteelCoasterPaintTable;
extern const TrackPaintElementTable SteelCorkscrewCoasterPaintTable;
// Each ride type's routines, generated once from its rows.
void SteelCoasterPaintBuild();
void SteelCorkscrewCoasterPaintBuild();

extern const TrackPaintRowText StandUpCoasterRows[];
extern const int StandUpCoasterRowCount;
extern const TrackPaintRowText SteelMiniCoasterRows[];
extern const int SteelMiniCoasterRowCount;
extern const TrackPaintElementTable StandUpCoasterPaintTable;
extern const TrackPaintElementTable SteelMiniCoasterPaintTable;
void StandUpCoasterPaintBuild();
void SteelMiniCoasterPaintBuild();

extern const TrackPaintRowText MineTrainCoasterRows[];
extern const int MineTrainCoasterRowCount;
extern const TrackPaintElementTable MineTrainCoasterPaintTable;
void MineTrainCoasterPaintBuild();

extern const TrackPaintRowText SuspendedCoasterRows[];
extern const int SuspendedCoasterRowCount;
extern const TrackPaintRowText InvertedCoasterRows[];
extern const int InvertedCoasterRowCount;
extern const TrackPaintElementTable SuspendedCoasterPaintTable;
extern const TrackPaintElementTable InvertedCoasterPaintTable;
void SuspendedCoasterPaintBuild();
void InvertedCoasterPaintBuild();

extern const TrackPaintRowText WoodenCrazyRodentCoasterRows[];
extern const int WoodenCrazyRodentCoasterRowCount;
extern const TrackPaintElementTable WoodenCrazyRodentCoasterPaintTable;
void WoodenCrazyRodentCoasterPaintBuild();

extern const TrackPaintRowText SingleRailCoasterRows[];
extern const int SingleRailCoasterRowCount;
extern const TrackPaintElementTable SingleRailCoasterPaintTable;
void SingleRailCoasterPaintBuild();

extern const TrackPaintRowText CarRideRows[];
extern const int CarRideRowCount;
extern const TrackPaintElementTable CarRidePaintTable;
void CarRidePaintBuild();

extern const TrackPaintRowText WhoaBellyRows[];
extern const int WhoaBellyRowCount;
extern const TrackPaintElementTable WhoaBellyPaintTable;
void WhoaBellyPaintBuild();

extern const TrackPaintRowText ObservationTowerRows[];
extern const int ObservationTowerRowCount;
extern const TrackPaintElementTable ObservationTowerPaintTable;
void ObservationTowerPaintBuild();

extern const TrackPaintRowText BobsledCoasterRows[];
extern const int BobsledCoasterRowCount;
extern const TrackPaintElementTable BobsledCoasterPaintTable;
void BobsledCoasterPaintBuild();

extern const TrackPaintRowText SuspendedSingleRailCoasterRows[];
extern const int SuspendedSingleRailCoasterRowCount;
extern const TrackPaintElementTable SuspendedSingleRailCoasterPaintTable;
void SuspendedSingleRailCoasterPaintBuild();

extern const TrackPaintRowText ReverseWhoaBellyCoasterRows[];
extern const int ReverseWhoaBellyCoasterRowCount;
extern const TrackPaintElementTable ReverseWhoaBellyCoasterPaintTable;
void ReverseWhoaBellyCoasterPaintBuild();

extern const TrackPaintRowText VerticalCoasterRows[];
extern const int VerticalCoasterRowCount;
extern const TrackPaintElementTable VerticalCoasterPaintTable;
void VerticalCoasterPaintBuild();

extern const TrackPaintRowText WaterSlideRows[];
extern const int WaterSlideRowCount;
extern const TrackPaintRowText GoKartsRows[];
extern const int GoKartsRowCount;
extern const TrackPaintRowText LogFlumeRows[];
extern const int LogFlumeRowCount;
extern const TrackPaintRowText RiverRapidsRows[];
extern const int RiverRapidsRowCount;
extern const TrackPaintRowText MiniatureRailroadRows[];
extern const int MiniatureRailroadRowCount;
extern const TrackPaintRowText MonorailRows[];
extern const int MonorailRowCount;
extern const TrackPaintElementTable WaterSlidePaintTable;
extern const TrackPaintElementTable GoKartsPaintTable;
extern const TrackPaintElementTable LogFlumePaintTable;
extern const TrackPaintElementTable RiverRapidsPaintTable;
extern const TrackPaintElementTable MiniatureRailroadPaintTable;
extern const TrackPaintElementTable MonorailPaintTable;
// Generates the water, transport and kart rides' routines (once).
void GentleTrackPaintBuild();
