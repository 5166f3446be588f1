// The start-up screens (a notice, then scrolling logo pictures with palette
// fades and sounds) and the title script that loads the title parks one after
// another and moves and turns the main view over them.
#include "game/Title.h"
#include "engine/DataFiles.h"
#include "engine/GameFlags.h"
#include "game/GameInput.h"
#include "engine/GameState.h"
#include "engine/GameStateValidate.h"
#include "engine/MapElementStore.h"
#include "engine/SavedGame.h"
#include "engine/ScenarioIndex.h"
#include "engine/SpriteStore.h"
#include "engine/TileQueries.h"
#include "world/News.h"
#include "park/Research.h"
#include "render/DrawImage.h"
#include "render/ImageIds.h"
#include "render/Palette.h"
#include "render/Screen.h"
#include "ui/ScreenRefresh.h"
#include "engine/StringIds.h"
#include "render/Text.h"
#include "render/Viewport.h"
#include "ui/ViewportWindow.h"
#include "ui/Window.h"
#include "world/SceneryWindow.h"
#include "zpk/Display.h"
#include "zpk/Files.h"
#include "zpk/SoundDevice.h"
#include "zpk/StartupMessage.h"
#include <cstdio>
#include "ui/MainViewSave.h"

namespace {

// The title script: opcodes and their operands as bytes.
enum TitleOp : uint8_t { OpWait = 0, OpLoad = 1, OpLocation = 2, OpRotate = 3, OpRestart = 4 };
constexpr uint8_t WaitLong = 15;  // 480 ticks
constexpr uint16_t TicksPerWaitStep = 32;

// W, R and L spell the script's wait, rotate and location steps, with L taking a tile pair. The
// macros are undefined right after the table.
#define W OpWait, WaitLong
#define R OpRotate
#define L(x, y) OpLocation, x, y
// Each OpLoad is followed by a scenario ordinal and each location by tile x and y. The closing
// OpRestart sends the script back to its first load.
const uint8_t TitleScript[] = {
    OpLoad, 5,  R, R, L(47, 99), W, R, R, L(90, 48), W, R, L(86, 43), W, R, R, R, L(57, 50), W, R, R, L(86, 64), W,
    OpLoad, 6,  L(48, 44), W, L(64, 41), W,
    OpLoad, 8,  R, R, L(56, 64), W,
    OpLoad, 14, R, R, R, L(96, 88), W, L(84, 95), W,
    OpLoad, 15, R, R, L(64, 37), W,
    OpLoad, 9,  L(84, 56), W, L(34, 36), W, L(33, 65), W,
    OpLoad, 16, R, R, R, L(50, 50), W, L(35, 39), W, R, R, R, L(62, 39), W,
    OpLoad, 17, R, R, R, L(57, 94), W, L(44, 84), W, R, L(76, 59), W, L(76, 48), W,
    OpLoad, 19, L(80, 49), W, L(60, 62), W,
    OpLoad, 12, R, R, R, L(50, 77), W,
    OpRestart,
};
#undef W
#undef R
#undef L
// The script's length is pinned, so any edit that changes it fails to compile until this count is
// updated.
static_assert(sizeof TitleScript == 171);

// Offset of the next opcode in TitleScript.
size_t sScriptAt;
// Ticks left before the script runs again.
uint16_t sScriptWait;

// Loads the park for a script ordinal from SC<number>.SC4 in the scenario search directory. On
// success it rebuilds the tile index, sprite buckets, main view and sprite positions, and resets
// scenery, research and news for the new park.
void TitleParkLoad(uint8_t ordinal) {
    const int number = ScenarioNumberOfOrdinal(ordinal);
    char directory[SaveNameSize], path[SaveNameSize];
    DirectoryOfPath(gScenarioSearchPattern, directory, sizeof directory);
    const int n = std::snprintf(path, sizeof path, "%sSC%d.SC4", directory, number);
    // A file that does not load is named with the reason and the title goes
    // on over the park it had; one that holds another scenario is named and
    // shown as it is.
    char shown[FilePathSize];
    // A negative scenario number, or a path too long for the buffer, leaves the current park in
    // place.
    if (number < 0 || n < 0 || n >= static_cast<int>(sizeof path)) {
        StartupMessage("the title park of ordinal %u has no file name; the title goes on without it", ordinal);
        return;
    }
    if (!ScenarioLoad(path)) {
        FilePathShown(path, shown, sizeof shown);
        StartupMessage("the title park %s: %s; the title goes on without it", shown, GameStateRefusal());
        return;
    }
    // A file holding another scenario is reported and still shown.
    if (gGameState.scenarioNumber != number) {
        FilePathShown(path, shown, sizeof shown);
        StartupMessage("the title park %s holds scenario %u, not %d; the title shows it", shown,
                       gGameState.scenarioNumber, number);
    }
    MapRebuildTileIndex();
    SpritesRebuildBuckets();
    MainViewRestore();
    SpritesRepositionAll();
    SceneryWindowReset();
    ResearchReset();
    NewsItemsClear();
    ScreenInvalidateAll();
    gTicksSinceSave = 0;
}

void TitleViewMoveTo(uint8_t tileX, uint8_t tileY) {
    // Aims at the tile's centre in map units; for example, tile (47, 99) becomes (1520, 3184),
    // with z from the land height there.
    const int32_t x = tileX * 32 + 16, y = tileY * 32 + 16;
    const int32_t z = MapGetLandHeight(x, y).land;
    Window* main = WindowFindByClass(WindowClassMainView, 0);
    if (!main) return;
    ViewportScrollToMapPosition(*main, x, y, z);
    main->flags &= ~WindowFlagScrollingToTarget;  // jump there
    ViewportUpdate(*main);
}

void TitleViewRotate() {
    // Does nothing when there is no main view.
    if (Window* main = WindowFindByClass(WindowClassMainView, 0)) ViewportRotate(*main, 1);
}

// --- the start-up screens ---

enum IntroStep : uint8_t {
    // The screens step from notice, notice wait and logo through logo scroll, banner, rides, fade
    // in, hold and fade out, to close and done.
    IntroLogo = 1, IntroLogoScroll = 2, IntroBanner = 3, IntroRides = 4, IntroFadeIn = 5, IntroHold = 6,
    IntroFadeOut = 7, IntroNotice = 8, IntroNoticeWait = 9, IntroClose = 0xFE, IntroDone = 0xFF,
};
constexpr uint8_t IntroClearColour = 10;
constexpr uint8_t IntroPictureBackground = 99;
constexpr uint8_t IntroNoticeColour = 13;
constexpr uint32_t PaletteGame = 998;
constexpr uint32_t IntroSoundLogo = 0, IntroSoundRides = 1, IntroSoundPicture = 10;

// Shared counter whose meaning depends on the step: a tick count, a scroll offset, or a fade level
// in 1/256 units.
int32_t sIntroCounter;
SoundEffect sIntroSound;
bool sIntroSoundPlaying;

// Releases the sound only when one is playing, so any step may call this.
void IntroSoundStop() {
    if (!sIntroSoundPlaying) return;
    SoundEffectRelease(sIntroSound);
    sIntroSoundPlaying = false;
}

// Any earlier intro sound stops first. With no device, or when creation fails, nothing plays and
// the playing flag stays false.
void IntroSoundStart(uint32_t sample, uint32_t loop, int32_t volume, uint32_t frequency) {
    IntroSoundStop();
    if (!SoundDeviceIsOpen()) return;
    if (!SoundEffectCreate(sample, sIntroSound, SoundControlsPanVolume, 0)) return;
    sIntroSoundPlaying = true;
    SoundEffectPlay(sIntroSound, loop, volume, 0, frequency);
}

void IntroClear() { ScreenFill(IntroClearColour); }

// Images are placed relative to a 640-wide picture centred on the screen.
void IntroImage(uint32_t image, int32_t x, int32_t y) {
    // On an 800-wide screen, x 0 lands at 80.
    DrawImage(gScreenDrawTarget, image, gScreenSize.width / 2 - 320 + x, y);
}

void IntroStepRun() {
    int32_t& c = sIntroCounter;
    switch (gIntroState) {
    case IntroNotice:
        IntroClear();
        TextDrawCentred(gScreenDrawTarget, StringIntroNoticeFirst, TextArgsOf(nullptr, 0), IntroNoticeColour,
                        gScreenSize.width / 2, 180);
        TextDrawCentred(gScreenDrawTarget, StringIntroNoticeFirst + 1, TextArgsOf(nullptr, 0), IntroNoticeColour,
                        gScreenSize.width / 2, 195);
        PaletteSetFaded(PaletteGame, 255);
        c = 0;
        gIntroState = IntroNoticeWait;
        break;
    case IntroNoticeWait:
        // The notice stays for 320 ticks.
        if (++c == 320) {
            PaletteSetFaded(ImageIntroPaletteLogo, 0);
            gIntroState = IntroLogo;
        }
        break;
    case IntroLogo:
        IntroClear();
        PaletteSetFaded(ImageIntroPaletteLogo, 255);
        // The logo starts 580 above its place and moves 5 per tick, so c reaches 480 after 212
        // ticks.
        c = -580;
        IntroSoundStart(IntroSoundLogo, 1, 0, 0);
        gIntroState = IntroLogoScroll;
        break;
    case IntroLogoScroll:
        c += 5;
        IntroClear();
        IntroImage(ImageIntroLogoEmblem, 236, c + 38);
        IntroImage(ImageIntroLogoNameLeft, 181, c + 172);
        IntroImage(ImageIntroLogoNameRight, 319, c + 172);
        IntroImage(ImageIntroLogoLineLeft, 178, c + 297);
        IntroImage(ImageIntroLogoLineRight, 318, c + 297);
        if (c >= 480) {
            IntroClear();
            PaletteSetFaded(ImageIntroPaletteBanner, 255);
            c = -116;
            gIntroState = IntroBanner;
        }
        break;
    case IntroBanner:
        c += 5;
        IntroClear();
        for (uint32_t k = 0; k < ImageIntroBannerCount; ++k)
            IntroImage(ImageIntroBannerFirst + k, static_cast<int32_t>(k * 220), c);
        if (c >= 480) {
            IntroClear();
            PaletteSetFaded(ImageIntroPaletteRides, 255);
            c = -116;
            gIntroState = IntroRides;
        }
        break;
    case IntroRides:
        c += 5;
        IntroClear();
        IntroImage(ImageIntroRideLeft, 70, c);
        IntroImage(ImageIntroRideRight, 320, c);
        // From -116 in steps of 5, c hits 259 exactly after 75 ticks, which starts the rides
        // sound. The scene ends at the first c of 680 or more.
        if (c == 259) IntroSoundStart(IntroSoundRides, 1, -800, 15000);
        if (c >= 680) {
            ScreenFill(IntroPictureBackground);
            // Picture pieces form a grid of three 220-wide columns and 240-high rows.
            for (uint32_t k = 0; k < ImageIntroPictureCount; ++k)
                IntroImage(ImageIntroPictureFirst + k, static_cast<int32_t>((k % 3) * 220),
                           static_cast<int32_t>((k / 3) * 240));
            PaletteSetFaded(ImageIntroPalettePicture, 0);
            IntroSoundStart(IntroSoundPicture, 0, 0, 0);
            c = 0;
            gIntroState = IntroFadeIn;
        }
        break;
    case IntroFadeIn:
        // The level rises 1024 per tick and is shown as c / 256. After 64 ticks c passes 65280 and
        // the palette is set to full.
        c += 1024;
        if (c > 65280) {
            PaletteSetFaded(ImageIntroPalettePicture, 255);
            c = 0;
            gIntroState = IntroHold;
        } else {
            PaletteSetFaded(ImageIntroPalettePicture, static_cast<uint8_t>(c / 256));
        }
        break;
    case IntroHold:
        // The picture holds for 80 ticks, then the fade out starts from the full level.
        if (++c == 80) {
            c = 65280;
            gIntroState = IntroFadeOut;
        }
        break;
    case IntroFadeOut:
        // Checked before subtracting, so the last step sets the palette fully dark rather than
        // taking c below zero.
        if (c - 1024 < 0) {
            PaletteSetFaded(ImageIntroPalettePicture, 0);
            gIntroState = IntroClose;
        } else {
            c -= 1024;
            PaletteSetFaded(ImageIntroPalettePicture, static_cast<uint8_t>(c / 256));
        }
        break;
    case IntroClose:
        IntroClear();
        PaletteSetFaded(ImageIntroPaletteLogo, 0);
        IntroSoundStop();
        c = 0;
        gIntroState = IntroDone;
        break;
    default:  // IntroDone, and any state the start-up screens do not have
        // State 0 leaves the start-up screens; the game palette is reloaded and the whole screen
        // redrawn.
        gIntroState = 0;
        PaletteLoad();
        gDisplayWholeScreenChanged = 0;
        ScreenInvalidateAll();
        break;
    }
}

}  // namespace

// Stops any intro sound and puts the counter and the script back at their start; gIntroState is
// not touched here.
void TitleStateReset() {
    IntroSoundStop();
    sIntroCounter = 0;
    sScriptAt = 0;
    sScriptWait = 0;
}

// Runs the script at once from its first op, so the first title park loads on this call.
void TitleScriptStart() {
    sScriptAt = 0;
    sScriptWait = 0;
    TitleScriptUpdate();
}

void TitleScriptUpdate() {
    // Outside title mode the script keeps its place and its wait.
    if (!GameTitleMode()) return;
    if (sScriptWait != 0) {
        sScriptWait--;
        return;
    }
    // Ops run until a wait; loads, moves, turns and restarts take no ticks.
    for (;;) {
        if (sScriptAt >= sizeof TitleScript) sScriptAt = 0;
        const uint8_t op = TitleScript[sScriptAt];
        switch (op) {
        case OpWait:
            // A wait of 15 sets 479, so with this tick the step lasts 480 ticks.
            sScriptWait = static_cast<uint16_t>(TitleScript[sScriptAt + 1] * TicksPerWaitStep - 1);
            sScriptAt += 2;
            return;
        case OpLoad:
            sScriptAt += 2;
            // The position moves past the operand before the load, and the operand is read one
            // behind it.
            TitleParkLoad(TitleScript[sScriptAt - 1]);
            break;
        case OpLocation:
            sScriptAt += 3;
            TitleViewMoveTo(TitleScript[sScriptAt - 2], TitleScript[sScriptAt - 1]);
            break;
        case OpRotate:
            sScriptAt += 1;
            TitleViewRotate();
            break;
        // Any byte that is not a known opcode also sends the script back to its start.
        default:  // OpRestart
            sScriptAt = 0;
            break;
        }
    }
}

// Offset of the next op to run.
size_t TitleScriptPosition() { return sScriptAt; }

// Marks the whole screen changed on every intro tick, runs one step, then handles input.
void IntroUpdate() {
    gDisplayWholeScreenChanged = 1;
    IntroStepRun();
    GameInputUpdate(1);
}
