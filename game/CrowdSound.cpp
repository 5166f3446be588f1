// The crowd's murmur on stream channel 2, as loud as the guests in the sound
// view are many.
#include <algorithm>
#include "engine/DataFiles.h"
#include "game/TickSounds.h"
#include "engine/SpriteStore.h"
#include "world/PersonRecord.h"
#include "render/Viewport.h"
#include "ui/GameSound.h"
#include "ui/SoundBackend.h"
#include "ui/SoundState.h"

namespace {
constexpr int32_t CrowdFull = 120;
constexpr uint32_t CrowdFullPower = 207360000;  // 120^4
}  // namespace

// Plays only while streams and sound are on and nothing has paused sound.
void CrowdSoundUpdate() {
    if (!gSound.streamsOn || gSound.pauseCount != 0 || !gSound.on) return;
    const SoundView view = SoundViewFind();
    if (!view.viewport) return;
    const Viewport& v = *view.viewport;
    int32_t count = 0;
    for (const Person& person : PersonsWalk()) {
        const Person* p = &person;
        // Skips anything that is not a guest, and guests with no screen box.
        if (p->personKind != PersonKindGuest || p->boxLeft == SpriteLocationNull) continue;
        // A guest counts when its screen box overlaps the viewport's view rectangle; queuing
        // guests count half.
        if (v.viewX <= p->boxRight && v.viewX + v.viewWidth >= p->boxLeft && v.viewY <= p->boxBottom &&
            v.viewY + v.viewHeight >= p->boxTop)
            count += p->state == PersonStateQueuing ? 1 : 2;
    }
    // Fewer than 12 count points (6 walking guests) stops the murmur. For example, 20 walking
    // guests give 40 / 2 - 6 = 14.
    int32_t n = count / 2 - 6;
    if (n < 0) {
        CrowdSoundStop();
        return;
    }
    n = std::min(n, CrowdFull);
    const uint32_t left = static_cast<uint32_t>(CrowdFull - n);
    const uint32_t power = left * left * left * left;
    // The number left until full is raised to the fourth power. At zoom 0, n = 120 gives -150 and
    // n = 0 gives -3164 - 150 = -3314. Each zoom step halves the distance from the loudest level,
    // so at zoom 1, n = 120 gives -1732.
    const int32_t volume = -static_cast<int32_t>((CrowdFullPower - ((CrowdFullPower - power) >> v.zoom)) >> 16) - 150;
    const SoundBackend& b = *gSoundBackend;
    // Opens and starts the stream on first use; if the open fails, the state stays not-playing and
    // the next call tries again.
    if (gSound.crowdVolume == VolumeStateNotPlaying) {
        if (!b.streamOpen(StreamChannelCrowd, DataFileGetPath(DataFileSoundStreamFirst), 0)) return;
        b.streamPlay(StreamChannelCrowd, 1, volume, 0, 0);
        gSound.crowdVolume = volume;
    } else if (gSound.crowdVolume != volume) {
        b.streamSetVolume(StreamChannelCrowd, volume);
        gSound.crowdVolume = volume;
    }
}
