// The frame exit and the two fatal-error exits. GameFrameEnd ends the current
// game frame at once from any depth: loading a game, starting a scenario,
// returning to the title and the fatal errors use it.
//
// It unwinds by a private exception that only FrameExitRun catches. So that
// it always reaches the frame: nothing in the game may use catch (...), and
// nothing on a frame's call path may be noexcept.
#pragma once
#include <cstdint>

[[noreturn]] void GameFrameEnd();

// Runs one frame body; false when it was ended by GameFrameEnd. Only the
// game frame calls this.
bool FrameExitRun(void (*body)());

// Fills the error report with the message (formatted with gFormatArgs;
// 0xFFFF for none) and the code, keeps the title, quits and ends the frame.
[[noreturn]] void FatalErrorExit(uint32_t code, uint16_t message);
// Fills the report's title and message, quits and ends the frame. A detail
// (what this system found wrong, in its own words) follows the message on a
// line of its own, or stands alone in its place when the message is
// StringIdNone.
[[noreturn]] void FatalErrorExitWithTitle(uint16_t title, uint16_t message, const char* detail = nullptr);
