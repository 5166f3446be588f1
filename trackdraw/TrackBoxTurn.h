// A box on a tile turned with the piece: [a, a + la) x [b, b + lb) of
// direction 0 turned r quarters about the tile's centre.
#pragma once
#include <cstdint>

struct TrackBox {
    int16_t a, b, la, lb;
};

inline TrackBox TrackBoxTurn(TrackBox box, uint8_t r) {
    int a0 = box.a - 16, b0 = box.b - 16, a1 = box.a + box.la - 16, b1 = box.b + box.lb - 16;
    for (uint8_t q = 0; q < (r & 3); q++) {
        int t0 = a0, t1 = a1;
        a0 = b0;
        b0 = -t0;
        a1 = b1;
        b1 = -t1;
    }
    return {static_cast<int16_t>((a0 < a1 ? a0 : a1) + 16), static_cast<int16_t>((b0 < b1 ? b0 : b1) + 16),
            static_cast<int16_t>(a0 < a1 ? a1 - a0 : a0 - a1), static_cast<int16_t>(b0 < b1 ? b1 - b0 : b0 - b1)};
}
