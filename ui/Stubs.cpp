// Calls into ui Parts not built yet. Each goes when its owner lands.
#include "ui/Toolbar.h"
#include "ui/Window.h"
uint16_t gBottomToolbarRedrawFlags;
#include "ui/Tool.h"

MapSelection gMapSelection;
#include "ui/Keyboard.h"
#include "ui/Sound.h"
#include "ui/Input.h"
#include "engine/GameFlags.h"
#include "ui/Keyboard.h"
#include "ui/MainWindows.h"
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
uint8_t gInputState;
uint32_t gInputFlags;
// Until the mouse input and its quit prompt land, a close request quits at once.
void InputUpdateMouse() {
    WindowsUpdateFrame();
    if (gGameRunFlags & GameRunFlagQuitRequested) {
        gGameRunFlags &= ~GameRunFlagQuitRequested;
        GameQuit();
    }
}
void MainWindowsOpen() {}
int32_t GameLoadOrQuitCommand(uint16_t, GameLoadOrQuitParams*) { return GameCommandNotBuilt(); }

void MainWindowsLayout(int32_t, int32_t) {}
uint8_t gPressedWindowClass;
uint16_t gTooltipCooldownMs;
#include "ui/TextInput.h"
void TextInputEnd() {}
void TextInputPoll() {}
void SoundPlayPanned(uint8_t, int32_t) {}
void SoundPlayAtMapPosition(uint8_t, int32_t, int32_t, int32_t) {}
uint16_t gPressedWindowNumber;
uint32_t gPressedWidgetIndex;
ActiveTool gActiveTool;
