// The intro screens, the title sequence and the game reset.
#pragma once
#include <cstddef>

void GameReset();
void IntroUpdate();
// The title script from its first opcode, run at once (loads the first title park).
void TitleScriptStart();
void TitleScriptUpdate();
// The byte offset of the next opcode of the title script.
size_t TitleScriptPosition();
// The intro sound let go, the intro counter and the script as at start.
void TitleStateReset();
