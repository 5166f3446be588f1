// Synthesised sounds: short effects for the bank, tunes and noise for the
// streams; integer arithmetic only, so every run writes the same bytes.
#include "datagen/Datagen.h"
#include "ui/SoundIds.h"

constexpr uint32_t SoundRate = 22050;

struct Noise {
    uint32_t state;
    int next()
    {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 16) & 0xFFFF) - 32768;
    }
};

// A triangle wave of period (in samples x 256) at phase, -32767..32767.
static int Triangle(uint32_t phase)
{
    uint32_t p = phase & 0xFFFF;
    int v = p < 0x8000 ? static_cast<int>(p) * 2 - 32768 : 32767 - (static_cast<int>(p) - 0x8000) * 2;
    return v > 32767 ? 32767 : v;
}

static void PutSample16(Bytes& pcm, int value)
{
    value = value > 32767 ? 32767 : value < -32768 ? -32768 : value;
    BytesPut16(pcm, static_cast<uint16_t>(static_cast<int16_t>(value)));
}

// Effect n: a falling or rising tone, a noise burst, or both, 0.1-0.5 s.
static Bytes EffectPcm(int n)
{
    Bytes pcm;
    uint32_t length = SoundRate * (2 + n % 9) / 20;
    uint32_t pitch = 220 + (n * 97) % 900;   // Hz
    int sweep = (n % 3) - 1;                 // -1 falling, 0 steady, 1 rising
    int noiseShare = (n % 4) * 64;           // of 256
    Noise noise{static_cast<uint32_t>(n) * 2654435761u + 1};
    uint32_t phase = 0;
    int smooth = 0;
    for (uint32_t i = 0; i < length; i++) {
        uint32_t hz = pitch + sweep * static_cast<int>(pitch * i / length / 2);
        phase += hz * 65536 / SoundRate;
        smooth += (noise.next() - smooth) / 4;
        int mixed = (Triangle(phase) * (256 - noiseShare) + smooth * noiseShare) / 256;
        int envelope = static_cast<int>(256 - 256 * i / length);  // fade out
        if (i < 64)
            envelope = envelope * static_cast<int>(i) / 64;       // no click at the start
        PutSample16(pcm, mixed * envelope / 256 / 2);
    }
    return pcm;
}

static void WaveFormatPut(Bytes& out, uint16_t channels, uint32_t rate, uint16_t bits)
{
    uint16_t align = static_cast<uint16_t>(channels * bits / 8);
    BytesPut16(out, 1);  // PCM
    BytesPut16(out, channels);
    BytesPut32(out, rate);
    BytesPut32(out, rate * align);
    BytesPut16(out, align);
    BytesPut16(out, bits);
}

Bytes DatagenSoundBankBuild()
{
    std::vector<Bytes> samples;
    for (int n = 0; n < SoundIdCount; n++)
        samples.push_back(EffectPcm(n));
    Bytes bank;
    BytesPut32(bank, SoundIdCount);
    uint32_t offset = 4 + 4 * SoundIdCount;
    for (const Bytes& pcm : samples) {
        BytesPut32(bank, offset);
        offset += 22 + static_cast<uint32_t>(pcm.size());
    }
    for (const Bytes& pcm : samples) {
        BytesPut32(bank, static_cast<uint32_t>(pcm.size()));
        WaveFormatPut(bank, 1, SoundRate, 16);
        BytesPut16(bank, 0);  // extra size
        bank.insert(bank.end(), pcm.begin(), pcm.end());
    }
    return bank;
}

Bytes DatagenWaveFile(uint16_t channels, uint32_t rate, uint16_t bits, const Bytes& pcm)
{
    Bytes out;
    // Byte by byte: GCC takes a four-byte range insert into the empty vector for an overflow.
    auto tag = [&out](const char* t) {
        for (int i = 0; i < 4; i++) out.push_back(static_cast<uint8_t>(t[i]));
    };
    tag("RIFF");
    BytesPut32(out, static_cast<uint32_t>(4 + 8 + 16 + 8 + pcm.size() + (pcm.size() & 1)));
    tag("WAVE");
    tag("fmt ");
    BytesPut32(out, 16);
    WaveFormatPut(out, channels, rate, bits);
    tag("data");
    BytesPut32(out, static_cast<uint32_t>(pcm.size()));
    out.insert(out.end(), pcm.begin(), pcm.end());
    if (pcm.size() & 1)
        out.push_back(0);
    return out;
}

// A tune of 16 notes from a pentatonic scale, chosen by the stream number.
static Bytes TunePcm(int number, uint32_t seconds)
{
    static const uint32_t Scale[10] = {262, 294, 330, 392, 440, 523, 587, 659, 784, 880};
    Noise pick{static_cast<uint32_t>(number) * 40503u + 7};
    uint32_t notes[16];
    for (uint32_t& note : notes)
        note = Scale[(pick.next() + 32768) % 10];
    Bytes pcm;
    uint32_t length = SoundRate * seconds;
    uint32_t noteLength = length / 16;
    uint32_t phase = 0, bass = 0;
    for (uint32_t i = 0; i < length; i++) {
        uint32_t note = i / noteLength < 16 ? i / noteLength : 15;
        uint32_t within = i % noteLength;
        phase += notes[note] * 65536 / SoundRate;
        bass += notes[note & ~3u] / 2 * 65536 / SoundRate;
        int envelope = 256 - static_cast<int>(192 * within / noteLength);
        PutSample16(pcm, (Triangle(phase) * envelope / 256 + Triangle(bass) / 2) / 3);
    }
    return pcm;
}

// Crowd murmur: softened noise with a slow swell.
static Bytes NoisePcm(uint32_t seconds, uint16_t bits)
{
    Noise noise{12345};
    Bytes pcm;
    uint32_t length = SoundRate * seconds;
    int smooth = 0;
    for (uint32_t i = 0; i < length; i++) {
        smooth += (noise.next() - smooth) / 8;
        int swell = 160 + Triangle(i * 65536 / SoundRate / 2) / 512;
        int value = smooth * swell / 256 / 2;
        if (bits == 8)
            pcm.push_back(static_cast<uint8_t>(128 + value / 256));
        else
            PutSample16(pcm, value);
    }
    return pcm;
}

Bytes DatagenStreamBuild(int number)
{
    // QZS2 the crowd, QZS3 an 8-bit loop, QZS4-QZS16 ride music, QZS17 the title tune.
    if (number == 2)
        return DatagenWaveFile(1, SoundRate, 16, NoisePcm(3, 16));
    if (number == 3)
        return DatagenWaveFile(1, SoundRate, 8, NoisePcm(2, 8));
    return DatagenWaveFile(1, SoundRate, 16, TunePcm(number, number == 17 ? 6 : 3));
}
