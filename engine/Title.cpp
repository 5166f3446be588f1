// The intro screens, the title sequence and the game reset. None is built
// yet: the start-up screens end at once and no title park runs.
#include "engine/Title.h"
#include "engine/GameFlags.h"
#include "ui/Window.h"

// Not built: leaves the running park as it is.
void GameReset() {}

// No start-up screens: the intro ends at once and the whole screen is drawn.
void IntroUpdate() {
    gIntroState = 0;
    ScreenInvalidateAll();
}

// Not built: there is no title sequence to advance.
void TitleScriptUpdate() {}
