// The park view's clicks and hover texts: fills the interface's map click
// tables and hooks with the game's handlers.
#pragma once

void MapClickInstall();
