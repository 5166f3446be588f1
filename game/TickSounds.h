// The sounds each game tick places from the park: the trains' running and
// screaming, and the crowd's murmur.
#pragma once

void VehicleSoundsUpdate();
void CrowdSoundUpdate();
