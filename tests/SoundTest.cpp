// Tests of the sound bank, the software mixer, the streamed channels and the
// sound device, with damaged files refused cleanly.
#include "datagen/Datagen.h"
#include "tests/TempDir.h"
#include "zpk/SoundDevice.h"
#include "zpk/SoundStream.h"
#include "zpk/host/mixer/Mixer.h"
#include <gtest/gtest.h>
#include <cstring>
#include <vector>

namespace {

std::string AsString(const Bytes& b) { return std::string(b.begin(), b.end()); }

void Put32(std::string& s, size_t at, uint32_t v) {
    for (int i = 0; i < 4; i++) s[at + i] = static_cast<char>(v >> (8 * i));
}
void Put16(std::string& s, size_t at, uint16_t v) {
    s[at] = static_cast<char>(v);
    s[at + 1] = static_cast<char>(v >> 8);
}

// Mono 16-bit samples at 22050 Hz.
Bytes Pcm16(const std::vector<int16_t>& samples) {
    Bytes b;
    for (int16_t v : samples) BytesPut16(b, static_cast<uint16_t>(v));
    return b;
}

// A constant mono 16-bit buffer, playing looped.
uint32_t ConstantBuffer(int16_t value, int32_t volume, int32_t pan) {
    uint32_t h = MixerBufferCreate(MixerFormat{1, 22050, 16}, 64);
    uint8_t *p1, *p2;
    uint32_t n1, n2;
    EXPECT_TRUE(MixerBufferLock(h, 0, 64, &p1, &n1, &p2, &n2));
    for (uint32_t i = 0; i < n1; i += 2) {
        p1[i] = static_cast<uint8_t>(value);
        p1[i + 1] = static_cast<uint8_t>(static_cast<uint16_t>(value) >> 8);
    }
    MixerBufferUnlock();
    EXPECT_TRUE(MixerBufferSetVolume(h, volume));
    EXPECT_TRUE(MixerBufferSetPan(h, pan));
    EXPECT_TRUE(MixerBufferPlay(h, true));
    return h;
}

struct SoundStreamTest : ::testing::Test {
    TempDir dir;
    void SetUp() override {
        gSoundStreamTimerPeriod = 0;  // the test runs the refill itself
        MixerStart(22050);
        ASSERT_EQ(SoundStreamsStart(), 1);
    }
    void TearDown() override {
        SoundStreamsStop();
        MixerStop();
        gSoundStreamTimerPeriod = 50;
    }
    std::string WaveWrite(const std::string& name, const Bytes& pcm, uint16_t bits = 16) {
        dir.Write(name, AsString(DatagenWaveFile(1, 22050, bits, pcm)));
        return dir / name;
    }
    // Plays 50 ms steps as the device and the timer would, until the
    // channel stops or `limit` steps have passed; the left channel heard.
    std::vector<int16_t> Listen(uint32_t channel, int limit) {
        std::vector<int16_t> heard;
        int16_t out[1102 * 2];
        for (int step = 0; step < limit && SoundStreamIsPlaying(channel); step++) {
            MixerRender(out, 1102);
            for (int i = 0; i < 1102; i++) heard.push_back(out[i * 2]);
            TimeFunc();
        }
        return heard;
    }
};

std::vector<int16_t> Samples(const Bytes& pcm) {
    std::vector<int16_t> s(pcm.size() / 2);
    std::memcpy(s.data(), pcm.data(), s.size() * 2);
    return s;
}

}  // namespace

TEST(SoundBank, GeneratedBankGivesEveryEffect) {
    TempDir d;
    d.Write("QZS1.DAT", AsString(DatagenSoundBankBuild()));
    MixerStart(22050);
    ASSERT_EQ(SoundBankOpen((d / "QZS1.DAT").c_str()), 1);
    EXPECT_EQ(SoundBankOpen((d / "QZS1.DAT").c_str()), 0);  // one bank at a time
    ASSERT_EQ(SoundBankSampleCount(), 48u);

    static SoundEffect effects[48], twin, past;
    for (uint32_t n = 0; n < 48; n++) {
        ASSERT_EQ(SoundEffectCreate(n, effects[n], SoundControlsPanVolume, 1), 1) << n;
        EXPECT_GT(effects[n].bytes, 0u);
    }
    // The same sample twice shares one copy of the data.
    ASSERT_EQ(SoundEffectCreate(7, twin, SoundControlsPanVolume, 1), 1);
    EXPECT_NE(twin.buffer, effects[7].buffer);
    EXPECT_TRUE(MixerBufferSharesData(twin.buffer, effects[7].buffer));
    EXPECT_EQ(twin.bytes, effects[7].bytes);
    EXPECT_EQ(SoundEffectCreate(48, past, SoundControlsPanVolume, 1), 0);
    EXPECT_EQ(past.buffer, 0u);
    EXPECT_EQ(SoundEffectPlay(past, 0, 0, 0, 0), 0);

    EXPECT_EQ(SoundEffectPlay(effects[3], 0, -800, 2000, 0), 1);
    EXPECT_EQ(SoundEffectIsPlaying(effects[3]), 1);
    EXPECT_EQ(SoundEffectSetFrequency(effects[3], 5), 0);  // below what a buffer takes
    SoundEffectRelease(twin);
    SoundEffectRelease(twin);  // harmless
    EXPECT_EQ(SoundEffectIsPlaying(effects[7]), 0);
    EXPECT_EQ(SoundEffectPlay(effects[7], 1, 0, 0, 0), 1);

    // Closing the bank takes every buffer, also those still held.
    EXPECT_EQ(SoundBankClose(), 1);
    for (const SoundEffect& e : effects) EXPECT_EQ(e.buffer, 0u);
    EXPECT_EQ(SoundEffectIsPlaying(effects[7]), 0);
    EXPECT_EQ(SoundBankClose(), 0);
    MixerStop();
}

// An effect whose handle its owner already dropped still leaves the list on
// release: its memory is the owner's again, and a later walk of the list must
// not reach it (closing the bank would release whatever it then holds).
TEST(SoundBank, ReleaseWithoutABufferStillUnlinks) {
    TempDir d;
    d.Write("QZS1.DAT", AsString(DatagenSoundBankBuild()));
    MixerStart(22050);
    ASSERT_EQ(SoundBankOpen((d / "QZS1.DAT").c_str()), 1);
    static SoundEffect kept, dropped;
    ASSERT_EQ(SoundEffectCreate(2, kept, SoundControlsPanVolume, 1), 1);
    ASSERT_EQ(SoundEffectCreate(3, dropped, SoundControlsPanVolume, 1), 1);
    MixerBufferRelease(dropped.buffer);
    dropped.buffer = 0;
    SoundEffectRelease(dropped);
    dropped = SoundEffect{0xFFFFFF01u, 5, 0, 0, nullptr};  // reused by its owner
    EXPECT_EQ(SoundBankClose(), 1);
    EXPECT_EQ(kept.buffer, 0u);
    EXPECT_EQ(dropped.buffer, 0xFFFFFF01u);
    MixerStop();
}

TEST(SoundBank, DamagedBankRefusedCleanly) {
    // One entry: 8 bytes of 16-bit mono PCM.
    std::string good(4 + 4 + 22 + 8, '\0');
    Put32(good, 0, 1);
    Put32(good, 4, 8);
    Put32(good, 8, 8);
    Put16(good, 12, 1);
    Put16(good, 14, 1);
    Put32(good, 16, 22050);
    Put32(good, 20, 44100);
    Put16(good, 24, 2);
    Put16(good, 26, 16);
    struct Case {
        const char* what;
        size_t at;
        int width;  // 0: cut the file to `value` bytes
        uint32_t value;
        int open, create;
    } cases[] = {
        {"intact", 0, 4, 1, 1, 1},
        {"shorter than the count", 0, 0, 2, 0, 0},
        {"count past the file", 0, 4, 0x40000000, 0, 0},
        {"entry offset past the file", 4, 4, 0xFFFFFFF0, 1, 0},
        {"byte count past the file", 8, 4, 9, 1, 0},
        {"byte count wraps", 8, 4, 0xFFFFFFFF, 1, 0},
        {"not PCM", 12, 2, 2, 1, 0},
        {"no channels", 14, 2, 0, 1, 0},
        {"rate zero", 16, 4, 0, 1, 0},
        {"block alignment wrong", 24, 2, 4, 1, 0},
        {"12 bits", 26, 2, 12, 1, 0},
        {"data cut short", 0, 0, 34, 1, 0},
    };
    TempDir d;
    MixerStart(22050);
    for (const Case& c : cases) {
        std::string bank = good;
        if (c.width == 4) Put32(bank, c.at, c.value);
        else if (c.width == 2) Put16(bank, c.at, static_cast<uint16_t>(c.value));
        else bank.resize(c.value);
        d.Write("bank.dat", bank);
        EXPECT_EQ(SoundBankOpen((d / "bank.dat").c_str()), c.open) << c.what;
        SoundEffect e{};
        EXPECT_EQ(SoundEffectCreate(0, e, SoundControlsPanVolume, 1), c.create) << c.what;
        EXPECT_EQ(e.buffer != 0, c.create == 1) << c.what;
        SoundBankClose();
    }
    MixerStop();
}

TEST(SoundMixer, TwoBuffersWithVolumeAndPan) {
    // Buffer a holds 8000, buffer b -4000; -600 is about half the amplitude.
    struct Case {
        int32_t volumeA, panA, volumeB, panB;
        int left, right;
    } cases[] = {
        {0, 0, -10000, 0, 8000, 8000},
        {0, 0, 0, 0, 4000, 4000},
        {0, -10000, 0, 10000, 8000, -4000},
        {-600, 0, 0, 0, 10, 10},
        {0, 600, -10000, 0, 4010, 8000},
        {-10000, 0, -600, -600, -2005, -1005},
    };
    for (const Case& c : cases) {
        MixerStart(22050);
        ConstantBuffer(8000, c.volumeA, c.panA);
        ConstantBuffer(-4000, c.volumeB, c.panB);
        int16_t out[8];
        MixerRender(out, 4);
        for (int i = 0; i < 4; i++) {
            EXPECT_NEAR(out[i * 2], c.left, 2) << c.volumeA << " " << c.panA << " " << c.volumeB << " " << c.panB;
            EXPECT_NEAR(out[i * 2 + 1], c.right, 2) << c.volumeA << " " << c.panA << " " << c.volumeB << " " << c.panB;
        }
    }
    // Two loud buffers clip instead of wrapping round.
    MixerStart(22050);
    ConstantBuffer(30000, 0, 0);
    ConstantBuffer(30000, 0, 0);
    int16_t out[2];
    MixerRender(out, 1);
    EXPECT_EQ(out[0], 32767);
    MixerStop();
}

TEST(SoundMixer, FrequencyAndPlayingOnce) {
    MixerStart(22050);
    uint32_t h = MixerBufferCreate(MixerFormat{1, 22050, 16}, 8);
    uint8_t *p1, *p2;
    uint32_t n1, n2;
    ASSERT_TRUE(MixerBufferLock(h, 0, 8, &p1, &n1, &p2, &n2));
    const int16_t ramp[4] = {100, 200, 300, 400};
    std::memcpy(p1, ramp, 8);
    MixerBufferUnlock();
    // Half the rate: each sample is heard twice; once through, then silence.
    ASSERT_TRUE(MixerBufferSetFrequency(h, 11025));
    ASSERT_TRUE(MixerBufferPlay(h, false));
    int16_t out[20];
    MixerRender(out, 10);
    const int16_t expect[10] = {100, 100, 200, 200, 300, 300, 400, 400, 0, 0};
    for (int i = 0; i < 10; i++) EXPECT_EQ(out[i * 2], expect[i]) << i;
    EXPECT_FALSE(MixerBufferIsPlaying(h));
    // A released handle stays dead even when its slot is used again.
    MixerBufferRelease(h);
    uint32_t again = MixerBufferCreate(MixerFormat{1, 22050, 16}, 8);
    EXPECT_NE(again, h);
    EXPECT_FALSE(MixerBufferPlay(h, true));
    MixerStop();
    EXPECT_FALSE(MixerBufferAlive(again));
}

TEST_F(SoundStreamTest, PlaysFileToItsEndOnceThenStops) {
    // A file longer than the buffer is heard once; a shorter one fills the
    // buffer with repeats at the start, which are all heard before the end.
    struct Case {
        Bytes pcm;
        int copies;
    } cases[] = {{DatagenStreamBuild(4), 1}, {Pcm16(std::vector<int16_t>(5000, 1234)), 6}};
    for (Case& c : cases) {
        for (size_t i = 0; i < c.pcm.size(); i += 2) c.pcm[i] = static_cast<uint8_t>(i / 2);  // ramp: order shows
        std::string path = WaveWrite("tune.wav", c.pcm);
        ASSERT_EQ(SoundStreamOpen(1, path.c_str(), 0), 1);
        SoundStreamPlay(1, 0, 0, 0, 0);
        std::vector<int16_t> heard = Listen(1, 400);
        EXPECT_EQ(SoundStreamIsPlaying(1), 0);
        EXPECT_EQ(gSoundStreams[1].buffer, 0u);  // released on its own
        std::vector<int16_t> pcm = Samples(c.pcm);
        size_t audio = pcm.size() * c.copies;
        ASSERT_GE(heard.size(), audio);
        bool same = true;
        for (size_t i = 0; i < audio && same; i++) same = heard[i] == pcm[i % pcm.size()];
        EXPECT_TRUE(same) << c.copies;
        for (size_t i = audio; i < heard.size(); i++) ASSERT_EQ(heard[i], 0) << i;
        // The ending is a little silence, not another round.
        EXPECT_LT(heard.size() - audio, 2u * 26460);
    }
}

TEST_F(SoundStreamTest, LoopsAndSwitchesToQueuedFile) {
    Bytes a = DatagenStreamBuild(5), b = DatagenStreamBuild(6);
    std::string pathA = WaveWrite("a.wav", a), pathB = WaveWrite("b.wav", b);
    std::vector<int16_t> sa = Samples(a), sb = Samples(b);

    ASSERT_EQ(SoundStreamOpen(0, pathA.c_str(), 0), 1);
    SoundStreamPlay(0, 1, 0, 0, 0);
    std::vector<int16_t> heard = Listen(0, 10);
    // Position counts the bytes played since the start.
    EXPECT_EQ(SoundStreamGetPosition(0), 10u * 1102 * 2);
    // Two and a half rounds of the file in all.
    const int ticks = static_cast<int>(sa.size() * 5 / 2 / 1102);
    std::vector<int16_t> more = Listen(0, ticks - 10);
    heard.insert(heard.end(), more.begin(), more.end());
    ASSERT_EQ(heard.size(), static_cast<size_t>(ticks) * 1102);
    EXPECT_EQ(SoundStreamIsPlaying(0), 1);
    for (size_t i = 0; i < heard.size(); i++) ASSERT_EQ(heard[i], sa[i % sa.size()]) << i;

    // Queued while looping: a, from where it is, to its end, then b once.
    ASSERT_EQ(SoundStreamOpen(0, pathA.c_str(), 0), 1);
    SoundStreamPlay(0, 1, 0, 0, 0);
    SoundStreamQueueNext(0, pathB.c_str(), 0, 0);
    EXPECT_EQ(SoundStreamIsQueued(0), 1);
    heard = Listen(0, static_cast<int>((sa.size() + sb.size()) / 1102) + 60);
    EXPECT_EQ(SoundStreamIsPlaying(0), 0);
    std::vector<int16_t> expect = sa;
    expect.insert(expect.end(), sb.begin(), sb.end());
    ASSERT_GE(heard.size(), expect.size());
    for (size_t i = 0; i < expect.size(); i++) ASSERT_EQ(heard[i], expect[i]) << i;

    // A start offset past the data: the file starts again from the top, once.
    ASSERT_EQ(SoundStreamOpen(2, pathA.c_str(), 0x7FFFFF00), 1);
    SoundStreamPlay(2, 0, 0, 0, 0);
    Listen(2, static_cast<int>(sa.size() / 1102) + 60);
    EXPECT_EQ(SoundStreamIsPlaying(2), 0);
    // Stopping clears the position.
    ASSERT_EQ(SoundStreamOpen(3, pathA.c_str(), 4000), 1);
    SoundStreamPlay(3, 1, 0, 0, 0);
    EXPECT_EQ(SoundStreamGetPosition(3), 4000u);
    SoundStreamStop(3);
    EXPECT_EQ(SoundStreamGetPosition(3), 0u);
    EXPECT_EQ(SoundStreamRestart(3), 0) << "no file to play again";
}

// The refill with the play cursor set by hand: what was played is written
// again from the file, the position follows, and a lost buffer is refilled
// a third ahead once restored.
TEST_F(SoundStreamTest, RefillFollowsThePlayCursor) {
    Bytes pcm;
    for (uint32_t i = 0; i < 60000; i++) BytesPut16(pcm, static_cast<uint16_t>(i));
    ASSERT_EQ(SoundStreamOpen(0, WaveWrite("ramp.wav", pcm).c_str(), 0), 1);
    SoundStreamPlay(0, 1, 0, 0, 0);
    const SoundStream& s = gSoundStreams[0];
    ASSERT_EQ(s.bufferSize, 52920u);  // 1.2 s of 22050 16-bit mono
    auto sampleAt = [&s](uint32_t byte) {
        uint8_t *p1, *p2;
        uint32_t n1, n2;
        EXPECT_TRUE(MixerBufferLock(s.buffer, byte, 2, &p1, &n1, &p2, &n2));
        const uint16_t v = static_cast<uint16_t>(p1[0] | p1[1] << 8);
        MixerBufferUnlock();
        return v;
    };
    struct Step {
        uint32_t cursor, position, writeCursor;
        uint32_t probe;   // a buffer byte
        uint16_t sample;  // the file's sample found there
    } steps[] = {
        {0, 0, 0, 100, 50},                          // nothing played: nothing written
        {4000, 4000, 4000, 100, (52920 + 100) / 2},   // the played part holds what follows the buffer
        {1000, 53920, 1000, 52000, (52920 + 52000) / 2},  // round the end of the buffer
    };
    for (const Step& st : steps) {
        ASSERT_TRUE(MixerBufferSetPlayCursor(s.buffer, st.cursor));
        TimeFunc();
        EXPECT_EQ(SoundStreamGetPosition(0), st.position) << st.cursor;
        EXPECT_EQ(s.writeCursor, st.writeCursor) << st.cursor;
        EXPECT_EQ(sampleAt(st.probe), st.sample) << st.cursor;
    }
    MixerBuffersLose();
    TimeFunc();
    EXPECT_EQ(s.writeCursor, 52920u / 3) << "from the start, a third of the buffer after the restore";
    EXPECT_TRUE(MixerBufferIsPlaying(s.buffer));
}

TEST_F(SoundStreamTest, DamagedWaveRefusedCleanly) {
    std::string good = AsString(DatagenWaveFile(1, 22050, 16, Pcm16(std::vector<int16_t>(100, 5))));
    struct Case {
        const char* what;
        size_t at;
        int width;  // 0: cut the file to `value` bytes; 1: one byte
        uint32_t value;
    } cases[] = {
        {"not RIFF", 0, 1, 'X'},
        {"not WAVE", 8, 1, 'X'},
        {"cut inside the header", 0, 0, 10},
        {"fmt chunk short", 16, 4, 14},
        {"fmt chunk runs past the file", 16, 4, 0xFFFFFFF0},
        {"not PCM", 20, 2, 3},
        {"three channels", 22, 2, 3},
        {"rate zero", 24, 4, 0},
        {"average rate wrong", 28, 4, 1},
        {"block alignment wrong", 32, 2, 3},
        {"12 bits", 34, 2, 12},
        {"no data chunk", 36, 1, 'X'},
        {"RIFF size cuts the format", 4, 4, 20},
    };
    for (const Case& c : cases) {
        std::string wave = good;
        if (c.width == 4) Put32(wave, c.at, c.value);
        else if (c.width == 2) Put16(wave, c.at, static_cast<uint16_t>(c.value));
        else if (c.width == 1) wave[c.at] = static_cast<char>(c.value);
        else wave.resize(c.value);
        dir.Write("bad.wav", wave);
        EXPECT_EQ(SoundStreamOpen(0, (dir / "bad.wav").c_str(), 0), 0) << c.what;
        EXPECT_EQ(gSoundStreams[0].buffer, 0u) << c.what;
    }
    EXPECT_EQ(SoundStreamOpen(0, (dir / "missing.wav").c_str(), 0), 0);
    // A data chunk longer than the file plays what is there.
    std::string cut = good.substr(0, good.size() - 50);
    dir.Write("cut.wav", cut);
    ASSERT_EQ(SoundStreamOpen(0, (dir / "cut.wav").c_str(), 0), 1);
    SoundStreamPlay(0, 0, 0, 0, 0);
    Listen(0, 100);
    EXPECT_EQ(SoundStreamIsPlaying(0), 0);
}

TEST(SoundDevice, OpensOnDummyDriverAndStaysSilentWithout) {
    struct Case {
        const char* driver;
        int opens;
    } cases[] = {{"dummy", 1}, {"no-such-driver", 0}};
    for (const Case& c : cases) {
        EnvSet driver("SDL_AUDIODRIVER", c.driver);
        SoundDeviceListBuild();
        EXPECT_EQ(gSoundDeviceCount > 0, c.opens == 1) << c.driver;
        EXPECT_EQ(SoundDeviceOpen(0, 0, 2, 22050, 16), c.opens) << c.driver;
        EXPECT_EQ(SoundDeviceOpen(0, 99, 2, 22050, 16), 0) << c.driver;
        TempDir d;
        d.Write("QZS1.DAT", AsString(DatagenSoundBankBuild()));
        ASSERT_EQ(SoundBankOpen((d / "QZS1.DAT").c_str()), 1);
        SoundEffect e{};
        EXPECT_EQ(SoundEffectCreate(0, e, SoundControlsPanVolume, 1), c.opens) << c.driver;
        EXPECT_EQ(SoundEffectPlay(e, 0, 0, 0, 0), c.opens) << c.driver;
        SoundSystemStop();
        EXPECT_EQ(e.buffer, 0u);
        EXPECT_FALSE(SoundDeviceIsOpen());
    }
}
