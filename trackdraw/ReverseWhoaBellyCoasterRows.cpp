// The reverse whoa belly coaster's pieces as committed rows: level track,
// the stations, the rise to the vertical on its growing structure and the
// vertical track on its tower. Drawn by the timber frame: trestles under
// every tile but the vertical track's, stations on trestles with the one set
// of platforms. The rise lists per direction its six track images, and after
// the two floors its seven structures.
#include "trackdraw/TrackGen.h"

const TrackPaintRowText ReverseWhoaBellyCoasterRows[] = {
    {0, "Level", 1, "0x9084-0x9085", "-", "-", "wooden 0; wooden 1", "0 k6", "32"},
    {1, "StationFront", 1, "0x9082-0x9083", "-", "S 0x919A-0x919B, 0x91C4-0x91C5, 0x91C8-0x91C9; 0x20000000 0x91CC-0x91CD", "wooden 0; wooden 1", "0 k6", "32"},
    {2, "StationRear", 1, "StationFront turned by 0", nullptr, nullptr, nullptr, nullptr, nullptr},
    {3, "StationMiddle", 1, "StationFront turned by 0", nullptr, nullptr, nullptr, nullptr, nullptr},
    {124, "SlopeUpToVertical", 7, "0x908E-0x90A5", "-", "S 0x5889-0x588A, 0x90A6-0x90C1", "wooden 0; wooden 1", "0 k6, V +240", "48/64/128/176/208/240/240"},
    {125, "VerticalTrack", 2, "0x9086-0x9089", "-", "S 0x908A-0x908D", "-", "V +80", "80"},
};
const int ReverseWhoaBellyCoasterRowCount = sizeof ReverseWhoaBellyCoasterRows / sizeof ReverseWhoaBellyCoasterRows[0];

namespace {
constexpr TrackGenStyle StyleReverseWhoaBelly{
    .frame = TrackGenFrameTimber, .platformZ = 5, .floorUnderTrack = true, .stationTrestles = true,
    .plainPlatforms = true};
TrackGenStore<320, 48, 48> gReverseWhoaBelly;
}  // namespace

const TrackPaintElementTable ReverseWhoaBellyCoasterPaintTable = {gReverseWhoaBelly.pool.pieces, 126};
void ReverseWhoaBellyCoasterPaintBuild() {
    TrackGenBuild(gReverseWhoaBelly, StyleReverseWhoaBelly, ReverseWhoaBellyCoasterRows,
                  ReverseWhoaBellyCoasterRowCount);
}
