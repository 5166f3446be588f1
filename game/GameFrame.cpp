// The game frame: first-call start-up, input, ticks, drawing and the pacing wait.
#include "game/GameFrame.h"
#include "engine/FrameExit.h"
#include "engine/GameCommand.h"
#include "engine/GameFlags.h"
#include "game/GameInput.h"
#include "engine/InputRecord.h"
#include "engine/SavedGame.h"
#include "engine/Settings.h"
#include "game/Title.h"
#include "render/Palette.h"
#include "render/Overlays.h"
#include "ui/ScreenRefresh.h"
#include "ui/MouseInput.h"
#include "ui/Keyboard.h"
#include "ui/GameSound.h"
#include "zpk/Display.h"
#include "zpk/Shell.h"
#include "zpk/System.h"
#include <cstring>
#include <ctime>

namespace {
constexpr uint32_t TicksPerFrameMax = 4;

// Sleeps in 1 ms steps rather than spinning: the same frame length, without
// holding a processor.
void WaitUntilReal(uint32_t startMs, uint32_t lengthMs) {
    while (TimeGetMs() - startMs < lengthMs) {
        timespec step{0, 1000000};
        nanosleep(&step, nullptr);
    }
}

const FrameClock* sClock = &FrameClockReal;

// When the last frame's wait ended: what the loop spends between frames
// (presenting the screen, the message pump) counts into the 25 ms, so that
// a frame lasts 25 ms from one start to the next, not 25 ms plus that.
uint32_t sFrameEndMs;
bool sFrameEndKnown;
uint32_t sBetweenFramesMs;

// Pointer position pinned during the start-up probe, and the OR of the pixels read there.
int32_t sProbeX;
int32_t sProbeY;
uint32_t sProbePixels;

void ProbeReadPixels() {
    uint8_t* pixels = nullptr;
    int32_t pitch = 0;
    if (!DisplayLockPrimarySurface(&pixels, &pitch)) return;
    const int64_t width = gDisplaySize.width, height = gDisplaySize.height;
    // The pointer may lie anywhere on the desktop: read only inside the surface.
    const int64_t x = (int64_t)sProbeX + 2;
    const int64_t y = (int64_t)sProbeY + 4;
    if (pixels && x >= 0 && y >= 0 && x + 4 <= width && x + 4 <= (int64_t)pitch && y < height) {
        uint32_t value;
        std::memcpy(&value, pixels + (size_t)y * pitch + (size_t)x, sizeof value);
        sProbePixels |= value;
    }
    DisplayUnlockPrimarySurface();
}

// The start-up cursor probe: finds out once per installation whether the
// pointer is drawn into the frame buffer. True while the rest of the frame
// is to be skipped.
bool StartupProbeStep() {
    uint8_t& state = gGameSettings.startupState;
    if (state == StartupProbeNotRun) {
        state = StartupProbeFirst;
        ScreenFill(0);
        CursorGetPosition(&sProbeX, &sProbeY);
        sProbePixels = 0;
        return true;
    }
    if (state < StartupProbeFirst) return false;
    state++;
    if (state >= StartupProbeReadFirst) ProbeReadPixels();
    CursorSetPosition(sProbeX, sProbeY);
    gDisplayWholeScreenChanged = 1;
    if (state < StartupProbeLast) return true;
    state = sProbePixels != 0 ? StartupPointerInFrame : StartupPointerNotInFrame;
    SettingsSave();
    return false;
}

void FrameTicksRun() {
    uint32_t ticks = gFrameDeltaMs / TickLengthMs;
    if (ticks < 1) ticks = 1;
    if (ticks > TicksPerFrameMax) ticks = TicksPerFrameMax;
    if (gPauseFlags == 0) {
        // Stop early while the player presses, drags or scrolls, so the game answers at once.
        for (;;) {
            GameTick();
            if (gWindowStateFlags.mouseButtonSeen) {
                gWindowStateFlags.mouseButtonSeen = 0;
                break;
            }
            if (gInputState != InputStateReset && gInputState != InputStateNormal) break;
            if (gInputFlags & InputFlagViewScrolled) {
                gInputFlags &= ~InputFlagViewScrolled;
                break;
            }
            if (--ticks == 0) break;
        }
    }
    gInputFlags &= ~InputFlagViewScrolled;
}

void MapFlashFlagsAdvance() {
    uint16_t flags = gMapFlashFlags ^ MapFlashBlinkPhase;
    const uint16_t guest = flags & MapFlashGuest;
    const uint16_t staff = flags & MapFlashStaff;
    flags &= ~(MapFlashGuest | MapFlashGuestLastFrame | MapFlashStaff | MapFlashStaffLastFrame);
    if (guest) flags |= MapFlashGuestLastFrame;
    if (staff) flags |= MapFlashStaffLastFrame;
    gMapFlashFlags = flags;
}

void GameFrameBody() {
    if (!gGameFrameInitialised) GameFirstCallInit(*sClock);

    gDisplayWholeScreenChanged = 0;

    const uint32_t now = sClock->nowMs();
    sBetweenFramesMs = sFrameEndKnown ? now - sFrameEndMs : 0;
    if (sBetweenFramesMs > FrameMinimumMs) sBetweenFramesMs = FrameMinimumMs;
    sFrameEndKnown = false;  // a frame ended early by a load or a start has no wait to follow
    uint32_t elapsed = now - gFrameStartMs;
    if (elapsed > FrameDeltaMaxMs) elapsed = FrameDeltaMaxMs;
    gFrameDeltaMs = (uint16_t)elapsed;
    gFrameStartMs = now;
    if (gPauseFlags == 0) gUnpausedTimeMs += elapsed;
    if (gInputRecordMode != InputRecordOff) gFrameDeltaMs = TickLengthMs;  // one tick per frame

    gGameCommandNesting = 0;
    DisplaySync();

    if (!StartupProbeStep()) {
        ScreenRemoveOverlays();
        CommandLineFileProcess();
        if (gWindowStateFlags.closeRequested) {
            gWindowStateFlags.closeRequested = 0;
            gGameRunFlags |= GameRunFlagQuitRequested;  // the mouse step asks the player
        }
        InputUpdateKeyboard();
        SoundChannelsUpdate();

        if (gIntroState != 0) {
            IntroUpdate();
        } else {
            FrameTicksRun();
            MapFlashFlagsAdvance();
            ScreenDrawFrame();
            GameInputUpdate(1);
            PaletteUpdate();
            ScreenDrawOverlays();
        }

        if (gGameSettings.startupState == StartupPointerInFrame) {
            gDisplayPresentBlitFlag = 1;
            int32_t x, y;
            if (CursorGetPosition(&x, &y)) CursorSetPosition(x, y);
        }
    }

    sClock->waitUntil(gFrameStartMs, FrameMinimumMs - sBetweenFramesMs);
    sFrameEndMs = sClock->nowMs();
    sFrameEndKnown = true;
}
}  // namespace

const FrameClock FrameClockReal = {TimeGetMs, WaitUntilReal};
uint8_t gGameFrameInitialised;

void GameFrameClockSet(const FrameClock* clock) { sClock = clock ? clock : &FrameClockReal; }

void GameFrameStateReset() {
    sFrameEndMs = 0;
    sFrameEndKnown = false;
    sBetweenFramesMs = 0;
    sProbeX = sProbeY = 0;
    sProbePixels = 0;
}

void GameFrameRestart() {
    gGameFrameInitialised = 0;
    GameFrameClockSet(nullptr);
}

void GameFrame() { FrameExitRun(GameFrameBody); }
