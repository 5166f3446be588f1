// What a news item is about: whether it opens, opening its window and its place on the map.
#include "people/NewsSubject.h"
#include "engine/SpriteStore.h"
#include "engine/TileQueries.h"
#include "park/Finance.h"
#include "park/Park.h"
#include "park/Research.h"
#include "people/GuestList.h"
#include "people/Person.h"
#include "people/PersonAnimations.h"
#include "render/DrawImage.h"
#include "render/ImageData.h"
#include "ui/Window.h"
#include "world/PersonRecord.h"
#include "people/Thought.h"
#include "rides/Ride.h"
#include "rides/RideTables.h"
#include "rides/RideWindow.h"
#include "rides/VehicleRecord.h"
#include "world/News.h"

// Only research items need their subject checked; for every other type, the type alone decides and
// the subject is ignored.
bool NewsItemSubjectOpens(uint8_t type, uint32_t subject) {
    return NewsTypeOpens(type) && (type != NewsTypeResearch || ResearchItemOpens(subject));
}

void NewsItemOpenSubject(uint8_t type, uint32_t subject) {
    switch (type) {
    case NewsTypeRide:
        // The bound check comes before the narrowing cast, so a subject of RideCount or more can't
        // wrap onto a smaller ride index.
        if (subject < RideCount && RideGet((uint8_t)subject)) RideWindowOpen((uint8_t)subject);
        break;
    case NewsTypeGuest:
    case NewsTypeStaff:
        if (Sprite* s = SpriteGet((uint16_t)subject); s && SpriteAsPerson(*s)) PersonWindowOpen(*s);
        break;
    case NewsTypeMoney: FinanceWindowOpen((uint8_t)subject); break;
    case NewsTypeResearch: ResearchItemOpen(subject); break;
    case NewsTypeGuests:
        // Here the subject is a thought type, as ParkWarningsUpdate gives it; the guest list opens
        // filtered to guests with that thought, and an out-of-range value opens nothing.
        if (subject < ThoughtTypeCount) GuestListWindowOpenFiltered(GuestListFilterKindThought, (uint8_t)subject);
        break;
    case NewsTypeAward: ParkWindowOpenAwardsPage(); break;
    default: break;
    }
}

NewsSubjectPosition NewsItemGetSubjectPosition(uint8_t type, uint32_t subject) {
    // Each failure path returns this value, with found false and all coordinates zero.
    NewsSubjectPosition none{false, 0, 0, 0};
    switch (type) {
    case NewsTypeRide: {
        const Ride* ride = subject < RideCount ? RideGet((uint8_t)subject) : nullptr;
        const int station = ride ? RideFirstStation(*ride) : -1;
        if (station < 0) return none;
        // A maze's station start only marks the station present (it names
        // tile 0, 0): the maze is shown at its first tile carved.
        const uint16_t tile = ride->type == RideTypeMaze ? ride->overviewTile : ride->stationStarts[station];
        if (tile == RideTileNone) return none;
        // A tile packs x in its low byte and y in its high byte, in 32-unit tiles, and the +16
        // centres the point; e.g. 0x0305 gives x 176, y 112.
        const int32_t x = (tile & 0xFF) * 32 + 16, y = (tile >> 8) * 32 + 16;
        return {true, x, y, MapGetLandHeight(x, y).land};
    }
    case NewsTypeGuest:
    case NewsTypeStaff: {
        Sprite* s = SpriteGet((uint16_t)subject);
        Person* p = s ? SpriteAsPerson(*s) : nullptr;
        if (!p) return none;
        // A person off the map has x equal to SpriteLocationNull, so a real x means the person's
        // own position can be used.
        if (p->x != (int16_t)SpriteLocationNull) return {true, p->x, p->y, p->z};
        // Staff have no ride-car fallback, so an off-map staff member has no position.
        if (type != NewsTypeGuest) return none;
        // On a ride without a place of its own: the car it rides in.
        const Ride* ride = RideGet(p->currentRide);
        // A train index of 12 or more, or a 0xFFFF head slot, leaves nothing to follow.
        if (!ride || p->currentTrain >= 12 || ride->trainHeads[p->currentTrain] == 0xFFFF) return none;
        Sprite* car = SpriteGet(ride->trainHeads[p->currentTrain]);
        // This steps along nextCar links currentCar times from the train's head; e.g. car 2 is
        // head, next, next. A missing sprite or a non-vehicle in the chain ends the walk with
        // null.
        for (int i = 0; car && i < p->currentCar; i++) {
            const Vehicle* v = SpriteAsVehicle(*car);
            car = v ? SpriteGet(v->nextCar) : nullptr;
        }
        if (!car || car->x == (int16_t)SpriteLocationNull) return none;
        return {true, car->x, car->y, car->z};
    }
    case NewsTypeLocation: {
        // x is the low 16 bits and y the high 16 bits, each sign-extended; e.g. 0xFFF00040 gives x
        // 64, y -16.
        const int32_t x = (int16_t)(subject & 0xFFFF), y = (int16_t)(subject >> 16);
        return {true, x, y, MapGetLandHeight(x, y).land};
    }
    default: return none;
    }
}


bool NewsSubjectFigureDraw(const DrawTarget& t, uint8_t type, uint32_t subject, int32_t left, int32_t top,
                           uint16_t counter) {
    // A subject wider than 16 bits is rejected here rather than truncated to another sprite index.
    if ((type != NewsTypeGuest && type != NewsTypeStaff) || subject > 0xFFFF) return false;
    Sprite* s = SpriteGet((uint16_t)subject);
    const Person* p = s ? SpriteAsPerson(*s) : nullptr;
    if (!p || p->spriteType >= PersonSpriteTypeCount) return false;
    const PersonAnimation* walk = PersonAnimationTable[p->spriteType].animations;
    if (!walk) return false;
    // The button's face, inside its one-pixel border.
    constexpr int32_t Face = 22, FigureX = 10, FigureY = 19, EntertainerDrop = 3;
    DrawTarget face;
    // It still returns true when the 22 x 22 face clips to nothing: the item is a person's, there
    // is just nothing visible to draw.
    if (!DrawTargetClip(t, left + 1, Face, top + 1, Face, face)) return true;
    const bool entertainer = p->spriteType >= PersonSpriteTypeEntertainerPanda &&
                             p->spriteType <= PersonSpriteTypeEntertainerElephant;
    // counter % 24 is rounded down to a multiple of 4, then 1 is added, so counters 0-3 give frame
    // 1, 4-7 give frame 5, and so on up to 21. The colours are masked to 5 bits.
    const uint32_t image = (walk[0].baseImage + (counter % 24 & ~3u) + 1) |
                           ImageIdPrimaryColour(p->shirtColour & 0x1f) |
                           ImageIdSecondaryColour(p->trousersColour & 0x1f) | ImageIdTwoColour | ImageIdRemap;
    DrawImage(face, image, FigureX, FigureY + (entertainer ? EntertainerDrop : 0));
    return true;
}
