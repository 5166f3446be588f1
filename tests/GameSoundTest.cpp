// The game's sound over a back end that logs every call: volumes, pans and
// frequencies for positions in the sound view, vehicle slots, ride music,
// the crowd, rain and thunder, the switch and pausing.
#include <gtest/gtest.h>
#include <cstdarg>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/Settings.h"
#include "game/TickSounds.h"
#include "engine/SpriteStore.h"
#include "world/PersonRecord.h"
#include "render/Palette.h"
#include "render/Screen.h"
#include "rides/VehicleRecord.h"
#include "ui/GameSound.h"
#include "ui/SoundBackend.h"
#include "ui/SoundState.h"
#include "render/Viewport.h"
#include "ui/Window.h"
#include "world/Surface.h"
#include "world/MapInit.h"

namespace {

// Every call the fake back end receives, one formatted line each; tests clear it before the calls
// they check, and Plays keeps only the play and stream lines.
std::vector<std::string> sLog;
// Gives each created effect a nonzero buffer number; it is never reset, so numbers grow across
// tests, and only whether a buffer is nonzero matters to release and the playing query.
uint32_t sNextBuffer;
// When set, the playing query below answers 0 for every effect, so the next channel update treats
// all of them as done.
bool sEffectsEnd;         // effects report themselves finished
// Makes streamOpen answer 0, as a music file that cannot be opened would.
bool sStreamOpenFails;
// What the stream-playing query answers for every channel; SetUp sets it back to true.
bool sStreamsPlaying = true;

// The printf format attribute lets the compiler check each Log call's arguments against its format
// string.
void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Log(const char* format, ...) {
    // Lines longer than 159 characters are cut by vsnprintf, which is ample for the fixed formats
    // below.
    char line[160];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    sLog.push_back(line);
}

// Two device ids of 16 bytes that differ from each other; the lookup below gives nullptr for any
// device index past the second.
const uint8_t FakeIds[2][16] = {{0}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}};

// The entries are positional, in the order SoundBackend declares its members; the logging ones
// record the sample or channel and every argument, so a test checks a whole sequence of calls as
// one string.
const SoundBackend FakeBackend = {
    [] { return 2u; },
    [](uint32_t d) { return d < 2 ? FakeIds[d] : static_cast<const uint8_t*>(nullptr); },
    [](int32_t mode, uint32_t d, uint32_t ch, uint32_t rate, uint32_t bits) {
        // Opening a device always succeeds; SetUp's SoundSelectDevice(0) logs this line before the
        // log is cleared.
        Log("deviceOpen %d %u %u %u %u", mode, d, ch, rate, bits);
        return 1;
    },
    [] { Log("deviceClose"); },
    [](const char*) { return 1; },
    [] { return 1; },
    [](uint32_t sample, SoundEffect& e, uint32_t controls, uint32_t software) {
        // The sample is stored on the effect so that later volume, pan, frequency and release
        // lines name the sample rather than the buffer.
        e.buffer = ++sNextBuffer;
        e.sample = sample;
        Log("create %u %u %u", sample, controls, software);
        return 1;
    },
    [](SoundEffect& e) {
        // Only an effect that still has a buffer logs, so releasing the same effect twice logs
        // once; RainFadesInAndOut expects "release 28" as the last line.
        if (e.buffer) Log("release %u", e.sample);
        e.buffer = 0;
    },
    [](const SoundEffect& e) { return e.buffer != 0 && !sEffectsEnd ? 1 : 0; },
    [](SoundEffect& e, uint32_t loop, int32_t volume, int32_t pan, uint32_t frequency) {
        Log("play %u loop %u vol %d pan %d freq %u", e.sample, loop, volume, pan, frequency);
        return 1;
    },
    [](SoundEffect& e, int32_t v) {
        Log("volume %u %d", e.sample, v);
        return 1;
    },
    [](SoundEffect& e, int32_t v) {
        Log("pan %u %d", e.sample, v);
        return 1;
    },
    [](SoundEffect& e, uint32_t v) {
        Log("frequency %u %u", e.sample, v);
        return 1;
    },
    [] { return 1; },
    [] { Log("streamsStop"); },
    [](uint32_t ch, const char* path, uint32_t offset) {
        // std::max picks whichever separator comes last, of either kind, so only the file name is
        // logged and expectations do not depend on the folder the game reads from.
        const char* name = std::max(std::strrchr(path, '/'), std::strrchr(path, '\\'));
        Log("streamOpen %u %s %u", ch, name ? name + 1 : path, offset);
        // Logged before the result, so a failed open still shows in the trace.
        return sStreamOpenFails ? 0 : 1;
    },
    [](uint32_t ch, uint32_t loop, int32_t volume, int32_t pan, uint32_t frequency) {
        Log("streamPlay %u loop %u vol %d pan %d freq %u", ch, loop, volume, pan, frequency);
        return 1;
    },
    [](uint32_t ch, const char* path, uint32_t loop, uint32_t offset) {
        const char* name = std::max(std::strrchr(path, '/'), std::strrchr(path, '\\'));
        Log("streamQueue %u %s %u %u", ch, name ? name + 1 : path, loop, offset);
        return 1;
    },
    [](uint32_t) { return sStreamsPlaying ? 1 : 0; },
    [](uint32_t) { return 0u; },
    [](uint32_t ch, int32_t v) {
        Log("streamVolume %u %d", ch, v);
        return 1;
    },
    [](uint32_t ch, int32_t v) {
        Log("streamPan %u %d", ch, v);
        return 1;
    },
    [](uint32_t ch, uint32_t v) {
        Log("streamFrequency %u %u", ch, v);
        return 1;
    },
    [](uint32_t ch) {
        Log("streamStop %u", ch);
        return 1;
    },
};

// Each test starts from a blank game state, one surface a tile, device 0 open through the fake
// back end, sound on, stereo, music on and six effect channels and vehicle slots.
class GameSound : public ::testing::Test {
protected:
    void SetUp() override {
        // What earlier tests left playing (rain, music, the crowd) would be
        // stopped by this test's switch.
        SoundStateReset();
        // The state is cleared before MapInit so that Ground and SurfaceFind see only the new
        // map's surfaces.
        std::memset(&gGameState, 0, sizeof gGameState);
        MapInit();
        SpritesReset();
        gGameRunFlags = 0;
        gGameSettings = GameSettingsDefaults();
        gGameSettings.stereo = 1;
        gGameSettings.musicOn = 1;
        gGameSettings.effectChannels = 6;
        gGameSettings.vehicleSoundSlots = 6;
        gScreenSize = {640, 480};
        gViewRotation = 0;
        gSoundBackend = &FakeBackend;
        sEffectsEnd = sStreamOpenFails = false;
        sStreamsPlaying = true;
        // Deselecting first makes SoundSelectDevice(0) open the device afresh through the fake
        // back end.
        gSound.deviceIndex = -1;
        gSound.on = true;
        gSound.pauseCount = 0;
        SoundSelectDevice(0);
        // The style lengths come from the table itself, so RideMusicAdvancesByTheTickAloneAndEnds
        // can place a tune 1378 before its end.
        for (int s = 0; s < RideMusicStyleTableCount; s++) gRideMusicStyleLength[s] = RideMusicStyleTable[s].length;
        // One window with the sound view: 640 x 480 at the screen's origin.
        std::memset(gWindows, 0, sizeof gWindows);
        std::memset(gViewports, 0, sizeof gViewports);
        // Only gWindows[0] is in use; the next free slot is the second.
        gWindowNextSlot = &gWindows[1];
        gWindows[0].viewport = &gViewports[0];
        gWindows[0].windowClass = WindowClassMainView;
        ViewAt(0);
        // SetUp's own calls, such as deviceOpen, are dropped so each test sees only what it
        // caused.
        sLog.clear();
    }
    void TearDown() override {
        // Stops what the test left playing through the fake, then gives later tests the real back
        // end.
        SoundShutdown();
        gSoundBackend = &SoundBackendPlatform;
    }
    // The view at a zoom with the map point (centreX, centreY, z) at screen x 320, y 240.
    static void ViewAt(uint8_t zoom, int32_t x = 64 * 32, int32_t y = 64 * 32, int32_t z = 0) {
        Viewport& v = gViewports[0];
        v.width = 640;
        v.height = 480;
        v.zoom = zoom;
        // The view's extent in view units doubles with each zoom step: at zoom 1 it is 1280 by
        // 960.
        v.viewWidth = static_cast<uint16_t>(640 << zoom);
        v.viewHeight = static_cast<uint16_t>(480 << zoom);
        const ViewPoint p = ViewProject(x, y, z, 0);
        // Half the screen in view units is taken off the projected point, so at zoom 0 viewX is
        // p.x - 320 and the point lands at screen x 320.
        v.viewX = static_cast<int16_t>(p.x - (320 << zoom));
        v.viewY = static_cast<int16_t>(p.y - (240 << zoom));
        v.flags = ViewFlagSoundViewport;
    }
    // The surface's base height times 4 is the z the position calls take, so a sound at Ground()
    // sits on the land.
    static int32_t Ground() { return SurfaceFind(64 * 32, 64 * 32)->baseHeight * 4; }
    static std::string Plays() {
        std::string out;
        for (const std::string& line : sLog)
            if (line.rfind("play", 0) == 0 || line.rfind("stream", 0) == 0) out += (out.empty() ? "" : "; ") + line;
        return out;
    }
};

TEST_F(GameSound, PlacedByTheSoundView) {
    // expected is the joined Plays text, with "" meaning nothing was played at all.
    struct Case {
        const char* name;
        uint8_t zoom;
        int32_t screenDx;  // view units right of the centre
        int32_t dz;        // above the ground
        uint8_t id;
        uint8_t stereo;
        const char* expected;
    } cases[] = {
        {"centre at zoom 0", 0, 0, 0, SoundPlaceItem, 1, "play 6 loop 0 vol 0 pan 0 freq 0"},
        {"a quarter right", 0, 160, 0, SoundPlaceItem, 1, "play 6 loop 0 vol 0 pan 1024 freq 0"},
        {"left edge", 0, -320, 0, SoundPlaceItem, 1, "play 6 loop 0 vol 0 pan -2048 freq 0"},
        {"zoom 1 is 1024 quieter", 1, 0, 0, SoundPlaceItem, 1, "play 6 loop 0 vol -1024 pan 0 freq 0"},
        {"zoom 2", 2, 0, 0, SoundPlaceItem, 1, "play 6 loop 0 vol -2048 pan 0 freq 0"},
        {"base volume", 0, 0, 0, SoundPay, 1, "play 13 loop 0 vol -400 pan 0 freq 0"},
        {"below ground at zoom 0", 0, 0, -8, SoundPlaceItem, 1, "play 6 loop 0 vol -1023 pan 0 freq 0"},
        {"below ground at zoom 1", 1, 0, -8, SoundPlaceItem, 1, ""},
        {"outside the view", 0, 400, 0, SoundPlaceItem, 1, ""},
        {"mono is centred", 0, 160, 0, SoundPlaceItem, 0, "play 6 loop 0 vol 0 pan 0 freq 0"},
    };
    for (const Case& c : cases) {
        // Reopening the device for each case keeps channels taken by earlier cases from counting.
        SoundShutdown();
        SoundSelectDevice(0);
        gGameSettings.stereo = c.stereo;
        ViewAt(c.zoom, 64 * 32, 64 * 32, Ground());
        // At rotation 0 a step of -x and +y moves the point right on the screen.
        const int32_t d = c.screenDx << c.zoom;
        sLog.clear();
        // dz of -8 puts the sound under the surface: at zoom 0 it plays 1023 quieter, at zoom 1
        // not at all.
        SoundPlayAtMapPosition(c.id, 64 * 32 - d / 2, 64 * 32 + d / 2, Ground() + c.dz);
        EXPECT_EQ(Plays(), c.expected) << c.name;
    }
}

// Off the map there is no land to be under: the sound plays unmuffled.
TEST_F(GameSound, PlacedWhereTheMapHasNoLand) {
    // x is two tiles below zero, so no surface lies under the point.
    const int32_t x = -2 * 32, y = 64 * 32;
    ViewAt(0, x, y, 0);
    sLog.clear();
    SoundPlayAtMapPosition(SoundPlaceItem, x, y, 0);
    EXPECT_EQ(Plays(), "play 6 loop 0 vol 0 pan 0 freq 0");
}

TEST_F(GameSound, WidgetClicksIgnoreTheViewAndTheSwitchSilences) {
    ViewAt(2);
    // Screen x 640 is the right edge and pans 2048; neither call is quieter for the view's zoom of
    // 2.
    SoundPlayPanned(SoundClickDown, 640);
    SoundPlayCentred(SoundCheer);
    EXPECT_EQ(Plays(), "play 4 loop 0 vol 0 pan 2048 freq 0; play 44 loop 0 vol 0 pan 0 freq 0");
    gWindows[0].viewport->flags = 0;  // no sound view: placed sounds are silent
    sLog.clear();
    SoundPlayAtMapPosition(SoundPlaceItem, 64 * 32, 64 * 32, Ground());
    // Once switched off, even a panned click plays nothing; the second toggle switches the sound
    // back on.
    SoundToggle();
    SoundPlayPanned(SoundClickDown, 320);
    EXPECT_EQ(Plays(), "");
    EXPECT_FALSE(SoundIsOn());
    SoundToggle();
}

// A game's sounds do not outlive the reset: what it left playing is stopped
// through the back end, and the next game's switch finds nothing to stop.
TEST_F(GameSound, ResetLeavesNothingPlayingForTheNextGame) {
    // The levels claim rain and crowd are playing, so the reset has streams to stop.
    gSound.rainVolume = gSound.crowdVolume = -2000;
    sLog.clear();
    SoundStateReset();
    EXPECT_NE(Plays().find("streamStop"), std::string::npos) << "the open device's streams are stopped";
    EXPECT_EQ(gSound.deviceIndex, -1);
    // After the reset no device is selected, so it is opened again before the switch is tried.
    SoundSelectDevice(0);
    sLog.clear();
    SoundToggle();
    EXPECT_EQ(Plays(), "");
    SoundToggle();
}

TEST_F(GameSound, ChannelsLimitedByQualityAndFreedWhenDone) {
    gGameSettings.effectChannels = 3;
    // Each accepted click logs one create and one play; the fourth finds no free channel among
    // three.
    for (int i = 0; i < 4; i++) SoundPlayPanned(SoundClickDown, 320);
    EXPECT_EQ(sLog.size(), 6u) << "three creates and three plays, the fourth dropped";
    // While the back end reports effects playing, the channel keeps its sound.
    SoundChannelsUpdate();
    EXPECT_EQ(gSound.channels[0].id, SoundClickDown);
    sEffectsEnd = true;
    SoundChannelsUpdate();
    for (const SoundChannel& c : gSound.channels) EXPECT_EQ(c.id, SoundFree);
}

// A train head on the ground at the map centre, its 20 by 20 screen box offset by boxLeft from the
// centre's projection; single marks a lone car by giving it no next car.
Vehicle& TrainHead(int16_t boxLeft, int32_t velocity, int8_t pitch, bool single) {
    Sprite* s = SpriteCreate(false);
    s->type = SpriteTypeVehicle;
    SpriteMoveToList(*s, SpriteListTrainHeads);
    Vehicle& v = *SpriteAsVehicle(*s);
    const ViewPoint centre = ViewProject(64 * 32, 64 * 32, 0, 0);
    v.x = 64 * 32;
    v.y = 64 * 32;
    v.z = static_cast<int16_t>(SurfaceFind(64 * 32, 64 * 32)->baseHeight * 4);
    v.boxLeft = static_cast<int16_t>(centre.x + boxLeft);
    v.boxRight = static_cast<int16_t>(v.boxLeft + 20);
    v.boxTop = static_cast<int16_t>(centre.y - 10);
    v.boxBottom = static_cast<int16_t>(centre.y + 10);
    v.carType = 0;  // a coaster's front car, no doubled speed
    v.velocity = velocity;
    v.soundPitch = pitch;
    // Only the first sound is set, at full volume 255.
    v.sound1Id = SoundTrackSteel;
    v.sound1Volume = 255;
    v.sound2Id = VehicleSoundNone;
    v.nextCar = single ? SpriteIndexNone : 0;
    return v;
}

TEST_F(GameSound, VehicleSlotsFadeInWithSpeedAsFrequency) {
    // 16.16 speed 8: 11025 + ((8 << 11) x 5512 >> 14) = 16537, less 2 x 16 for the pitch.
    TrainHead(-10, 8 << 16, -2, false);
    // The first update binds slot 0 and starts sample 2 looping, quieter while the fade-in drop is
    // still high.
    VehicleSoundsUpdate();
    EXPECT_EQ(Plays(), "play 2 loop 1 vol -1466 pan 0 freq 16505");
    // The drop falls by 4 a frame from 48: full volume after 12 frames.
    for (int i = 0; i < 11; i++) VehicleSoundsUpdate();
    // The twelfth update's last call sets the volume the slot keeps once its drop reaches 0.
    EXPECT_EQ(sLog.back(), "volume 2 -63");
    EXPECT_EQ(gSound.slots[0].drop, 0);
    sLog.clear();
    VehicleSoundsUpdate();
    EXPECT_EQ(Plays(), "") << "nothing sent when nothing changed";
}

TEST_F(GameSound, SevenTrainsGiveSixCandidatesLongTrainsFirst) {
    gGameSettings.vehicleSoundSlots = 6;
    TrainHead(-10, 8 << 16, 0, true);  // a single car: gathered after the trains
    // Six trains of more than one car, their boxes 4 units apart, all inside the view.
    for (int i = 0; i < 6; i++) TrainHead(static_cast<int16_t>(i * 4), 8 << 16, 0, false);
    VehicleSoundsUpdate();
    int bound = 0;
    for (const VehicleSoundSlot& s : gSound.slots) {
        if (s.sprite == SoundFree) continue;
        bound++;
        EXPECT_FALSE(VehicleGet(s.sprite)->nextCar == SpriteIndexNone) << "the single car lost its place";
    }
    EXPECT_EQ(bound, 6);
    gGameSettings.vehicleSoundSlots = 2;  // the quality setting: existing slots stay, no new ones
    // Stopping frees every slot, so the next update binds again under the new limit of 2.
    VehicleSoundsStopAll();
    VehicleSoundsUpdate();
    bound = 0;
    for (const VehicleSoundSlot& s : gSound.slots) bound += s.sprite != SoundFree;
    EXPECT_EQ(bound, 2);
}

TEST_F(GameSound, RideMusicTwoLoudestPlayFromTheirPositions) {
    RideMusicBegin();
    const int32_t z = Ground();
    // Ride 1 at the centre; ride 2 at screen x 800 (pan 3072, factor 192);
    // ride 3 at 960 (pan 4096, factor 128): the two loudest play.
    RideMusicAddCandidate(64 * 32, 64 * 32, z, 1, 0, 50000, 22050);
    RideMusicAddCandidate(64 * 32 - 240, 64 * 32 + 240, z, 2, RideMusicStyleBumperCars, 5, 22050);
    RideMusicAddCandidate(64 * 32 - 320, 64 * 32 + 320, z, 3, 2, 0, 21000);
    RideMusicPlay();
    EXPECT_EQ(Plays(),
              "streamOpen 1 QZS4.DAT 40000; streamPlay 1 loop 0 vol -700 pan 0 freq 22050; "
              "streamOpen 0 QZS3.DAT 0; streamPlay 0 loop 0 vol -948 pan 3072 freq 22050; "
              "streamQueue 0 QZS3.DAT 1 0");
    // A tune that stops being a candidate frees its stream.
    sLog.clear();
    RideMusicBegin();
    // With ride 2 gone its stream 0 stops, and ride 1's open stream only gets its new frequency.
    RideMusicAddCandidate(64 * 32, 64 * 32, z, 1, 0, 51378, 22100);
    RideMusicPlay();
    EXPECT_EQ(Plays(), "streamStop 0; streamFrequency 1 22100");
}

TEST_F(GameSound, RideMusicAdvancesByTheTickAloneAndEnds) {
    const uint32_t length = gRideMusicStyleLength[0];
    struct Case {
        bool heard, soundOn;
        uint32_t position;
        uint8_t style;
        uint32_t next;
    } cases[] = {
        {true, true, 1000, 0, 2378},   {false, true, 1000, 0, 2378}, {true, false, 1000, 0, 2378},
        {true, true, length - 1378, 0xFF, 0}, {true, true, 100, RideMusicStyleBumperCars, 789},
    };
    for (const Case& c : cases) {
        gSound.on = c.soundOn;
        // The viewport flag alone decides whether the tune is heard.
        gWindows[0].viewport->flags = c.heard ? ViewFlagSoundViewport : 0;
        RideMusicBegin();
        // A case expecting 0xFF starts from style 0.
        const uint8_t style = c.style == 0xFF ? 0 : c.style;
        const RideMusicCandidate r = RideMusicAddCandidate(64 * 32, 64 * 32, Ground(), 1, style, c.position, 22050);
        EXPECT_EQ(r.style, c.style) << c.position;
        EXPECT_EQ(r.position, c.next) << c.position;
        RideMusicPlay();
    }
    // Other tests expect the sound on.
    gSound.on = true;
}

TEST_F(GameSound, RideMusicThatCannotOpenSwitchesTheMusicOff) {
    sStreamOpenFails = true;
    RideMusicBegin();
    RideMusicAddCandidate(64 * 32, 64 * 32, Ground(), 1, 0, 0, 22050);
    RideMusicPlay();
    // The failed open switches the music setting itself off.
    EXPECT_EQ(gGameSettings.musicOn, 0);
}

TEST_F(GameSound, CrowdLoudnessByGuestsInView) {
    const ViewPoint centre = ViewProject(64 * 32, 64 * 32, 0, 0);
    // Each guest's 8 by 20 box sits at the centre's projection, inside the view.
    auto guests = [&](int n, uint8_t state) {
        for (int i = 0; i < n; i++) {
            Sprite* s = SpriteCreate(false);
            s->type = SpriteTypePerson;
            SpriteMoveToList(*s, SpriteListPersons);
            Person& p = *SpriteAsPerson(*s);
            p.personKind = PersonKindGuest;
            p.state = state;
            p.boxLeft = static_cast<int16_t>(centre.x);
            p.boxRight = static_cast<int16_t>(centre.x + 8);
            p.boxTop = static_cast<int16_t>(centre.y);
            p.boxBottom = static_cast<int16_t>(centre.y + 20);
        }
    };
    // Six walking guests open the crowd stream on channel 2, looping.
    guests(6, PersonStateWalking);
    CrowdSoundUpdate();
    EXPECT_EQ(Plays(), "streamOpen 2 QZS2.DAT 0; streamPlay 2 loop 1 vol -3314 pan 0 freq 0");
    guests(20, PersonStateQueuing);  // ten more
    sLog.clear();
    CrowdSoundUpdate();
    // n = 10: 120^4 - 110^4 = 60950000; -((207360000 - 60950000) >> 16) - 150.
    EXPECT_EQ(Plays(), "streamVolume 2 -2384");
    // The same guests at zoom 1 give a quieter crowd.
    ViewAt(1);
    sLog.clear();
    CrowdSoundUpdate();
    EXPECT_EQ(Plays(), "streamVolume 2 -2849");
}

TEST_F(GameSound, RainFadesInAndOut) {
    gGameState.weather.effect = 1;
    // Rain starts looping at -4000.
    WeatherSoundsUpdate();
    EXPECT_EQ(Plays(), "play 28 loop 1 vol -4000 pan 0 freq 0");
    // After 41 updates the level is -1400, and that is the last volume sent.
    for (int i = 0; i < 40; i++) WeatherSoundsUpdate();
    EXPECT_EQ(gSound.rainVolume, -1400);
    EXPECT_EQ(sLog.back(), "volume 28 -1400");
    gGameState.weather.effect = 0;
    // Fading out loses 80 an update: 31 updates take -1400 to -3880.
    for (int i = 0; i < 31; i++) WeatherSoundsUpdate();
    EXPECT_EQ(gSound.rainVolume, -3880);
    // The next update gives -3960; the one after would give -4040, so the rain is released
    // instead.
    WeatherSoundsUpdate();
    WeatherSoundsUpdate();  // -4040 would be too quiet
    EXPECT_EQ(gSound.rainVolume, VolumeStateNotPlaying);
    EXPECT_EQ(sLog.back(), "release 28");
}

// A damaged train list that links back to itself still ends the gathering.
TEST_F(GameSound, ALoopingTrainListEnds) {
    Vehicle& train = TrainHead(-10, 8 << 16, 0, false);
    // The head names itself as the next train.
    train.next = train.index;
    VehicleSoundsUpdate();
    EXPECT_EQ(gSound.slots[0].sprite, train.index);
}

TEST_F(GameSound, ThunderLeftThenRightEvenInMonoAndTheParksRandomIsUntouched) {
    gGameSettings.stereo = 0;
    gGameState.weather.effect = 2;
    // A seed whose draw asks for the two-sided clap.
    uint32_t seed = 1;
    // Looks for the first seed whose draw from the sound's own generator has bit 0x10000 set.
    for (;; seed++) {
        gSound.randomState = seed;
        if (SoundRandomNext() & 0x10000) break;
    }
    gSound.randomState = seed;
    // The countdowns are set so the two updates below bring a clap.
    gSound.stormCountdown = 1;
    gSound.lightningCountdown = 0;
    // Kept whole to show the thunder draws only from gSound.randomState, never from the park's
    // state.
    const GameState before = gGameState;
    WeatherSoundsUpdate();
    WeatherSoundsUpdate();
    const std::string plays = Plays();
    // The clap pans hard left, then hard right, though stereo is off.
    EXPECT_NE(plays.find(" pan -10000 freq 0; play "), std::string::npos) << plays;
    EXPECT_NE(plays.rfind(" pan 10000 freq 0"), std::string::npos) << plays;
    EXPECT_EQ(std::memcmp(&before, &gGameState, sizeof gGameState), 0);
}

TEST_F(GameSound, PauseStopsTheParkButNotTheTitleTune) {
    // The title tune starts only in title mode.
    gGameRunFlags = GameRunFlagTitleMode;
    TitleMusicUpdate();
    gGameRunFlags = 0;
    // Rain and a vehicle slot start in the park.
    gGameState.weather.effect = 1;
    WeatherSoundsUpdate();
    TrainHead(0, 1 << 16, 0, false);
    VehicleSoundsUpdate();
    // Pausing happens in title mode, where the title tune is expected to survive.
    gGameRunFlags = GameRunFlagTitleMode;
    sLog.clear();
    // Paused twice, so two resumes follow below.
    SoundPause();
    SoundPause();
    EXPECT_EQ(gSound.titleStarted, true);
    EXPECT_EQ(gSound.rainVolume, VolumeStateNotPlaying);
    for (const VehicleSoundSlot& s : gSound.slots) EXPECT_EQ(s.sprite, SoundFree);
    gGameRunFlags = 0;
    // Out of title mode but still paused, the vehicle update plays nothing.
    VehicleSoundsUpdate();
    EXPECT_EQ(Plays(), "") << "nothing comes back while paused";
    SoundResume();
    SoundResume();
    VehicleSoundsUpdate();
    EXPECT_NE(Plays(), "");
    // Outside title mode the title tune's stream 3 is stopped.
    TitleMusicUpdate();
    EXPECT_EQ(sLog.back(), "streamStop 3") << "the title tune ends with the title";
}

}  // namespace
