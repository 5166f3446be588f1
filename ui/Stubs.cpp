// Calls into ui Parts not built yet. Each goes when its owner lands.
#include "ui/Toolbar.h"
#include "ui/Window.h"
// Other modules set BottomToolbarRedraw bits here. As a global, it starts at zero.
uint16_t gBottomToolbarRedrawFlags;
#include "ui/Tool.h"
#include "ui/Keyboard.h"
#include "ui/Sound.h"
#include "ui/Input.h"
#include "engine/GameFlags.h"
#include "ui/Keyboard.h"
#include "ui/MainWindows.h"
#include "engine/GameCommand.h"

// Each of these calls does nothing and returns nothing.
void ShortcutsSetDefault() {}
void InputUpdateKeyboard() {}
void SoundInit() {}
void SoundShutdown() {}
void SoundChannelsUpdate() {}
void VehicleSoundsUpdate() {}
void CrowdSoundUpdate() {}
void WeatherSoundsUpdate() {}
void TitleMusicUpdate() {}

#include "ui/TextInput.h"
void TextInputEnd() {}
void TextInputPoll() {}
void TextInputStart(Window&, int, uint16_t, uint16_t, uint16_t) {}
void SoundPlayPanned(uint8_t, int32_t) {}
void SoundPlayAtMapPosition(uint8_t, int32_t, int32_t, int32_t) {}
#include "render/Overlays.h"
// Always reports zero overlay windows.
int WindowOverlayListGet(OverlayWindow*, int) { return 0; }
void WindowOneSecondTimerReset() {}
void SoundPauseAll() {}
void SoundResumeAll() {}
void RideMusicBegin() {}
// Hands back the style and position as given, so a caller never sees the tune advance or end.
RideMusicCandidate RideMusicAddCandidate(int32_t, int32_t, int32_t, uint8_t, uint8_t style, uint32_t position, int32_t) { return RideMusicCandidate{style, position}; }
void RideMusicPlay() {}

void MapWindowOpen() {}
void SceneryWindowOpen() {}
void FootpathWindowOpen() {}
void ResearchWindowOpenFunding() {}
void GuestListWindowOpen() {}
void RecentMessagesWindowOpen() {}
void OptionsWindowOpen() {}
void ScenarioSelectWindowOpen() {}
void TutorialStart() {}
void SoundToggle() {}
// Always reports sound as on, while SoundToggle, SoundPause and SoundResume change nothing.
bool SoundIsOn() { return true; }
void SoundPause() {}
void SoundResume() {}
void WaterToolButtonPress(const Window&) {}
void WaterToolEvent(uint8_t, const WindowEventArgs&) {}
void SceneryToolEvent(uint8_t, const WindowEventArgs&) {}
