// The per-tick ride update, breakdowns and inspections.
#pragma once

void RidesUpdate();
