// The smaller coasters' and the tower rides' images, drawn from the steps
// that add them: each coaster along its pieces' paths in its own look (rails
// on wooden ties, a single box beam, a trough, a road), the towers' floors,
// fences and stacked sections in their boxes.
#include "datagen/DatagenCanvas.h"
#include "datagen/DatagenCoasterTrack.h"
#include "render/ImageIds.h"
#include "trackdraw/TrackPaintRows.h"

namespace {

uint8_t First(int shade) { return static_cast<uint8_t>(0xF3 + (shade < 0 ? 0 : shade > 11 ? 11 : shade)); }
uint8_t Second(int shade) { return static_cast<uint8_t>(0xCA + (shade < 0 ? 0 : shade > 11 ? 11 : shade)); }

DatagenCanvas gCanvas;

// The tower's images by role, from its first image: foot, section, cap,
// floor, then the fences.
enum TowerRole { TowerFoot = 0, TowerSection, TowerCap, TowerFloor, TowerFenceFirst };

// A round column of the given radius about the tile's middle, banded every
// `bands` units in the second colour.
void Column(float z0, float z1, float radius, bool twoColour, int bands = 8) {
    for (float z = z0; z <= z1; z += 0.5f)
        for (float angle = 0; angle < 6.2832f; angle += 0.08f) {
            const float a = 16 + radius * std::cos(angle), b = 16 + radius * std::sin(angle);
            const bool band = twoColour && static_cast<int>(z) % bands == 0;
            const int shade = 6 + static_cast<int>(3 * std::sin(angle - 0.8f));
            gCanvas.Plot(a, b, z, band ? Second(shade) : First(shade));
        }
}

// The whoa belly's tower is a slim banded mast; the observation tower a
// wider one with a row of windows every few units.
struct TowerLook {
    float radius;
    int bands;
};

void TowerImageDraw(ImageSet& set, uint32_t first, int role, const TowerLook& look) {
    const uint32_t image = first + static_cast<uint32_t>(role);
    if (!ImageSetIsPlaceholder(set, image)) return;
    gCanvas.Clear();
    switch (role) {
    case TowerFoot:  // a wide foot narrowing into the column
        Column(0, 6, look.radius * 2, true);
        Column(6, 32, look.radius, true, look.bands);
        break;
    case TowerSection: Column(0, 32, look.radius, true, look.bands); break;
    case TowerCap:  // a cone over the top section and its warning light
        for (float z = 32; z <= 40; z += 0.5f) Column(z, z, 4.5f * (40 - z) / 8, false);
        gCanvas.Plot(16, 16, 41, DatagenShade(12, 10));
        gCanvas.Plot(16.5f, 16.5f, 41, DatagenShade(12, 11));
        break;
    case TowerFloor:  // boards in the supports' colour
        for (float a = 0; a < 32; a += 0.5f)
            for (float b = 0; b < 32; b += 0.5f) gCanvas.Plot(a, b, 1, First(static_cast<int>(a + b) % 8 < 4 ? 7 : 6));
        for (float a = 0; a < 32; a += 0.5f) gCanvas.Plot(a, 31.5f, 0.5f, First(4));
        for (float b = 0; b < 32; b += 0.5f) gCanvas.Plot(31.5f, b, 0.5f, First(3));
        break;
    default: {  // posts and two rails along one edge: far along b, near along a, near along b, far along a
        const int fence = role - TowerFenceFirst;
        const bool alongA = fence == 1 || fence == 3;
        const float at = fence == 0 || fence == 3 ? 2 : 30;
        for (float u = 0; u < 32; u += 0.5f) {
            const float a = alongA ? u : at, b = alongA ? at : u;
            const bool post = static_cast<int>(u) % 8 == 0;
            for (float z = 2; z <= 9; z += 0.5f)
                if (post || z == 5 || z == 9) gCanvas.Plot(a, b, z, First(post ? 5 : 8));
        }
        break;
    }
    }
    gCanvas.Emit(set, image);
}

}  // namespace

void DatagenTrackFamiliesImagesSet(ImageSet& set) {
    TrackPaintTablesBuild();
    // Rails on wooden ties, in the track's one colour.
    CoasterTrackLook rodent{4, 9, 1};
    rodent.form = CoasterFormDeck;
    rodent.railGap = 4.5f;
    rodent.oneColour = true;
    DatagenCoasterTrackDraw(set, WoodenCrazyRodentCoasterPaintTable, rodent);
    CoasterTrackLook beam{6, 3, 1};
    beam.form = CoasterFormBeam;
    DatagenCoasterTrackDraw(set, SingleRailCoasterPaintTable, beam);
    CoasterTrackLook road{4, 7, 1};
    road.form = CoasterFormRoad;
    road.oneColour = true;
    DatagenCoasterTrackDraw(set, CarRidePaintTable, road);
    CoasterTrackLook trough{8, 8, 1};
    trough.form = CoasterFormTrough;
    DatagenCoasterTrackDraw(set, BobsledCoasterPaintTable, trough);
    // The single rail hangs its cars 24 under the rail.
    CoasterTrackLook hanging = beam;
    hanging.railLift = 24;
    hanging.hanging = true;
    DatagenCoasterTrackDraw(set, SuspendedSingleRailCoasterPaintTable, hanging);
    const CoasterTrackLook steel{8, 5, 1};
    DatagenCoasterTrackDraw(set, VerticalCoasterPaintTable, steel);
    DatagenCoasterTrackDraw(set, ReverseWhoaBellyCoasterPaintTable, steel);
    for (int role = TowerFoot; role < TowerFenceFirst + 4; role++) {
        TowerImageDraw(set, ImageWhoaBellyTowerFirst, role, TowerLook{3.5f, 8});
        TowerImageDraw(set, ImageObservationTowerFirst, role, TowerLook{5, 3});
    }
}
