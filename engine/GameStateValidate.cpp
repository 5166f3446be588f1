// The checks a loaded park block passes before it replaces the running park.
#include "engine/GameStateValidate.h"
#include <cstring>

GameStateChecks gGameStateChecks;

namespace {

constexpr int ElementTypeCount = GameStateElementTypeCount;
constexpr uint8_t ViewZoomMax = 3;
constexpr uint8_t ViewRotationMax = 3;

// Per element type, the check of its own bytes (the tables, rides,
// stations and heights they name), by MapElementType.
bool ElementCheck(const MapElement& e, const GameState& s)
{
    const auto check = gGameStateChecks.element[MapElementTypeOf(e)];
    return check && check(e, s);
}

// Every tile's run in tile order from the start of the pool, each closed by
// its last flag and holding exactly one surface, no free slot inside a run,
// only known element types whose bytes pass their checks: the packed pool
// every save writes. What lies behind the runs is never read.
bool ElementPoolValid(const GameState& s)
{
    int slot = 0;
    for (int tile = 0; tile < MapTileCount; ++tile) {
        int surfaces = 0;
        for (;;) {
            if (slot >= ElementPoolSize) return false;
            const MapElement& e = s.elementPool[slot++];
            if (e.typeDirection == MapElementFree || MapElementTypeOf(e) >= ElementTypeCount) return false;
            if (!ElementCheck(e, s)) return false;
            surfaces += MapElementTypeOf(e) == MapElementTypeSurface;
            if (MapElementIsLast(e)) break;
        }
        if (surfaces != 1) return false;
    }
    return true;
}

// The sprite type every record on a list has; -1 for the unsorted list,
// whose records may be of any type.
int ListSpriteType(int list)
{
    switch (list * 2) {
    case SpriteListFree: return SpriteTypeFree;
    case SpriteListTrainHeads: return SpriteTypeVehicle;
    case SpriteListPersons: return SpriteTypePerson;
    case SpriteListMisc: return SpriteTypeMisc;
    case SpriteListLitter: return SpriteTypeLitter;
    default: return -1;
    }
}

// Six doubly linked lists that together hold each record exactly once, with
// their counts, list ids and back links; every record's type one the sprite
// painters and updaters know.
bool SpriteListsValid(const GameState& s)
{
    static uint8_t seen[SpriteCount];
    std::memset(seen, 0, sizeof seen);
    int total = 0;
    for (int list = 0; list < 6; ++list) {
        uint16_t previous = SpriteIndexNone;
        uint16_t index = s.spriteListHeads[list];
        int count = 0;
        const int type = ListSpriteType(list);
        while (index != SpriteIndexNone) {
            if (index >= SpriteCount || seen[index]) return false;
            seen[index] = 1;
            const Sprite& sprite = s.sprites[index];
            if (sprite.listId != list * 2 || sprite.previous != previous || sprite.index != index) return false;
            if (type >= 0 ? sprite.type != type : (sprite.type > SpriteTypeLitter && sprite.type != SpriteTypeFree))
                return false;
            previous = index;
            index = sprite.next;
            ++count;
        }
        if (count != s.spriteListCounts[list]) return false;
        total += count;
    }
    return total == SpriteCount;
}

bool WeatherValid(const GameState& s)
{
    // The weather's own range check must find nothing to change.
    WeatherState copy = s.weather;
    WeatherStateValidate(copy);
    return std::memcmp(&copy, &s.weather, sizeof copy) == 0;
}

// Each slot ends by its 32nd byte and no control code's argument bytes run
// into the terminator: the form the user-string code keeps them in.
bool UserStringsValid(const GameState& s)
{
    if (!gGameStateChecks.textControlArgBytes) return false;
    for (const auto& slot : s.userStrings) {
        if (slot[UserStringSize - 1] != 0) return false;
        for (int i = 0; i < UserStringSize - 1 && slot[i] != 0;) {
            uint8_t c = slot[i];
            int args = c < 0x20 ? gGameStateChecks.textControlArgBytes(c) : 0;
            if (i + args >= UserStringSize - 1) return false;
            for (int k = 1; k <= args; ++k)
                if (slot[i + k] == 0) return false;
            i += 1 + args;
        }
    }
    return true;
}

bool ScenarioRecordValid(const GameState& s)
{
    if (std::memchr(s.scenarioName, 0, sizeof s.scenarioName) == nullptr) return false;
    return s.savedView.zoom <= ViewZoomMax && s.savedView.rotation <= ViewRotationMax;
}

bool MapAnimationsValid(const GameState& s) { return s.mapAnimationCount <= MapAnimationCount; }

using RegionCheck = bool (*)(const GameState&);
// One check per region owner. Ride, vehicle, person and effect records are
// checked by their owners' functions.
constexpr RegionCheck RegionChecks[] = {
    ElementPoolValid,
    SpriteListsValid,
    WeatherValid,
    UserStringsValid,
    ScenarioRecordValid,
    MapAnimationsValid,
    [](const GameState& s) { return gGameStateChecks.rides && gGameStateChecks.rides(s); },
    [](const GameState& s) { return gGameStateChecks.vehicles && gGameStateChecks.vehicles(s); },
    [](const GameState& s) { return gGameStateChecks.persons && gGameStateChecks.persons(s); },
    [](const GameState& s) { return gGameStateChecks.miscSprites && gGameStateChecks.miscSprites(s); },
};

}  // namespace

bool GameStateValidate(const GameState& state)
{
    for (size_t i = 0; i < sizeof RegionChecks / sizeof RegionChecks[0]; ++i)
        if (!RegionChecks[i](state)) return false;
    return true;
}
