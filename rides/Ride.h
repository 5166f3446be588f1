// Ride records and the per-ride-type tables.
#pragma once

void RidesReset();
