// The run-length stream as plain machines fed one byte at a time: the
// encoder, whose bytes saved files have always held, and the checksum and
// decoder, which the game's reader must agree with.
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

// A file read as the stream is described: the whole file's trailer checked
// first (the kind's minimum size, either accepted key), then the decoder
// asked for blockSize bytes one at a time. The block is taken only when the
// runs end exactly with it.
struct Decoded {
    bool verified = false;  // the trailer matched
    bool filled = false;    // blockSize bytes came out before the runs ran out
    bool accepted = false;  // and no run was left over
    bool runsWhole = false; // the runs ran out where a control byte was due
    std::vector<uint8_t> block;
};

inline Decoded Decode(const std::vector<uint8_t>& file, int kind, size_t blockSize)
{
    struct Rule { int sign; uint32_t key, otherKey; size_t minimum; };
    const Rule rules[3] = {{+1, 0x1A67C, 0x1A655, 8}, {-1, 0x1A67C, 0x1A655, 8}, {-1, 0x1A67C, 0x1A650, 14}};
    const Rule& rule = rules[kind];
    Decoded d;
    if (file.size() < rule.minimum) return d;
    const size_t end = file.size() - 4;
    const uint32_t sum = Checksum(0, file.data(), end);
    const uint32_t trailer = file[end] | file[end + 1] << 8 | file[end + 2] << 16 | uint32_t(file[end + 3]) << 24;
    if (trailer != sum + rule.sign * rule.key && trailer != sum + rule.sign * rule.otherKey) return d;
    d.verified = true;

    size_t at = 0;
    const auto input = [&](uint8_t& x) {
        if (at == end) return false;
        x = file[at++];
        return true;
    };
    bool literal = false;
    int k = 0;
    uint8_t b = 0;
    for (size_t i = 0; i < blockSize; i++) {
        uint8_t x;
        if (k > 0) {
            k--;
            if (!literal) x = b;
            else if (!input(x)) return d;
        } else {
            uint8_t c;
            if (!input(c)) {
                d.runsWhole = true;
                return d;
            }
            literal = c <= 0x7F;
            k = literal ? c : -int(int8_t(c));
            if (!input(literal ? x : b)) return d;
            if (!literal) x = b;
        }
        d.block.push_back(x);
    }
    d.filled = true;
    d.accepted = k == 0 && at == end;
    return d;
}

}  // namespace rle_reference
