// The park folder's run-time state (not the park record of the game state,
// which ParkReset clears) put back as a fresh program has it.
#pragma once

// The campaign window's state. A global of the folder that a game or a test
// can change is put back here, through its owner's reset.
void ParkStateReset();
