// The game's sound effects, crowd noise, weather sounds and music on the
// platform's channels. Not built yet: the game is silent. The platform's
// devices, bank and streams are built; nothing here calls them yet.
#include "ui/Sound.h"
#include "ui/MainWindows.h"

void SoundInit() {}
void SoundShutdown() {}
void SoundChannelsUpdate() {}
void VehicleSoundsUpdate() {}
void CrowdSoundUpdate() {}
void WeatherSoundsUpdate() {}
void TitleMusicUpdate() {}
void SoundPlayPanned(uint8_t, int32_t) {}
void SoundPlayAtMapPosition(uint8_t, int32_t, int32_t, int32_t) {}
void SoundPauseAll() {}
void SoundResumeAll() {}
void SoundPause() {}
void SoundResume() {}

// Nothing plays, so the sound is off and the toolbar's button shows it so.
void SoundToggle() {}
bool SoundIsOn() { return false; }

// With no view to hear it from, a ride's tune stays where it is: the answer
// the music gives every ride while no sound view exists.
void RideMusicBegin() {}
RideMusicCandidate RideMusicAddCandidate(int32_t, int32_t, int32_t, uint8_t, uint8_t style, uint32_t position,
                                         int32_t) {
    return RideMusicCandidate{style, position};
}
void RideMusicPlay() {}
