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
// The header every sprite record starts with. The subtype, the flags word and
// bytes 31-33 belong to the sprite type; the rest is the store's.
struct SpriteHeader {
    uint8_t type;            // SpriteType
    uint8_t subtype;         // effects and litter: kind; vehicles: 0 head car, 1 other car
    uint16_t nextInBucket;
    uint16_t next;
    uint16_t previous;
    uint8_t listId;          // SpriteListId
    uint8_t boxHeightAbove;
    uint16_t index;
    union {
        uint16_t flags;
        uint16_t spriteFlags;  // vehicles, whose own flags word lies further on
    };
    int16_t x;               // SpriteLocationNull: off the map
    int16_t y;
    int16_t z;
    uint8_t boxHalfWidth;
    uint8_t boxDepthBelow;
    int16_t boxLeft;         // SpriteLocationNull: not drawn
    int16_t boxTop;
    int16_t boxRight;
    int16_t boxBottom;
    uint8_t direction;       // 0-31
    union {
        uint8_t typeBytes31[3];
        struct {
            uint8_t pitch;       // vehicles; flat rides: animation frame
            uint8_t bank;        // vehicles; flat rides: second animation value
            uint8_t reserved21;
        };
    };
    uint16_t nameStringId;   // a user string, 0 none
};

// A record as the store holds it: the header and the type's own bytes.
struct Sprite : SpriteHeader {
    uint8_t typeData[220];
};
#pragma pack(pop)
static_assert(sizeof(SpriteHeader) == 36);
static_assert(offsetof(SpriteHeader, type) == 0);
static_assert(offsetof(SpriteHeader, subtype) == 1);
static_assert(offsetof(SpriteHeader, nextInBucket) == 2);
static_assert(offsetof(SpriteHeader, next) == 4);
static_assert(offsetof(SpriteHeader, previous) == 6);
static_assert(offsetof(SpriteHeader, listId) == 8);
static_assert(offsetof(SpriteHeader, boxHeightAbove) == 9);
static_assert(offsetof(SpriteHeader, index) == 10);
static_assert(offsetof(SpriteHeader, flags) == 12);
static_assert(offsetof(SpriteHeader, spriteFlags) == 12);
static_assert(offsetof(SpriteHeader, x) == 14);
static_assert(offsetof(SpriteHeader, y) == 16);
static_assert(offsetof(SpriteHeader, z) == 18);
static_assert(offsetof(SpriteHeader, boxHalfWidth) == 20);
static_assert(offsetof(SpriteHeader, boxDepthBelow) == 21);
static_assert(offsetof(SpriteHeader, boxLeft) == 22);
static_assert(offsetof(SpriteHeader, boxTop) == 24);
static_assert(offsetof(SpriteHeader, boxRight) == 26);
static_assert(offsetof(SpriteHeader, boxBottom) == 28);
static_assert(offsetof(SpriteHeader, direction) == 30);
static_assert(offsetof(SpriteHeader, typeBytes31) == 31);
static_assert(offsetof(SpriteHeader, pitch) == 31);
static_assert(offsetof(SpriteHeader, bank) == 32);
static_assert(offsetof(SpriteHeader, reserved21) == 33);
static_assert(offsetof(SpriteHeader, nameStringId) == 34);
static_assert(sizeof(Sprite) == 256);
static_assert(offsetof(Sprite, typeData) == 36);

// Records of one sprite type derive from SpriteHeader, fill the 256 bytes and
// name their type in Kind. The conversions check the type: a record of another
// type (or a free one) gives null.
template <class Record>
Record* SpriteAs(SpriteHeader& sprite) {
    static_assert(sizeof(Record) == sizeof(Sprite));
    return sprite.type == Record::Kind ? static_cast<Record*>(&sprite) : nullptr;
}
template <class Record>
const Record* SpriteAs(const SpriteHeader& sprite) {
    static_assert(sizeof(Record) == sizeof(Sprite));
    return sprite.type == Record::Kind ? static_cast<const Record*>(&sprite) : nullptr;
}
// Every record lies in a sprite slot of the store.
inline Sprite& SpriteOf(SpriteHeader& record) { return static_cast<Sprite&>(record); }
inline const Sprite& SpriteOf(const SpriteHeader& record) { return static_cast<const Sprite&>(record); }
