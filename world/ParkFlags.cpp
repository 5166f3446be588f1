// The park's flags and entrance tile as the map's commands and painters read them.
#include "world/ParkFlags.h"
#include "engine/GameState.h"

uint32_t ParkFlagsGet() { return gGameState.park.flags; }

ParkEntranceRecord ParkEntranceGet() {
    const ParkRecord& p = gGameState.park;
    return {p.entranceX, p.entranceY, p.entranceZ, p.entranceDirection};
}

void ParkEntranceSet(const ParkEntranceRecord& entrance) {
    ParkRecord& p = gGameState.park;
    p.entranceX = entrance.x;
    p.entranceY = entrance.y;
    p.entranceZ = entrance.z;
    p.entranceDirection = entrance.direction;
}
