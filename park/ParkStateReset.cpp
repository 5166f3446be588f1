// The park folder's run-time state put back, through each owner's reset.
#include "park/ParkStateReset.h"
#include "park/Marketing.h"

void ParkStateReset() {
    gMarketingWindow = {};  // closed, nothing chosen
}
