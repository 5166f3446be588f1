// The world folder's run-time state put back as a fresh program has it.
#pragma once

// The main view's held gridlines, underwater view and ownership marks, and
// the Scenery & Gardens window's choices, and the acting player. A global of the folder that a game
// or a test can change is put back here, through its owner's reset.
void WorldStateReset();
