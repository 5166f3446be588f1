// The checks a loaded park block passes before it replaces the running park.
#include "engine/GameStateValidate.h"
#include "engine/UserStringStore.h"
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

GameStateChecks gGameStateChecks;

namespace {

// The first refusal of the last check, whole, for standard error.
char sRefusal[256];

}  // namespace

const char* GameStateRefusal() { return sRefusal; }

void GameStateRefusalClear() { sRefusal[0] = 0; }

bool GameStateRefuse(const char* format, ...)
{
    if (sRefusal[0] != 0) return false;
    va_list args;
    va_start(args, format);
    std::vsnprintf(sRefusal, sizeof sRefusal, format, args);
    va_end(args);
    if (sRefusal[0] == 0) std::snprintf(sRefusal, sizeof sRefusal, "refused");
    return false;
}

void GameStateRefusalPlace(const char* format, ...)
{
    char reason[sizeof sRefusal];
    std::memcpy(reason, sRefusal, sizeof reason);
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(sRefusal, sizeof sRefusal, format, args);
    va_end(args);
    // The place, then ": " and the reason, as much as fits.
    const size_t at = std::min(static_cast<size_t>(n < 0 ? 0 : n), sizeof sRefusal - 1);
    std::snprintf(sRefusal + at, sizeof sRefusal - at, ": %s", reason[0] ? reason : "refused");
}

namespace {

constexpr int ElementTypeCount = GameStateElementTypeCount;
constexpr uint8_t ViewZoomMax = 3;
constexpr uint8_t ViewRotationMax = 3;

// Per element type, the check of its own bytes (the tables, rides,
// stations and heights they name), by MapElementType.
bool ElementCheck(const MapElement& e, const GameState& s)
{
    const auto check = gGameStateChecks.element[MapElementTypeOf(e)];
    if (!check) return GameStateRefuse("element type %d has no check", MapElementTypeOf(e));
    return check(e, s);
}

// Every tile's run in tile order from the start of the pool, each closed by
// its last flag and holding exactly one surface, no free slot inside a run,
// only known element types whose bytes pass their checks: the packed pool
// every save writes. What lies behind the runs is never read.
bool ElementPoolValid(const GameState& s)
{
    int slot = 0;
    for (int tile = 0; tile < MapTileCount; ++tile) {
        const int x = tile % MapSize, y = tile / MapSize;
        int surfaces = 0;
        for (int k = 0;; ++k) {
            if (slot >= ElementPoolSize)
                return GameStateRefuse("element pool: tile %d,%d runs past the pool's end", x, y);
            const MapElement& e = s.elementPool[slot++];
            if (e.typeDirection == MapElementFree)
                return GameStateRefuse("element pool: tile %d,%d: element %d is a free slot", x, y, k);
            if (MapElementTypeOf(e) >= ElementTypeCount)
                return GameStateRefuse("element pool: tile %d,%d: element %d has unknown type %d", x, y, k,
                                       MapElementTypeOf(e));
            if (!ElementCheck(e, s)) {
                GameStateRefusalPlace("element pool: tile %d,%d, element %d", x, y, k);
                return false;
            }
            surfaces += MapElementTypeOf(e) == MapElementTypeSurface;
            if (MapElementIsLast(e)) break;
        }
        if (surfaces != 1) return GameStateRefuse("element pool: tile %d,%d has %d surfaces", x, y, surfaces);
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
            if (index >= SpriteCount)
                return GameStateRefuse("sprite list %d: link %d past the sprites", list, index);
            if (seen[index]) return GameStateRefuse("sprite list %d: sprite %d met twice", list, index);
            seen[index] = 1;
            const Sprite& sprite = s.sprites[index];
            if (sprite.listId != list * 2)
                return GameStateRefuse("sprite list %d: sprite %d says list %d", list, index, sprite.listId);
            if (sprite.previous != previous || sprite.index != index)
                return GameStateRefuse("sprite list %d: sprite %d's back link or index is wrong", list, index);
            if (type >= 0 ? sprite.type != type : (sprite.type > SpriteTypeLitter && sprite.type != SpriteTypeFree))
                return GameStateRefuse("sprite list %d: sprite %d has type %d", list, index, sprite.type);
            previous = index;
            index = sprite.next;
            ++count;
        }
        if (count != s.spriteListCounts[list])
            return GameStateRefuse("sprite list %d: %d sprites but counted %d", list, count, s.spriteListCounts[list]);
        total += count;
    }
    if (total != SpriteCount) return GameStateRefuse("sprite lists: %d sprites on them of %d", total, SpriteCount);
    return true;
}

bool WeatherValid(const GameState& s)
{
    // The weather's own range check must find nothing to change.
    WeatherState copy = s.weather;
    WeatherStateValidate(copy);
    if (std::memcmp(&copy, &s.weather, sizeof copy) != 0) return GameStateRefuse("weather: a value out of range");
    return true;
}

// Each slot ends by its 32nd byte and no control code's argument bytes run
// into the terminator: the form the user-string code keeps them in.
bool UserStringsValid(const GameState& s)
{
    if (!gGameStateChecks.textControlArgBytes) return GameStateRefuse("user strings: no text check");
    for (int n = 0; n < UserStringCount; ++n) {
        const auto& slot = s.userStrings[n];
        if (slot[UserStringSize - 1] != 0) return GameStateRefuse("user string %d: not terminated", n);
        const int whole = UserStringWholeCodesLength(slot, UserStringTextMax);
        if (slot[whole] != 0)
            return GameStateRefuse("user string %d: code 0x%02x at %d lacks its arguments", n, slot[whole], whole);
    }
    return true;
}

bool ScenarioRecordValid(const GameState& s)
{
    if (std::memchr(s.scenarioName, 0, sizeof s.scenarioName) == nullptr)
        return GameStateRefuse("scenario name: not terminated");
    if (s.savedView.zoom > ViewZoomMax || s.savedView.rotation > ViewRotationMax)
        return GameStateRefuse("saved view: zoom %d or rotation %d out of range", s.savedView.zoom, s.savedView.rotation);
    return true;
}

bool MapAnimationsValid(const GameState& s)
{
    if (s.mapAnimationCount > MapAnimationCount)
        return GameStateRefuse("map animations: count %d of %d", s.mapAnimationCount, MapAnimationCount);
    return true;
}

// A region whose check belongs to another subsystem; without one, refused.
bool OwnerCheck(bool (*check)(const GameState&), const char* region, const GameState& s)
{
    if (!check) return GameStateRefuse("%s: no check", region);
    return check(s);
}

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
    [](const GameState& s) { return OwnerCheck(gGameStateChecks.rides, "rides", s); },
    [](const GameState& s) { return OwnerCheck(gGameStateChecks.vehicles, "vehicles", s); },
    [](const GameState& s) { return OwnerCheck(gGameStateChecks.persons, "persons", s); },
    [](const GameState& s) { return OwnerCheck(gGameStateChecks.miscSprites, "effects and litter", s); },
};

}  // namespace

bool GameStateValidate(const GameState& state)
{
    GameStateRefusalClear();
    for (size_t i = 0; i < sizeof RegionChecks / sizeof RegionChecks[0]; ++i)
        if (!RegionChecks[i](state)) return false;
    return true;
}
