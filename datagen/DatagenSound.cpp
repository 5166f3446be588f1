// Synthesised sounds: the effects of the bank (chain clatter, screams, clicks,
// splashes, a cash register, thunder, rain...), the crowd's murmur, the ride
// tunes and the title tune. Integer arithmetic over a sine table, so every
// run writes the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include "datagen/Datagen.h"
#include "ui/SoundIds.h"

namespace {
// Every length and pitch step below is derived from this sample rate; Ms and Step divide by it, so
// changing it rescales durations and frequencies together.
constexpr int Rate = 22050;
using Pcm = std::vector<int32_t>;

// A linear congruential generator: the same seed always gives the same sequence, which is what
// keeps every sound reproducible byte for byte.
struct Noise {
    uint32_t state;
    int32_t Next() {  // -32768..32767
        // Only the upper 16 bits of the state are used, since the low bits of such a generator
        // repeat with short periods; subtracting 32768 centres the result.
        state = state * 1664525u + 1013904223u;
        return static_cast<int32_t>((state >> 16) & 0xFFFF) - 32768;
    }
};

// A 4096-entry sine in Q15; phases are 32-bit fractions of a turn.
const int16_t* SineTable() {
    // Built once on the first call and kept for the run; each later call returns the same array.
    static int16_t table[4096];
    static bool made = false;
    if (!made) {
        for (int i = 0; i < 4096; i++) table[i] = static_cast<int16_t>(std::lround(32767.0 * std::sin(i * 6.283185307179586 / 4096)));
        made = true;
    }
    return table;
}
// The top 12 bits of the phase index the table: phase 0x40000000 (a quarter turn) gives index
// 1024, the positive peak of 32767.
int32_t Sine(uint32_t phase) { return SineTable()[phase >> 20]; }
// A ramp from -32768 up to 32767 once per turn, taken from the phase's top 16 bits.
int32_t Saw(uint32_t phase) { return static_cast<int32_t>(phase >> 16) - 32768; }
// Held at ±24000 rather than full scale, so a square wave is not much louder than the others.
int32_t Square(uint32_t phase) { return phase < 0x80000000u ? 24000 : -24000; }
int32_t Triangle(uint32_t phase) {
    const int32_t p = static_cast<int32_t>(phase >> 16);
    // Rises from -32768 to about 32766 over the first half turn, then falls from 32767 back down
    // over the second.
    return p < 32768 ? p * 2 - 32768 : 32767 - (p - 32768) * 2;
}
// Phase added per sample for a tone of hz: hz/Rate of a turn in 32-bit fixed point. 440 Hz gives
// about 85.7 million per sample.
uint32_t Step(int32_t hz) { return static_cast<uint32_t>((static_cast<int64_t>(hz) << 32) / Rate); }
// The same in hundredths of a hertz, for pitches that need finer steps: 44000 here gives the same
// step as Step(440).
uint32_t StepCenti(int32_t centiHz) { return static_cast<uint32_t>((static_cast<int64_t>(centiHz) << 32) / (Rate * 100LL)); }

// A two-pole band-pass filter in Q14.
struct Resonator {
    // a1 = 2r·cos(w) and a2 = r² in Q14, where r = exp(-π·bandwidth/Rate) sets how long the filter
    // rings: a wider bandwidth gives a smaller r and a faster decay.
    int32_t a1 = 0, a2 = 0;
    int64_t y1 = 0, y2 = 0;
    Resonator(int32_t hz, int32_t bandwidth) { Tune(hz, bandwidth); }
    void Tune(int32_t hz, int32_t bandwidth) {
        const double r = std::exp(-3.14159265 * bandwidth / Rate);
        a1 = static_cast<int32_t>(std::lround(2 * r * std::cos(6.28318531 * hz / Rate) * 16384));
        a2 = static_cast<int32_t>(std::lround(r * r * 16384));
    }
    int32_t Run(int32_t x) {
        // The feedback products are taken in 64 bits; the input is not scaled down, so the output
        // may be well above 16-bit range and callers shrink their input first.
        int64_t y = x + ((a1 * y1 - a2 * y2) >> 14);
        // The clamp to ±2^26 keeps the stored history bounded, so a resonance that builds up
        // cannot run away.
        y = y > (1 << 26) ? (1 << 26) : y < -(1 << 26) ? -(1 << 26) : y;
        y2 = y1;
        y1 = y;
        return static_cast<int32_t>(y);
    }
};

// A one-pole low-pass: k of 256 of the new value each sample.
struct Smooth {
    int32_t k, y = 0;
    // With k of 256 the output follows the input; smaller k gives a lower cutoff. For example, k =
    // 64 closes a quarter of the gap each sample.
    int32_t Run(int32_t x) { return y += (x - y) * k / 256; }
};

// Takes hundredths of a second: Silence(10) is 2205 zero samples.
Pcm Silence(int seconds100) { return Pcm(static_cast<size_t>(Rate * seconds100 / 100), 0); }
// Truncates: Ms(25) is 551 samples.
int32_t Ms(int ms) { return Rate * ms / 1000; }

// Scales to a peak of `peak`; an empty or silent sound stays as it is.
void Normalise(Pcm& pcm, int32_t peak) {
    // Starting at 1 keeps the division defined; an all-zero sound stays zero. Quiet sounds are
    // scaled up as well as loud ones down.
    int64_t top = 1;
    for (int32_t v : pcm) top = std::max<int64_t>(top, std::abs(v));
    for (int32_t& v : pcm) v = static_cast<int32_t>(v * static_cast<int64_t>(peak) / top);
}

// A short fade at both ends so that nothing clicks.
void Edges(Pcm& pcm, int fadeIn, int fadeOut) {
    const int n = static_cast<int>(pcm.size());
    // Linear ramps that make the first and last samples zero; on a sound shorter than the fades,
    // both ramps multiply over the same samples.
    for (int i = 0; i < fadeIn && i < n; i++) pcm[i] = pcm[i] * i / fadeIn;
    for (int i = 0; i < fadeOut && i < n; i++) pcm[n - 1 - i] = pcm[n - 1 - i] * i / fadeOut;
}

// Decay envelope: 256 at the start, halving every `half` samples.
int32_t Decay(int i, int half) { return static_cast<int32_t>(256.0 * std::exp2(-static_cast<double>(i) / half) + 0.5); }

// A voice: a buzzing source through two formants; pitch and formants in
// Hz at the start and end, an attack and a release.
Pcm Voice(int ms, int f0a, int f0b, int vibrato, int f1a, int f1b, int f2a, int f2b, int breath, uint32_t seed) {
    // The formant centres move linearly from their start to their end values across the length, as
    // does the pitch.
    const int n = Ms(ms);
    Pcm out(static_cast<size_t>(n));
    Resonator r1(f1a, 90), r2(f2a, 140);
    Noise noise{seed};
    uint32_t phase = 0, vib = 0;
    for (int i = 0; i < n; i++) {
        // Retuning every 64 samples rather than every sample keeps the exp and cos calls of Tune
        // infrequent, while the glide still sounds smooth.
        if (i % 64 == 0) {
            r1.Tune(f1a + (f1b - f1a) * i / n, 90);
            r2.Tune(f2a + (f2b - f2a) * i / n, 140);
        }
        vib += Step(6);
        // Pitch in centi-Hz; the vibrato wobbles at 6 Hz, and since 32767/328 is close to 100, its
        // depth in centi-Hz is about 100 times `vibrato`.
        const int32_t f0 = (f0a + (f0b - f0a) * i / n) * 100 + vibrato * Sine(vib) / 328;
        phase += StepCenti(f0);
        // A sawtooth buzz mixed with noise; breath of 256 adds the noise at full level.
        const int32_t source = Saw(phase) / 2 + noise.Next() * breath / 256;
        // The source is cut to a sixteenth and a twenty-fourth before the two resonators, because
        // their gain at the centre frequency is high; the second formant comes out softer.
        out[static_cast<size_t>(i)] = r1.Run(source / 16) + r2.Run(source / 24);
    }
    Edges(out, Ms(25), Ms(60));
    return out;
}

// Filtered noise with an envelope: splashes, hisses, thunder.
Pcm NoiseBurst(int ms, int lowHz, int highK, int half, uint32_t seed) {
    const int n = Ms(ms);
    Pcm out(static_cast<size_t>(n));
    Noise noise{seed};
    // `low` removes the highs, and subtracting the even slower `floor` removes the lows, so the
    // result is a band. For example, lowHz 800 gives a floor k of 800·256/22050 = 9, and lowHz 20
    // would give 0, so it is raised to 1.
    Smooth low{highK}, floor{std::max(1, lowHz * 256 / Rate)};
    for (int i = 0; i < n; i++) {
        const int32_t v = low.Run(noise.Next());
        // The band is shaped by the decay envelope, so `half` sets how fast the burst dies.
        out[static_cast<size_t>(i)] = (v - floor.Run(v)) * Decay(i, half) / 256;
    }
    Edges(out, Ms(3), Ms(20));
    return out;
}

// A bell: a few inharmonic partials that ring out.
Pcm Bell(int ms, int hz, int half) {
    const int n = Ms(ms);
    Pcm out(static_cast<size_t>(n));
    // The partial frequencies as hundredths of the base; these ratios are not whole numbers, which
    // gives the metallic sound.
    const int ratios[4] = {100, 276, 540, 893};  // of 100
    uint32_t ph[4] = {};
    for (int i = 0; i < n; i++) {
        int32_t v = 0;
        for (int k = 0; k < 4; k++) {
            ph[k] += Step(hz * ratios[k] / 100);
            // Partial k is 1/(k+1) as loud and decays k+1 times faster, so the upper partials fade
            // first and the base tone rings on.
            v += Sine(ph[k]) / (k + 1) * Decay(i, half / (k + 1)) / 256;
        }
        out[static_cast<size_t>(i)] = v;
    }
    // A fade-in of only 8 samples keeps the strike sharp.
    Edges(out, 8, Ms(10));
    return out;
}

// A tone sweeping from a to b Hz with a decay.
Pcm Sweep(int ms, int a, int b, int half, int32_t (*wave)(uint32_t)) {
    const int n = Ms(ms);
    Pcm out(static_cast<size_t>(n));
    uint32_t phase = 0;
    for (int i = 0; i < n; i++) {
        // The frequency moves linearly from a to b. The wave shape is passed in as a function of
        // the phase.
        phase += Step(a + (b - a) * i / n);
        out[static_cast<size_t>(i)] = wave(phase) * Decay(i, half) / 256;
    }
    Edges(out, 16, Ms(8));
    return out;
}

// Adds rather than overwrites, and grows `into` with zeros when `what` runs past its end; gain256
// of 256 means unity.
void MixAt(Pcm& into, const Pcm& what, int at, int gain256) {
    if (into.size() < what.size() + static_cast<size_t>(at)) into.resize(what.size() + static_cast<size_t>(at), 0);
    for (size_t i = 0; i < what.size(); i++) into[i + static_cast<size_t>(at)] += what[i] * gain256 / 256;
}

// A loop: one period made by `period` (n samples), repeated; the loop point
// at the end of the sample falls on a whole period.
Pcm Loop(const Pcm& period, int repeats) {
    // The loop point lands where one period ends and the next begins, so the repeat is seamless
    // only if the period's own ends meet.
    Pcm out;
    for (int r = 0; r < repeats; r++) out.insert(out.end(), period.begin(), period.end());
    return out;
}

// Chain lift: a ratchet clack twelve times a second with a metal ring.
Pcm ChainPeriod() {
    // One clack period of Rate/12 = 1837 samples.
    Pcm p(static_cast<size_t>(Rate / 12), 0);
    MixAt(p, NoiseBurst(12, 800, 200, Ms(2), 11), 0, 256);
    MixAt(p, Bell(60, 1900, Ms(8)), 0, 90);
    // The resize holds the period at exactly Rate/12, even if a mixed part had grown it.
    p.resize(static_cast<size_t>(Rate / 12));
    return p;
}

// Track rumble: low filtered noise with the clack of rail joints.
Pcm TrackPeriod(int periodMs, int rumbleK, int clackHz, uint32_t seed) {
    const int n = Ms(periodMs);
    Pcm p(static_cast<size_t>(n));
    Noise noise{seed};
    Smooth low{rumbleK};
    // Low-passed noise; rumbleK sets how dark the rumble is.
    for (int i = 0; i < n; i++) p[static_cast<size_t>(i)] = low.Run(noise.Next());
    // Ease the period's ends together so the repeat does not click.
    for (int i = 0; i < 256 && i < n; i++) {
        // Blends the last 256 samples toward the first ones. At i = 0, the last sample becomes
        // equal to the first, so the jump at the wrap is gone.
        p[static_cast<size_t>(n - 1 - i)] = (p[static_cast<size_t>(n - 1 - i)] * i + p[static_cast<size_t>(i)] * (256 - i)) / 256;
    }
    // One clack falls an octave over 30 ms (661 samples); it fits before the end even for the
    // shortest period used: 125 ms, where it ends at 2067 + 661 of 2756.
    Pcm clack = Sweep(30, clackHz, clackHz / 2, Ms(6), Triangle);
    // Two rail joints per period, at a quarter and three quarters; the second is softer.
    MixAt(p, clack, n / 4, 200);
    MixAt(p, clack, n * 3 / 4, 150);
    p.resize(static_cast<size_t>(n));
    return p;
}

// A motor: a sawtooth at a whole number of cycles per period with a throb.
Pcm EnginePeriod(int hz, int throbHz) {
    // Truncated: 22050/8 gives 2756 samples, so the whole-cycle count (96/8 = 12) holds only
    // approximately.
    const int n = Rate / throbHz;  // one throb; hz is a multiple of throbHz
    Pcm p(static_cast<size_t>(n));
    uint32_t ph = 0, th = 0;
    // A resonance at the third harmonic colours the tone.
    Resonator body(hz * 3, 200);
    for (int i = 0; i < n; i++) {
        ph += Step(hz);
        th += Step(throbHz);
        // Sine/512 is at most about ±63, so the filtered part's gain throbs between about 129 and
        // 255 out of 256; the plain sawtooth underneath stays steady.
        p[static_cast<size_t>(i)] = body.Run(Saw(ph) / 8) * (192 + Sine(th) / 512) / 256 + Saw(ph) / 4;
    }
    return p;
}

// Steam: a chuff of breathy noise four times a second.
Pcm SteamPeriod() {
    // A quarter-second period: 5512 samples, with a 200 ms chuff (4410 samples) leaving a gap
    // before the next.
    Pcm p(static_cast<size_t>(Rate / 4), 0);
    MixAt(p, NoiseBurst(200, 300, 90, Ms(45), 31), 0, 256);
    // A faint 60 Hz motor: 15 cycles per 4 Hz period.
    MixAt(p, EnginePeriod(60, 4), 0, 40);
    p.resize(static_cast<size_t>(Rate / 4));
    return p;
}

// Rain: hiss with many small drops, one second repeated.
Pcm RainPeriod() {
    const int n = Rate;
    Pcm p(static_cast<size_t>(n));
    Noise noise{77};
    Smooth hiss{160};
    // Steady hiss at a third of full scale under the drops.
    for (int i = 0; i < n; i++) p[static_cast<size_t>(i)] = hiss.Run(noise.Next()) / 3;
    Noise where{78};
    for (int d = 0; d < 60; d++) {
        // Next()+32768 is 0..65535; scaled to n − Ms(20), each drop starts early enough for its 12
        // ms sweep to fit. The product stays below 2^32.
        const int at = static_cast<int>(static_cast<uint32_t>(where.Next() + 32768) * static_cast<uint32_t>(n - Ms(20)) / 65536u);
        // Each drop falls from around 2600 Hz (±819) to 1500 Hz.
        MixAt(p, Sweep(12, 2600 + where.Next() / 40, 1500, Ms(3), Sine), at, 120);
    }
    p.resize(static_cast<size_t>(n));
    // The same end-to-start blend as the track rumble, so the one-second period loops without a
    // click.
    for (int i = 0; i < 256; i++) p[static_cast<size_t>(n - 1 - i)] = (p[static_cast<size_t>(n - 1 - i)] * i + p[static_cast<size_t>(i)] * (256 - i)) / 256;
    return p;
}

Pcm Thunder(int ms, uint32_t seed, int crackMs) {
    // A highK of 6 makes a very dark rumble, and lowHz 20 gives a floor k of 1; the decay halves
    // every third of the length.
    Pcm out = NoiseBurst(ms, 20, 6, Ms(ms / 3), seed);
    Pcm crack = NoiseBurst(crackMs, 400, 180, Ms(crackMs / 3), seed + 1);
    // A brighter crack enters 40 ms in.
    MixAt(out, crack, Ms(40), 140);
    // Rolling: a slow wobble of the loudness.
    uint32_t ph = 0;
    for (size_t i = 0; i < out.size(); i++) {
        ph += Step(3);
        // A 3 Hz wobble: the gain swings between about (200−54)/256 and (200+54)/256.
        out[i] = out[i] * (200 + Sine(ph) / 600) / 256;
    }
    return out;
}

Pcm CashRegister() {
    // The bells follow 70 and 75 ms after the clack, a close pair of tones (2093 and 2637 Hz), the
    // second softer.
    Pcm out = NoiseBurst(60, 900, 220, Ms(10), 5);  // the drawer's clack
    MixAt(out, Bell(600, 2093, Ms(120)), Ms(70), 220);
    MixAt(out, Bell(500, 2637, Ms(100)), Ms(75), 160);
    return out;
}

Pcm Scream(int ms, int f0a, int f0b, int vowel, uint32_t seed) {
    // Vowels: "aah", "eee", "ooh", "aay".
    static const int f1[4] = {800, 300, 400, 600}, f2[4] = {1200, 2500, 800, 1900};
    // `vowel` must be 0..3, since it indexes both tables. The first formant glides up by 100 Hz
    // and the second down by 200 Hz.
    return Voice(ms, f0a, f0b, 1500, f1[vowel], f1[vowel] + 100, f2[vowel], f2[vowel] - 200, 60, seed);
}

Pcm Sick(int variant) {
    // `variant` is 0..3, as Effect passes it: each one is 80 ms longer and starts 12 Hz higher,
    // always falling to 80 Hz, with heavy breath noise.
    Pcm out = Voice(500 + variant * 80, 110 + variant * 12, 80, 600, 500, 350, 900, 700, 220, 90 + variant);
    // A wet noise burst enters at 250 ms.
    MixAt(out, NoiseBurst(300, 200, 60, Ms(120), 95 + variant), Ms(250), 200);
    return out;
}

Pcm Cheer() {
    Pcm out;
    // Eight voices, each starting 25 ms after the last, with their own pitch and formant glide;
    // MixAt grows the empty buffer as needed.
    for (int v = 0; v < 8; v++)
        MixAt(out, Voice(1100 - v * 40, 220 + v * 37, 300 + v * 29, 2500, 700, 750, 1100 + v * 60, 1300, 100, 200 + v), Ms(v * 25), 256);
    MixAt(out, NoiseBurst(1100, 300, 120, Ms(500), 333), 0, 90);  // clapping hiss
    return out;
}

Pcm Flush() {
    Pcm out = NoiseBurst(1300, 100, 70, Ms(900), 61);
    for (size_t i = 0; i < out.size(); i++) {  // swell, then drain
        // t runs from 0 to 255 across the sound; the first quarter ramps up at t·4, and the rest
        // keeps full level.
        const int32_t t = static_cast<int32_t>(i * 256 / out.size());
        out[i] = out[i] * (t < 64 ? t * 4 : 256) / 256;
    }
    // Six rising gurgles, 110 ms apart from 600 ms on.
    for (int g = 0; g < 6; g++) MixAt(out, Sweep(80, 300 + g * 40, 700, Ms(30), Sine), Ms(600 + g * 110), 60);
    return out;
}

Pcm Quack() { return Voice(220, 480, 380, 300, 900, 700, 1600, 1300, 40, 71); }

Pcm Whistle() {
    const int n = Ms(900);
    Pcm out(static_cast<size_t>(n));
    Noise noise{41};
    uint32_t a = 0, b = 0;
    for (int i = 0; i < n; i++) {
        // Two sine tones at 880 and 1109 Hz, with noise for breath.
        a += Step(880);
        b += Step(1109);
        out[static_cast<size_t>(i)] = Sine(a) / 2 + Sine(b) / 3 + noise.Next() / 12;
    }
    Edges(out, Ms(60), Ms(120));
    return out;
}

Pcm DingDong(int hz) {
    Pcm out = Bell(700, hz, Ms(200));
    // The second bell is four fifths of the first pitch (1319 gives 1055 Hz), struck 350 ms later.
    MixAt(out, Bell(800, hz * 4 / 5, Ms(220)), Ms(350), 256);
    return out;
}

Pcm Hammer() {
    Pcm out;
    for (int k = 0; k < 3; k++) {
        // Three blows 180 ms apart; each ring is 200 Hz lower.
        MixAt(out, NoiseBurst(20, 1500, 230, Ms(3), 21 + k), Ms(k * 180), 256);
        MixAt(out, Bell(150, 3100 - k * 200, Ms(25)), Ms(k * 180), 120);
    }
    return out;
}

Pcm Crash() {
    Pcm out = NoiseBurst(1500, 60, 120, Ms(300), 13);
    // A falling thud from 90 to 35 Hz under the noise, then five metal rings from 60 ms on.
    MixAt(out, Sweep(600, 90, 35, Ms(150), Sine), 0, 256);
    for (int k = 0; k < 5; k++) MixAt(out, Bell(300, 1300 + k * 470, Ms(60)), Ms(60 + k * 90), 90);
    return out;
}

Pcm Splash(int ms, uint32_t seed) {
    Pcm out = NoiseBurst(ms, 500, 170, Ms(ms / 4), seed);
    // Five rising droplets start at a sixth of the length and are spaced a twelfth apart, so they
    // scale with the splash.
    for (int k = 0; k < 5; k++) MixAt(out, Sweep(40, 500 + k * 130, 1400 + k * 200, Ms(15), Sine), Ms(ms / 6 + k * ms / 12), 70);
    return out;
}

Pcm Gurgle() {
    Pcm out;
    Noise n{55};
    for (int k = 0; k < 14; k++) {
        // Bubble pitches run from 250 to about 845 Hz, and each bubble sweeps up an octave; the
        // bubbles are 55 ms apart.
        const int hz = 250 + (n.Next() + 32768) / 110;
        MixAt(out, Sweep(70, hz, hz * 2, Ms(20), Sine), Ms(k * 55), 256);
    }
    return out;
}

// The +1 keeps the decay half-life at least one sample even for very short clicks.
Pcm Click(int hz, int ms) { return Sweep(ms, hz, hz / 2, Ms(ms) / 3 + 1, Square); }

// Maps each sound id to its recipe; an id not listed gives 2205 samples of silence, so every slot
// of the bank holds something.
Pcm Effect(int id) {
    switch (id) {
    // Twelve periods of Rate/12 make about one second of chain.
    case SoundLiftChain: return Loop(ChainPeriod(), 12);
    case SoundTrackWooden: return Loop(TrackPeriod(250, 25, 260, 101), 6);
    case SoundTrackSteel: return Loop(TrackPeriod(200, 60, 520, 102), 6);
    case SoundScream1: return Scream(1100, 620, 480, 0, 3);
    case SoundClickDown: return Click(2400, 12);
    case SoundClickUp: return Click(3200, 9);
    case SoundPlaceItem: {
        Pcm out = Sweep(140, 160, 60, Ms(30), Sine);
        MixAt(out, NoiseBurst(40, 300, 120, Ms(8), 6), 0, 180);
        return out;
    }
    case SoundScream2: return Scream(1300, 700, 520, 1, 7);
    case SoundScream3: return Scream(900, 540, 430, 2, 8);
    case SoundScream4: return Scream(1500, 760, 600, 3, 9);
    case SoundScream5: return Scream(1000, 480, 650, 0, 10);
    case SoundScream6: return Scream(1200, 820, 560, 1, 11);
    case SoundCarSecond: return Loop(EnginePeriod(96, 8), 10);  // a whirring drive motor
    case SoundPay: return CashRegister();
    case SoundCrash: return Crash();
    case SoundWaterLevel: return Gurgle();
    case SoundVehicleEvent16: return NoiseBurst(700, 1500, 240, Ms(300), 16);  // a brake's hiss
    case SoundParticleSplash: return Splash(350, 17);
    case SoundScreamSingle: return Scream(1600, 900, 650, 0, 18);
    case SoundVehicleEvent19: return Bell(900, 1568, Ms(250));  // a station bell
    case SoundSplash: return Splash(1100, 20);
    case SoundTrackOther: return Loop(TrackPeriod(125, 40, 700, 103), 10);
    case SoundTrainWhistle: return Whistle();
    case SoundTrainDeparture: return DingDong(1319);
    // Relies on the four sick ids being consecutive, so id − SoundSick1 is 0..3.
    case SoundSick1: case SoundSick2: case SoundSick3: case SoundSick4: return Sick(id - SoundSick1);
    case SoundRain: return Loop(RainPeriod(), 3);
    case SoundThunder1: return Thunder(2600, 29, 120);
    case SoundThunder2: return Thunder(3200, 30, 60);
    case SoundSteamEngine: return Loop(SteamPeriod(), 8);
    case SoundEngine: return Loop(EnginePeriod(75, 15), 20);
    case SoundBalloonBurst: return NoiseBurst(90, 1200, 250, Ms(12), 33);
    case SoundMechanicTool: return Hammer();
    case SoundScream7: return Scream(1400, 560, 720, 2, 35);
    case SoundFlush: return Flush();
    case SoundPreloadOnly: return Sweep(120, 1000, 1000, Ms(40), Triangle);
    case SoundWaterBird: return Quack();
    case SoundNewsItem: {
        Pcm out = Bell(400, 1047, Ms(90));
        MixAt(out, Bell(500, 1568, Ms(110)), Ms(140), 256);
        return out;
    }
    case SoundWindowOpen: return NoiseBurst(160, 1500, 200, Ms(50), 40);
    case SoundRideGreat1: return Voice(700, 180, 300, 900, 700, 400, 1200, 800, 40, 41);  // "wow"
    case SoundRideGreat2: return Voice(600, 260, 340, 900, 300, 750, 2300, 1800, 40, 42);  // "yeah"
    case SoundRideGreat3: return Voice(800, 320, 240, 1200, 750, 800, 1300, 1100, 40, 43);  // "whoa"
    case SoundCheer: return Cheer();
    case SoundVehicleEvent45: return Sweep(450, 440, 392, Ms(400), Square);  // a horn
    case SoundVehicleEvent46: return NoiseBurst(300, 150, 30, Ms(80), 46);  // a thump
    case SoundVehicleEvent47: return Sweep(300, 1800, 900, Ms(90), Triangle);  // a buzzer
    default: return Silence(10);
    }
}

void Put16(Bytes& out, const Pcm& pcm) {
    for (int32_t v : pcm) {
        // Clamps to 16-bit range before the cast, so a loud peak is flattened rather than wrapped.
        v = v > 32767 ? 32767 : v < -32768 ? -32768 : v;
        BytesPut16(out, static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
}

void Put8(Bytes& out, const Pcm& pcm) {
    for (int32_t v : pcm) {
        v = v > 32767 ? 32767 : v < -32768 ? -32768 : v;
        // Unsigned 8-bit centred on 128: −32768 becomes 0, and 32767 becomes 255.
        out.push_back(static_cast<uint8_t>(128 + v / 256));
    }
}

void WaveFormatPut(Bytes& out, uint16_t channels, uint32_t rate, uint16_t bits) {
    // Bytes per frame: mono 16-bit gives 2, so the byte rate at 22050 Hz is 44100.
    const uint16_t align = static_cast<uint16_t>(channels * bits / 8);
    BytesPut16(out, 1);  // PCM
    BytesPut16(out, channels);
    BytesPut32(out, rate);
    BytesPut32(out, rate * align);
    BytesPut16(out, align);
    BytesPut16(out, bits);
}

// ---- Music: a melody over chords, by the style's character. ----

enum Instrument : uint8_t { Organ, Brass, Piano, Pluck, Synth, Reed, Bells, Strings };
// Accompaniment patterns; MusicPiece treats Stride the same as OomPah.
enum Accompaniment : uint8_t { OomPah, OomPahPah, Arpeggio, Walking, Chords, Stride, Drone };

// One style's parameters; the melody and the bass are built from `root`, `minor` and
// `progression`.
struct MusicStyle {
    int tempo;       // beats per minute
    int beats;       // per bar
    int root;        // MIDI note of the key
    bool minor;
    uint8_t progression[8];  // scale degree (0-6) of each bar's chord
    Instrument lead, backing;
    Accompaniment accompaniment;
    bool drums;
    bool swing;
    uint32_t seed;
};

// The ride tunes by style, the bumper cars' loop and the title tune.
constexpr MusicStyle MusicStyles[15] = {
    {168, 3, 60, false, {0, 0, 4, 4, 4, 4, 0, 0}, Organ, Organ, OomPahPah, false, false, 1},    // fairground waltz
    {120, 4, 58, false, {0, 3, 4, 0, 0, 3, 4, 0}, Brass, Brass, OomPah, true, false, 2},        // march
    {132, 4, 53, false, {0, 5, 1, 4, 0, 5, 1, 4}, Reed, Piano, Walking, true, true, 3},         // swing
    {140, 4, 52, false, {0, 0, 3, 3, 4, 3, 0, 4}, Synth, Pluck, Chords, true, false, 4},        // rock
    {116, 4, 55, false, {0, 4, 0, 4, 3, 0, 4, 0}, Bells, Pluck, Arpeggio, true, false, 5},      // island steel drums
    {150, 4, 57, true, {0, 0, 5, 5, 3, 3, 4, 4}, Synth, Synth, Arpeggio, true, false, 6},       // dance
    {112, 4, 60, false, {0, 5, 3, 4, 0, 5, 3, 4}, Piano, Piano, Stride, false, true, 7},        // ragtime
    {84, 4, 57, true, {0, 0, 5, 4, 0, 3, 4, 0}, Strings, Organ, Drone, false, false, 8},        // spooky
    {108, 4, 62, false, {0, 4, 5, 3, 0, 4, 3, 0}, Brass, Strings, Chords, true, false, 9},      // fanfare
    {96, 4, 62, false, {0, 0, 3, 0, 4, 4, 0, 0}, Pluck, Bells, Drone, false, false, 10},        // eastern
    {132, 4, 55, false, {0, 0, 3, 0, 4, 4, 0, 0}, Reed, Pluck, OomPah, true, false, 11},        // country
    {100, 3, 67, false, {0, 4, 0, 4, 3, 0, 4, 0}, Strings, Piano, Arpeggio, false, false, 12},  // minuet
    {90, 4, 50, true, {0, 6, 5, 4, 0, 6, 5, 4}, Synth, Strings, Drone, false, false, 13},       // space
    {152, 4, 60, false, {0, 3, 0, 4, 0, 3, 4, 0}, Organ, Pluck, OomPah, true, false, 14},       // bumper cars
    {126, 4, 60, false, {0, 5, 3, 4, 0, 5, 1, 4}, Brass, Strings, Arpeggio, true, false, 15},   // the title tune
};

// A4 (MIDI 69) is 44000 centi-Hz, and each semitone scales by 2^(1/12): MIDI 60 gives 26163.
int NoteCentiHz(int midi) { return static_cast<int>(std::lround(44000.0 * std::exp2((midi - 69) / 12.0))); }

int ScaleNote(const MusicStyle& s, int degree) {
    static const int major[7] = {0, 2, 4, 5, 7, 9, 11}, minor[7] = {0, 2, 3, 5, 7, 8, 10};
    // Floor division, so negative degrees fall into the octave below: degree −1 gives octave −1
    // and d = 6, a major root − 1.
    const int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
    const int d = degree - octave * 7;
    return s.root + octave * 12 + (s.minor ? minor[d] : major[d]);
}

int32_t InstrumentSample(Instrument in, uint32_t phase, int i, int length) {
    switch (in) {
    case Organ: return (Sine(phase) + Sine(phase * 2) / 2 + Sine(phase * 4) / 4) / 2;
    // The sawtooth fades in over 600 samples while the sine sounds at once, giving a soft brass
    // attack.
    case Brass: return (Saw(phase) * std::min(i, 600) / 600 + Sine(phase)) / 3;
    case Piano: return (Sine(phase) + Sine(phase * 2) / 3) * Decay(i, Rate / 4) / 300;
    case Pluck: return Triangle(phase) * Decay(i, Rate / 10) / 320;
    case Synth: return Square(phase) / 2;
    case Reed: return (Square(phase) / 3 + Sine(phase)) / 2;
    case Bells: return (Sine(phase) + Sine(phase * 3) / 3) * Decay(i, Rate / 6) / 300;
    // Swells in over 2000 samples and out over the last 1500, so short notes never reach full
    // level.
    case Strings: return (Saw(phase) / 3) * std::min(i, 2000) / 2000 * std::min(length - i, 1500) / 1500;
    }
    return 0;
}

void NoteAdd(Pcm& out, int at, int length, int midi, Instrument in, int gain256) {
    // A negative start or an empty note adds nothing.
    if (at < 0 || length <= 0) return;
    if (out.size() < static_cast<size_t>(at + length)) out.resize(static_cast<size_t>(at + length), 0);
    const uint32_t step = StepCenti(NoteCentiHz(midi));
    uint32_t phase = 0;
    for (int i = 0; i < length; i++) {
        phase += step;
        int32_t v = InstrumentSample(in, phase, i, length);
        // A 64-sample attack and a 200-sample release stop each note clicking on and off; both
        // apply on top of the instrument's own envelope.
        if (i < 64) v = v * i / 64;
        if (length - i < 200) v = v * (length - i) / 200;
        out[static_cast<size_t>(at + i)] += v * gain256 / 256;
    }
}

void DrumAdd(Pcm& out, int at, int kind, uint32_t seed) {
    if (kind == 0) MixAt(out, Sweep(120, 110, 45, Ms(35), Sine), at, 150);  // kick
    else if (kind == 1) MixAt(out, NoiseBurst(120, 700, 200, Ms(25), seed), at, 90);  // snare
    else MixAt(out, NoiseBurst(30, 5000, 250, Ms(6), seed), at, 50);  // hat
}

// Two phrases of four bars: a question and its answer (the second ends on
// the tonic), with the accompaniment of the style and a light drum kit.
Pcm MusicPiece(const MusicStyle& s, int repeats) {
    // Multiplying spreads nearby style seeds into unrelated generator starts.
    Noise pick{s.seed * 2654435761u + 17};
    // Samples per beat: at 120 bpm, 11025.
    const int beat = Rate * 60 / s.tempo;
    const int bar = beat * s.beats;
    const int bars = 8;
    // The melody: two eighths per beat, chord tones on the beat, steps between.
    std::vector<int> melody(static_cast<size_t>(bars * s.beats * 2));
    // The melody is tracked as a scale degree, starting on the fifth.
    int degree = 4;
    for (int b = 0; b < bars; b++) {
        const int chord = s.progression[b];
        for (int k = 0; k < s.beats * 2; k++) {
            const size_t at = static_cast<size_t>((b * s.beats * 2) + k);
            // Bars 4 and 5 copy bars 0 and 1, so the answer starts like the question.
            if (b >= bars / 2 && b < bars / 2 + 2) {  // the answer opens as the question did
                melody[at] = melody[at - static_cast<size_t>(bars / 2 * s.beats * 2)];
                continue;
            }
            if (k % 2 == 0) {
                const int tones[3] = {chord, chord + 2, chord + 4};
                // Finds the chord tone over three octaves nearest the current degree; on a tie the
                // earlier tone wins, because the comparison is strict.
                int best = tones[0] + 7;
                for (int t : tones)
                    for (int o = 0; o < 3; o++) {
                        const int c = t + o * 7;
                        if (std::abs(c - degree) < std::abs(best - degree)) best = c;
                    }
                // One time in four, the chosen tone is raised by two degrees.
                degree = best + ((pick.Next() & 3) == 0 ? 2 : 0);
            } else {
                // Between beats, the melody steps one degree up or down.
                degree += (pick.Next() & 1) ? 1 : -1;
            }
            // Keeps the melody between the third degree and the sixth of the octave above.
            degree = std::clamp(degree, 2, 12);
            // Every eighth of the last bar is degree 7, the tonic an octave up.
            if (b == bars - 1) degree = 7;  // home
            // A rest is only ever placed off the beat, about one in eight; `degree` still moves,
            // so the melody resumes from where it would have been.
            melody[at] = (pick.Next() & 7) == 0 && k % 2 == 1 ? -1 : degree;  // a rest now and then
        }
    }
    // The piece is sized to whole bars, so a repeat loops on a bar line.
    Pcm out(static_cast<size_t>(bar * bars * repeats), 0);
    for (int r = 0; r < repeats; r++) {
        const int start = r * bar * bars;
        for (int b = 0; b < bars; b++) {
            const int chord = s.progression[b];
            const int barAt = start + b * bar;
            // Melody.
            for (int k = 0; k < s.beats * 2; k++) {
                const int d = melody[static_cast<size_t>(b * s.beats * 2 + k)];
                if (d < 0) continue;
                int at = barAt + k * beat / 2;
                // Swing delays each off-beat eighth by a sixth of a beat.
                if (s.swing && k % 2 == 1) at += beat / 6;
                // The last eighth of each bar, and every note of the last bar, is held a whole
                // beat, overlapping the next note.
                const int len = (k == s.beats * 2 - 1 || b == bars - 1) ? beat : beat / 2;
                NoteAdd(out, at, len, ScaleNote(s, d) + 12, s.lead, 150);
            }
            // Accompaniment.
            const int bass = ScaleNote(s, chord) - 12;
            const int third = ScaleNote(s, chord + 2), fifth = ScaleNote(s, chord + 4);
            switch (s.accompaniment) {
            case OomPah:
            case OomPahPah:
            case Stride:
                for (int k = 0; k < s.beats; k++) {
                    // OomPah and Stride play the bass on beat 0 and the fifth an octave down on
                    // beat 2; OomPahPah plays only the beat-0 bass. The other beats get a soft
                    // third and fifth.
                    if (k == 0 || (k == 2 && s.accompaniment != OomPahPah)) {
                        NoteAdd(out, barAt + k * beat, beat * 3 / 4, k == 2 ? ScaleNote(s, chord + 4) - 12 : bass, s.backing, 110);
                    } else {
                        NoteAdd(out, barAt + k * beat, beat / 2, third, s.backing, 60);
                        NoteAdd(out, barAt + k * beat, beat / 2, fifth, s.backing, 60);
                    }
                }
                break;
            case Arpeggio:
                for (int k = 0; k < s.beats * 2; k++) {
                    // Eighths cycle through the bass an octave up, third, fifth and third, over a
                    // held string bass.
                    const int notes[4] = {bass + 12, third, fifth, third};
                    NoteAdd(out, barAt + k * beat / 2, beat / 2, notes[k % 4], s.backing, 70);
                }
                NoteAdd(out, barAt, bar, bass, Strings, 60);
                break;
            case Walking:
                for (int k = 0; k < s.beats; k++) {
                    const int walk[4] = {0, 2, 4, 5};
                    // The bass walks up the chord's root, third, fifth and sixth degrees, one per
                    // beat; soft stabs fall on beats 1 and 3.
                    NoteAdd(out, barAt + k * beat, beat, ScaleNote(s, chord + walk[k % 4]) - 12, Pluck, 150);
                }
                NoteAdd(out, barAt + beat, beat / 3, third, s.backing, 50);
                NoteAdd(out, barAt + 3 * beat, beat / 3, fifth, s.backing, 50);
                break;
            case Chords:
                for (int k = 0; k < s.beats; k++) {
                    NoteAdd(out, barAt + k * beat, beat * 4 / 5, bass, Pluck, 120);
                    NoteAdd(out, barAt + k * beat, beat * 4 / 5, third, s.backing, 45);
                    NoteAdd(out, barAt + k * beat, beat * 4 / 5, fifth, s.backing, 45);
                }
                break;
            case Drone:
                // The bass and the fifth an octave down are held for the whole bar.
                NoteAdd(out, barAt, bar, bass, s.backing, 80);
                NoteAdd(out, barAt, bar, fifth - 12, s.backing, 50);
                break;
            }
            if (s.drums) {
                for (int k = 0; k < s.beats; k++) {
                    // A kick on even beats and a snare on odd ones, each with its own noise seed;
                    // a hat falls on every off-beat.
                    DrumAdd(out, barAt + k * beat, k % 2 == 0 ? 0 : 1, s.seed + static_cast<uint32_t>(b * 8 + k));
                    DrumAdd(out, barAt + k * beat + beat / 2, 2, s.seed + 99);
                }
            }
        }
    }
    // NoteAdd and DrumAdd grow the buffer past the end when a held note or drum runs over, and
    // this cuts it back to whole bars.
    out.resize(static_cast<size_t>(bar * bars * repeats));
    Normalise(out, 20000);
    Edges(out, 32, Ms(30));
    return out;
}

// The crowd: many voices talking at once, their pitches and vowels wandering.
Pcm CrowdPcm(int seconds) {
    Pcm out(static_cast<size_t>(Rate * seconds), 0);
    Noise pick{4242};
    for (int talker = 0; talker < 10; talker++) {
        // Each talker starts at a random point in the first 400 ms, so the voices do not begin
        // together.
        int at = static_cast<int>(static_cast<uint32_t>(pick.Next() + 32768) % static_cast<uint32_t>(Ms(400)));
        while (at < Rate * seconds) {
            // Syllables last 120 to 369 ms; each pitch is 110 + 17 Hz per talker, plus up to about
            // ±21 Hz.
            const int ms = 120 + static_cast<int>(static_cast<uint32_t>(pick.Next() + 32768) % 250u);
            const int f0 = 110 + talker * 17 + pick.Next() / 1500;
            const int v1 = 350 + static_cast<int>(static_cast<uint32_t>(pick.Next() + 32768) % 500u);
            const int v2 = 900 + static_cast<int>(static_cast<uint32_t>(pick.Next() + 32768) % 1400u);
            Pcm syllable = Voice(ms, f0, f0 - 15, 500, v1, v1 + 80, v2, v2 - 150, 120, static_cast<uint32_t>(at));
            // Syllables are cut at the end of the buffer rather than growing it, so the length
            // stays exactly `seconds`.
            for (size_t i = 0; i < syllable.size() && at + static_cast<int>(i) < Rate * seconds; i++)
                out[static_cast<size_t>(at) + i] += syllable[i] / 3;
            // A 40 to 239 ms gap follows each syllable.
            at += Ms(ms + 40 + static_cast<int>(static_cast<uint32_t>(pick.Next() + 32768) % 200u));
        }
    }
    const int n = static_cast<int>(out.size());
    // Blends the last 512 samples toward the start, as the rumble and rain periods do, so the loop
    // point does not click.
    for (int i = 0; i < 512; i++)  // ease the loop's seam
        out[static_cast<size_t>(n - 1 - i)] = (out[static_cast<size_t>(n - 1 - i)] * i + out[static_cast<size_t>(i)] * (512 - i)) / 512;
    Normalise(out, 14000);
    return out;
}
}  // namespace

Bytes DatagenSoundBankBuild() {
    std::vector<Bytes> samples;
    for (int n = 0; n < SoundIdCount; n++) {
        Pcm pcm = Effect(n);
        // Every effect is scaled to the same peak of 24000; a silent one stays silent.
        Normalise(pcm, 24000);
        Bytes data;
        Put16(data, pcm);
        samples.push_back(std::move(data));
    }
    Bytes bank;
    BytesPut32(bank, SoundIdCount);
    // Data starts after the 4-byte count and one 4-byte offset per sound.
    uint32_t offset = 4 + 4 * SoundIdCount;
    for (const Bytes& pcm : samples) {
        BytesPut32(bank, offset);
        // Each entry is a 4-byte length, a 16-byte format, a 2-byte extra size (22 bytes in all)
        // and then the samples; the offsets must match the writing loop below.
        offset += 22 + static_cast<uint32_t>(pcm.size());
    }
    for (const Bytes& pcm : samples) {
        BytesPut32(bank, static_cast<uint32_t>(pcm.size()));
        WaveFormatPut(bank, 1, Rate, 16);
        BytesPut16(bank, 0);  // extra size
        bank.insert(bank.end(), pcm.begin(), pcm.end());
    }
    return bank;
}

Bytes DatagenWaveFile(uint16_t channels, uint32_t rate, uint16_t bits, const Bytes& pcm) {
    Bytes out;
    // Byte by byte: GCC takes a four-byte range insert into the empty vector for an overflow.
    auto tag = [&out](const char* t) {
        for (int i = 0; i < 4; i++) out.push_back(static_cast<uint8_t>(t[i]));
    };
    tag("RIFF");
    // The RIFF size counts "WAVE" (4 bytes), the fmt chunk (8+16), the data header (8), the data
    // and a pad byte when the data length is odd.
    BytesPut32(out, static_cast<uint32_t>(4 + 8 + 16 + 8 + pcm.size() + (pcm.size() & 1)));
    tag("WAVE");
    tag("fmt ");
    BytesPut32(out, 16);
    WaveFormatPut(out, channels, rate, bits);
    tag("data");
    BytesPut32(out, static_cast<uint32_t>(pcm.size()));
    out.insert(out.end(), pcm.begin(), pcm.end());
    // RIFF chunks are word-aligned, so odd data gets a zero pad; the data size field above
    // excludes it.
    if (pcm.size() & 1) out.push_back(0);
    return out;
}

Bytes DatagenStreamBuild(int number) {
    // QZS2 the crowd, QZS3 the bumper cars' 8-bit loop, QZS4-QZS16 the ride
    // tunes of styles 0-12, QZS17 the title tune.
    Bytes pcm;
    if (number == 2) {
        Put16(pcm, CrowdPcm(4));
    } else if (number == 3) {
        Put8(pcm, MusicPiece(MusicStyles[13], 1));
    } else if (number == 17) {
        Put16(pcm, MusicPiece(MusicStyles[14], 1));
    } else {
        // Any number not handled above, 0, 1 or past 17 among them, falls back to style 0.
        const int style = number >= 4 && number <= 16 ? number - 4 : 0;
        Put16(pcm, MusicPiece(MusicStyles[style], 1));
    }
    // Only the bumper cars' loop is written as 8-bit.
    return DatagenWaveFile(1, Rate, number == 3 ? 8 : 16, pcm);
}
