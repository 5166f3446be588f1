// The software mixer. One recursive lock guards the table: a lock of a
// buffer's bytes holds it until the unlock, so the audio thread never reads
// a part being written.
#include "zpk/host/mixer/Mixer.h"
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>

namespace {

struct MixerBuffer {
    bool used;
    uint8_t generation;
    std::shared_ptr<uint8_t[]> data;
    uint32_t bytes;
    MixerFormat format;
    uint32_t blockAlign;
    int32_t volume, pan;
    uint32_t frequency;
    int32_t gainLeft, gainRight;  // 16.16
    bool playing, looping, lost;
    uint64_t cursor;  // frames, 16.16
};

std::recursive_mutex sLock;
MixerBuffer sBuffers[MixerBufferCount];
uint32_t sOutputRate;
bool sRunning;
bool sMuted;

// 16.16 gain of an attenuation in hundredths of a decibel.
int32_t GainOf(int32_t centibels) {
    if (centibels <= MixerVolumeMin) return 0;
    if (centibels >= 0) return 65536;
    return static_cast<int32_t>(std::lround(65536.0 * std::pow(10.0, centibels / 2000.0)));
}

void GainsUpdate(MixerBuffer& b) {
    int32_t g = GainOf(b.volume);
    int32_t left = GainOf(b.pan > 0 ? -b.pan : 0), right = GainOf(b.pan < 0 ? b.pan : 0);
    b.gainLeft = static_cast<int32_t>((static_cast<int64_t>(g) * left) >> 16);
    b.gainRight = static_cast<int32_t>((static_cast<int64_t>(g) * right) >> 16);
}

MixerBuffer* Find(uint32_t handle) {
    uint32_t slot = (handle & 0xFF) - 1;
    if (handle == 0 || slot >= MixerBufferCount) return nullptr;
    MixerBuffer& b = sBuffers[slot];
    if (!b.used || b.generation != ((handle >> 8) & 0xFF)) return nullptr;
    return &b;
}

uint32_t HandleOf(const MixerBuffer& b) {
    return static_cast<uint32_t>(&b - sBuffers) + 1 + (static_cast<uint32_t>(b.generation) << 8);
}

MixerBuffer* FreeSlot() {
    for (MixerBuffer& b : sBuffers)
        if (!b.used) return &b;
    return nullptr;
}

void Claim(MixerBuffer& b) {
    uint8_t generation = static_cast<uint8_t>(b.generation + 1);
    b = MixerBuffer{};
    b.generation = generation;
    b.used = true;
    GainsUpdate(b);
}

int32_t SampleAt(const MixerBuffer& b, uint32_t frame, int channel) {
    uint32_t at = frame * b.blockAlign + (b.format.channels == 2 ? channel : 0) * (b.format.bits / 8);
    const uint8_t* p = b.data.get() + at;
    if (b.format.bits == 8) return (static_cast<int32_t>(p[0]) - 128) << 8;
    return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
}

}  // namespace

bool MixerFormatValid(const MixerFormat& f) {
    return (f.channels == 1 || f.channels == 2) && (f.bits == 8 || f.bits == 16) && f.rate >= MixerFrequencyMin &&
           f.rate <= MixerFrequencyMax;
}

void MixerStart(uint32_t outputRate) {
    std::lock_guard<std::recursive_mutex> hold(sLock);
    for (MixerBuffer& b : sBuffers) {
        b.used = false;
        b.data.reset();
        b.generation++;
    }
    sOutputRate = outputRate ? outputRate : 22050;
    sRunning = true;
}

void MixerStop() {
    std::lock_guard<std::recursive_mutex> hold(sLock);
    for (MixerBuffer& b : sBuffers) {
        b.used = false;
        b.data.reset();
        b.generation++;
    }
    sRunning = false;
}

bool MixerRunning() { return sRunning; }

uint32_t MixerBufferCreate(const MixerFormat& format, uint32_t bytes) {
    std::lock_guard<std::recursive_mutex> hold(sLock);
    uint32_t align = format.channels * format.bits / 8u;
    if (!sRunning || !MixerFormatValid(format) || bytes < align || bytes > MixerBufferBytesMax) return 0;
    MixerBuffer* b = FreeSlot();
    if (!b) return 0;
    std::shared_ptr<uint8_t[]> data(new (std::nothrow) uint8_t[bytes]);
    if (!data) return 0;
    std::memset(data.get(), format.bits == 8 ? 0x80 : 0, bytes);
    Claim(*b);
    b->data = std::move(data);
    b->format = format;
    b->blockAlign = align;
    b->bytes = bytes - bytes % align;
    return HandleOf(*b);
}

uint32_t MixerBufferDuplicate(uint32_t handle) {
    std::lock_guard<std::recursive_mutex> hold(sLock);
    MixerBuffer* from = Find(handle);
    if (!from) return 0;
    MixerBuffer* b = FreeSlot();
    if (!b) return 0;
    Claim(*b);
    b->data = from->data;
    b->bytes = from->bytes;
    b->format = from->format;
    b->blockAlign = from->blockAlign;
    b->lost = from->lost;
    return HandleOf(*b);
}

void MixerBufferRelease(uint32_t handle) {
    std::lock_guard<std::recursive_mutex> hold(sLock);
    if (MixerBuffer* b = Find(handle)) {
        b->used = false;
        b->data.reset();
    }
}

bool MixerBufferAlive(uint32_t handle) {
    std::lock_guard<std::recursive_mutex> hold(sLock);
    return Find(handle) != nullptr;
}

uint32_t MixerBufferSize(uint32_t handle) {
    std::lock_guard<std::recursive_mutex> hold(sLock);
    MixerBuffer* b = Find(handle);
    return b ? b->bytes : 0;
}

bool MixerBufferSharesData(uint32_t a, uint32_t b) {
    std::lock_guard<std::recursive_mutex> hold(sLock);
    MixerBuffer *x = Find(a), *y = Find(b);
    return x && y && x->data == y->data;
}

bool MixerBufferLock(uint32_t handle, uint32_t offset, uint32_t bytes, uint8_t** part1, uint32_t* bytes1,
                     uint8_t** part2, uint32_t* bytes2) {
    sLock.lock();
    MixerBuffer* b = Find(handle);
    if (!b || b->lost || bytes > b->bytes || offset >= b->bytes) {
        sLock.unlock();
        return false;
    }
    uint32_t first = bytes < b->bytes - offset ? bytes : b->bytes - offset;
    *part1 = b->data.get() + offset;
    *bytes1 = first;
    *part2 = bytes > first ? b->data.get() : nullptr;
    *bytes2 = bytes - first;
    return true;
}

void MixerBufferUnlock() { sLock.unlock(); }

bool MixerBufferSetVolume(uint32_t handle, int32_t volume) {
    std::lock_guard<std::recursive_mutex> hold(sLock);
    MixerBuffer* b = Find(handle);
    if (!b || volume > 0 || volume < MixerVolumeMin) return false;
    b->volume = volume;
    GainsUpdate(*b);
    return true;
}

bool MixerBufferSetPan(uint32_t handle, int32_t pan) {
    std::lock_guard<std::recursive_mutex> hold(sLock);
    MixerBuffer* b = Find(handle);
    if (!b || pan < -10000 || pan > 10000) return false;
    b->pan = pan;
    GainsUpdate(*b);
    return true;
}

bool MixerBufferSetFrequency(uint32_t handle, uint32_t frequency) {
    std::lock_guard<std::recursive_mutex> hold(sLock);
    MixerBuffer* b = Find(handle);
    if (!b || (frequency != 0 && (frequency < MixerFrequencyMin || frequency > MixerFrequencyMax))) return false;
    b->frequency = frequency;
    return true;
}

bool MixerBufferPlay(uint32_t handle, bool loop) {
    std::lock_guard<std::recursive_mutex> hold(sLock);
    MixerBuffer* b = Find(handle);
    if (!b) return false;
    b->playing = true;
    b->looping = loop;
    return true;
}

bool MixerBufferStop(uint32_t handle) {
    std::lock_guard<std::recursive_mutex> hold(sLock);
    MixerBuffer* b = Find(handle);
    if (!b) return false;
    b->playing = false;
    return true;
}

bool MixerBufferIsPlaying(uint32_t handle) {
    std::lock_guard<std::recursive_mutex> hold(sLock);
    MixerBuffer* b = Find(handle);
    return b && b->playing;
}

bool MixerBufferPlayCursor(uint32_t handle, uint32_t* bytes) {
    std::lock_guard<std::recursive_mutex> hold(sLock);
    MixerBuffer* b = Find(handle);
    if (!b) return false;
    *bytes = static_cast<uint32_t>(b->cursor >> 16) * b->blockAlign;
    return true;
}

bool MixerBufferSetPlayCursor(uint32_t handle, uint32_t bytes) {
    std::lock_guard<std::recursive_mutex> hold(sLock);
    MixerBuffer* b = Find(handle);
    if (!b || bytes >= b->bytes) return false;
    b->cursor = static_cast<uint64_t>(bytes / b->blockAlign) << 16;
    return true;
}

void MixerOutputMute(bool muted) {
    std::lock_guard<std::recursive_mutex> hold(sLock);
    sMuted = muted;
}

void MixerBuffersLose() {
    std::lock_guard<std::recursive_mutex> hold(sLock);
    for (MixerBuffer& b : sBuffers)
        if (b.used) {
            b.lost = true;
            b.playing = false;
        }
}

bool MixerBufferIsLost(uint32_t handle) {
    std::lock_guard<std::recursive_mutex> hold(sLock);
    MixerBuffer* b = Find(handle);
    return b && b->lost;
}

bool MixerBufferRestore(uint32_t handle) {
    std::lock_guard<std::recursive_mutex> hold(sLock);
    MixerBuffer* b = Find(handle);
    if (!b) return false;
    b->lost = false;
    return true;
}

void MixerRender(int16_t* out, uint32_t frames) {
    std::lock_guard<std::recursive_mutex> hold(sLock);
    constexpr uint32_t Chunk = 256;
    int32_t mix[Chunk * 2];
    for (uint32_t done = 0; done < frames; done += Chunk) {
        uint32_t count = frames - done < Chunk ? frames - done : Chunk;
        std::memset(mix, 0, sizeof mix);
        for (MixerBuffer& b : sBuffers) {
            if (!b.used || !b.playing || b.lost || !sOutputRate) continue;
            uint32_t rate = b.frequency ? b.frequency : b.format.rate;
            uint64_t step = (static_cast<uint64_t>(rate) << 16) / sOutputRate;
            uint64_t end = static_cast<uint64_t>(b.bytes / b.blockAlign) << 16;
            for (uint32_t i = 0; i < count; i++) {
                if (b.cursor >= end) {
                    if (!b.looping) {
                        b.playing = false;
                        b.cursor = 0;
                        break;
                    }
                    b.cursor %= end;
                }
                uint32_t frame = static_cast<uint32_t>(b.cursor >> 16);
                int64_t left = SampleAt(b, frame, 0), right = SampleAt(b, frame, 1);
                mix[i * 2] += static_cast<int32_t>((left * b.gainLeft) >> 16);
                mix[i * 2 + 1] += static_cast<int32_t>((right * b.gainRight) >> 16);
                b.cursor += step;
            }
        }
        for (uint32_t i = 0; i < count * 2; i++) {
            int32_t v = sMuted ? 0 : mix[i];
            out[done * 2 + i] = static_cast<int16_t>(v > 32767 ? 32767 : v < -32768 ? -32768 : v);
        }
    }
}
