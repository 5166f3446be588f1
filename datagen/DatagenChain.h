// The chain a lift image shows along the middle of its track, the same on
// every ride type's track: bright steel links between dark pins, with dark
// rims, wide enough to be told from the track at a glance.
#pragma once
#include <cmath>
#include "datagen/DatagenCanvas.h"

constexpr float DatagenChainHalfWidth = 2.0f;  // across the track, from its middle
constexpr float DatagenChainLink = 3.0f;       // along the track: a link and the pin after it

// The chain's colour `along` units down the track and `across` from its
// middle; 0 where the pin between two links leaves a gap.
inline uint8_t DatagenChainShade(float along, float across) {
    const bool link = std::fmod(std::fabs(along), DatagenChainLink) < DatagenChainLink - 1;
    const bool rim = std::fabs(across) > DatagenChainHalfWidth / 2;
    if (link) return rim ? DatagenShade(0, 2) : DatagenShade(0, 11);
    return rim ? 0 : DatagenShade(0, 0);
}
