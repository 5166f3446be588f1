// Ride music by style on stream channels 0 and 1 and the title tune on
// channel 3.
#include <algorithm>
#include "engine/DataFiles.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "engine/Settings.h"
#include "engine/SpriteStore.h"
#include "render/Screen.h"
#include "ui/GameSound.h"
#include "ui/SoundBackend.h"
#include "ui/SoundState.h"
#include "render/Viewport.h"

namespace {
// RideNone marks both a dropped listed candidate and a free stream record. StyleNone is returned
// in a candidate when the style is outside the table or its tune has run past its end.
constexpr uint8_t RideNone = 0xFF;
constexpr uint8_t StyleNone = 0xFF;
// Candidates whose computed volume is below MusicQuietest are never listed. A stream opened for a
// tune already under way starts MusicRewindBytes before the tune's position.
constexpr int32_t MusicQuietest = -4000;
constexpr uint32_t MusicRewindBytes = 10000;

// A held stream record has a ride other than RideNone, so it can never match a dropped entry here.
bool ListedHas(uint8_t ride, uint8_t style) {
    for (int i = 0; i < gSound.listedCount; i++)
        if (gSound.listed[i].ride == ride && gSound.listed[i].style == style) return true;
    return false;
}

// Drops the quietest listed candidate that passes the test; among equals the last.
template <typename Test>
void DropQuietest(Test test) {
    int quietest = -1;
    for (int i = 0; i < gSound.listedCount; i++) {
        const RideMusicListed& c = gSound.listed[i];
        if (c.ride == RideNone || !test(c)) continue;
        // Listed volumes are at most -700, and the most negative is the quietest. The `<=` lets a
        // later equal entry replace an earlier one.
        if (quietest < 0 || c.volume <= gSound.listed[quietest].volume) quietest = i;
    }
    if (quietest >= 0) gSound.listed[quietest].ride = RideNone;
}

// Paired with DropQuietest in loops that trim the list, one entry per pass, until this count is
// low enough. Dropped entries are never counted.
template <typename Test>
int ListedCount(Test test) {
    int n = 0;
    for (int i = 0; i < gSound.listedCount; i++)
        if (gSound.listed[i].ride != RideNone && test(gSound.listed[i])) n++;
    return n;
}

bool FromSetupPath(const RideMusicListed& c) {
    return gDataFileSetupPathFlags[RideMusicStyleTable[c.style].dataFile] != 0;
}

// The axis factor of ride music: 255 near the view, less further out.
int32_t MusicAxisFactor(int32_t pan) {
    const int32_t p = std::min(pan < 0 ? -pan : pan, 6143);
    if (p <= 2048) return 255;
    return std::min((1024 - ((p - 2048) >> 2)) >> 2, 255);
}

// Takes the highest-numbered free channel. The start is rewound and rounded down to a multiple of
// 16: position 25000 gives 15000 & ~15 = 14992, and position 8000 gives 0.
void StreamOpenFor(const RideMusicListed& c) {
    const SoundBackend& b = *gSoundBackend;
    int channel = -1;
    for (int i = RideMusicStreamCount - 1; i >= 0; i--)
        if (gSound.musicStreams[i].ride == RideNone) {
            channel = i;
            break;
        }
    if (channel < 0 || gRideMusicStyleLength[c.style] == 0) return;
    const char* path = DataFileGetPath(RideMusicStyleTable[c.style].dataFile);
    const uint32_t start = (c.position > MusicRewindBytes ? c.position - MusicRewindBytes : 0) & ~15u;
    const uint32_t ch = static_cast<uint32_t>(channel);
    if (!b.streamOpen(ch, path, start)) {
        gGameSettings.musicOn = 0;  // for this run; the file keeps the old value
        return;
    }
    // If playing fails, no record is written, so the channel stays free and a later call may try
    // again.
    if (!b.streamPlay(ch, 0, c.volume, c.pan, c.frequency)) return;
    if (c.style == RideMusicStyleBumperCars) b.streamQueueNext(ch, DataFileGetPath(RideMusicStyleTable[c.style].dataFile), 1, 0);
    // The record starts unfinished. RideMusicPlay matches it to candidates by ride and style.
    gSound.musicStreams[channel] = RideMusicStreamRecord{c.ride, c.style, c.volume, c.pan, c.frequency, false};
}
}  // namespace

// Runs each tick before the AddCandidate calls, which RideMusicPlay then follows. If no view is
// found, musicViewThisTick is false and every candidate returns unlisted. Attenuation grows with
// zoom: zoom 1 gives 30, which takes 90 off the factor.
void RideMusicBegin() {
    gSound.listedCount = 0;
    gSound.musicView = SoundViewFind();
    gSound.musicViewThisTick = gSound.musicView.viewport != nullptr;
    if (gSound.musicViewThisTick) gSound.musicAttenuation = gSound.musicView.viewport->zoom * 30;
}

RideMusicCandidate RideMusicAddCandidate(int32_t x, int32_t y, int32_t z, uint8_t ride, uint8_t style,
                                         uint32_t position, int32_t frequency) {
    // The returned position is the advanced one, while the listed entry keeps the position as
    // given. A StyleNone result means the tune ended or the style is unknown.
    if (style >= RideMusicStyleTableCount) return RideMusicCandidate{StyleNone, 0};
    // The tune advances by the tick alone, heard or not.
    const uint64_t next = static_cast<uint64_t>(position) + RideMusicStyleTable[style].bytesPerTick;
    // The sum is widened to 64 bits so a position near the top of the range cannot wrap past the
    // length test.
    if (next >= gRideMusicStyleLength[style]) return RideMusicCandidate{StyleNone, 0};
    const RideMusicCandidate result{style, static_cast<uint32_t>(next)};
    // Paused or unheard rides still advance their tune; they are only left off the list.
    if (gSound.pauseCount != 0 || !gSound.musicViewThisTick) return result;
    const Viewport& v = *gSound.musicView.viewport;
    const ViewPoint p = ViewProject(x, y, z, gViewRotation);
    const int32_t w = v.viewWidth, h = v.viewHeight;
    // Only points inside a box around the view are heard: from 2 widths left to 3 widths right of
    // its left edge, and one width above to one width below it.
    if (!(v.viewX - 2 * w < p.x && p.x <= v.viewX + 3 * w && v.viewY - w < p.y && p.y <= v.viewY + h + w))
        return result;
    const int32_t panX = SoundScreenPan(((p.x - v.viewX) >> v.zoom) + v.screenX, gScreenSize.width);
    const int32_t panY = SoundScreenPan(((p.y - v.viewY) >> v.zoom) + v.screenY, gScreenSize.height);
    // Example: with both axis factors at 255 and attenuation 30, f = 255 - 90 = 165. That gives a
    // volume of -(8100 >> 4) - 700 = -1206. At f = 255 the volume is -700.
    const int32_t f = std::max(std::min(MusicAxisFactor(panX), MusicAxisFactor(panY)) - 3 * gSound.musicAttenuation, 0);
    if (f == 0) return result;
    const int32_t volume = -(((255 - f) * (255 - f)) >> 4) - 700;
    // A volume of -4000 or louder needs f of at least 26: f = 26 gives -3977, while f = 25 gives
    // -4006 and is skipped. Once five entries are listed, further candidates are silently left
    // out.
    if (volume < MusicQuietest || gSound.listedCount >= RideMusicListMax) return result;
    gSound.listed[gSound.listedCount++] =
        RideMusicListed{ride, style, position, static_cast<int16_t>(volume), static_cast<int16_t>(SoundPanOut(panX)),
                        static_cast<uint16_t>(std::clamp(frequency, 0, 0xFFFF))};
    return result;
}

void RideMusicPlay() {
    if (!gSound.streamsOn || gSound.pauseCount != 0 || !gSound.on || !gGameSettings.musicOn || GameTitleMode())
        return;
    const SoundBackend& b = *gSoundBackend;
    // Tunes read from the source directory are slow: one of them at most.
    while (ListedCount(FromSetupPath) > 1) DropQuietest(FromSetupPath);
    // At most two are kept, one per stream channel.
    auto any = [](const RideMusicListed&) { return true; };
    while (ListedCount(any) > 2) DropQuietest(any);
    // Stopping unlisted streams first frees their channels for the opening pass below in the same
    // call.
    for (int i = 0; i < RideMusicStreamCount; i++) {
        RideMusicStreamRecord& r = gSound.musicStreams[i];
        if (r.ride == RideNone) continue;
        if (!ListedHas(r.ride, r.style)) {
            b.streamStop(static_cast<uint32_t>(i));
            r.ride = RideNone;
        } else if (!r.finished && !b.streamIsPlaying(static_cast<uint32_t>(i))) {
            // Held until the ride's own tune ends, so it is not started again.
            r.finished = true;
        }
    }
    for (int i = 0; i < gSound.listedCount; i++) {
        const RideMusicListed& c = gSound.listed[i];
        if (c.ride == RideNone) continue;
        RideMusicStreamRecord* held = nullptr;
        for (int s = 0; s < RideMusicStreamCount; s++)
            if (gSound.musicStreams[s].ride == c.ride && gSound.musicStreams[s].style == c.style) {
                held = &gSound.musicStreams[s];
                const uint32_t ch = static_cast<uint32_t>(s);
                // A finished record still counts as held, so the opening below does not start it
                // again.
                if (held->finished) break;
                // Only values that changed are sent to the backend, and the record keeps what was
                // last sent.
                if (held->volume != c.volume) b.streamSetVolume(ch, held->volume = c.volume);
                if (held->pan != c.pan) b.streamSetPan(ch, held->pan = c.pan);
                if (held->frequency != c.frequency) b.streamSetFrequency(ch, held->frequency = c.frequency);
                break;
            }
        if (!held) StreamOpenFor(c);
    }
}

void TitleMusicUpdate() {
    // Leaving title mode, or sound or streams going off, stops the title tune only if it was
    // started.
    if (!(gSound.streamsOn && gSound.on && GameTitleMode())) {
        if (gSound.titleStarted) TitleMusicStop();
        return;
    }
    if (gSound.titleStarted) return;
    const SoundBackend& b = *gSoundBackend;
    if (b.streamOpen(StreamChannelTitle, DataFileGetPath(DataFileTitleMusic), 0))
        b.streamPlay(StreamChannelTitle, 1, 0, 0, 0);
    // Set even when opening fails, so no retry happens until the tune is stopped.
    gSound.titleStarted = true;
}
