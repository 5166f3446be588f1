// The game's sound effects, crowd noise and music on the platform's channels.
#pragma once
#include <cstdint>
#include "ui/SoundIds.h"

void SoundInit();
void SoundShutdown();
void SoundChannelsUpdate();
void VehicleSoundsUpdate();
void CrowdSoundUpdate();
void WeatherSoundsUpdate();
void TitleMusicUpdate();
// Plays a sound effect panned to a horizontal screen position.
void SoundPlayPanned(uint8_t soundId, int32_t screenX);
// Plays a sound effect placed by the view that shows the map point.
void SoundPlayAtMapPosition(uint8_t soundId, int32_t x, int32_t y, int32_t z);
// Silences every sound while a modal dialog is open, and brings them back.
void SoundPauseAll();
void SoundResumeAll();
// Ride music: the rides offer themselves each tick between begin and play.
void RideMusicBegin();
struct RideMusicCandidate {
    uint8_t style;      // 0xFF with position 0: the tune ended, choose another
    uint32_t position;
};
RideMusicCandidate RideMusicAddCandidate(int32_t x, int32_t y, int32_t z, uint8_t ride, uint8_t style,
                                         uint32_t position, int32_t frequency);
void RideMusicPlay();
