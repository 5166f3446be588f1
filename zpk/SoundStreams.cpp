// Streamed sound channels. The timer thread refills the part of each buffer
// played since its last call; the main thread takes the lock only to change
// a channel's file or buffer, the timer only ever tries it once.
#include "zpk/SoundStream.h"
#include "zpk/host/mixer/Mixer.h"
#include "zpk/host/posix/HostTimer.h"
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

// Runs four streamed channels, each a WAVE file feeding a looping mixer buffer. SoundStreamsStart
// must come first; it starts the host timer on TimeFunc. SoundStreamOpen opens a file and a fresh
// buffer and fills the buffer whole, and SoundStreamPlay starts it looping. On each tick, Refill
// writes over what the play cursor has passed, reading through PartFill. It switches files or
// rewinds through Rewind, and after the end it writes silence until the last audio has played,
// then releases the channel. gSoundStreamLock keeps the main thread's opens and stops from
// overlapping a refill.
SoundStream gSoundStreams[SoundStreamCount];
std::atomic<uint32_t> gSoundStreamLock;
uint32_t gSoundStreamTimerPeriod = 50;

// Set once the timer runs, or at once with period 0; SoundStreamOpen refuses every channel until
// then.
static bool sStarted;

namespace {

// Null for an index of 4 or more; callers answer that with 0 or 1.
SoundStream* Channel(uint32_t channel) { return channel < SoundStreamCount ? &gSoundStreams[channel] : nullptr; }

// Retries every retryMs until the exchange finds the lock free. The main thread waits this way,
// while TimeFunc tries only once.
void LockTake(int retryMs) {
    while (gSoundStreamLock.exchange(1) != 0) std::this_thread::sleep_for(std::chrono::milliseconds(retryMs));
}
void LockRelease() { gSoundStreamLock.exchange(0); }

uint8_t SilenceOf(const SoundStream& s) { return s.wave.format.bitsPerSample == 8 ? 0x80 : 0; }

// Opens the file and goes to the start offset (steps shared with the switch
// to a queued file). 0, or -100 cannot open, -101 not PCM, -103 seek failed.
int32_t FileStart(SoundStream& s, const char* path, uint32_t offset) {
    WaveFile next;
    if (WaveFileOpen(path, next) != WaveOk) return -100;
    if (!WaveFormatIsPcm(next.format)) {
        WaveFileClose(next);
        return -101;
    }
    if (!WaveDataSeekFrom(next, offset)) {
        WaveFileClose(next);
        return -103;
    }
    s.wave = next;
    return 0;
}

bool SameFormat(const WaveFormat& a, const WaveFormat& b) {
    return a.channels == b.channels && a.samplesPerSecond == b.samplesPerSecond && a.bitsPerSample == b.bitsPerSample;
}

// Starts the file again from the rewind offset, or switches to the queued
// file keeping the buffer. False when that cannot be done.
bool Rewind(SoundStream& s) {
    if (!s.queued) {
        if (!WaveDataSeekFrom(s.wave, s.rewindOffset)) return false;
        s.position = s.rewindOffset;
        return true;
    }
    WaveFormat was = s.wave.format;
    WaveFileClose(s.wave);
    // Cleared before the attempt, so a queued file that fails is not tried again.
    s.queued = 0;
    // The buffer keeps its format: a queued file of another one cannot follow.
    if (FileStart(s, s.queuedPath, s.queuedOffset) != 0) return false;
    if (!SameFormat(was, s.wave.format)) {
        WaveFileClose(s.wave);
        return false;
    }
    s.position = s.queuedOffset;
    // From here on, the queued file's loop flag and offset govern further rewinds.
    s.loop = s.queuedLoop;
    s.rewindOffset = s.queuedOffset;
    return true;
}

// Reads file data into a part of the buffer; with loop set the file starts
// again until the part is full. The bytes of real audio written; the rest is
// silence, and `ended` is set when the file ran out.
uint32_t PartFill(SoundStream& s, uint8_t* part, uint32_t bytes, bool* ended) {
    // With a 4000-byte part, a 2500-byte file and loop off, 1500 bytes of silence follow, ended is
    // set and 2500 is returned.
    uint32_t got = WaveDataRead(s.wave, bytes, part);
    while (got < bytes && s.loop) {
        // A rewind that fails or gives no data would never fill the part.
        if (!Rewind(s)) break;
        uint32_t more = WaveDataRead(s.wave, bytes - got, part + got);
        if (more == 0) break;
        got += more;
    }
    if (got < bytes) {
        std::memset(part + got, SilenceOf(s), bytes - got);
        *ended = true;
    }
    return got;
}

int32_t StreamFileOpen(SoundStream& s, const char* path, uint32_t offset) {
    int32_t code = FileStart(s, path, offset);
    if (code != 0) return code;
    const WaveFormat& f = s.wave.format;
    // 1.2 seconds of audio: 44100 Hz stereo 16-bit averages 176400 bytes per second, which gives
    // 211680 bytes.
    uint32_t size = static_cast<uint32_t>(static_cast<uint64_t>(f.averageBytesPerSecond) * 120 / 100);
    s.buffer = MixerBufferCreate(MixerFormat{f.channels, f.samplesPerSecond, f.bitsPerSample}, size);
    if (s.buffer == 0) {
        WaveFileClose(s.wave);
        return -102;
    }
    s.bufferSize = MixerBufferSize(s.buffer);
    s.ended = 0;
    s.silenceLeft = 0;
    // Until SoundStreamPlay sets the loop flag, running out restarts the file at offset 0, not at
    // the start offset.
    s.loop = 1;
    s.rewindOffset = 0;
    uint8_t *p1, *p2;
    uint32_t n1, n2;
    if (MixerBufferLock(s.buffer, 0, s.bufferSize, &p1, &n1, &p2, &n2)) {
        bool ended = false;
        uint32_t got = PartFill(s, p1, n1, &ended);
        MixerBufferUnlock();
        if (ended) {
            s.ended = 1;
            s.silenceLeft = got;
        }
    }
    s.writeCursor = 0;
    s.position = offset;
    s.stopPending = 0;
    return 0;
}

void ChannelRelease(SoundStream& s) {
    WaveFileClose(s.wave);
    if (s.buffer) {
        MixerBufferStop(s.buffer);
        MixerBufferRelease(s.buffer);
    }
    s.buffer = 0;
}

void Refill(SoundStream& s) {
    if (s.buffer == 0 || s.bufferSize == 0) return;
    bool restored = false;
    if (MixerBufferIsLost(s.buffer)) {
        if (!MixerBufferRestore(s.buffer)) return;
        // A restored buffer has lost its contents. Writing restarts at 0 with a third of the
        // buffer in whole blocks, and play restarts after the fill.
        s.writeCursor = 0;
        restored = true;
    }
    uint32_t play;
    if (!MixerBufferPlayCursor(s.buffer, &play)) return;
    if (play == s.writeCursor && !restored) return;
    uint32_t size = s.bufferSize;
    // Bytes played since the last write, taken across the wrap: size 1000, write cursor 900 and
    // play cursor 200 give 300.
    uint32_t played = (play + size - s.writeCursor) % size;
    uint32_t align = s.wave.format.blockAlign ? s.wave.format.blockAlign : 1;
    uint32_t toWrite = restored ? size / 3 / align * align : played;
    s.position += played;
    uint8_t *p1, *p2;
    uint32_t n1, n2;
    if (!s.ended) {
        if (!MixerBufferLock(s.buffer, s.writeCursor, toWrite, &p1, &n1, &p2, &n2)) return;
        uint8_t* parts[2] = {p1, p2};
        // A locked span that wraps comes back as two parts, the second starting at 0; starts
        // records where each part lies in the buffer.
        uint32_t sizes[2] = {n1, n2}, starts[2] = {s.writeCursor, 0};
        for (int i = 0; i < 2; i++) {
            if (sizes[i] == 0) continue;
            if (s.stopPending || s.ended) {
                std::memset(parts[i], SilenceOf(s), sizes[i]);
                continue;
            }
            bool ended = false;
            uint32_t got = PartFill(s, parts[i], sizes[i], &ended);
            if (ended) {
                s.ended = 1;
                // Audio still ahead of the play cursor. For example, with size 1000 and play 200,
                // a part at 900 holding 50 bytes leaves (900 + 50 + 1000 - 200) % 1000 = 750.
                s.silenceLeft = (starts[i] + got + size - play) % size;
            }
        }
        MixerBufferUnlock();
        s.writeCursor = (s.writeCursor + toWrite) % size;
        if (restored) MixerBufferPlay(s.buffer, true);
    } else if (s.silenceLeft > 0) {
        // After the end, the remaining audio is counted down by what has played, while the region
        // behind it is overwritten with silence.
        s.silenceLeft = s.silenceLeft > played ? s.silenceLeft - played : 0;
        if (!MixerBufferLock(s.buffer, s.writeCursor, toWrite, &p1, &n1, &p2, &n2)) return;
        std::memset(p1, SilenceOf(s), n1);
        if (n2) std::memset(p2, SilenceOf(s), n2);
        MixerBufferUnlock();
        s.writeCursor = (s.writeCursor + toWrite) % size;
    } else if (!s.stopPending) {
        // Once that audio has all played, the channel is marked stopping, and without a queued
        // file it is released.
        s.stopPending = 1;
        if (!s.queued) {
            s.playing = 0;
            ChannelRelease(s);
        }
    }
}

}  // namespace

int32_t SoundStreamsStart() {
    if (sStarted) return 0;
    for (SoundStream& s : gSoundStreams) s.playing = 0;
    // A failed timer start leaves the system stopped; period 0 starts it without a timer.
    if (gSoundStreamTimerPeriod != 0 && !HostTimerStart(gSoundStreamTimerPeriod, TimeFunc)) return 0;
    sStarted = true;
    return 1;
}

void SoundStreamsStop() {
    for (uint32_t c = 0; c < SoundStreamCount; c++) SoundStreamStop(c);
    if (!sStarted) return;
    HostTimerStop();
    // Taking and releasing the lock after the timer stops waits out any TimeFunc still running.
    LockTake(100);
    LockRelease();
    sStarted = false;
}

int32_t SoundStreamOpen(uint32_t channel, const char* path, uint32_t startOffset) {
    SoundStream* s = Channel(channel);
    if (!sStarted || !s || !path) return 0;
    if (s->playing) SoundStreamStop(channel);
    // A channel left open but never played gives its file and buffer back first.
    LockTake(10);
    ChannelRelease(*s);
    int32_t code = StreamFileOpen(*s, path, startOffset);
    LockRelease();
    if (code != 0) return 0;
    s->queued = 0;
    return 1;
}

int32_t SoundStreamPlay(uint32_t channel, uint32_t loop, int32_t volume, int32_t pan, uint32_t frequency) {
    SoundStream* s = Channel(channel);
    if (!s) return 1;
    s->loop = static_cast<int32_t>(loop);
    // The buffer always loops as a ring; the loop argument only decides whether the file restarts
    // at its end.
    MixerBufferSetPan(s->buffer, pan);
    MixerBufferSetVolume(s->buffer, volume);
    MixerBufferSetFrequency(s->buffer, frequency);
    MixerBufferSetPlayCursor(s->buffer, 0);
    MixerBufferPlay(s->buffer, true);
    s->playing = 1;
    return 1;
}

int32_t SoundStreamStop(uint32_t channel) {
    SoundStream* s = Channel(channel);
    if (!s) return 1;
    // The flags change before the lock, so SoundStreamIsPlaying reports stopped at once; the
    // release waits for any refill in progress.
    s->playing = 0;
    s->stopPending = 1;
    LockTake(10);
    ChannelRelease(*s);
    LockRelease();
    return 1;
}

int32_t SoundStreamIsPlaying(uint32_t channel) {
    SoundStream* s = Channel(channel);
    return s && s->playing && !s->stopPending ? 1 : 0;
}

int32_t SoundStreamSetVolume(uint32_t channel, int32_t volume) {
    SoundStream* s = Channel(channel);
    return s && s->buffer && MixerBufferSetVolume(s->buffer, volume) ? 1 : 0;
}

int32_t SoundStreamSetPan(uint32_t channel, int32_t pan) {
    SoundStream* s = Channel(channel);
    return s && s->buffer && MixerBufferSetPan(s->buffer, pan) ? 1 : 0;
}

int32_t SoundStreamSetFrequency(uint32_t channel, uint32_t frequency) {
    SoundStream* s = Channel(channel);
    return s && s->buffer && MixerBufferSetFrequency(s->buffer, frequency) ? 1 : 0;
}

uint32_t SoundStreamGetPosition(uint32_t channel) {
    SoundStream* s = Channel(channel);
    // Gives 0 once the channel is marked stopping.
    return s && !s->stopPending ? s->position : 0;
}

int32_t SoundStreamQueueNext(uint32_t channel, const char* path, uint32_t loop, uint32_t startOffset) {
    SoundStream* s = Channel(channel);
    if (!s) return 1;
    // Paths longer than 259 characters are cut, and a null path is stored as empty.
    std::snprintf(s->queuedPath, sizeof s->queuedPath, "%s", path ? path : "");
    s->queuedLoop = static_cast<int32_t>(loop);
    s->queuedOffset = startOffset;
    // Looping is forced on so the end of the current file goes through Rewind, which switches to
    // the queued one.
    s->loop = 1;
    s->queued = 1;
    return 1;
}

void TimeFunc() {
    // One try only. When the main thread holds the lock the tick is skipped, and the next tick
    // refills what both periods played.
    if (gSoundStreamLock.exchange(1) != 0) return;
    for (SoundStream& s : gSoundStreams)
        if (s.playing) Refill(s);
    LockRelease();
}

int32_t SoundStreamIsQueued(uint32_t channel) {
    SoundStream* s = Channel(channel);
    return s && s->queued ? 1 : 0;
}

int32_t SoundStreamRestart(uint32_t channel) {
    SoundStream* s = Channel(channel);
    if (!s || s->buffer == 0) return 0;
    LockTake(10);
    // Seeks the open file back to its rewind offset and clears the end state; the buffer plays on
    // from its current cursor.
    const bool ok = WaveDataSeekFrom(s->wave, s->rewindOffset);
    if (ok) {
        s->position = s->rewindOffset;
        s->ended = 0;
        s->silenceLeft = 0;
        s->stopPending = 0;
        s->playing = 1;
        MixerBufferPlay(s->buffer, true);
    }
    LockRelease();
    return ok ? 1 : 0;
}
