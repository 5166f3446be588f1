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
    uint16_t support[24];  // support-coloured images
    uint8_t supportCount;
    uint16_t fixed[16];    // plain images
    uint8_t fixedCount;
    uint16_t woodenTypes;  // bit t: WoodenSupportType t
    bool lowFoot;
    uint8_t topByDirection[4];  // special top piece per r on the tiles that carry one, 0 none
    int8_t tunnelOffset[2];
    uint8_t tunnelKind[2];
    uint8_t tunnelCount;
    uint8_t clearance[2];
    uint8_t clearanceCount;
};

// Parses one row; false (with the reason) when a column does not read.
bool TrackPaintRowParse(const TrackPaintRowText& text, const TrackPaintRowText* rows, int rowCount,
                        TrackPaintRow& row, const char** error);

extern const TrackPaintRowText WoodenCoasterRows[];
extern const int WoodenCoasterRowCount;

// The generated table of ride type 0, and the check of its routines against
// its rows: empty on agreement, else the first difference.
extern const TrackPaintElementTable WoodenCoasterPaintTable;
bool TrackPaintRowsCheck(const TrackPaintRowText* rows, int rowCount, const TrackPaintElementTable& table,
                         char* message, int messageSize);

// Generates the wooden coaster's routines (once).
void WoodenCoasterPaintBuild();
