// A track-drawing row that does not read stops the routines' first build with
// the row named (every committed row reading is checked by the families' test).
#include <gtest/gtest.h>
#include "trackdraw/TrackGen.h"
#include "trackdraw/TrackPaintRows.h"

TEST(TrackRows, ARowThatDoesNotReadStopsTheBuildNamingIt) {
    static const TrackPaintRowText broken[] = {
        {2, "Crooked flat", 1, "Nowhere turned by 1", "", "", "", "", ""},
    };
    TrackGenPool pool{};
    const TrackGenStyle style{};
    EXPECT_DEATH(TrackGenPoolBuild(pool, style, broken, 1),
                 "\"Crooked flat\" \\(piece 2\\) does not read: mirror of an unknown piece");
}
