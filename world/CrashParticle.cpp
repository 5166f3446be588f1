// The particles thrown out by a crash: they fall, bounce on land and splash into water.
#include "world/MiscSprites.h"
#include "engine/Random.h"
#include "engine/SpriteStore.h"
#include "engine/TileQueries.h"
#include "ui/GameSound.h"

void MiscSpriteCreateCrashParticle(int16_t x, int16_t y, int16_t z, uint8_t colour1, uint8_t colour2) {
    Sprite* s = MiscSpriteNew(MiscSpriteCrashParticle, x, y, z);
    if (!s) return;
    MiscSprite& f = *SpriteAsMisc(*s);  // the type was just set
    const uint32_t r = RandomNext();
    f.colours[0] = colour1;
    f.colours[1] = colour2;
    // (r & 0xFF) * 12 is at most 3060, which stays under the 0xC00 wrap used in
    // CrashParticleUpdate.
    f.frame = static_cast<uint16_t>((r & 0xFF) * 12);
    // The lifetime is 140 to 267 ticks.
    f.counter = static_cast<uint16_t>(140 + (r & 0x7F));
    // Eight bits of r times 5, shifted down by 8, give a shape from 0 to 4.
    f.shape = static_cast<uint8_t>((((r >> 23) & 0xFF) * 5) >> 8);
    f.velocity[0] = static_cast<int16_t>(r & 0xFFFF) * 4;
    f.velocity[1] = static_cast<int16_t>(r >> 16) * 4;
    // The vertical speed is always positive, so the particle rises first. Gravity in
    // CrashParticleUpdate then lowers it.
    f.velocity[2] = static_cast<int32_t>((r >> 8) & 0xFFFF) * 4 + 0x10000;
}

void CrashParticleUpdate(Sprite& s) {
    MiscSpriteInvalidate(s);
    MiscSprite* record = SpriteAsMisc(s);
    if (!record) return;
    MiscSprite& f = *record;
    // The counter counts ticks down, and the particle is removed when it reaches zero.
    if (--f.counter == 0) {
        SpriteRemove(s);
        return;
    }
    // Gravity acts first, then every axis loses 1/256 of its speed.
    f.velocity[2] -= 0x13B1;
    for (int32_t& v : f.velocity) v -= v >> 8;
    // Position and fractions together as 16.16.
    const int16_t old[3] = {s.x, s.y, s.z};
    int16_t now[3];
    for (int i = 0; i < 3; ++i) {
        // The position and its fraction join into one 16.16 value. Position 10 with fraction
        // 0x8000 plus 0x18000 gives 12.0: whole part 12, fraction 0.
        const int64_t full = (static_cast<int64_t>(old[i]) << 16 | f.fraction[i]) + f.velocity[i];
        now[i] = static_cast<int16_t>(full >> 16);
        f.fraction[i] = static_cast<uint16_t>(full & 0xFFFF);
    }
    const MapLandHeight h = MapGetLandHeight(now[0], now[1]);
    // A water height of 0 means no water. The particle splashes only when this tick took it from
    // at or above the surface to at or below it.
    if (h.water != 0 && old[2] >= h.water && now[2] <= h.water) {
        SoundPlayAtMapPosition(SoundParticleSplash, now[0], now[1], h.water);
        MiscSpriteCreateSplash(now[0], now[1], static_cast<int16_t>(h.water));
        SpriteRemove(s);
        return;
    }
    if (old[2] >= h.land && now[2] <= h.land) {
        // A drop through the land surface bounces back up and is placed on the land.
        f.velocity[2] = -f.velocity[2];
        now[2] = static_cast<int16_t>(h.land);
    }
    SpriteMove(s, now[0], now[1], now[2]);
    MiscSpriteInvalidate(s);
    f.frame = static_cast<uint16_t>(f.frame + 0x55);
    // The frame advances 0x55 per tick and wraps to 0 at 0xC00.
    if (f.frame >= 0xC00) f.frame = 0;
}
