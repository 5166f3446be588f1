// The rides folder's run-time state put back as a fresh program has it.
#pragma once

// The rides' sign states, the construction window's and the maze cursor's
// state, the last design placed and the ride list's column. A global of the
// folder that a game or a test can change is put back here, through its
// owner's reset.
void RidesStateReset();
