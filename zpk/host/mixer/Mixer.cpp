// The software mixer. One recursive lock guards the table: a lock of a
// buffer's bytes holds it until the unlock, so the audio thread never reads
// a part being written.
#include "zpk/host/mixer/Mixer.h"
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>

namespace {

// One slot of the fixed table. The generation is part of every handle, so a handle from an earlier
// occupant of the slot is refused; the data is shared so duplicates read the same bytes.
struct MixerBuffer {
    bool used;
    uint8_t generation;
    std::shared_ptr<uint8_t[]> data;
    uint32_t bytes;
    MixerFormat format;
    // Bytes per frame: channels times bytes per sample, 4 for 16-bit stereo.
    uint32_t blockAlign;
    int32_t volume, pan;
    uint32_t frequency;
    // 65536 is unity gain; both already combine volume and pan.
    int32_t gainLeft, gainRight;  // 16.16
    bool is3d;
    Mixer3dBuffer placement;
    // The values GainsUpdate derived, 3-D effects included; MixerRender steps by heardFrequency
    // and MixerBufferHeard reports all three.
    int32_t heardVolume, heardPan;
    uint32_t heardFrequency;
    bool playing, looping, lost;
    // The upper bits count whole frames and the low 16 bits a fraction, so a frequency unlike the
    // output rate can advance by part of a frame.
    uint64_t cursor;  // frames, 16.16
};

// Recursive so the thread holding it across MixerBufferLock and MixerBufferUnlock can still call
// the other functions, which lock it again.
std::recursive_mutex sLock;
MixerBuffer sBuffers[MixerBufferCount];
uint32_t sOutputRate;
bool sRunning;
bool sMuted;
bool sListenerSet;
MixerListener sListener;
// The processor share: time spent mixing against the time the audio lasts.
uint64_t sBusyNs, sAudioNs;
uint32_t sShare;
bool sShareWhole;  // a whole second has been measured

constexpr Mixer3dBuffer Placement3dDefault = {{0, 0, 0}, {0, 0, 0}, 1.0f, 1e9f};
constexpr uint64_t ShareWindowNs = 1000000000ull;

uint64_t SteadyNs() {
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

int32_t Clamp(int64_t v, int32_t low, int32_t high) { return static_cast<int32_t>(v < low ? low : v > high ? high : v); }

// What the listener hears of a 3-D buffer: attenuation (hundredths of a
// decibel), pan and the Doppler ratio of its frequency.
void Heard3d(const MixerBuffer& b, int32_t* attenuation, int32_t* pan, double* ratio) {
    const MixerListener& l = sListener;
    const Mixer3dBuffer& p = b.placement;
    double d[3], distance = 0;
    for (int i = 0; i < 3; i++) {
        d[i] = static_cast<double>(p.position[i]) - l.position[i];
        distance += d[i] * d[i];
    }
    distance = std::sqrt(distance);
    // The minimum is kept above zero so the gain never divides by zero, and the maximum is kept at
    // least the minimum.
    double low = p.minDistance > 0 ? p.minDistance : 1e-6, high = p.maxDistance > low ? p.maxDistance : low;
    double clamped = distance < low ? low : distance > high ? high : distance;
    // For example, minimum 1, rolloff 1 and distance 10 give 1 / (1 + 9) = 0.1, so 2000 x
    // log10(0.1) = -2000 hundredths of a decibel.
    double gain = low / (low + static_cast<double>(l.rolloffFactor) * (clamped - low));
    *attenuation = gain <= 0 ? MixerVolumeMin : Clamp(std::lround(2000.0 * std::log10(gain)), MixerVolumeMin, 0);
    *pan = distance > 0 ? Clamp(std::lround(10000.0 * d[0] / distance), -10000, 10000) : 0;
    *ratio = 1.0;
    if (distance > 0 && l.dopplerFactor > 0) {
        // Speeds along the line from the source to the listener.
        double listenerSpeed = 0, sourceSpeed = 0;
        for (int i = 0; i < 3; i++) {
            // Both velocities are projected on the unit vector from the source toward the
            // listener, so a positive listener speed moves away from the source and a positive
            // source speed moves toward the listener.
            listenerSpeed += -d[i] / distance * l.velocity[i];
            sourceSpeed += -d[i] / distance * p.velocity[i];
        }
        // Nothing outruns its own sound.
        double limit = MixerSpeedOfSound / l.dopplerFactor * 0.999;
        listenerSpeed = listenerSpeed > limit ? limit : listenerSpeed;
        sourceSpeed = sourceSpeed > limit ? limit : sourceSpeed;
        *ratio = (MixerSpeedOfSound - l.dopplerFactor * listenerSpeed) /
                 (MixerSpeedOfSound - l.dopplerFactor * sourceSpeed);
    }
}

// 16.16 gain of an attenuation in hundredths of a decibel.
int32_t GainOf(int32_t centibels) {
    // For example, -600 gives 65536 x 10^-0.3, about 32846.
    if (centibels <= MixerVolumeMin) return 0;
    if (centibels >= 0) return 65536;
    return static_cast<int32_t>(std::lround(65536.0 * std::pow(10.0, centibels / 2000.0)));
}

void GainsUpdate(MixerBuffer& b) {
    int32_t volume = b.volume, pan = b.pan;
    // Frequency 0 stands for the buffer's own rate.
    uint32_t frequency = b.frequency ? b.frequency : b.format.rate;
    // Without a listener a 3-D buffer keeps its plain volume, pan and frequency.
    if (b.is3d && sListenerSet) {
        int32_t attenuation, side;
        double ratio;
        Heard3d(b, &attenuation, &side, &ratio);
        volume = Clamp(static_cast<int64_t>(volume) + attenuation, MixerVolumeMin, 0);
        pan = Clamp(static_cast<int64_t>(pan) + side, -10000, 10000);
        double shifted = std::round(frequency * ratio);
        frequency = shifted < MixerFrequencyMin ? MixerFrequencyMin
                    : shifted > MixerFrequencyMax ? MixerFrequencyMax
                                                  : static_cast<uint32_t>(shifted);
    }
    b.heardVolume = volume;
    b.heardPan = pan;
    b.heardFrequency = frequency;
    int32_t g = GainOf(volume);
    // A positive pan lowers only the left side by the pan in hundredths of a decibel, a negative
    // one only the right: pan 2000 leaves the right at 65536 and the left at about 6554, and 10000
    // silences the left.
    int32_t left = GainOf(pan > 0 ? -pan : 0), right = GainOf(pan < 0 ? pan : 0);
    // The 64-bit product keeps 65536 x 65536 from overflowing before the shift.
    b.gainLeft = static_cast<int32_t>((static_cast<int64_t>(g) * left) >> 16);
    b.gainRight = static_cast<int32_t>((static_cast<int64_t>(g) * right) >> 16);
}

MixerBuffer* Find(uint32_t handle) {
    // Handles hold slot + 1 in the low byte and the generation in the next; a low byte of 0 wraps
    // the slot to a huge unsigned value, which the range test refuses.
    uint32_t slot = (handle & 0xFF) - 1;
    if (handle == 0 || slot >= MixerBufferCount) return nullptr;
    MixerBuffer& b = sBuffers[slot];
    if (!b.used || b.generation != ((handle >> 8) & 0xFF)) return nullptr;
    return &b;
}

uint32_t HandleOf(const MixerBuffer& b) {
    // For example, slot 4 with generation 3 gives 5 + 0x300 = 0x305; the + 1 keeps every handle
    // above 0.
    return static_cast<uint32_t>(&b - sBuffers) + 1 + (static_cast<uint32_t>(b.generation) << 8);
}

// Null once all MixerBufferCount slots are in use, which makes creation and duplication return 0.
MixerBuffer* FreeSlot() {
    for (MixerBuffer& b : sBuffers)
        if (!b.used) return &b;
    return nullptr;
}

void Claim(MixerBuffer& b) {
    // Bumping the generation before clearing the slot kills handles of its last occupant; the
    // cleared fields mean full volume, centre pan, own rate, stopped, cursor 0 and not 3-D.
    uint8_t generation = static_cast<uint8_t>(b.generation + 1);
    b = MixerBuffer{};
    b.generation = generation;
    b.used = true;
    GainsUpdate(b);
}

int32_t SampleAt(const MixerBuffer& b, uint32_t frame, int channel) {
    // For mono the channel is ignored, so both sides read the same sample.
    uint32_t at = frame * b.blockAlign + (b.format.channels == 2 ? channel : 0) * (b.format.bits / 8);
    const uint8_t* p = b.data.get() + at;
    // Unsigned 8-bit samples centred on 128 are widened to the 16-bit range: 0xFF becomes 127 x
    // 256 = 32512.
    if (b.format.bits == 8) return (static_cast<int32_t>(p[0]) - 128) << 8;
    // 16-bit samples are assembled little-endian byte by byte.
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
    // An output rate of 0 falls back to 22050.
    sOutputRate = outputRate ? outputRate : 22050;
    sRunning = true;
    sListenerSet = false;
    // The processor share starts over with the new run.
    sBusyNs = sAudioNs = 0;
    sShare = 0;
    sShareWhole = false;
}

void MixerStop() {
    std::lock_guard<std::recursive_mutex> hold(sLock);
    for (MixerBuffer& b : sBuffers) {
        b.used = false;
        b.data.reset();
        b.generation++;
    }
    // With sRunning false, creation and MixerListenerSet are refused until the next MixerStart.
    sRunning = false;
    sListenerSet = false;
}

uint32_t MixerBufferCreate(const MixerFormat& format, uint32_t bytes) {
    std::lock_guard<std::recursive_mutex> hold(sLock);
    uint32_t align = format.channels * format.bits / 8u;
    // A buffer must hold at least one whole frame.
    if (!sRunning || !MixerFormatValid(format) || bytes < align || bytes > MixerBufferBytesMax) return 0;
    MixerBuffer* b = FreeSlot();
    if (!b) return 0;
    // On allocation failure nothing is claimed, so the slot stays free.
    std::shared_ptr<uint8_t[]> data(new (std::nothrow) uint8_t[bytes]);
    if (!data) return 0;
    // Silence is 0x80 for unsigned 8-bit samples and 0 for signed 16-bit ones.
    std::memset(data.get(), format.bits == 8 ? 0x80 : 0, bytes);
    Claim(*b);
    b->data = std::move(data);
    b->format = format;
    b->blockAlign = align;
    // Rounded down to whole frames: 10 bytes of 16-bit stereo keep 8.
    b->bytes = bytes - bytes % align;
    // Run again now the format is set, since Claim computed the heard frequency from a zero rate.
    GainsUpdate(*b);
    return HandleOf(*b);
}

uint32_t MixerBufferDuplicate(uint32_t handle) {
    std::lock_guard<std::recursive_mutex> hold(sLock);
    MixerBuffer* from = Find(handle);
    if (!from) return 0;
    MixerBuffer* b = FreeSlot();
    if (!b) return 0;
    Claim(*b);
    // Shared ownership keeps the bytes alive while either handle lives, and a write through either
    // handle's lock is heard by both.
    b->data = from->data;
    b->bytes = from->bytes;
    b->format = from->format;
    b->blockAlign = from->blockAlign;
    b->lost = from->lost;
    b->is3d = from->is3d;
    // Only the data, format, lost and 3-D flags are copied; volume, pan, frequency, cursor and
    // placement start from the defaults.
    b->placement = Placement3dDefault;
    GainsUpdate(*b);
    return HandleOf(*b);
}

void MixerBufferRelease(uint32_t handle) {
    std::lock_guard<std::recursive_mutex> hold(sLock);
    if (MixerBuffer* b = Find(handle)) {
        // Find refuses the handle from now on; the generation is bumped when the slot is next
        // claimed.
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
    // Locked by hand because the lock must outlive the call: each false return unlocks first, and
    // each true return must be matched by one MixerBufferUnlock.
    sLock.lock();
    MixerBuffer* b = Find(handle);
    if (!b || b->lost || bytes > b->bytes || offset >= b->bytes) {
        sLock.unlock();
        return false;
    }
    // The request circles past the end: a 1000-byte buffer locked at 800 for 300 bytes gives 200
    // bytes at 800 and 100 bytes at 0.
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
    GainsUpdate(*b);
    return true;
}

bool MixerBufferPlay(uint32_t handle, bool loop) {
    std::lock_guard<std::recursive_mutex> hold(sLock);
    MixerBuffer* b = Find(handle);
    if (!b) return false;
    // The cursor is left where it was, so playing after a stop resumes rather than restarts.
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
    // A byte position is rounded down to the start of its frame, with no fraction.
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
            // Data and cursor are kept; MixerBufferRestore clears only the flag and does not
            // restart playing.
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

bool MixerBufferEnable3d(uint32_t handle) {
    std::lock_guard<std::recursive_mutex> hold(sLock);
    MixerBuffer* b = Find(handle);
    if (!b) return false;
    b->is3d = true;
    // Each call resets the placement to the default.
    b->placement = Placement3dDefault;
    GainsUpdate(*b);
    return true;
}

bool MixerBuffer3dSet(uint32_t handle, const Mixer3dBuffer& placement) {
    std::lock_guard<std::recursive_mutex> hold(sLock);
    MixerBuffer* b = Find(handle);
    if (!b || !b->is3d) return false;
    for (int i = 0; i < 3; i++)
        if (!std::isfinite(placement.position[i]) || !std::isfinite(placement.velocity[i])) return false;
    // Written as negated comparisons so a NaN fails each test.
    if (!(placement.minDistance > 0) || !(placement.maxDistance >= placement.minDistance) ||
        !std::isfinite(placement.maxDistance))
        return false;
    b->placement = placement;
    GainsUpdate(*b);
    return true;
}

bool MixerBuffer3dGet(uint32_t handle, Mixer3dBuffer* placement) {
    std::lock_guard<std::recursive_mutex> hold(sLock);
    MixerBuffer* b = Find(handle);
    if (!b || !b->is3d) return false;
    *placement = b->placement;
    return true;
}

bool MixerListenerSet(const MixerListener& listener) {
    std::lock_guard<std::recursive_mutex> hold(sLock);
    for (int i = 0; i < 3; i++)
        if (!std::isfinite(listener.position[i]) || !std::isfinite(listener.velocity[i])) return false;
    if (!sRunning || !(listener.rolloffFactor >= 0 && listener.rolloffFactor <= 10) ||
        !(listener.dopplerFactor >= 0 && listener.dopplerFactor <= 10))
        return false;
    sListener = listener;
    sListenerSet = true;
    // Every 3-D buffer's heard values depend on the listener, so all of them are recomputed now.
    for (MixerBuffer& b : sBuffers)
        if (b.used && b.is3d) GainsUpdate(b);
    return true;
}

bool MixerListenerGet(MixerListener* listener) {
    std::lock_guard<std::recursive_mutex> hold(sLock);
    if (!sListenerSet) return false;
    *listener = sListener;
    return true;
}

bool MixerBufferHeard(uint32_t handle, int32_t* volume, int32_t* pan, uint32_t* frequency) {
    std::lock_guard<std::recursive_mutex> hold(sLock);
    MixerBuffer* b = Find(handle);
    if (!b) return false;
    *volume = b->heardVolume;
    *pan = b->heardPan;
    *frequency = b->heardFrequency;
    return true;
}

uint64_t (*gMixerClock)() = SteadyNs;

uint32_t MixerCpuShare() {
    std::lock_guard<std::recursive_mutex> hold(sLock);
    // Before a whole window, the running ratio so far; after, the figure of the last completed
    // window. For example, 20 ms of mixing over 1 s of audio gives 2.
    if (sShareWhole || sAudioNs == 0) return sShare;
    return static_cast<uint32_t>(sBusyNs * 100 / sAudioNs);
}

void MixerRender(int16_t* out, uint32_t frames) {
    std::lock_guard<std::recursive_mutex> hold(sLock);
    const uint64_t started = gMixerClock();
    // Mixing into 32-bit sums per chunk of 256 frames lets many buffers add up without wrapping
    // before the final clamp.
    constexpr uint32_t Chunk = 256;
    int32_t mix[Chunk * 2];
    for (uint32_t done = 0; done < frames; done += Chunk) {
        uint32_t count = frames - done < Chunk ? frames - done : Chunk;
        std::memset(mix, 0, sizeof mix);
        for (MixerBuffer& b : sBuffers) {
            // A zero output rate would divide by zero in the step below.
            if (!b.used || !b.playing || b.lost || !sOutputRate) continue;
            uint32_t rate = b.heardFrequency;
            // Source frames per output frame in 16.16: 11025 Hz into 22050 gives 32768, so each
            // source frame is used twice, with no interpolation.
            uint64_t step = (static_cast<uint64_t>(rate) << 16) / sOutputRate;
            uint64_t end = static_cast<uint64_t>(b.bytes / b.blockAlign) << 16;
            for (uint32_t i = 0; i < count; i++) {
                // A one-shot buffer stops and rewinds, leaving the rest of this chunk silent for
                // it; a looping one wraps and keeps the fraction it overshot by.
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
            // Muting zeroes only the output; the cursors go on moving.
            int32_t v = sMuted ? 0 : mix[i];
            // The sums are clamped into the 16-bit range.
            out[done * 2 + i] = static_cast<int16_t>(v > 32767 ? 32767 : v < -32768 ? -32768 : v);
        }
    }
    if (!sOutputRate || frames == 0) return;
    const uint64_t finished = gMixerClock();
    // A clock that went backwards adds nothing rather than a huge unsigned difference.
    sBusyNs += finished > started ? finished - started : 0;
    // The length of the audio in nanoseconds: 22050 frames at 22050 Hz add exactly one second.
    sAudioNs += static_cast<uint64_t>(frames) * 1000000000ull / sOutputRate;
    // Once a second of audio has been measured its share is kept and both counters start over.
    if (sAudioNs >= ShareWindowNs) {
        sShare = static_cast<uint32_t>(sBusyNs * 100 / sAudioNs);
        sShareWhole = true;
        sBusyNs = sAudioNs = 0;
    }
}
