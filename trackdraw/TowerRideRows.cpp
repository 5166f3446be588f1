// The two tower rides' pieces as committed rows: the fenced base with the
// tower's foot and the stacked sections. Track images: the foot, the section
// and the cap, then the fences (far along b, near along a, near along b, far
// along a) in the track's one colour; the floor support-coloured. Drawn by the
// tower frame, the base on supports of one fixed colour.
#include "trackdraw/TrackGen.h"

const TrackPaintRowText WhoaBellyRows[] = {
    {66, "TowerBase", 9, "0x7C21-0x7C22, 0x7C25-0x7C28", "-", "S 0x7C24", "wooden 0; wooden 1", "V +96", "32"},
    {67, "TowerVerticalSection", 2, "0x7C22-0x7C23", "-", "-", "-", "V +32", "32"},
};
const int WhoaBellyRowCount = sizeof WhoaBellyRows / sizeof WhoaBellyRows[0];

const TrackPaintRowText ObservationTowerRows[] = {
    {66, "TowerBase", 9, "0x7DD0-0x7DD1, 0x7DD4-0x7DD7", "-", "S 0x7DD3", "wooden 0; wooden 1", "V +96", "32"},
    {67, "TowerVerticalSection", 2, "0x7DD1-0x7DD2", "-", "-", "-", "V +32", "32"},
};
const int ObservationTowerRowCount = sizeof ObservationTowerRows / sizeof ObservationTowerRows[0];

namespace {
constexpr TrackGenStyle StyleTower{.frame = TrackGenFrameTower};
TrackGenStore<512, 48, 48> gWhoaBelly;
TrackGenStore<512, 48, 48> gObservationTower;
}  // namespace

const TrackPaintElementTable WhoaBellyPaintTable = {gWhoaBelly.pool.pieces, 68};
void WhoaBellyPaintBuild() { TrackGenBuild(gWhoaBelly, StyleTower, WhoaBellyRows, WhoaBellyRowCount); }
const TrackPaintElementTable ObservationTowerPaintTable = {gObservationTower.pool.pieces, 68};
void ObservationTowerPaintBuild() {
    TrackGenBuild(gObservationTower, StyleTower, ObservationTowerRows, ObservationTowerRowCount);
}
