// The pair of running checksums that identifies a game program by all its
// bytes; also used to check a new program before it is installed.
#pragma once
#include <cstdint>

struct GameFileChecksum {
    uint32_t a;
    uint32_t b;
};

inline bool operator==(const GameFileChecksum& x, const GameFileChecksum& y) { return x.a == y.a && x.b == y.b; }

// Both words start at 0; GameFileChecksumAdd continues over further bytes.
void GameFileChecksumAdd(GameFileChecksum* sum, const uint8_t* data, uint32_t size);
GameFileChecksum GameFileChecksumCompute(const uint8_t* data, uint32_t size);
