// The trackdraw folder's run-time state put back as a fresh program has it.
#pragma once

// The hand-over to the drawing routines, the colour bits of the element
// being drawn, the trace observer and the generator's open routine. The
// tables built from the rows are the same in every build and stay.
void TrackDrawStateReset();
