// The people folder's run-time state put back as a fresh program has it.
#pragma once

// The guest and staff lists' choices, a name entered in part, the ageing
// counts, the path search's goal and the walk step's result. A global of the
// folder that a game or a test can change is put back here, through its
// owner's reset.
void PeopleStateReset();
