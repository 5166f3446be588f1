// The ride list, new ride and demolish windows.
#pragma once

void NewRideWindowReset();
