// The engine folder's run-time state put back as a fresh program has it.
#pragma once

// The park block, the frame's flags, the view rotation, the block checks'
// refusal, the input recorder and the command nesting. A global of the folder that a game or a
// test can change is put back here, through its owner's reset.
void EngineStateReset();
