// Mazes: building and placing maze tiles.
#pragma once
#include <cstdint>

struct MazeBuildParams {
    int16_t x;
    int16_t y;
    int16_t z;
    uint8_t ride;
    uint8_t mode;  // 0 build, 1 move, 2 fill in
    uint8_t direction;
};
int32_t MazeBuildCommand(uint16_t flags, MazeBuildParams* params);

struct MazePlaceTileParams {
    int16_t x;
    int16_t y;
    int16_t z;
    uint8_t ride;
    uint8_t walls[2];
};
int32_t MazePlaceTileCommand(uint16_t flags, MazePlaceTileParams* params);
