// Vehicle motion test measurements and the ride measurement records.
#pragma once

void RideMeasurementsUpdate();
