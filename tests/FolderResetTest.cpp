// The folder resets of people/ and trackdraw/: state that play changes is put
// back by the program's reset to what it was before, as a game started after
// another in the same process needs.
#include <gtest/gtest.h>
#include <cctype>
#include <cstring>
#include <ostream>
#include <string>
#include "engine/GameState.h"
#include "engine/MapElement.h"
#include "engine/SpriteStore.h"
#include "game/GameCommandTable.h"
#include "game/ProgramStateReset.h"
#include "people/Guest.h"
#include "people/GuestList.h"
#include "people/Staff.h"
#include "rides/Ride.h"
#include "rides/TrackElement.h"
#include "tests/ScreenFixture.h"
#include "trackdraw/TrackElementPaint.h"
#include "ui/Window.h"

namespace {

// Widget index of the staff list's first tab; adding a staff type to it picks that type's tab, so
// the entertainers' tab is this plus StaffTypeEntertainer.
constexpr int StaffListTabFirst = 4;
constexpr uint8_t ThoughtShown = 5;

// A hand-over that draws nothing, so painting a piece still sets the colour flags but leaves the
// hand-over different from TrackPaintHandOverToTables until a reset puts it back.
void NoDrawing(const TrackPaintArgs&, uint8_t, uint8_t) {}

// The guest list filtered from a guest's thought.
void GuestListFilter() { GuestListWindowOpenFiltered(GuestListFilterKindThought, ThoughtShown); }
// Reads the heading for a zeroed key; the test requires it to differ once the thought filter is
// set.
uint64_t GuestListHeadingShown() {
    GuestListKey args{};
    return GuestListHeading(args);
}

// The entertainers' tab of the staff list.
void StaffListEntertainers() {
    StaffListWindowOpen();
    Window* w = WindowFindByClass(WindowClassStaffList, 0);
    // An ASSERT here only leaves this helper, so the test goes on and then fails its check that
    // play changed the tab.
    ASSERT_NE(w, nullptr);
    WindowEventArgs a{};
    a.widget = StaffListTabFirst + StaffTypeEntertainer;
    WindowEventSend(*w, WindowEventMouseDown, a);
}
uint64_t StaffListTab() { return gStaffListSelectedType; }

// A coloured track piece drawn, past a watching hand-over.
void TrackPieceDrawn() {
    Ride& ride = gGameState.rides[0];
    ride.type = RideTypeWoodenCoaster;
    ride.trackMainColour = 5;
    ride.supportsColour = 12;
    MapElement e{};
    // Type sits above the two direction bits, so this is a track element facing direction 0.
    e.typeDirection = MapElementTypeTrack << 2;
    e.baseHeight = 30;
    e.clearanceHeight = 36;
    e.data[0] = TrackLeftCurve;
    e.data[3] = 0;
    gTrackPaintHandOver = NoDrawing;
    TrackElementPaint(e, 0, 120);
}
uint64_t TrackColours() {
    // Packs both flag words into one value, track flags in the low 32 bits and support flags in
    // the high 32, so a change in either shows.
    return uint64_t{gTrackColourFlags} | uint64_t{gSupportColourFlags} << 32;
}
// 1 while the hand-over is the tables' own, 0 after TrackPieceDrawn swapped in NoDrawing.
uint64_t TrackHandOverIsTheTables() { return gTrackPaintHandOver == TrackPaintHandOverToTables; }

// play changes some state; probe reads that state as a number that can be compared before and
// after.
struct ResetCase {
    const char* name;
    void (*play)();
    uint64_t (*probe)();
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const ResetCase& c, std::ostream* os) { *os << c.name; }

const ResetCase Cases[] = {
    {"guest list filter", GuestListFilter, GuestListHeadingShown},
    {"staff list tab", StaffListEntertainers, StaffListTab},
    {"track colour bits", TrackPieceDrawn, TrackColours},
    {"track hand-over", TrackPieceDrawn, TrackHandOverIsTheTables},
};

class FolderReset : public ::testing::TestWithParam<ResetCase> {
protected:
    ScreenFixture screen{640, 480};

    // Starts each case from a reset program with zeroed game state, empty sprites, rides and
    // staff, and the command table installed, so the first probe reads the fresh value.
    void SetUp() override {
        ProgramStateReset();
        std::memset(&gGameState, 0, sizeof gGameState);
        SpritesReset();
        RidesReset();
        StaffReset();
        GameCommandTableInstall();
    }
};

TEST_P(FolderReset, PutsBackWhatPlayChanged) {
    const ResetCase& c = GetParam();
    const uint64_t fresh = c.probe();
    c.play();
    // Without this guard, a play that changed nothing would make the final check pass without
    // testing the reset.
    ASSERT_NE(c.probe(), fresh) << c.name << ": the play changes nothing to put back";
    // Closes windows newest first, at most WindowCount times, so no window from the play is still
    // open when the reset runs.
    for (int i = 0; i < WindowCount && gWindowNextSlot > gWindows; ++i) WindowClose(gWindowNextSlot[-1]);
    ProgramStateReset();
    EXPECT_EQ(c.probe(), fresh) << c.name;
}

// gtest names allow only letters, digits and underscores, so "track hand-over" becomes
// "track_hand_over".
INSTANTIATE_TEST_SUITE_P(Cases, FolderReset, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<ResetCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

}  // namespace
