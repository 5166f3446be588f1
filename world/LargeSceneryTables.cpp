// The large scenery type table with each type's tile list.
#include "world/LargeScenery.h"
#include <iterator>

namespace {
// Each row is {dx, dy, dz, height, flags} in world units. The top four bits of flags are the
// quarters the tile covers facing 0, and 0x0010 marks a tile needing level land. Twelve tiles ring
// a four-by-four square; the four corners need no level land and cover one quarter each.
constexpr LargeSceneryTile Tiles0[] = {{0, 0, 0, 80, 0x1900}, {0, 32, 0, 80, 0xB510}, {0, 64, 0, 80, 0x7510}, {0, 96, 0, 80, 0x2300}, {32, 96, 0, 80, 0x7A10}, {64, 96, 0, 80, 0xEA10}, {96, 96, 0, 80, 0x4600}, {96, 64, 0, 80, 0xE510}, {96, 32, 0, 80, 0xD510}, {96, 0, 0, 80, 0x8C00}, {64, 0, 0, 80, 0xDA10}, {32, 0, 0, 80, 0xBA10}};  // Roman Colosseum
// Six tiles in a block three wide on x and two on y, every one needing level land.
constexpr LargeSceneryTile Tiles1[] = {{0, 0, 0, 96, 0xF910}, {0, 32, 0, 96, 0xF310}, {32, 0, 0, 96, 0xF810}, {32, 32, 0, 96, 0xF210}, {64, 0, 0, 96, 0xFC10}, {64, 32, 0, 96, 0xF610}};  // Terraced House
constexpr LargeSceneryTile Tiles2[] = {{0, 0, 0, 80, 0xB910}, {0, 32, 0, 80, 0x7310}, {32, 0, 0, 80, 0xF810}, {32, 32, 0, 80, 0xF210}, {64, 0, 0, 80, 0xF810}, {64, 32, 0, 80, 0xF210}, {96, 0, 0, 80, 0xDC10}, {96, 32, 0, 80, 0xE610}};  // Sphinx
constexpr LargeSceneryTile Tiles3[] = {{0, 0, 0, 96, 0xF910}, {0, 32, 0, 96, 0xF310}, {32, 0, 0, 96, 0xF810}, {32, 32, 0, 96, 0xF210}, {64, 0, 0, 96, 0xF810}, {64, 32, 0, 96, 0xF210}, {96, 0, 0, 96, 0xFC10}, {96, 32, 0, 96, 0xF610}};  // House
constexpr LargeSceneryTile Tiles4[] = {{0, 0, 0, 64, 0xF910}, {0, 32, 0, 64, 0xF310}, {32, 0, 0, 64, 0xFC10}, {32, 32, 0, 64, 0xF610}};  // Colonnade
constexpr LargeSceneryTile Tiles5[] = {{0, 0, 0, 48, 0xF910}, {0, 32, 0, 48, 0xF310}, {32, 0, 0, 48, 0xFC10}, {32, 32, 0, 48, 0xF610}};  // Mine Hut
constexpr LargeSceneryTile Tiles6[] = {{0, 0, 0, 48, 0xF910}, {0, 32, 0, 48, 0xF310}, {32, 0, 0, 48, 0xFC10}, {32, 32, 0, 48, 0xF610}};  // Mine Hut
// Same footprint, quarters and flags as Tiles0, but 64 high.
constexpr LargeSceneryTile Tiles7[] = {{0, 0, 0, 64, 0x1900}, {0, 32, 0, 64, 0xB510}, {0, 64, 0, 64, 0x7510}, {0, 96, 0, 64, 0x2300}, {32, 96, 0, 64, 0x7A10}, {64, 96, 0, 64, 0xEA10}, {96, 96, 0, 64, 0x4600}, {96, 64, 0, 64, 0xE510}, {96, 32, 0, 64, 0xD510}, {96, 0, 0, 64, 0x8C00}, {64, 0, 0, 64, 0xDA10}, {32, 0, 0, 64, 0xBA10}};  // Volcano
// Three layers, 36 tiles in all: an outer ring of 20 at dz 0 that needs level land, a ring of 12
// at dz 64 and four at dz 144. Every tile covers all four quarters.
constexpr LargeSceneryTile Tiles8[] = {{0, 0, 0, 96, 0xF010}, {0, 32, 0, 96, 0xF010}, {0, 64, 0, 96, 0xF010}, {0, 96, 0, 96, 0xF010}, {0, 128, 0, 96, 0xF010}, {0, 160, 0, 96, 0xF010}, {32, 160, 0, 96, 0xF010}, {64, 160, 0, 96, 0xF010}, {96, 160, 0, 96, 0xF010}, {128, 160, 0, 96, 0xF010}, {160, 160, 0, 96, 0xF010}, {160, 128, 0, 96, 0xF010}, {160, 96, 0, 96, 0xF010}, {160, 64, 0, 96, 0xF010}, {160, 32, 0, 96, 0xF010}, {160, 0, 0, 96, 0xF010}, {128, 0, 0, 96, 0xF010}, {96, 0, 0, 96, 0xF010}, {64, 0, 0, 96, 0xF010}, {32, 0, 0, 96, 0xF010}, {32, 32, 64, 112, 0xF000}, {32, 64, 64, 112, 0xF000}, {32, 96, 64, 112, 0xF000}, {32, 128, 64, 112, 0xF000}, {64, 128, 64, 112, 0xF000}, {96, 128, 64, 112, 0xF000}, {128, 128, 64, 112, 0xF000}, {128, 96, 64, 112, 0xF000}, {128, 64, 64, 112, 0xF000}, {128, 32, 64, 112, 0xF000}, {96, 32, 64, 112, 0xF000}, {64, 32, 64, 112, 0xF000}, {64, 64, 144, 80, 0xF000}, {64, 96, 144, 80, 0xF000}, {96, 96, 144, 80, 0xF000}, {96, 64, 144, 80, 0xF000}};  // Pyramid
constexpr LargeSceneryTile Tiles9[] = {{0, 0, 0, 96, 0xF910}, {0, 32, 0, 96, 0xF310}, {32, 0, 0, 96, 0xF810}, {32, 32, 0, 96, 0xF210}, {64, 0, 0, 96, 0xFC10}, {64, 32, 0, 96, 0xF610}};  // Mine Shaft
// A two-by-two block, each tile 176 high and needing level land.
constexpr LargeSceneryTile Tiles10[] = {{0, 0, 0, 176, 0xF910}, {0, 32, 0, 176, 0xF310}, {32, 0, 0, 176, 0xFC10}, {32, 32, 0, 176, 0xF610}};  // Martian Building
}  // namespace

// Each count comes from std::size of its list, so counts stay matched to the lists.
const uint8_t LargeSceneryTileCountTable[LargeSceneryTypeCount] = {
    std::size(Tiles0), std::size(Tiles1), std::size(Tiles2), std::size(Tiles3), std::size(Tiles4), std::size(Tiles5),
    std::size(Tiles6), std::size(Tiles7), std::size(Tiles8), std::size(Tiles9), std::size(Tiles10),
};

// Each row holds the build price, removal price, image base, cursor, colour flags (3 means both
// colours are chosen), the tile list and the list's size.
const LargeSceneryType LargeSceneryTypes[LargeSceneryTypeCount] = {
    {200, -170, 0x92DA, 19, 0, Tiles0, (uint8_t)std::size(Tiles0)},  // 0 Roman Colosseum
    {0, 250, 0x930E, 19, 3, Tiles1, (uint8_t)std::size(Tiles1)},  // 1 Terraced House
    {190, -150, 0x934E, 9, 0, Tiles2, (uint8_t)std::size(Tiles2)},  // 2 Sphinx
    {0, 250, 0x932A, 19, 3, Tiles3, (uint8_t)std::size(Tiles3)},  // 3 House
    {120, -100, 0x9372, 19, 0, Tiles4, (uint8_t)std::size(Tiles4)},  // 4 Colonnade
    {100, -90, 0x939A, 19, 0, Tiles5, (uint8_t)std::size(Tiles5)},  // 5 Mine Hut
    {100, -90, 0x93AE, 19, 0, Tiles6, (uint8_t)std::size(Tiles6)},  // 6 Mine Hut
    {250, -200, 0x93C2, 20, 0, Tiles7, (uint8_t)std::size(Tiles7)},  // 7 Volcano
    {350, -300, 0x93F6, 9, 0, Tiles8, (uint8_t)std::size(Tiles8)},  // 8 Pyramid
    {175, -150, 0x948A, 19, 0, Tiles9, (uint8_t)std::size(Tiles9)},  // 9 Mine Shaft
    {175, -150, 0x9386, 19, 0, Tiles10, (uint8_t)std::size(Tiles10)},  // 10 Martian Building
};

// Returns 0 for an out-of-range type or index, so a caller reading stored bytes gets no quarters
// and no flags.
uint16_t LargeSceneryTileFlagsGet(uint16_t type, uint8_t tileIndex) {
    if (type >= LargeSceneryTypeCount || tileIndex >= LargeSceneryTypes[type].tileCount) return 0;
    return LargeSceneryTypes[type].tiles[tileIndex].flags;
}

// Rotates the offset by quarter turns, using only the low two bits of direction. (32, 96) becomes
// (96, -32) at 1, (-32, -96) at 2 and (-96, 32) at 3.
void LargeSceneryOffsetRotate(int32_t& dx, int32_t& dy, uint8_t direction) {
    const int32_t x = dx, y = dy;
    switch (direction & 3) {
    case 0: break;
    case 1: dx = y; dy = -x; break;
    case 2: dx = -x; dy = -y; break;
    default: dx = -y; dy = x; break;
    }
}
