// Tests of the stand-in data set generator: the same bytes every run, its
// self-check, the images, fonts, sounds and ride previews it writes.
#include "tests/StandInSet.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include "datagen/Datagen.h"
#include "park/Award.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "render/ColourRemap.h"
#include "render/DrawImage.h"
#include "render/Graphics.h"
#include "render/ImageData.h"
#include "render/ImageIds.h"
#include "engine/StringIds.h"
#include "engine/ViewRotation.h"
#include "render/Text.h"
#include "render/TextFormat.h"
#include "render/DrawTarget.h"
#include "tests/Harness.h"
#include "zpk/Setup.h"
#include "engine/DataFiles.h"
#include "engine/RleStream.h"
#include "engine/PathElement.h"
#include "world/SceneryWindow.h"
#include "ui/GameSound.h"
#include <algorithm>
#include <cstring>
#include <memory>
#include <set>

static Bytes FileRead(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(Datagen, ImagesLoadWithEveryEntryValid)
{
    Bytes index, pixels;
    DatagenImagesBuild(index, pixels);
    ASSERT_EQ(index.size(), ImageCount * 16u);
    ASSERT_TRUE(ImageDataLoadFromMemory(index.data(), index.size(), pixels.data(), pixels.size()));
    EXPECT_EQ(ImageDataRejectedCount(), 0u);
    for (uint32_t i = 0; i < ImageCount; i++)
        ASSERT_NE(ImagePixelsGet(i, nullptr), nullptr) << i;
    EXPECT_EQ(ImageEntryGet(ImageGamePalette)->width, 236);
    EXPECT_EQ(ImageEntryGet(ImageGamePalette)->xOffset, 10);
    EXPECT_EQ(ImageEntryGet(ImageGlyphFirst + 224 + ('A' - 0x20))->flags, ImageFlagRle);
    ImageDataUnload();
}

// Here and in the run's own set, written by the datagen program (or, run
// alone, earlier in this process); here after a game has turned the view and
// the scenery window as a loaded park leaves them, which the set must not show.
TEST(Datagen, WritesTheSameBytesEveryRun)
{
    TempDir here;
    const std::string a = here.path + "/", b = StandInSetFolder() + "/";
    std::string error;
    SceneryWindowReset();
    gViewRotation = 1;
    ASSERT_TRUE(DatagenWriteAll(here.path, error)) << error;
    EXPECT_EQ(gSceneryWindow.rotation, 2);
    EXPECT_EQ(gViewRotation, 1);
    const char* names[] = {"Data/QZG1.DAT", "Data/QZG1I.DAT", "Data/QZS1.DAT", "Data/QZS2.DAT",
                           "Data/QZS3.DAT", "Data/QZS17.DAT", "Data/TUTL.DAT", "Data/KANJI.DAT",
                           "Data/MP.DAT", "Scenarios/SC0.SC4", "Scenarios/SC18.SC4", "setup.ini"};
    for (const char* name : names) {
        Bytes bytes = FileRead(a + name);
        if (std::string(name) != "setup.ini") {  // it names its own folder
            EXPECT_EQ(bytes, FileRead(b + name)) << name;
        }
        EXPECT_FALSE(bytes.empty()) << name;
    }
    Bytes index = FileRead(a + "Data/QZG1I.DAT");
    EXPECT_EQ(index.size(), ImageCount * 16u);
    // The sound bank: 48 entries, each a PCM format with its data inside the file.
    Bytes bank = FileRead(a + "Data/QZS1.DAT");
    ASSERT_GE(bank.size(), 4u + 48 * 4);
    auto u32 = [&bank](size_t at) { return bank[at] | bank[at + 1] << 8 | bank[at + 2] << 16 | uint32_t(bank[at + 3]) << 24; };
    ASSERT_EQ(u32(0), 48u);
    for (int i = 0; i < 48; i++) {
        uint32_t at = u32(4 + i * 4);
        ASSERT_LE(at + 22 + u32(at), bank.size());
        EXPECT_EQ(bank[at + 4], 1);  // PCM
    }
    Bytes wave = FileRead(a + "Data/QZS17.DAT");
    EXPECT_EQ(std::string(wave.begin(), wave.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wave.begin() + 8, wave.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(FileRead(a + "Data/TUTL.DAT").size() % 2, 0u);
    // Nothing but the set: the recording game's lock and the like live elsewhere.
    std::set<std::string> top;
    for (const auto& e : std::filesystem::directory_iterator(here.path)) top.insert(e.path().filename().string());
    EXPECT_EQ(top, (std::set<std::string>{"Data", "Saved Games", "Scenarios", "Tracks", "setup.ini"}));
}

static void FileWriteBytes(const std::string& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(bytes.data()),
                                                                  static_cast<std::streamsize>(bytes.size()));
}

TEST(Datagen, SelfCheckPassesOnAFreshSetAndFindsDamage)
{
    StandInInstall install;
    std::string error;
    ASSERT_TRUE(DatagenSelfCheck(install.dir.path, error)) << error;

    // One byte changed inside a scenario fails its checksum.
    std::string scenario = install.dir / "Scenarios/SC7.SC4";
    Bytes good = FileRead(scenario);
    Bytes bad = good;
    bad[bad.size() / 2] ^= 0x40;
    FileWriteBytes(scenario, bad);
    EXPECT_FALSE(DatagenSelfCheck(install.dir.path, error));
    EXPECT_NE(error.find("SC7"), std::string::npos) << error;
    FileWriteBytes(scenario, good);

    // A palette image moved to other entries is not what the palette code reads.
    std::string indexPath = install.dir / "Data/QZG1I.DAT";
    Bytes index = FileRead(indexPath);
    Bytes moved = index;
    moved[ImageGamePalette * 16 + 8] = 0;  // x offset: first entry 0
    FileWriteBytes(indexPath, moved);
    EXPECT_FALSE(DatagenSelfCheck(install.dir.path, error));
    EXPECT_NE(error.find("image 998"), std::string::npos) << error;

    // An index one record short.
    index.resize(index.size() - 16);
    FileWriteBytes(indexPath, index);
    EXPECT_FALSE(DatagenSelfCheck(install.dir.path, error));
}

// A scenario decoded into the running park, changed, and written back.
static void ScenarioDamage(const std::string& path, void (*damage)(GameState&))
{
    Bytes file = FileRead(path);
    ASSERT_EQ(RleDecodeFromMemory(file.data(), file.size(), RleKind::Scenario, &gGameState, sizeof(GameState)),
              RleReadResult::Ok);
    ASSERT_TRUE(MapRebuildTileIndex());
    damage(gGameState);
    Bytes out(RleEncodedSizeMax(sizeof(GameState)));
    size_t size = 0;
    ASSERT_TRUE(RleEncodeToMemory(&gGameState, sizeof(GameState), RleKind::Scenario, out.data(), out.size(), &size));
    out.resize(size);
    FileWriteBytes(path, out);
}

static MapElement* PathOn(int tx, int ty)
{
    for (MapElement* e = MapGetTileElements(tx * 32, ty * 32); e; ++e) {
        if (PathIs(*e))
            return e;
        if (MapElementRunEnds(e))
            break;
    }
    return nullptr;
}

TEST(Datagen, SelfCheckFindsParksGuestsCannotReach)
{
    StandInInstall install;
    std::string error;
    ASSERT_TRUE(DatagenSelfCheck(install.dir.path, error)) << error;
    struct Case {
        const char* what;
        void (*damage)(GameState&);
        const char* message;
    };
    const Case cases[] = {
        {"no entrance", [](GameState& g) { g.park.entranceX = (int16_t)0x8000; }, "no park entrance"},
        {"entrance moved", [](GameState& g) { g.park.entranceY += 32 * 3; }, "no park entrance element"},
        {"no spawn point", [](GameState& g) { g.park.spawnPoints[0].x = 0xFFFF; }, "no guest spawn point"},
        {"spawn inside the map", [](GameState& g) { g.park.spawnPoints[0].x += 32 * 4; }, "map edge"},
        {"spawn facing inward", [](GameState& g) { g.park.spawnPoints[0].direction ^= 2; }, "map edge"},
        {"spawn off its path", [](GameState& g) { g.park.spawnPoints[0].z += 1; }, "no path at a spawn point"},
        {"entry path cut",
         [](GameState& g) {
             MapElement* path = PathOn(10, g.park.spawnPoints[0].y / 32);
             ASSERT_NE(path, nullptr);
             path->data[2] &= 0xF0;
         },
         "do not reach the park entrance"},
        {"no path inside the gate",
         [](GameState& g) {
             MapElement* path = PathOn(g.park.entranceX / 32 + 1, g.park.entranceY / 32);
             ASSERT_NE(path, nullptr);
             PathTypeSet(*path, FootpathTypeQueue);
         },
         "no footpath inside"},
        {"queues gone",
         [](GameState&) {
             for (int ty = 0; ty < MapSize; ty++)
                 for (int tx = 0; tx < MapSize; tx++)
                     if (MapElement* path = PathOn(tx, ty); path && PathIsQueue(*path))
                         PathTypeSet(*path, 1);
         },
         "without a queue line"},
    };
    // Scenario 3 is a title park.
    const std::string scenario = install.dir / "Scenarios/SC3.SC4";
    const Bytes good = FileRead(scenario);
    for (const Case& c : cases) {
        ScenarioDamage(scenario, c.damage);
        EXPECT_FALSE(DatagenSelfCheck(install.dir.path, error)) << c.what;
        EXPECT_NE(error.find("SC3"), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
        FileWriteBytes(scenario, good);
    }
    EXPECT_TRUE(DatagenSelfCheck(install.dir.path, error)) << error;
}

// A scenario the month-end check never judges stops the campaign there.
TEST(Datagen, SelfCheckFindsAScenarioThatCannotBeWon)
{
    StandInInstall install;
    std::string error;
    const std::string scenario = install.dir / "Scenarios/SC8.SC4";
    ScenarioDamage(scenario, [](GameState& g) { g.park.objectiveType = ObjectiveHaveFun; });
    EXPECT_FALSE(DatagenSelfCheck(install.dir.path, error));
    EXPECT_NE(error.find("SC8"), std::string::npos) << error;
    EXPECT_NE(error.find("never decides"), std::string::npos) << error;
}

TEST(Datagen, GeneratingLeavesTheRunningParkAndImagesAlone)
{
    auto before = std::make_unique<GameState>();
    memset(&gGameState, 0x5A, sizeof(gGameState));
    gGameState.scenarioNumber = 77;
    memcpy(before.get(), &gGameState, sizeof(GameState));
    gTileIndex[5] = nullptr;
    ImageDataUnload();
    TempDir dir;
    std::string error;
    ASSERT_TRUE(DatagenWriteAll(dir.path, error)) << error;
    EXPECT_EQ(memcmp(before.get(), &gGameState, sizeof(GameState)), 0);
    EXPECT_EQ(gTileIndex[5], nullptr);
    EXPECT_EQ(ImageEntryGet(ImageGamePalette), nullptr);  // nothing was loaded before
}

// Draws real images of the generated set, loaded the game's own way.
TEST(StandInData, GlyphsAndTheLogoDrawFromTheGeneratedSet)
{
    StandInInstall install;
    ASSERT_EQ(SetupSettingsRead(&gSetupSettings, "Quorvane Setup"), 1);
    memset(gDataFileSetupPathFlags, 0, sizeof(gDataFileSetupPathFlags));
    GraphicsLoad();
    ASSERT_EQ(ImageDataRejectedCount(), 0u);

    // The default font's "A", body and shadow through a glyph remap.
    const uint8_t background = 0xEE;
    uint8_t bits[32 * 16];
    memset(bits, background, sizeof(bits));
    DrawTarget target{bits, 0, 0, 32, 16, 0, 0};
    uint8_t remap[256] = {};
    remap[1] = 20;
    remap[2] = 30;
    DrawRemapStateSet(DrawRemapRemap, remap, sizeof(remap));
    DrawImageWithRemap(target, ImageGlyphFirst + ImageGlyphsPerFont + ('A' - 0x20), 2, 3);
    DatagenGlyph glyph = DatagenGlyphBuild(1, 'A');
    int body = 0;
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 32; x++) {
            int gx = x - 2, gy = y - 3;
            bool inside = gx >= 0 && gx < glyph.width && gy >= 0 && gy < glyph.height;
            uint8_t v = inside ? glyph.pixels[gy * glyph.width + gx] : 0;
            ASSERT_EQ(bits[y * 32 + x], v ? remap[v] : background) << x << "," << y;
            body += v == 1;
        }
    EXPECT_GT(body, 10);

    // The publisher's emblem, coloured by the intro's palette: an orange sun.
    const ImageEntry* emblem = ImageEntryGet(ImageIntroLogoEmblem);
    ASSERT_NE(emblem, nullptr);
    std::vector<uint8_t> screen(size_t(emblem->width) * emblem->height, background);
    DrawTarget whole{screen.data(), 0, 0, emblem->width, emblem->height, 0, 0};
    DrawImage(whole, ImageIntroLogoEmblem, 0, 0);
    size_t drawn = 0;
    for (uint8_t p : screen)
        drawn += p != background;
    EXPECT_GT(drawn, screen.size() / 2);
    const ImageEntry* palette = ImageEntryGet(ImageIntroPaletteLogo);
    size_t length = 0;
    const uint8_t* bgr = ImagePixelsGet(ImageIntroPaletteLogo, &length);
    ASSERT_NE(palette, nullptr);
    uint8_t rim = screen[(emblem->height / 2) * emblem->width + 36];  // inside the disc, left of the letter
    ASSERT_NE(rim, background);
    int entry = rim - palette->xOffset;
    ASSERT_GE(entry, 0);
    ASSERT_LE(size_t(entry) * 3 + 3, length);
    EXPECT_GT(bgr[entry * 3 + 2], bgr[entry * 3]);      // more red than blue
    EXPECT_GT(bgr[entry * 3 + 2], 120);
    ImageDataUnload();
}

// Every effect is its own sound, and each vehicle loop repeats a whole period
// so that its loop point does not click.
TEST(Datagen, EffectsDistinctAndLoopsOnWholePeriods)
{
    const Bytes bank = DatagenSoundBankBuild();
    auto u32 = [&bank](size_t at) { return bank[at] | bank[at + 1] << 8 | bank[at + 2] << 16 | uint32_t(bank[at + 3]) << 24; };
    std::vector<Bytes> pcm;
    for (int i = 0; i < SoundIdCount; i++) {
        const uint32_t at = u32(4 + i * 4);
        pcm.emplace_back(bank.begin() + at + 22, bank.begin() + at + 22 + u32(at));
    }
    for (int a = 0; a < SoundIdCount; a++)
        for (int b = a + 1; b < SoundIdCount; b++) EXPECT_NE(pcm[a], pcm[b]) << a << " and " << b;
    for (int id : {0, 1, 2, 12, 21, 28, 31, 32}) {
        ASSERT_EQ(SoundLoopTable[id], 1) << id;
        const size_t frames = pcm[id].size() / 2;
        bool periodic = false;
        for (size_t k = 2; k <= 24 && !periodic; k++) {
            if (frames % k) continue;
            const size_t period = frames / k * 2;
            periodic = std::equal(pcm[id].begin() + period, pcm[id].end(), pcm[id].begin());
        }
        EXPECT_TRUE(periodic) << id;
    }
    // The tunes: each style its own piece, in the format its stream reads.
    Bytes first = DatagenStreamBuild(4);
    for (int n = 5; n <= 17; n++) EXPECT_NE(DatagenStreamBuild(n), first) << n;
    EXPECT_EQ(DatagenStreamBuild(3)[34], 8) << "the bumper cars' loop is 8-bit";
}

// Every ride type's preview card is its own picture of a ride on its grass.
TEST(Datagen, RidePreviewsDistinct)
{
    ASSERT_TRUE(StandInImagesLoad());
    const int w = ImageRidePreviewWidth, h = ImageRidePreviewHeight;
    std::vector<std::vector<uint8_t>> drawn;
    for (uint32_t type = 0; type < 49; type++) {
        std::vector<uint8_t> px((size_t)w * h, 0);
        const DrawTarget t{px.data(), 0, 0, (uint16_t)w, (uint16_t)h, 0, 0};
        DrawImage(t, ImageRidePreviewFirst + type, 0, 0);
        // More colours than the grass it stands on.
        std::set<uint8_t> colours(px.begin(), px.end());
        EXPECT_GE(colours.size(), 6u) << type;
        for (size_t other = 0; other < drawn.size(); other++) EXPECT_NE(px, drawn[other]) << type << " and " << other;
        drawn.push_back(px);
    }
    ImageDataUnload();
}

// Each colour's remap table paints the hue its name says, and its swatch
// text draws the swatch in that colour (Black's text holds a zero byte).
TEST(Datagen, ColoursLookLikeTheirNamesAndTheirTextsDrawTheirSwatch)
{
    enum Hue { Dark, Light, Red, Green, Blue, Yellow };
    const struct { int colour; Hue hue; const char* name; } cases[] = {
        {0, Dark, "Black"},        {2, Light, "White"},         {6, Blue, "Dark Blue"},
        {8, Blue, "Icy Blue"},     {11, Green, "Saturated Green"}, {12, Green, "Dark Green"},
        {18, Yellow, "Yellow"},    {26, Red, "Bordeaux Red"},
    };
    ASSERT_TRUE(StandInImagesLoad());
    FontsInit();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const uint8_t* table = ImagePixelsGet(ImageRemapColourFirst + c.colour, nullptr);
        ASSERT_NE(table, nullptr);
        uint8_t bgr[3];
        DatagenPaletteColour(table[0xF3 + 7], bgr);
        const int r = bgr[2], g = bgr[1], b = bgr[0];
        switch (c.hue) {
        case Dark: EXPECT_LT(r + g + b, 3 * 90); break;
        case Light: EXPECT_GT(std::min({r, g, b}), 200); break;
        case Red: EXPECT_GT(r, 2 * std::max(g, b)); break;
        case Green: EXPECT_GT(g, std::max(r, b)); break;
        case Blue: EXPECT_GT(b, std::max(r, g)); break;
        case Yellow: EXPECT_GT(std::min(r, g), 2 * b); break;
        }
        // The colour's text: an in-line swatch image remapped to the colour.
        uint8_t bits[24 * 12];
        memset(bits, 0, sizeof(bits));
        DrawTarget target{bits, 0, 0, 24, 12, 0, 0};
        TextDrawLeft(target, static_cast<StringId>(StringColourSwatchFirst + c.colour), TextArgsOf(nullptr, 0), 0, 0, 0);
        EXPECT_EQ(bits[5 * 24 + 8], table[0xF3 + 7]);
    }
    ImageDataUnload();
}

// The weather's gloom darkens the views, the light gloom less than the
// darker: every colour of the light tint is no brighter than the one under it.
TEST(Datagen, GloomTintsDarkenTheViews)
{
    ASSERT_TRUE(StandInImagesLoad());
    const auto luminance = [](uint8_t colour) {
        uint8_t bgr[3];
        DatagenPaletteColour(colour, bgr);
        return (bgr[2] * 3 + bgr[1] * 6 + bgr[0]) / 10;
    };
    const auto meanThrough = [&](uint32_t colour) {
        const uint8_t* table = ImagePixelsGet(ColourRemapImages[colour], nullptr);
        EXPECT_NE(table, nullptr);
        if (!table) return 0;
        int sum = 0;
        for (int d = 10; d < 230; d++) {
            // A step of the nearest palette colour at most.
            if (colour == 42) {
                EXPECT_LE(luminance(table[d]), luminance(static_cast<uint8_t>(d)) + 12) << d;
            }
            sum += luminance(table[d]);
        }
        return sum / 220;
    };
    int plain = 0;
    for (int d = 10; d < 230; d++) plain += luminance(static_cast<uint8_t>(d));
    plain /= 220;
    const int light = meanThrough(42), dark = meanThrough(43);
    EXPECT_LT(light, plain - 10);
    EXPECT_LT(dark, light - 10);
    ImageDataUnload();
}
