// Calls into ui Parts not built yet. Each goes when its owner lands.
#include "ui/Toolbar.h"
#include "ui/Window.h"
uint16_t gBottomToolbarRedrawFlags;
void ScreenInvalidateAll() {}
#include "ui/Viewport.h"
#include "ui/Tool.h"

uint8_t gViewRotation;
void SpriteInvalidate(const Sprite&) {}
void MapInvalidateTileColumn(int32_t, int32_t) {}
MapSelection gMapSelection;
#include "ui/Keyboard.h"
#include "ui/Sound.h"
#include "ui/Input.h"
#include "engine/GameFlags.h"
#include "ui/Keyboard.h"
#include "ui/MainWindows.h"
#include "ui/ErrorWindow.h"
#include "ui/ErrorWindowStub.h"
#include "engine/GameCommand.h"

void ShortcutsSetDefault() {}
void InputUpdateKeyboard() {}
void SoundInit() {}
void SoundShutdown() {}
void SoundChannelsUpdate() {}
void VehicleSoundsUpdate() {}
void CrowdSoundUpdate() {}
void WeatherSoundsUpdate() {}
void TitleMusicUpdate() {}
void WindowManagerReset() {}
void WindowTickAll() {}
uint8_t gInputState;
uint32_t gInputFlags;
// Until the mouse input and its quit prompt land, a close request quits at once.
void InputUpdateMouse() {
    if (gGameRunFlags & GameRunFlagQuitRequested) {
        gGameRunFlags &= ~GameRunFlagQuitRequested;
        GameQuit();
    }
}
void MainWindowsOpen() {}
int32_t GameLoadOrQuitCommand(uint16_t, GameLoadOrQuitParams*) { return GameCommandNotBuilt(); }
ErrorWindowStubRecord gErrorWindowStub;
void ErrorWindowOpen(uint16_t title, uint16_t text) { gErrorWindowStub = {gErrorWindowStub.opened + 1, title, text}; }

#include "render/Overlays.h"
int WindowOverlayListGet(OverlayWindow*, int) { return 0; }
void MapInvalidateTile(int32_t, int32_t, int32_t, int32_t) {}
void MapInvalidateTileZoom0(int32_t, int32_t, int32_t, int32_t) {}
