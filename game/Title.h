// The intro screens, the title sequence and the game reset.
#pragma once
#include <cstddef>

void GameReset();
// The park blanked and the tools' and lists' defaults put back, the run the
// first frame and the game reset share. The first frame opens the main
// windows on the way, between the park and the date.
void GameParkBlank(bool openMainWindows);
void IntroUpdate();
// The title script from its first opcode, run at once (loads the first title park).
void TitleScriptStart();
void TitleScriptUpdate();
// The byte offset of the next opcode of the title script.
size_t TitleScriptPosition();
// The intro sound let go, the intro counter and the script as at start.
void TitleStateReset();
