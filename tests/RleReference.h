// The run-length encoding as a plain machine fed one byte at a time, with
// its checksum: the bytes saved files have always held, which a faster
// encoder must keep.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>
#include "engine/RleStream.h"

namespace rle_reference {

inline std::vector<uint8_t> EncodeRuns(const std::vector<uint8_t>& input)
{
    std::vector<uint8_t> out;
    std::vector<uint8_t> run;  // a literal being gathered, or one byte held
    int repeat = 0;            // the count of a repeat run of run[0]
    auto literal = [&] {
        out.push_back(uint8_t(run.size() - 1));
        out.insert(out.end(), run.begin(), run.end());
    };
    for (uint8_t x : input) {
        if (repeat) {
            if (x == run[0] && repeat < RleRunMax) {
                repeat++;
                continue;
            }
            out.insert(out.end(), {uint8_t(1 - repeat), run[0]});
            repeat = 0;
            run = {x};
        } else if (run.size() == 1 && x == run[0]) {
            repeat = 2;
        } else if (int(run.size()) >= RleRunMax) {
            literal();
            run = {x};
        } else if (run.size() > 1 && x == run.back()) {
            run.pop_back();
            literal();
            run = {x};
            repeat = 2;
        } else {
            run.push_back(x);
        }
    }
    if (repeat) out.insert(out.end(), {uint8_t(1 - repeat), run[0]});
    else if (!run.empty()) literal();
    return out;
}

// The running checksum one byte at a time: add to the low byte, rotate.
inline uint32_t Checksum(uint32_t sum, const uint8_t* bytes, size_t count)
{
    for (size_t i = 0; i < count; i++) sum = std::rotl((sum & 0xFFFFFF00u) | ((sum + bytes[i]) & 0xFFu), 3);
    return sum;
}

// The runs with the saved-game trailer (kind 0) after them.
inline std::vector<uint8_t> EncodeSavedGame(const std::vector<uint8_t>& input)
{
    std::vector<uint8_t> out = EncodeRuns(input);
    const uint32_t trailer = Checksum(0, out.data(), out.size()) + 0x1A67C;
    for (int i = 0; i < 4; i++) out.push_back(uint8_t(trailer >> (8 * i)));
    return out;
}

}  // namespace rle_reference
