// The periodic tile updater: a few tiles looked at every tick.
#pragma once

void MapTileUpdater();
