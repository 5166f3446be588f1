#include "ui/Keyboard.h"
#include "ui/Sound.h"
#include "zpk/Shell.h"

void GameQuit() {
    SoundShutdown();
    ApplicationQuit();
}
