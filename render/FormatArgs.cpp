// The shared argument block and the per-frame text handles of code 0x84.
#include "render/FormatArgs.h"
#include <cstring>

uint8_t gFormatArgs[FormatArgsSize];

namespace {
// A handle is (generation << 8) | (slot + 1): clearing moves the generation
// on, so a handle kept past its frame finds nothing rather than another text.
char gHandleTexts[FormatTextHandleCount][FormatTextHandleTextSize];
int gHandleUsed;
uint32_t gHandleGeneration = 1;
}  // namespace

uint32_t FormatTextHandleRegister(const char* text) {
    if (gHandleUsed >= FormatTextHandleCount || text == nullptr) return 0;
    int slot = gHandleUsed++;
    std::strncpy(gHandleTexts[slot], text, FormatTextHandleTextSize - 1);
    gHandleTexts[slot][FormatTextHandleTextSize - 1] = 0;
    return (gHandleGeneration & 0xFFFFFF) << 8 | static_cast<uint32_t>(slot + 1);
}

const char* FormatTextHandleGet(uint32_t handle) {
    uint32_t slot = handle & 0xFF;
    if (slot == 0 || slot > static_cast<uint32_t>(gHandleUsed)) return "";
    if (handle >> 8 != (gHandleGeneration & 0xFFFFFF)) return "";
    return gHandleTexts[slot - 1];
}

void FormatTextHandlesClear() {
    gHandleUsed = 0;
    gHandleGeneration++;
    if ((gHandleGeneration & 0xFFFFFF) == 0) gHandleGeneration = 1;
}

void FormatArgsPushTextHandle(uint8_t* args, const char* text) {
    uint32_t h = FormatTextHandleRegister(text);
    for (int i = 0; i < 4; i++) args[i] = static_cast<uint8_t>(h >> (8 * i));
}
