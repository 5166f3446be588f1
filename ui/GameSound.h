// The game's sound: effects placed by the sound view, vehicle sounds, ride
// music, the crowd, rain and thunder and the title tune on the platform's
// effect buffers and four streamed channels.
#pragma once
#include <cstdint>
#include "ui/SoundIds.h"

// Per id: added to the volume of plays at a map point; loops as a vehicle sound.
extern const int32_t SoundBaseVolumeTable[SoundIdCount];
extern const uint8_t SoundLoopTable[SoundIdCount];
// Created with the device and kept while it stays open.
constexpr uint8_t SoundPreloadIds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 37, 39, 40};

struct RideMusicStyle {
    uint32_t length;        // bytes of wave data
    uint32_t bytesPerTick;  // the tune's advance while it is not heard
    uint8_t dataFile;
};
constexpr int RideMusicStyleTableCount = 15;
constexpr uint8_t RideMusicStyleBumperCars = 13;  // queues itself to loop
constexpr uint8_t RideMusicStyleTitle = 14;
extern const RideMusicStyle RideMusicStyleTable[RideMusicStyleTableCount];
// The lengths in use: the table's, or the installed file's own data length;
// 0 for a placeholder file, which never plays.
extern uint32_t gRideMusicStyleLength[RideMusicStyleTableCount];

// Stream channels: 0 and 1 ride music, 2 the crowd, 3 the title tune.
constexpr uint32_t StreamChannelCrowd = 2;
constexpr uint32_t StreamChannelTitle = 3;

void SoundInit();
void SoundSelectDevice(int32_t device);
void SoundShutdown();
// The sound's run-time state as a fresh program has it: no device, every
// channel, slot and stream free, the switch on.
void SoundStateReset();
// The toolbar's sound button.
void SoundToggle();
bool SoundIsOn();
// Paired around file dialogs, the save prompt and while the game is paused.
void SoundPause();
void SoundResume();
// The open device's index in the platform's list, -1 when none is open.
int32_t SoundDeviceIndexGet();

void SoundChannelsUpdate();
void WeatherSoundsUpdate();
void TitleMusicUpdate();

void VehicleSoundsStopAll();
void RideMusicStopAll();
void WeatherSoundsStop();
void CrowdSoundStop();
void TitleMusicStop();

// Plays a sound effect at full volume panned to a horizontal screen position.
void SoundPlayPanned(uint8_t soundId, int32_t screenX);
// Plays a sound effect at full volume in the centre.
void SoundPlayCentred(uint8_t soundId);
// Plays a sound effect placed by the view that shows the map point.
void SoundPlayAtMapPosition(uint8_t soundId, int32_t x, int32_t y, int32_t z);

// Ride music: the rides offer themselves each tick between begin and play.
void RideMusicBegin();
struct RideMusicCandidate {
    uint8_t style;      // 0xFF with position 0: the tune ended, choose another
    uint32_t position;
};
// The ride's next style and position depend on the tick count alone, never
// on what is heard, so the park is the same with sound on or off.
RideMusicCandidate RideMusicAddCandidate(int32_t x, int32_t y, int32_t z, uint8_t ride, uint8_t style,
                                         uint32_t position, int32_t frequency);
void RideMusicPlay();

// The pan of screen coordinate p over screen size s: 0 at the centre,
// -2048 and +2048 at the edges.
int32_t SoundScreenPan(int32_t p, int32_t size);
