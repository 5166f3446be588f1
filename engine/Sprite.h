// Sprite: the 256-byte record of every moving or short-lived thing. The
// common header is the sprite store's; the rest belongs to each sprite type.
#pragma once
#include <cstdint>
#include <cstddef>

enum SpriteType : uint8_t {
    SpriteTypeVehicle = 0,
    SpriteTypePerson = 1,
    SpriteTypeMisc = 2,
    SpriteTypeLitter = 3,
    SpriteTypeFree = 0xFF,
};

// List ids are the byte offsets of the list heads.
enum SpriteListId : uint8_t {
    SpriteListFree = 0,
    SpriteListTrainHeads = 2,
    SpriteListPersons = 4,
    SpriteListMisc = 6,
    SpriteListLitter = 8,
    SpriteListUnsorted = 10,
};

constexpr int SpriteCount = 5000;
constexpr uint16_t SpriteIndexNone = 0xFFFF;
constexpr int16_t SpriteLocationNull = (int16_t)0x8000;

#pragma pack(push, 1)
struct Sprite {
    uint8_t type;
    uint8_t subtype;
    uint16_t nextInBucket;
    uint16_t next;
    uint16_t previous;
    uint8_t listId;
    uint8_t boxHeightAbove;
    uint16_t index;
    uint16_t flags;
    int16_t x;
    int16_t y;
    int16_t z;
    uint8_t boxHalfWidth;
    uint8_t boxDepthBelow;
    int16_t boxLeft;
    int16_t boxTop;
    int16_t boxRight;
    int16_t boxBottom;
    uint8_t direction;
    uint8_t typeBytes31[3];  // per type
    uint16_t nameStringId;
    uint8_t typeData[220];   // per type
};
#pragma pack(pop)
static_assert(sizeof(Sprite) == 256);
static_assert(offsetof(Sprite, listId) == 8);
static_assert(offsetof(Sprite, x) == 14);
static_assert(offsetof(Sprite, boxLeft) == 22);
static_assert(offsetof(Sprite, direction) == 30);
static_assert(offsetof(Sprite, nameStringId) == 34);
static_assert(offsetof(Sprite, typeData) == 36);
