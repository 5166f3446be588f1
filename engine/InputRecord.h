// Input recording and the tutorial playback.
#pragma once
#include <cstdint>

enum InputRecordModeValue : uint8_t { InputRecordOff = 0, InputRecordPlayback = 1, InputRecordRecording = 2 };
extern uint8_t gInputRecordMode;
