// Jumping fountains: jets of water that hop between neighbouring fountains on a path.
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "world/MiscSprites.h"
#include "engine/Random.h"
#include "engine/SpriteStore.h"
#include "engine/PathElement.h"

namespace {

// Start point of each jet 0 to 7, at a corner of the fountain's tile. Jet i moves in direction i &
// 3, and jets 2 to 5 also carry JetFlagSecondTile.
constexpr int16_t StartOffsets[8][2] = {{32, 0}, {0, 0}, {0, 32}, {32, 32}, {32, 32}, {32, 0}, {0, 0}, {0, 32}};
constexpr uint8_t PatternFlags[8] = {0x08, 0x03, 0x10, 0x05, 0x02, 0x07, 0x00, 0x01};
// Landing candidates 2d and 2d + 1 around the landing point, by direction d.
constexpr int16_t CandidateOffsets[8][2] = {{-32, 0}, {-32, -32}, {0, 0}, {-32, 0},
                                            {0, 0},   {0, -32},   {0, -32}, {-32, -32}};
constexpr int16_t DirectionStep[4][2] = {{-32, 0}, {0, 32}, {32, 0}, {0, -32}};

// Tests for a fountain path at exactly this height. Points outside 0 to MapSize × 32 world units
// never hold one.
bool FountainAt(int32_t x, int32_t y, uint8_t height) {
    if (x < 0 || y < 0 || x >= MapSize * 32 || y >= MapSize * 32) return false;
    const MapElement* e = MapGetTileElements(x, y);
    for (; e != nullptr; ++e) {
        if (PathIs(*e) && e->baseHeight == height && PathAdditionGet(*e) == PathAdditionJumpingFountain)
            return true;
        if (MapElementRunEnds(e)) break;
    }
    return false;
}

// Candidate 2d + k continues in direction d, and an odd candidate uses the second tile. Candidate
// 5, for example, gives direction 2 with JetFlagSecondTile set.
void Continue(int32_t x, int32_t y, int32_t z, uint8_t candidate, uint8_t flags, uint16_t hops) {
    flags = static_cast<uint8_t>((flags & ~JetFlagSecondTile) | ((candidate & 1) ? JetFlagSecondTile : 0));
    JumpingFountainJetCreate(x, y, z, static_cast<uint8_t>(candidate / 2), flags, hops);
}

// Of the two candidates of a direction, the one the jet aims at first.
int MarkedOf(uint8_t marks, uint8_t direction, uint8_t flags) {
    // Tries the candidate on the jet's own tile side first, then its partner: direction 1 with the
    // flag set tries 3, then 2.
    const int first = direction * 2 + ((flags & JetFlagSecondTile) ? 1 : 0);
    if (marks & (1 << first)) return first;
    if (marks & (1 << (first ^ 1))) return first ^ 1;
    return -1;
}

// Picks the jets that follow when a jet comes down. Each of the 8 candidates around the landing
// point is marked if a fountain stands there at the jet's height; with none marked, the jet ends.
void Land(Sprite& s) {
    MiscSprite* record = SpriteAsMisc(s);
    if (!record) return;
    MiscSprite& f = *record;
    const uint8_t d = f.shape & 3;
    const int32_t lx = s.x + DirectionStep[d][0], ly = s.y + DirectionStep[d][1];
    const uint8_t height = static_cast<uint8_t>(s.z / 4);
    uint8_t marks = 0;
    for (int i = 0; i < 8; ++i)
        if (FountainAt(lx + CandidateOffsets[i][0], ly + CandidateOffsets[i][1], height)) marks |= 1 << i;
    if (marks == 0) return;
    const int32_t z = height * 4;
    const uint8_t flags = f.jetFlags;
    const uint16_t hops = f.wave;
    const uint32_t r = RandomNext();
    const uint16_t u = static_cast<uint16_t>(r);
    // Ends one time in 8 (u below 0x2000). Otherwise it scans round from r & 7 to the first marked
    // candidate.
    auto randomPick = [&] {
        if (u < 0x2000) return;
        for (int k = 0; k < 8; ++k) {
            const uint8_t c = static_cast<uint8_t>((r + k) & 7);
            if (marks & (1 << c)) return Continue(lx, ly, z, c, flags, hops);
        }
    };
    // Up to 3 hops, sends a new jet to every marked candidate except those heading back, each one
    // hop further.
    auto fanOut = [&] {
        if (hops >= 3) return;
        const uint8_t opposite = static_cast<uint8_t>((d + 2) & 3);
        for (uint8_t c = 0; c < 8; ++c)
            if ((marks & (1 << c)) && c / 2 != opposite) Continue(lx, ly, z, c, flags, static_cast<uint16_t>(hops + 1));
    };
    if (flags & JetFlagStop) return;
    // A straight jet goes on in its own direction when it can. Failing that, it ends when u is
    // below 0x3333, so a randomPick reached from here never ends on its own 0x2000 test.
    if (flags & JetFlagStraight) {
        const int c = MarkedOf(marks, d, flags);
        if (c >= 0) return Continue(lx, ly, z, static_cast<uint8_t>(c), flags, hops);
        if (u < 0x3333) return;
        return (flags & JetFlagFan) ? fanOut() : randomPick();
    }
    if (flags & JetFlagBounce) {
        const uint16_t next = static_cast<uint16_t>(hops + 1);
        if (next >= 8) return;
        const int c = MarkedOf(marks, static_cast<uint8_t>((d + 2) & 3), flags);
        if (c >= 0) Continue(lx, ly, z, static_cast<uint8_t>(c), flags, next);
        return;
    }
    if (flags & JetFlagFan) return fanOut();
    randomPick();
}

}  // namespace

void JumpingFountainJetCreate(int32_t x, int32_t y, int32_t z, uint8_t direction, uint8_t flags, uint16_t hops) {
    Sprite* s = MiscSpriteNew(MiscSpriteJumpingFountainJet, static_cast<int16_t>(x), static_cast<int16_t>(y),
                              static_cast<int16_t>(z));
    if (!s) return;
    MiscSprite& f = *SpriteAsMisc(*s);  // the type was just set
    f.shape = direction & 3;
    f.jetFlags = flags;
    f.wave = hops;
    s->direction = static_cast<uint8_t>((direction & 3) * 8);
}

void JumpingFountainStart(const MapElement& path, int32_t x, int32_t y) {
    // The pattern changes every 2048 scenario ticks. Pattern 0 launches all four jets, patterns 2
    // and 4 launch two, and the rest launch one, chosen by the random value.
    const uint8_t p = static_cast<uint8_t>((gGameState.scenarioTicks >> 11) & 7);
    const int32_t tx = x & ~31, ty = y & ~31, z = path.baseHeight * 4;
    auto launch = [&](int i) {
        const uint8_t flags =
            static_cast<uint8_t>(PatternFlags[p] | ((i >= 2 && i <= 5) ? JetFlagSecondTile : 0));
        JumpingFountainJetCreate(tx + StartOffsets[i][0], ty + StartOffsets[i][1], z, static_cast<uint8_t>(i & 3),
                                 flags, 0);
    };
    if (p == 0) {
        for (int i = 0; i < 4; ++i) launch(i);
        return;
    }
    const uint32_t r = RandomNext();
    if (p == 2) {
        launch(static_cast<int>(r & 1));
        launch(static_cast<int>((r & 1) + 2));
    } else if (p == 4) {
        // When r & 3 = 2, this launches jets 2 and 6: both in direction 2, from two different
        // start corners.
        launch(static_cast<int>(r & 3));
        launch(static_cast<int>((r & 3) + 4));
    } else {
        launch(static_cast<int>(r & 7));
    }
}

void JumpingFountainJetUpdate(Sprite& s) {
    MiscSprite* record = SpriteAsMisc(s);
    if (!record) return;
    MiscSprite& f = *record;
    // The low byte gains 0xA0 each update, and the shown frame advances on each carry: 0xC0 + 0xA0
    // wraps to 0x60, below 0xC0. That makes 5 carries every 8 updates.
    const uint32_t frame = f.frame + 0xA0u;
    const bool overflow = (frame & 0xFF) < (f.frame & 0xFF);
    f.frame = static_cast<uint16_t>(frame);
    if (!overflow) return;
    MiscSpriteInvalidate(s);
    const uint8_t shown = static_cast<uint8_t>(f.frame >> 8);
    // A short jet lands at frame 11 and a long one at 16. Either kind is removed at 16, after
    // landing.
    if ((shown == 11 && (f.jetFlags & JetFlagShort)) || (shown == 16 && !(f.jetFlags & JetFlagShort))) Land(s);
    if (shown >= 16) MiscSpriteRemove(s);
}
