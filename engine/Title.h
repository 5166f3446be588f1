// The intro screens, the title sequence and the game reset.
#pragma once

void GameReset();
void IntroUpdate();
void TitleScriptUpdate();
