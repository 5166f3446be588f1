// Quitting the game: sound off, then the application ends.
#include "ui/Keyboard.h"
#include "ui/GameSound.h"
#include "zpk/Shell.h"

void GameQuit() {
    SoundShutdown();
    ApplicationQuit();
}
