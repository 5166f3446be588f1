// The render folder's run-time state put back as a fresh program has it.
#pragma once

// The viewports, the screen's records and the loaded images. A global of the
// folder that a game or a test can change is put back here, through its
// owner's reset.
void RenderStateReset();
