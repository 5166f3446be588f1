// The shared argument block and the per-frame text handles of code 0x84.
#include "render/FormatArgs.h"
#include <cstring>

uint8_t gFormatArgs[FormatArgsSize];

namespace {
// A handle is (serial << 8) | (slot + 1); the slot remembers the serial of its
// text, so a handle whose slot has been reused finds nothing rather than
// another text.
char gHandleTexts[FormatTextHandleCount][FormatTextHandleTextSize];
uint32_t gHandleSerials[FormatTextHandleCount];
uint32_t gHandleNext = 1;  // serials are 24 bits and never 0
}  // namespace

uint32_t FormatTextHandleRegister(const char* text) {
    if (text == nullptr) return 0;
    const uint32_t serial = gHandleNext;
    gHandleNext = (gHandleNext + 1) & 0xFFFFFF;
    if (gHandleNext == 0) gHandleNext = 1;
    const int slot = static_cast<int>(serial % FormatTextHandleCount);
    std::strncpy(gHandleTexts[slot], text, FormatTextHandleTextSize - 1);
    gHandleTexts[slot][FormatTextHandleTextSize - 1] = 0;
    gHandleSerials[slot] = serial;
    return serial << 8 | static_cast<uint32_t>(slot + 1);
}

const char* FormatTextHandleGet(uint32_t handle) {
    const uint32_t slot = handle & 0xFF;
    if (slot == 0 || slot > static_cast<uint32_t>(FormatTextHandleCount)) return "";
    if (gHandleSerials[slot - 1] != handle >> 8) return "";
    return gHandleTexts[slot - 1];
}

void FormatTextHandlesClear() {
    for (uint32_t& serial : gHandleSerials) serial = 0;
}
