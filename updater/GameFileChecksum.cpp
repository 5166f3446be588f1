// Each byte goes into the low byte of both words; A turns left 13, B right 5.
#include "updater/GameFileChecksum.h"

static uint32_t RotateLeft(uint32_t v, int n) { return (v << n) | (v >> (32 - n)); }
static uint32_t RotateRight(uint32_t v, int n) { return (v >> n) | (v << (32 - n)); }

void GameFileChecksumAdd(GameFileChecksum* sum, const uint8_t* data, uint32_t size) {
    uint32_t a = sum->a, b = sum->b;
    for (uint32_t i = 0; i < size; i++) {
        a = RotateLeft(a ^ data[i], 13);
        b = RotateRight(b ^ data[i], 5);
    }
    sum->a = a;
    sum->b = b;
}

GameFileChecksum GameFileChecksumCompute(const uint8_t* data, uint32_t size) {
    GameFileChecksum sum{0, 0};
    GameFileChecksumAdd(&sum, data, size);
    return sum;
}
