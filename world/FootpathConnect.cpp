// Path connections to neighbouring tiles, corner bits, and the walk that
// ties a queue line to its ride entrance.
#include "world/Footpath.h"
#include "engine/PathElement.h"
#include "world/Entrance.h"
#include "world/Wall.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/TrackElementBytes.h"
#include "world/MapAnimation.h"
#include "world/WorldHooks.h"
#include "ui/Window.h"

namespace {

constexpr int16_t DirectionOffset[4][2] = {{-32, 0}, {0, 32}, {32, 0}, {0, -32}};

// Enough for every tile of the map twice over: a damaged map cannot keep a
// queue walk going for ever.
constexpr int QueueWalkStepLimit = 2 * MapTileCount;

constexpr int QueueRideRelinkCapacity = 114;
uint8_t gQueueRideRelinkList[QueueRideRelinkCapacity];
int gQueueRideRelinkCount;

// Candidate kinds of a link, higher ones first.
enum LinkKind : uint8_t { LinkNone = 0, LinkTrack = 1, LinkPath = 2, LinkQueue = 3, LinkEntrance = 8 };

void TileRedraw(int32_t x, int32_t y, const MapElement& e) {
    MapInvalidateTile(x, y, 4 * e.clearanceHeight, 4 * e.baseHeight);
}

// Height an element meets its neighbour in direction d.
uint8_t LookHeight(const MapElement& e, uint8_t d) {
    // A path sloping up in direction d meets that neighbour one step higher: base 10 rising in d
    // gives 14; every other case uses the base itself.
    if (PathIs(e) && PathIsSloped(e) && PathSlopeDirection(e) == d) return (uint8_t)(e.baseHeight + 4);
    return e.baseHeight;
}

// A sloped path links only along its slope.
bool AcrossSlope(const MapElement& e, uint8_t d) {
    // Directions 0 and 2 share one axis and 1 and 3 the other, so an odd XOR means d is
    // perpendicular to the slope; a path sloped toward 0 therefore refuses links toward 1 and 3.
    return PathIs(e) && PathIsSloped(e) && ((PathSlopeDirection(e) ^ d) & 1) != 0;
}

// The path on tile (x, y) that meets height h from the tile before it in
// direction d, or null. Off the map there is none.
MapElement* NeighbourPath(int32_t x, int32_t y, uint8_t h, uint8_t d) {
    // Only the first path whose base matches h, or matches h less 4, is judged. If its slope does
    // not fit, the result is null and later paths on the tile are not tried.
    MapElement* e = MapGetTileElements(x, y);
    if (!e) return nullptr;
    for (;; ++e) {
        if (PathIs(*e)) {
            if (e->baseHeight == h) {
                if (!PathIsSloped(*e) || PathSlopeDirection(*e) == d) return e;
                return nullptr;
            }
            // The neighbour sits a step lower and rises back toward the caller. For example, a
            // caller at 14 heading 2 accepts a base-10 path sloped toward 0.
            if (e->baseHeight + 4 == h) {
                if (PathIsSloped(*e) && PathSlopeDirection(*e) == ((d + 2) & 3)) return e;
                return nullptr;
            }
        }
        if (MapElementRunEnds(e)) return nullptr;
    }
}

// The first path of the tile at base h, or null.
MapElement* PathAtBase(int32_t x, int32_t y, uint8_t h) {
    MapElement* e = MapGetTileElements(x, y);
    if (!e) return nullptr;
    for (;; ++e) {
        if (PathIs(*e) && e->baseHeight == h) return e;
        if (MapElementRunEnds(e)) return nullptr;
    }
}

// The side is d measured relative to the element's own rotation. Entrances use their open-side
// bits. Track pieces need bit 0x20 of the hook's flags plus that side's bit, and never link when
// the hook is absent. Paths link unless d crosses their slope. Other types never link.
bool MayLink(const MapElement& e, uint8_t d) {
    const uint8_t side = (uint8_t)((d - MapElementDirectionOf(e)) & 3);
    switch (MapElementTypeOf(e)) {
    case MapElementTypeEntrance: return (EntranceOpenSides(e) >> side) & 1;
    case MapElementTypeTrack: {
        const uint8_t f = gWorldHooks.trackTileFlags
                              ? gWorldHooks.trackTileFlags(TrackElementTypeGet(e), TrackElementTileIndexGet(e))
                              : 0;
        return (f & 0x20) && ((f >> side) & 1);
    }
    case MapElementTypePath: return !AcrossSlope(e, d);
    default: return false;
    }
}

// What the neighbour tile offers a link in direction d at height h; the
// path found (if any) comes back through path.
uint8_t NeighbourLink(int32_t x, int32_t y, uint8_t h, uint8_t d, MapElement** path) {
    *path = nullptr;
    MapElement* e = MapGetTileElements(x, y);
    if (!e) return LinkNone;
    // Entrances and tracks at exactly height h are checked across the whole tile before any path.
    // The first one open on the back side wins and returns no path.
    const uint8_t back = (uint8_t)((d + 2) & 3);
    for (MapElement* t = e;; ++t) {
        if (t->baseHeight == h && (MapElementTypeOf(*t) == MapElementTypeEntrance ||
                                   MapElementTypeOf(*t) == MapElementTypeTrack)) {
            if (MayLink(*t, back)) return MapElementTypeOf(*t) == MapElementTypeEntrance ? LinkEntrance : LinkTrack;
        }
        if (MapElementRunEnds(t)) break;
    }
    MapElement* n = NeighbourPath(x, y, h, d);
    if (!n) return LinkNone;
    *path = n;
    if (!PathIsQueue(*n)) return LinkPath;
    // A queue that already has two edges is refused, so queue lines never branch. The path is
    // still returned so callers can touch it.
    return PathEdgeCount(*n) < 2 ? LinkQueue : LinkNone;
}

// Seated persons up, the neighbour's wall out of the way, a redraw. The wall
// removal may shift the tile's elements, so the path is not used after it.
void NeighbourTouch(int32_t x, int32_t y, MapElement* n) {
    // The base is copied first because WallRemoveAtHeight may move the tile's elements and leave n
    // stale.
    const uint8_t base = n->baseHeight;
    TileRedraw(x, y, *n);
    if (gWorldHooks.personsStandUpAt) gWorldHooks.personsStandUpAt(x, y, 4 * base);
    WallRemoveAtHeight(x, y, 4 * base);
}

bool FlatPlainPath(const MapElement* e) { return e && !PathIsSloped(*e) && !PathIsQueue(*e); }

// Each ride this element fed is recorded for the later relink, then its queue is walked with
// PathRideNone to clear ride and station. Entrances start the walk opposite their facing; queue
// paths walk out along every edge they have.
void QueueUnlinkElement(MapElement* e, int32_t x, int32_t y) {
    if (EntranceIs(*e)) {
        if (EntranceKindGet(*e) != EntranceKindRideEntrance) return;
        FootpathQueueRideAdd(EntranceRideGet(*e));
        FootpathQueueLinkToRide(e, x, y, (uint8_t)((MapElementDirectionOf(*e) + 2) & 3), PathRideNone, 0);
        return;
    }
    if (!PathIs(*e) || !PathIsQueue(*e)) return;
    FootpathQueueRideAdd(PathRideGet(*e));
    for (uint8_t d = 0; d < 4; d++)
        if ((PathEdges(*e) >> d) & 1) FootpathQueueLinkToRide(e, x, y, d, PathRideNone, 0);
    PathRideSet(*e, PathRideNone);
}

}  // namespace

// Starts a fresh bracket; rides recorded by earlier brackets are forgotten.
void FootpathQueueRidesClear() { gQueueRideRelinkCount = 0; }

void FootpathQueueRideAdd(uint8_t ride) {
    // Additions beyond the capacity are dropped, and duplicates are kept, so one ride may be
    // relinked more than once.
    if (ride == PathRideNone || gQueueRideRelinkCount >= QueueRideRelinkCapacity) return;
    gQueueRideRelinkList[gQueueRideRelinkCount++] = ride;
}

void FootpathQueueRidesRelink() {
    for (int i = 0; i < gQueueRideRelinkCount; i++) {
        const uint8_t ride = gQueueRideRelinkList[i];
        // Out-of-range rides are skipped, and nothing is relinked without the station-entrance
        // hook.
        if (ride >= RideCount || !gWorldHooks.rideStationEntrance) continue;
        for (uint8_t s = 0; s < 4; s++) {
            uint16_t tile = 0;
            uint8_t height = 0;
            if (!gWorldHooks.rideStationEntrance(ride, s, tile, height)) continue;
            // The tile value packs x in the low byte and y in the high byte, in tiles: 0x0305
            // gives x=160, y=96.
            const int32_t x = (tile & 0xFF) * 32, y = (tile >> 8) * 32;
            MapElement* e = MapGetTileElements(x, y);
            if (!e) continue;
            for (;; ++e) {
                // Only the first ride entrance at the recorded height is used, and the walk heads
                // away from it, opposite its facing.
                if (EntranceIs(*e) && EntranceKindGet(*e) == EntranceKindRideEntrance && e->baseHeight == height) {
                    FootpathQueueLinkToRide(e, x, y, (uint8_t)((MapElementDirectionOf(*e) + 2) & 3), ride, s);
                    break;
                }
                if (MapElementRunEnds(e)) break;
            }
        }
    }
}

// The walk steps from path to path. It only enters a queue whose edge points back at it, and tags
// each one with ride and station. At the far end it prefers going straight, then d+1, then d+3. It
// stops on a loop back to the first queue or after the step limit. last, lastX, lastY and lastD
// remember the final path reached and the heading out of it.
void FootpathQueueLinkToRide(MapElement* start, int32_t x, int32_t y, uint8_t d, uint8_t ride, uint8_t station) {
    MapElement* cur = start;
    MapElement* last = nullptr;
    MapElement* first = nullptr;
    int32_t lastX = 0, lastY = 0;
    uint8_t lastD = 0;
    uint8_t h = start->baseHeight;
    d &= 3;
    for (int step = 0; step < QueueWalkStepLimit; step++) {
        if (PathIs(*cur)) {
            last = cur;
            lastX = x;
            lastY = y;
            lastD = d;
            // When the current path rises in d, the next tile is looked up a step higher.
            if (PathIsSloped(*cur) && PathSlopeDirection(*cur) == d) h = (uint8_t)(h + 4);
        }
        const int32_t nx = x + DirectionOffset[d][0], ny = y + DirectionOffset[d][1];
        MapElement* n = NeighbourPath(nx, ny, h, d);
        if (!n || n == first || !PathIsQueue(*n)) break;
        PathBannerSet(*n, false);
        const uint8_t edges = PathEdges(*n);
        if (!((edges >> ((d + 2) & 3)) & 1)) break;
        PathRideSet(*n, ride);
        PathStationSet(*n, station);
        if (!first) first = n;
        cur = n;
        x = nx;
        y = ny;
        h = n->baseHeight;
        if ((edges >> d) & 1) continue;
        if ((edges >> ((d + 1) & 3)) & 1) {
            d = (uint8_t)((d + 1) & 3);
            continue;
        }
        if ((edges >> ((d + 3) & 3)) & 1) {
            d = (uint8_t)((d + 3) & 3);
            continue;
        }
        break;
    }
    // A banner is set only when linking to a real ride, and only if the end reached is a queue.
    // Unlinking leaves every walked banner cleared. The banner faces the heading in which the walk
    // could go no further.
    if (ride == PathRideNone || !last || !PathIsQueue(*last)) return;
    PathBannerSet(*last, true);
    PathBannerDirectionSet(*last, lastD);
    MapAnimationAdd(lastX, lastY, last->baseHeight, MapAnimationQueueBanner);
}

// For each side the element can link, the neighbour loses the edge facing back and its two corners
// on that side. The diagonal path beyond it in direction d+1 loses corner d+2. Finally the
// element's own edges and corners are cleared.
void FootpathDisconnectNeighbours(MapElement* e, int32_t x, int32_t y) {
    QueueUnlinkElement(e, x, y);
    for (uint8_t d = 0; d < 4; d++) {
        if (AcrossSlope(*e, d)) continue;
        const uint8_t h = LookHeight(*e, d);
        const int32_t nx = x + DirectionOffset[d][0], ny = y + DirectionOffset[d][1];
        MapElement* n = NeighbourPath(nx, ny, h, d);
        if (!n) continue;
        PathEdgeRemove(*n, (uint8_t)(d + 2));
        PathCornerRemove(*n, (uint8_t)(d + 1));
        PathCornerRemove(*n, (uint8_t)(d + 2));
        if (PathIsQueue(*n)) FootpathQueueRideAdd(PathRideGet(*n));
        TileRedraw(nx, ny, *n);
        const uint8_t d1 = (uint8_t)((d + 1) & 3);
        const int32_t gx = nx + DirectionOffset[d1][0], gy = ny + DirectionOffset[d1][1];
        MapElement* g = PathAtBase(gx, gy, h);
        if (g && !PathIsSloped(*g)) {
            PathCornerRemove(*g, (uint8_t)(d + 2));
            TileRedraw(gx, gy, *g);
        }
    }
    if (PathIs(*e)) PathEdgesAndCornersClear(*e);
}

// Ride and station are unlinked first. Candidates are then gathered and their neighbours touched.
// The links are queried again in a second pass because touching removes walls, which can shift
// elements and stale the first pass's pointers.
void FootpathConnectNeighbours(MapElement* e, int32_t x, int32_t y) {
    QueueUnlinkElement(e, x, y);

    struct Candidate {
        uint8_t kind;
        uint8_t d;
    };
    Candidate list[4];
    int count = 0;
    for (uint8_t d = 0; d < 4; d++) {
        if (!MayLink(*e, d)) continue;
        const int32_t nx = x + DirectionOffset[d][0], ny = y + DirectionOffset[d][1];
        MapElement* n = nullptr;
        const uint8_t kind = NeighbourLink(nx, ny, LookHeight(*e, d), d, &n);
        if (n) NeighbourTouch(nx, ny, n);
        if (kind != LinkNone) list[count++] = {kind, d};
    }
    // This exchange sort orders candidates highest kind first: entrance, queue, path, then track.
    for (int i = 0; i < count; i++)
        for (int j = i + 1; j < count; j++)
            if (list[j].kind > list[i].kind) {
                const Candidate t = list[i];
                list[i] = list[j];
                list[j] = t;
            }
    // A queue keeps only its two best links. For example, an entrance east, a queue south and a
    // plain path north leave the entrance and queue joined.
    if (PathIs(*e) && PathIsQueue(*e) && count > 2) count = 2;

    for (int i = 0; i < count; i++) {
        const uint8_t d = list[i].d;
        const int32_t nx = x + DirectionOffset[d][0], ny = y + DirectionOffset[d][1];
        const uint8_t h = LookHeight(*e, d);
        MapElement* n = nullptr;
        const uint8_t kind = NeighbourLink(nx, ny, h, d, &n);
        if (kind == LinkNone) continue;
        if (n) {
            PathEdgeAdd(*n, (uint8_t)(d + 2));
            if (PathIsQueue(*n)) FootpathQueueRideAdd(PathRideGet(*n));
            NeighbourTouch(nx, ny, n);
        } else if (kind == LinkEntrance) {
            // The tile exists here because NeighbourLink just found an entrance on it. The loop
            // finds that entrance again only to record its ride.
            MapElement* t = MapGetTileElements(nx, ny);
            for (;; ++t) {
                if (EntranceIs(*t) && t->baseHeight == h && MayLink(*t, (uint8_t)((d + 2) & 3))) {
                    FootpathQueueRideAdd(EntranceRideGet(*t));
                    break;
                }
                if (MapElementRunEnds(t)) break;
            }
        }
        // Entrances and track pieces being connected get no edge bits of their own; only their
        // neighbouring paths do.
        if (PathIs(*e)) {
            PathEdgeAdd(*e, d);
            TileRedraw(x, y, *e);
        }
    }

    // Corners fill only between flat, non-queue paths. For each d, the tiles in d, in d+1 and on
    // the diagonal between them must all be flat plain paths at this base. Each of the four then
    // gets the corner bit facing the shared point: here d, a d+1, g d+2 and b d+3. For d=0 these
    // tiles are a at x-32, b at y+32 and g at (x-32, y+32).
    if (!PathIs(*e) || PathIsSloped(*e) || PathIsQueue(*e)) return;
    for (uint8_t d = 0; d < 4; d++) {
        const uint8_t d1 = (uint8_t)((d + 1) & 3);
        const int32_t ax = x + DirectionOffset[d][0], ay = y + DirectionOffset[d][1];
        const int32_t gx = ax + DirectionOffset[d1][0], gy = ay + DirectionOffset[d1][1];
        const int32_t bx = x + DirectionOffset[d1][0], by = y + DirectionOffset[d1][1];
        MapElement* a = PathAtBase(ax, ay, e->baseHeight);
        MapElement* g = PathAtBase(gx, gy, e->baseHeight);
        MapElement* b = PathAtBase(bx, by, e->baseHeight);
        if (!FlatPlainPath(a) || !FlatPlainPath(g) || !FlatPlainPath(b)) continue;
        PathCornerAdd(*e, d);
        PathCornerAdd(*a, d1);
        PathCornerAdd(*g, (uint8_t)(d + 2));
        PathCornerAdd(*b, (uint8_t)(d + 3));
        TileRedraw(x, y, *e);
        TileRedraw(ax, ay, *a);
        TileRedraw(gx, gy, *g);
        TileRedraw(bx, by, *b);
    }
}

uint8_t FootpathGetSlopeHeight(uint8_t slopeByte, int32_t x, int32_t y) {
    // A byte without the slope flag gives 0.
    if (!(slopeByte & PathSlopeFlag)) return 0;
    const int32_t xo = x & 31, yo = y & 31;
    switch (slopeByte & 3) {
    // The offset within the tile (0..31) is halved, giving 0..15. Slope 0 rises toward -x: xo=0
    // gives 15 and xo=31 gives 0.
    case 0: return (uint8_t)((31 - xo) / 2);
    case 1: return (uint8_t)(yo / 2);
    case 2: return (uint8_t)(xo / 2);
    default: return (uint8_t)((31 - yo) / 2);
    }
}
