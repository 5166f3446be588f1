// Support painting: wooden trestles under whole tiles and metal columns at
// the nine support segments, from the land (or what lies below) up to a piece.
#pragma once
#include <cstdint>

constexpr uint8_t WoodenSupportTypeCount = 12;
constexpr uint8_t WoodenSupportTopPieceCount = 48;
constexpr uint8_t MetalSupportTypeCount = 11;

struct SupportResult {
    bool drawn;   // an image add was attempted
    bool failed;  // the piece lies below the support base or too close above it
};

// A wooden column for a piece at z, with special top piece 1-48 (0 none);
// colours are ORed into every image.
SupportResult SupportsPaintWooden(uint8_t type, int32_t z, uint8_t topPiece, uint32_t colours);
// The same with lower foot blocks.
SupportResult SupportsPaintWoodenLowFoot(uint8_t type, int32_t z, uint8_t topPiece, uint32_t colours);
// A metal column at segment 0-8 up to z (and extra above it); true when the
// column had to move and no neighbour segment was free.
bool SupportsPaintMetal(uint8_t segment, uint8_t type, int32_t z, int32_t extra, uint32_t colours);
// As SupportsPaintMetal, but fails rather than draw a long crossbeam.
bool SupportsPaintMetalNoDiagonal(uint8_t segment, uint8_t type, int32_t z, int32_t extra, uint32_t colours);

// Frame offset and lengths of crossbeam kinds 0-7.
struct MetalCrossbeamKind {
    int8_t a, b;
    int16_t lengthA, lengthB;
};
extern const MetalCrossbeamKind MetalCrossbeamKinds[8];
