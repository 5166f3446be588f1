// The ride ratings measurement state machine.
#pragma once

void RideRatingsUpdate();
