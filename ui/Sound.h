// The game's sound effects, crowd noise and music on the platform's channels.
#pragma once

void SoundInit();
void SoundShutdown();
void SoundChannelsUpdate();
void VehicleSoundsUpdate();
void CrowdSoundUpdate();
void WeatherSoundsUpdate();
void TitleMusicUpdate();
// Silences every sound while a modal dialog is open, and brings them back.
void SoundPauseAll();
void SoundResumeAll();
