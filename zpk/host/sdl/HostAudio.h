// Our stand-in for the sound card on SDL2: the output devices and one open
// device whose callback pulls the software mixer. No SDL types here.
#pragma once
#include <cstdint>

// Starts SDL's audio; false when no audio driver works (the game is silent).
bool HostAudioStart();
void HostAudioStop();
int HostAudioDeviceCount();
// The name of output device i and the driver's name; false when i is out of range.
bool HostAudioDeviceName(int i, char* name, uint32_t nameSize, char* driver, uint32_t driverSize);
// Opens the named device (null: the default) as 16-bit stereo at rate and
// starts pulling the mixer. False on failure.
bool HostAudioOpen(const char* name, uint32_t rate);
void HostAudioClose();
