// The guest's look (its sprite type), what it sees around it, and the
// objective celebration.
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "world/MiscSprites.h"
#include "engine/Random.h"
#include "engine/SpriteStore.h"
#include "engine/SpriteListWalk.h"
#include "engine/TileQueries.h"
#include "people/Guest.h"
#include "people/GuestNeeds.h"
#include "people/Person.h"
#include "people/PersonAnimations.h"
#include "people/PersonPath.h"
#include "people/PersonStates.h"
#include "people/GuestWalk.h"
#include "people/Thought.h"
#include "render/Screen.h"
#include "rides/Ride.h"
#include "rides/TrackElement.h"
#include "ui/GameSound.h"
#include "engine/PathElement.h"
#include "ui/SoundIds.h"
#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// Height in world units above the guest's z at which a released balloon sprite is created.
constexpr int16_t BalloonRise = 9;
constexpr uint8_t AdditionFountains = 5;
// Path additions numbered 8 to 13 inclusive count as untidy in the scan, together with any litter
// nearby.
constexpr uint8_t AdditionBrokenFirst = 8;
constexpr uint8_t AdditionBrokenLast = 13;
// The scan covers a square of 11 by 11 tiles centred on the guest's tile, 5 tiles to each side.
constexpr int ScanRadiusTiles = 5;
// Litter counts when both its x and its y distance are within 160 world units. At 32 units per
// tile, that is the same 5-tile reach as the tile scan.
constexpr int LitterRange = 160;

// Held items in the order they show, with the sprite type of each.
struct HeldLook {
    uint8_t item;
    uint8_t spriteType;
};
constexpr HeldLook HeldLooks[] = {
    {PersonItemIceCream, PersonSpriteTypeIceCream}, {PersonItemFries, PersonSpriteTypeFries},
    {PersonItemPizza, PersonSpriteTypePizza},       {PersonItemBurger, PersonSpriteTypeBurger},
    {PersonItemDrink, PersonSpriteTypeDrink},       {PersonItemCottonCandy, PersonSpriteTypeCottonCandy},
    {PersonItemPopcorn, PersonSpriteTypePopcorn},   {PersonItemBalloon, PersonSpriteTypeBalloon},
};

// Any nonzero rain level counts as rain.
bool Raining() { return gGameState.weather.rainLevel != 0; }

// The balloon item bit is cleared and the items are flagged for redraw in every case. The balloon
// sprite is only created when the guest has a map position, and it starts 9 units above the guest.
void BalloonLetGo(Person& g, bool bursting)
{
    if (g.x != SpriteLocationNull) MiscSpriteCreateBalloon(g.x, g.y, g.z + BalloonRise, bursting);
    g.items = static_cast<uint16_t>(g.items & ~(1u << PersonItemBalloon));
    g.redrawFlags |= PersonRedrawItems;
}

// Picks the look by strict priority: an umbrella in rain, then the first held item in HeldLooks
// order, then nausea, tiredness and bathroom need. A guest holding both fries and a balloon shows
// fries. An umbrella holder in dry weather falls through to the later checks.
uint8_t SpriteTypeChoose(const Person& g)
{
    if (Raining() && (g.items & (1u << PersonItemUmbrella))) return PersonSpriteTypeUmbrella;
    for (const HeldLook& look : HeldLooks)
        if (g.items & (1u << look.item)) return look.spriteType;
    if (g.nausea > 170) return PersonSpriteTypeVeryNauseous;
    if (g.nausea > 140) return PersonSpriteTypeNauseous;
    // Both tiredness looks need happiness under 128. The stricter energy test comes first, so
    // energy 50 gives VeryTired rather than Tired.
    if (g.energy <= 64 && g.happiness < 128) return PersonSpriteTypeVeryTired;
    if (g.energy <= 80 && g.happiness < 128) return PersonSpriteTypeTired;
    if (g.bathroom > 220) return PersonSpriteTypeNeedsBathroom;
    return PersonSpriteTypeGuest;
}

// Walks the persons list, at most once round.
template <typename Visit>
void GuestsForEach(Visit visit)
{
    for (Person& p : PersonsWalk()) {
        if (p.personKind == PersonKindGuest) visit(p);
    }
}

}  // namespace

// The balloon can be lost before the look is chosen, so a guest who lets go on this call already
// gets its next look. On a change, the frame and walk counter restart, and the slow-walk flag
// follows bit 0 of the new type's flags.
void GuestUpdateSpriteType(Person& g)
{
    if (g.spriteType == PersonSpriteTypeBalloon) {
        const uint32_t r = RandomNext();
        // Each call lets go with chance 328 in 65536, when the low 16 bits are at most 0x147. The
        // high 16 bits then make it a burst 13108 times in 65536, about one in five.
        if ((r & 0xffff) <= 0x147) {
            const bool bursting = (r >> 16) <= 0x3333;
            if (bursting) SoundPlayAtMapPosition(SoundBalloonBurst, g.x, g.y, g.z);
            BalloonLetGo(g, bursting);
        }
    }
    const uint8_t type = SpriteTypeChoose(g);
    // An unchanged look returns here, so it keeps its current frame, counter and action.
    if (type == g.spriteType) return;
    g.spriteType = type;
    g.frame = 0;
    g.walkFrameCounter = 0;
    // Only actions below PersonActionPose are cancelled; any other action keeps running.
    if (g.action < PersonActionPose) g.action = PersonActionNone;
    if (PersonSpriteTypeFlags[type] & 1) g.personFlags |= PersonFlagSlowWalk;
    else g.personFlags = static_cast<uint16_t>(g.personFlags & ~PersonFlagSlowWalk);
    if (g.state == PersonStateSitting) {
        g.action = PersonActionPose;
        g.poseAnimation = PersonAnimationSeated;
    }
    // The animation set changed under the same animation: take its bounds.
    g.animationId = 0xff;
    PersonUpdateAnimation(g);
}

// Returns 0 at once when the land at (x, y) is higher than z.
uint8_t GuestScanSurroundings(int32_t x, int32_t y, int32_t z)
{
    if (MapGetLandHeight(x, y).land > z) return 0;
    int scenery = 0, fountains = 0, untidy = 0;
    uint8_t music = 0;
    // Converts world units to tiles at 32 per tile. Tiles outside 0 to 127 on either axis are
    // skipped in the loop.
    const int tx = x / 32, ty = y / 32;
    for (int iy = ty - ScanRadiusTiles; iy <= ty + ScanRadiusTiles; ++iy) {
        for (int ix = tx - ScanRadiusTiles; ix <= tx + ScanRadiusTiles; ++ix) {
            if (ix < 0 || iy < 0 || ix >= 128 || iy >= 128) continue;
            MapElement* e = MapGetTileElements(ix * 32, iy * 32);
            // A tile's elements are stepped one after another until MapElementRunEnds reports the
            // last one.
            for (; e; ++e) {
                switch (MapElementTypeOf(*e)) {
                case MapElementTypeSmallScenery:
                case MapElementTypeLargeScenery:
                    ++scenery;
                    break;
                case MapElementTypePath: {
                    const uint8_t addition = PathAdditionGet(*e);
                    if (addition == AdditionFountains) ++fountains;
                    else if (addition >= AdditionBrokenFirst && addition <= AdditionBrokenLast) ++untidy;
                    break;
                }
                case MapElementTypeTrack:
                    if (const Ride* ride = RideGet(TrackElementRideGet(*e))) {
                        // Only a ride with a music style set counts. A merry-go-round sets bit 1
                        // and bumper cars set bit 2.
                        if (ride->musicStyle != 0xff) {
                            if (ride->type == RideTypeMerryGoRound) music |= 1;
                            else if (ride->type == RideTypeBumperCars) music |= 2;
                        }
                    }
                    break;
                default:
                    break;
                }
                if (MapElementRunEnds(e)) break;
            }
        }
    }
    for (const Sprite& litter : SpriteListWalk<>(SpriteListLitter))
        if (std::max(std::abs(litter.x - x), std::abs(litter.y - y)) <= LitterRange) ++untidy;
    // The first matching rule wins. For example, with 6 fountains but 25 untidy, the fountain,
    // scenery and music rules all fail on untidiness, and the clean rule needs fewer than 2, so
    // the result is 0.
    if (fountains >= 5 && untidy < 20) return 3;
    if (scenery >= 40 && untidy < 8) return 1;
    // music must be exactly 1: merry-go-round music nearby and no bumper cars.
    if (music == 1 && untidy < 20) return 4;
    if (untidy < 2) return 2;
    return 0;
}

namespace {

constexpr uint8_t LitterKindVomitLast = 1;  // kinds 0 and 1 are vomit

// The sum of the fields of a six-bit history, by field width 1 or 2: read
// from a table, as the fields are summed on every tile a guest steps onto.
constexpr int HistoryBits = 6;
// Row 0 sums six 1-bit fields, which is the count of set bits. Row 1 sums three 2-bit fields; for
// example, tiles 0b100011 in row 1 give 3 + 0 + 2 = 5.
constexpr std::array<std::array<uint8_t, 1 << HistoryBits>, 2> HistorySums = [] {
    std::array<std::array<uint8_t, 1 << HistoryBits>, 2> t{};
    for (int bits = 1; bits <= 2; ++bits)
        for (int tiles = 0; tiles < (1 << HistoryBits); ++tiles)
            for (int i = 0; i < HistoryBits / bits; ++i) t[bits - 1][tiles] += (tiles >> (i * bits)) & ((1 << bits) - 1);
    return t;
}();

// Pushes this tile's 2-bit count into a litter or vomit history; true when a
// thought is due (the history's cool-down is then set).
bool HistoryPush(uint8_t& history, int count, int fieldBits, int threshold)
{
    const uint8_t fieldMask = static_cast<uint8_t>((1 << fieldBits) - 1);
    const uint8_t tilesMask = static_cast<uint8_t>((1 << HistoryBits) - 1);
    uint8_t cool = history >> 6;
    uint8_t tiles = static_cast<uint8_t>(((history << fieldBits) & tilesMask) | std::min<int>(count, fieldMask));
    const int seen = HistorySums[fieldBits - 1][tiles];
    bool due = false;
    if (cool > 0) {
        --cool;
    } else if (seen >= threshold) {
        cool = GuestLookCoolDown;
        due = true;
    }
    history = static_cast<uint8_t>(cool << 6 | tiles);
    return due;
}

}  // namespace

// Counts the sprites in the tile's bucket that lie from 16 below to 32 above z. These counts feed
// the litter, vomit and broken-addition histories, each with its own cool-down. The guard stops
// the walk after SpriteCount steps, so a looping bucket chain still ends.
void GuestLookAtTile(Person& g, int32_t tileX, int32_t tileY, int32_t z, bool brokenAddition)
{
    int litter = 0, vomit = 0, crowd = 0;
    uint16_t index = gSpriteBuckets[SpriteBucketOf(static_cast<int16_t>(tileX), static_cast<int16_t>(tileY))];
    for (int guard = 0; index != SpriteIndexNone && guard < SpriteCount; ++guard) {
        Sprite* s = SpriteGet(index);
        if (!s) break;
        index = s->nextInBucket;
        if (s->z < z - 16 || s->z > z + 32) continue;
        if (s->type == SpriteTypeLitter) {
            (s->subtype <= LitterKindVomitLast ? vomit : litter)++;
        } else if (const Person* o = SpriteAsPerson(*s)) {
            if (o != &g && o->personKind == PersonKindGuest) ++crowd;
        }
    }
    if (HistoryPush(g.litterHistory, litter, 2, GuestLookLitterThreshold)) PersonAddThought(g, ThoughtLitter, 0xff);
    if (HistoryPush(g.vomitHistory, vomit, 2, GuestLookLitterThreshold))
        PersonAddThought(g, ThoughtPathDisgusting, 0xff);
    // Vandalism uses 1-bit fields, so its history covers six tiles instead of three.
    if (HistoryPush(g.vandalismHistory, brokenAddition ? 1 : 0, 1, GuestLookBrokenThreshold))
        PersonAddThought(g, ThoughtVandalism, 0xff);
    // Crowding keeps no history. With enough other guests on the tile, the thought comes with
    // chance 4097 in 65536, about one in sixteen.
    if (crowd >= GuestLookCrowdThreshold && (RandomNext() & 0xffff) <= 0x1000) PersonAddThought(g, ThoughtCrowded, 0xff);
}

// Guests outside the park are skipped. Every balloon in the park is released without bursting.
// Only walking or queuing guests whose action is at least PersonActionPose start cheering. The
// cheer sound plays once, centred, however many guests there are.
void GuestsCelebrateObjective()
{
    GuestsForEach([](Person& g) {
        if (g.outsidePark) return;
        if (g.items & (1u << PersonItemBalloon)) BalloonLetGo(g, false);
        if ((g.state == PersonStateWalking || g.state == PersonStateQueuing) && g.action >= PersonActionPose)
            PersonActionStart(g, PersonActionCheer);
    });
    SoundPlayCentred(SoundCheer);
}

void GuestsUpdateQueueTime()
{
    GuestsForEach([](Person& g) {
        // Adds one day for each queuing guest inside the park, stopping at 255 so the byte does
        // not wrap.
        if (!g.outsidePark && g.state == PersonStateQueuing && g.queueDays < 255) ++g.queueDays;
    });
}
