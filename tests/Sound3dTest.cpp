// 3-D sound in our mixer: a listener and placed buffers give exact volumes,
// pans and Doppler frequencies, and the mix plays what they give; the mixing's
// processor share is measured.
#include <gtest/gtest.h>
#include "datagen/Datagen.h"
#include "tests/TempDir.h"
#include "zpk/SoundDevice.h"
#include "zpk/host/mixer/Mixer.h"
#include <vector>

namespace {

// A constant mono 16-bit buffer at 22050 Hz, looping.
uint32_t Constant(int16_t value) {
    // Each sample takes two bytes, so 64 bytes hold 32 mono samples. Every case compares renders
    // of a constant, so only the sample value matters here.
    uint32_t h = MixerBufferCreate(MixerFormat{1, 22050, 16}, 64);
    uint8_t *p1, *p2;
    uint32_t n1, n2;
    // Only the first region of the lock is written. Each sample is stored little-endian, low byte
    // first: 8000 is 0x1F40, stored as 0x40 then 0x1F.
    EXPECT_TRUE(MixerBufferLock(h, 0, 64, &p1, &n1, &p2, &n2));
    for (uint32_t i = 0; i < n1; i += 2) {
        p1[i] = static_cast<uint8_t>(value);
        p1[i + 1] = static_cast<uint8_t>(static_cast<uint16_t>(value) >> 8);
    }
    MixerBufferUnlock();
    // Playing looped keeps the constant coming for any number of rendered frames.
    EXPECT_TRUE(MixerBufferPlay(h, true));
    return h;
}

std::vector<int16_t> Render(uint32_t frames) {
    // The mix is stereo and interleaved, so each frame takes two int16 values.
    std::vector<int16_t> out(frames * 2);
    MixerRender(out.data(), frames);
    return out;
}

// Volumes in these cases fit hundredths of a decibel: "half" is -602 and "a tenth" is -2000. Pan
// is 10000 times the sideways share of the distance: (-4,0,4) from the listener's x of -1 is 3
// left over a distance of 5, giving -6000. Own volume and pan are then added: -602-500 and
// -6000+1000.
TEST(Sound3d, PlacesGiveExactVolumePanAndFrequency) {
    struct Case {
        const char* what;
        Mixer3dBuffer place;
        // Only the listener's z velocity varies between cases. The Doppler case uses it to raise
        // the heard frequency to 25229.
        float listenerVelocityZ;
        int32_t volume, pan;  // the buffer's own
        int32_t heardVolume, heardPan;
        uint32_t heardFrequency;
    } cases[] = {
        {"at the origin, right of the listener", {{0, 0, 0}, {0, 0, 0}, 1, 1e9f}, 0, 0, 0, 0, 10000, 22050},
        {"on the listener", {{-1, 0, 0}, {0, 0, 0}, 1, 1e9f}, 0, 0, 0, 0, 0, 22050},
        {"5 ahead: half", {{-1, 0, 5}, {0, 0, 0}, 1, 1e9f}, 0, 0, 0, -602, 0, 22050},
        {"5 away, ahead and left", {{-4, 0, 4}, {0, 0, 0}, 1, 1e9f}, 0, 0, 0, -602, -6000, 22050},
        {"37 ahead: a tenth", {{-1, 0, 37}, {0, 0, 0}, 1, 1e9f}, 0, 0, 0, -2000, 0, 22050},
        {"beyond its maximum distance", {{-1, 0, 37}, {0, 0, 0}, 1, 10}, 0, 0, 0, -1024, 0, 22050},
        {"within its minimum distance", {{-1, 0, 5}, {0, 0, 0}, 5, 1e9f}, 0, 0, 0, 0, 0, 22050},
        {"own volume and pan add", {{-4, 0, 4}, {0, 0, 0}, 1, 1e9f}, 0, -500, 1000, -1102, -5000, 22050},
        {"out of hearing", {{-1, 0, 1e6f}, {0, 0, 0}, 1, 1e9f}, 0, 0, 0, -10000, 0, 22050},
        {"coming closer", {{-1, 0, 10}, {0, 0, -10}, 1, 1e9f}, 0, 0, 0, -1024, 0, 30986},
        {"listener moving toward it", {{-1, 0, 10}, {0, 0, 0}, 1, 1e9f}, 5, 0, 0, -1024, 0, 25229},
    };
    // The mix runs at 22050 Hz, the buffers' own rate. So a case with no motion hears 22050.
    MixerStart(22050);
    MixerListener listener = SoundListenerDefault;
    for (const Case& c : cases) {
        listener.velocity[2] = c.listenerVelocityZ;
        // The listener is set before the buffer is placed, so the placement is heard against this
        // case's listener.
        ASSERT_TRUE(MixerListenerSet(listener)) << c.what;
        uint32_t h = Constant(8000);
        // 3-D is enabled before the placement. Without it MixerBuffer3dSet refuses, as the end of
        // this test shows.
        ASSERT_TRUE(MixerBufferEnable3d(h));
        ASSERT_TRUE(MixerBufferSetVolume(h, c.volume));
        ASSERT_TRUE(MixerBufferSetPan(h, c.pan));
        ASSERT_TRUE(MixerBuffer3dSet(h, c.place)) << c.what;
        int32_t volume, pan;
        uint32_t frequency;
        ASSERT_TRUE(MixerBufferHeard(h, &volume, &pan, &frequency));
        EXPECT_EQ(volume, c.heardVolume) << c.what;
        EXPECT_EQ(pan, c.heardPan) << c.what;
        EXPECT_EQ(frequency, c.heardFrequency) << c.what;
        // The mix plays the 3-D buffer as a plain one with what it is heard at.
        std::vector<int16_t> placed = Render(64);
        // The placed buffer is released before the plain one is made, so each render mixes exactly
        // one buffer.
        MixerBufferRelease(h);
        uint32_t plain = Constant(8000);
        ASSERT_TRUE(MixerBufferSetVolume(plain, c.heardVolume));
        ASSERT_TRUE(MixerBufferSetPan(plain, c.heardPan));
        // Every sample is the same constant, so a changed playback frequency cannot change the
        // output. That is why the Doppler cases can also match a plain buffer left at its default
        // rate.
        EXPECT_EQ(Render(64), placed) << c.what;
        MixerBufferRelease(plain);
    }
    // A plain buffer takes no placement; a bad placement is refused.
    uint32_t plain = Constant(8000), placed = Constant(8000);
    // The placement is valid, but this buffer never had 3-D enabled.
    EXPECT_FALSE(MixerBuffer3dSet(plain, cases[2].place));
    ASSERT_TRUE(MixerBufferEnable3d(placed));
    // A minimum distance of 0 is refused. The next line refuses a minimum of 2 above a maximum of
    // 1.
    EXPECT_FALSE(MixerBuffer3dSet(placed, Mixer3dBuffer{{0, 0, 0}, {0, 0, 0}, 0, 1}));
    EXPECT_FALSE(MixerBuffer3dSet(placed, Mixer3dBuffer{{0, 0, 0}, {0, 0, 0}, 2, 1}));
    // A rolloff factor of 11 is refused.
    listener.rolloffFactor = 11;
    EXPECT_FALSE(MixerListenerSet(listener));
    MixerStop();
}

TEST(Sound3d, ModeOneDeviceHasTheListener) {
    // The dummy SDL driver lets the device open without sound hardware.
    EnvSet driver("SDL_AUDIODRIVER", "dummy");
    TempDir d;
    const Bytes bank = DatagenSoundBankBuild();
    d.Write("QZS1.DAT", std::string(bank.begin(), bank.end()));
    struct Case {
        int32_t mode;
        bool listener;
    } cases[] = {{0, false}, {1, true}};
    for (const Case& c : cases) {
        SoundDeviceListBuild();
        ASSERT_EQ(SoundDeviceOpen(c.mode, 0, 2, 22050, 16), 1);
        ASSERT_EQ(SoundBankOpen((d / "QZS1.DAT").c_str()), 1);
        EXPECT_EQ(SoundListenerExists(), c.listener);
        MixerListener l{};
        EXPECT_EQ(MixerListenerGet(&l), c.listener);
        if (c.listener) {
            // These values are read back as mode 1 leaves them.
            EXPECT_EQ(l.position[0], -1.0f);
            EXPECT_EQ(l.rolloffFactor, 0.25f);
            EXPECT_EQ(l.dopplerFactor, 9.9f);
        }
        SoundEffect flat{}, placed{}, twin{};
        ASSERT_EQ(SoundEffectCreate(3, flat, SoundControlsPanVolume, 0), 1);
        ASSERT_EQ(SoundEffectCreate(4, placed, SoundControls3dAll, 0), 1);
        ASSERT_EQ(SoundEffectCreate(4, twin, SoundControls3dAll, 0), 1);  // a duplicate keeps 3-D
        Sound3dBuffer place{{-1, 0, 37}, {0, 0, 0}, 1, 1e9f}, back{};
        // An effect created only with pan and volume controls takes no placement.
        EXPECT_EQ(SoundEffect3dSet(flat, place), 0);
        EXPECT_EQ(SoundEffect3dSet(placed, place), 1);
        EXPECT_EQ(SoundEffect3dSet(twin, place), 1);
        EXPECT_EQ(SoundEffect3dGet(placed, back), 1);
        EXPECT_EQ(back.position[2], 37.0f);
        int32_t volume, pan;
        uint32_t frequency;
        ASSERT_TRUE(MixerBufferHeard(placed.buffer, &volume, &pan, &frequency));
        // Without a listener the placement changes nothing. With one, 37 ahead gives -2000, as in
        // the first test.
        EXPECT_EQ(volume, c.listener ? -2000 : 0);
        // Listener settings wait for the commit.
        SoundListener moved = SoundListenerDefault;
        // At z 36 the listener is 1 from the buffer at 37, its minimum distance. So once
        // committed, the volume becomes 0.
        moved.position[2] = 36;
        EXPECT_EQ(SoundListenerSet(moved), c.listener ? 1 : 0);
        ASSERT_TRUE(MixerBufferHeard(placed.buffer, &volume, &pan, &frequency));
        EXPECT_EQ(volume, c.listener ? -2000 : 0);
        EXPECT_EQ(SoundListenerCommit(), c.listener ? 1 : 0);
        ASSERT_TRUE(MixerBufferHeard(placed.buffer, &volume, &pan, &frequency));
        EXPECT_EQ(volume, 0);
        // Stopping the system removes the listener, so the next case starts without one.
        SoundSystemStop();
        EXPECT_FALSE(SoundListenerExists());
    }
}

TEST(SoundMixer, ProcessorShareMeasured) {
    // gMixerClock is a plain function pointer, so the lambda cannot capture. The clock state
    // therefore lives in statics.
    static uint64_t now;
    static uint64_t step;
    uint64_t (*const saved)() = gMixerClock;
    // Each read advances the clock by `step`, so a render that reads it at start and end spans
    // exactly `step`.
    gMixerClock = [] { return now += step; };
    MixerStart(22050);
    EXPECT_EQ(SoundEffectCpuOverheadRead(), 0u);
    Constant(100);
    // Each render takes 5 ms (the clock is read at its start and end).
    step = 5000000;
    // 2205 frames at 22050 Hz are 100 ms. 5 ms of work for them is a 5 percent share.
    Render(2205);  // 100 ms of audio
    EXPECT_EQ(SoundEffectCpuOverheadRead(), 5u);
    for (int i = 0; i < 9; i++) Render(2205);
    // A whole second measured: the share holds until the next one is whole.
    step = 20000000;
    Render(2205);
    EXPECT_EQ(SoundEffectCpuOverheadRead(), 5u);
    for (int i = 0; i < 9; i++) Render(2205);
    EXPECT_EQ(SoundEffectCpuOverheadRead(), 20u);
    MixerStop();
    // The real clock is restored for the tests that follow.
    gMixerClock = saved;
}

}  // namespace
