// Rain that fades in and out with the weather, and thunder: hard left then
// hard right a frame apart, or one clap at a random pan. Its draws come from
// the sound's own random source, so the park never depends on the sound.
#include <algorithm>
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "render/Palette.h"
#include "ui/GameSound.h"
#include "ui/SoundBackend.h"
#include "ui/SoundState.h"

namespace {
// Rain fades in from -4000 by 80 a call and is clamped at -1400, reaching it on the 33rd step.
// Fading out from -1400, the 33rd step reaches -4040 and releases the effect.
constexpr int32_t RainStart = -4000;
constexpr int32_t RainLoudest = -1400;
constexpr int32_t RainStep = 80;
constexpr uint8_t WeatherEffectRain = 1;
constexpr uint8_t WeatherEffectStorm = 2;
// A storm begins when a draw's low 16 bits are at most 436, which is 437 of 65536 values. An extra
// flash needs them at most 8192, about one in eight.
constexpr uint32_t StormChance = 436;
constexpr uint32_t FlashChance = 8192;
constexpr int32_t PanLeft = -10000, PanRight = 10000;

// rainVolume holds VolumeStateNotPlaying while no rain effect exists; real volumes stay between
// -4000 and -1400, so the two never clash.
void RainUpdate(const SoundBackend& b) {
    const uint8_t effect = gGameState.weather.effect;
    if (effect == WeatherEffectRain || effect == WeatherEffectStorm) {
        if (gSound.rainVolume == VolumeStateNotPlaying) {
            b.effectCreate(SoundRain, gSound.rain, SoundControlsPanVolume, 1);
            b.effectPlay(gSound.rain, 1, RainStart, 0, 0);
            gSound.rainVolume = RainStart;
        } else if (gSound.rainVolume < RainLoudest) {
            gSound.rainVolume = std::min(gSound.rainVolume + RainStep, RainLoudest);
            b.effectSetVolume(gSound.rain, gSound.rainVolume);
        }
    } else if (gSound.rainVolume != VolumeStateNotPlaying) {
        const int32_t volume = gSound.rainVolume - RainStep;
        if (volume <= RainStart) {
            b.effectRelease(gSound.rain);
            gSound.rainVolume = VolumeStateNotPlaying;
        } else {
            gSound.rainVolume = volume;
            b.effectSetVolume(gSound.rain, volume);
        }
    }
}

void ThunderPlay(const SoundBackend& b, int buffer, uint8_t id, int32_t volume, int32_t pan) {
    b.effectCreate(id, gSound.thunder[buffer], SoundControlsPanVolume, 1);
    b.effectPlay(gSound.thunder[buffer], 0, volume, pan, 0);
}

// Counts down once a call. When idle and the weather is stormy, a lucky draw starts a countdown
// and flashes at once. Extra flashes may come while the lightning countdown runs. At zero, one
// thunder is played.
void StormUpdate(const SoundBackend& b) {
    if (gSound.stormCountdown == 0) {
        if (gGameState.weather.effect != WeatherEffectStorm) return;
        const uint32_t r = SoundRandomNext();
        if ((r & 0xFFFF) > StormChance) return;
        // Example: bits 16-21 equal to 10 give a countdown of 53. The countdown ranges from 43 to
        // 106, and the lightning countdown from 0 to 31.
        gSound.stormCountdown = static_cast<uint16_t>(((r >> 16) & 63) + 43);
        gSound.lightningCountdown = static_cast<uint16_t>((r >> 24) & 31);
        gLightningFlashState = 1;
        return;
    }
    if (gSound.lightningCountdown != 0) {
        gSound.lightningCountdown--;
        if (gLightningFlashState == 0 && (SoundRandomNext() & 0xFFFF) <= FlashChance) gLightningFlashState = 1;
    }
    if (--gSound.stormCountdown != 0) return;
    const uint32_t r = SoundRandomNext();
    // Bit 16 chooses a stereo pair over a single clap, and bit 17 chooses the sound. Level 0-255
    // gives a pair volume from 0 to -2040, or a single clap pan from -2048 to 2032.
    const bool bit16 = (r >> 16) & 1, bit17 = (r >> 17) & 1;
    const int32_t level = static_cast<int32_t>((r >> 18) & 255);
    if (bit16) {
        // The pair needs both buffers free. Its right half is started by WeatherSoundsUpdate on
        // the next call.
        if (gSound.thunderState[0] != ThunderFree || gSound.thunderState[1] != ThunderFree) return;
        gSound.thunderId = bit17 ? SoundThunder1 : SoundThunder2;
        gSound.thunderVolume = -(level * 8);
        ThunderPlay(b, 0, gSound.thunderId, gSound.thunderVolume, PanLeft);
        gSound.thunderState[0] = ThunderLeftStarted;
        return;
    }
    const int buffer = bit17 ? 0 : 1;
    if (gSound.thunderState[buffer] != ThunderFree) return;
    ThunderPlay(b, buffer, bit17 ? SoundThunder1 : SoundThunder2, 0, (level - 128) * 16);
    gSound.thunderState[buffer] = ThunderPlaying;
}
}  // namespace

void WeatherSoundsUpdate() {
    if (!SoundDeviceOpenNow() || gSound.pauseCount != 0 || !gSound.on || GameTitleMode()) return;
    const SoundBackend& b = *gSoundBackend;
    RainUpdate(b);
    // The right half of a pair starts one call after the left, and that call skips the storm step.
    if (gSound.thunderState[0] == ThunderLeftStarted) {
        gSound.thunderState[0] = ThunderPlaying;
        ThunderPlay(b, 1, gSound.thunderId, gSound.thunderVolume, PanRight);
        gSound.thunderState[1] = ThunderPlaying;
    } else {
        StormUpdate(b);
    }
    for (int i = 0; i < 2; i++) {
        // A buffer still waiting for its right partner is not released, even if the left half has
        // stopped.
        if (gSound.thunderState[i] == ThunderFree || gSound.thunderState[i] == ThunderLeftStarted) continue;
        if (b.effectIsPlaying(gSound.thunder[i])) continue;
        b.effectRelease(gSound.thunder[i]);
        gSound.thunderState[i] = ThunderFree;
    }
}
