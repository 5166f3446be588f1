// The game's per-frame mouse input step, shared by the frame and the intro screens.
#pragma once

// When active is not 0: act for the park's player and run the mouse step.
void GameInputUpdate(int active);
