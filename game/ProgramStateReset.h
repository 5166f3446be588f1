// Every folder's run-time state put back as a fresh program has it: the one
// list of resets that the first frame's set-up and the tests both call.
#pragma once

// Lowest folder first, then the game folder's own state and its hook tables.
// Leaves alone what the platform and the program's entry set up before the
// first frame (the display, the sound devices, the command line, the
// settings) and the first-call flag itself.
void ProgramStateReset();
