// Typed names: the ride window's Name button renames the ride through the
// text-entry dialog, codes never reach a name, and one input at a time.
#include "tests/GameDriver.h"
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "engine/GameStateValidate.h"
#include "engine/UserStringStore.h"
#include "engine/SavedGame.h"
#include "park/ParkCommands.h"
#include "rides/RideCommands.h"
#include "render/TextFormat.h"
#include "rides/Ride.h"
#include "rides/RideWindow.h"
#include "tests/ScreenFixture.h"
#include "ui/TextInput.h"

namespace {
constexpr int RideNameButton = 20;

class TextEntry : public GameDriver {
protected:
    static int FirstRide() {
        for (int i = 0; i < RideCount; ++i)
            if (gGameState.rides[i].type != RideTypeNone) return i;
        return -1;
    }
    static std::string RideName(int index) {
        const Ride& r = gGameState.rides[index];
        char text[64];
        TextFormat(r.name, &r.nameArguments, sizeof r.nameArguments, text, sizeof text);
        return text;
    }
};

TEST_F(TextEntry, RideRenamedByTypingLosesItsCodes) {
    const int ride = FirstRide();
    ASSERT_GE(ride, 0);
    RideWindowOpen(static_cast<uint8_t>(ride));
    Window* w = WindowFindByClass(WindowClassRide, static_cast<uint16_t>(ride));
    ASSERT_NE(w, nullptr);
    TextEntryDialogScriptAnswer(TextInputOk, "Big\x7b Dip\x90per\x01");
    ClickWidget(*w, RideNameButton);
    Frames(2);
    EXPECT_EQ(RideName(ride), "Big Dipper");

    // Cancel keeps the name.
    TextEntryDialogScriptAnswer(TextInputCancel, "Other");
    ClickWidget(*WindowFindByClass(WindowClassRide, static_cast<uint16_t>(ride)), RideNameButton);
    Frames(2);
    EXPECT_EQ(RideName(ride), "Big Dipper");
}

// The park saved and loaded again through its file: true when both worked.
bool SavesAndLoads(const std::string& path) {
    std::snprintf(gLoadSaveFileName, sizeof gLoadSaveFileName, "%s", path.c_str());
    if (!GameSave()) return false;
    return HarnessLoadEndsFrame();
}

// Names typed with codes at their end, whole or cut there by the 31 bytes a
// name keeps: the codes never reach the name, so it is stored whole up to
// them and the park with it saves and loads.
TEST_F(TextEntry, TypedNamesEndingInACutCodeSaveAndLoad) {
    const int ride = FirstRide();
    ASSERT_GE(ride, 0);
    struct Case {
        const char* name;
        std::string typed;
        std::string stored;
    };
    const Case cases[] = {
        {"image code at the end", "Loop\x17", "Loop"},
        {"image code with two of its bytes", "Loop\x17" "AB", "LoopAB"},
        {"move code cut by the name's end", std::string(29, 'M') + "\x11" "XY", std::string(29, 'M') + "XY"},
        {"image code past the 31 bytes", std::string(31, 'N') + "\x17", std::string(31, 'N')},
        {"format code taking two bytes", "Go\x83", "Go"},
    };
    for (const Case& c : cases) {
        RideWindowOpen(static_cast<uint8_t>(ride));
        TextEntryDialogScriptAnswer(TextInputOk, c.typed.c_str());
        ClickWidget(*WindowFindByClass(WindowClassRide, static_cast<uint16_t>(ride)), RideNameButton);
        Frames(2);
        EXPECT_EQ(RideName(ride), c.stored) << c.name;
        EXPECT_TRUE(SavesAndLoads(game.install.dir / "Saved Games/NAMED.SV4")) << c.name << ": " << GameStateRefusal();
        EXPECT_EQ(RideName(ride), c.stored) << c.name;
    }
}

// A name handed to the rename commands with a code cut off at its end (no
// typed name is, but a caller that skips the text input might) is stored up
// to that code, never as a name the save would refuse.
TEST_F(TextEntry, NamesGivenWithACutCodeAreStoredUpToIt) {
    const int ride = FirstRide();
    ASSERT_GE(ride, 0);
    struct Case {
        const char* name;
        bool park;          // the park's name, else the ride's
        std::string given;  // 36 bytes at most
        std::string stored;
    };
    const Case cases[] = {
        {"image code at the end", false, "Loop\x17", "Loop"},
        {"image code with two of its bytes", true, "Pier\x17" "AB", "Pier"},
        {"tab code cut by the name's 31 bytes", false, std::string(30, 'T') + "\x01" "5", std::string(30, 'T')},
        {"move code with one byte in the 31", true, std::string(29, 'P') + "\x11" "XY", std::string(29, 'P')},
        {"whole move code kept", true, "A\x11" "BC", "A\x11" "BC"},
    };
    for (const Case& c : cases) {
        char bytes[36] = {};
        std::memcpy(bytes, c.given.data(), c.given.size());
        const uint8_t steps[3] = {1, 2, 0};
        for (int i = 0; i < 3; ++i) {
            RideSetNameParams r{static_cast<uint8_t>(ride), steps[i], {}};
            ParkSetNameParams p{steps[i], {}};
            std::memcpy(c.park ? p.name : r.name, bytes + 12 * i, 12);
            if (c.park) GameCommandExecute(GameCommandParkSetName, GameCommandFlagApply, &p);
            else GameCommandExecute(GameCommandRideSetName, GameCommandFlagApply, &r);
        }
        const StringId id = c.park ? gGameState.park.name : gGameState.rides[ride].name;
        ASSERT_TRUE(UserStringIdValid(id)) << c.name;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(gGameState.userStrings[id & 0x3FF])), c.stored) << c.name;
        EXPECT_TRUE(SavesAndLoads(game.install.dir / "Saved Games/GIVEN.SV4")) << c.name << ": " << GameStateRefusal();
    }
}

// Windows of their own that record what TextInput brought them.
struct Received {
    uint8_t windowClass;
    int32_t finished;
    std::string text;
};
std::vector<Received> sReceived;
int32_t Recorder(Window& w, uint8_t event, WindowEventArgs& a) {
    if (event == WindowEventTextInput) sReceived.push_back({w.windowClass, a.value, a.text ? a.text : ""});
    return 0;
}
bool sDialogOpen;
int32_t HeldOpen(const TextInputDialogRequest&, const char*) { return sDialogOpen = true, 1; }
void Closed() { sDialogOpen = false; }

class TextInputWindows : public ::testing::Test {
protected:
    ScreenFixture screen{640, 480};
    void SetUp() override {
        sReceived.clear();
        gTextInputDialogHooks = TextInputDialogHooks{nullptr, HeldOpen, Closed};
    }
    void TearDown() override {
        TextInputEnd();
        gTextInputDialogHooks = TextInputDialogHooks{};
    }
    static Window& Open(uint8_t cls) {
        Window* w = WindowCreate(10, 40, 100, 50, cls, Recorder, SolidPaint);
        return *w;
    }
};

TEST_F(TextInputWindows, SecondInputEndsTheFirstWhichHearsFinishedZero) {
    Window& a = Open(WindowClassRide);
    TextInputStart(a, 3, StringIdNone, StringIdNone, StringIdNone);
    EXPECT_EQ(gTextInput.ownerClass, WindowClassRide);
    Window& b = Open(WindowClassPark);
    TextInputStart(b, 4, StringIdNone, StringIdNone, StringIdNone);
    ASSERT_FALSE(sReceived.empty());
    EXPECT_EQ(sReceived[0].windowClass, WindowClassRide);
    EXPECT_EQ(sReceived[0].finished, 0);
    EXPECT_EQ(gTextInput.ownerClass, WindowClassPark);
    EXPECT_TRUE(sDialogOpen);

    sReceived.clear();
    TextInputDialogPress(TextInputOk, "");  // an empty text is still a text
    TextInputPoll();
    ASSERT_GE(sReceived.size(), 1u);
    EXPECT_EQ(sReceived[0].windowClass, WindowClassPark);
    EXPECT_EQ(sReceived[0].finished, 1);
    EXPECT_EQ(sReceived[0].text, "");
    EXPECT_EQ(gTextInput.ownerClass, TextInputNoOwner);
}

TEST_F(TextInputWindows, ClosedOwnerCancelsTheDialogOnTheNextTick) {
    Window& a = Open(WindowClassRide);
    TextInputStart(a, 3, StringIdNone, StringIdNone, StringIdNone);
    ASSERT_TRUE(sDialogOpen);
    WindowClose(a);
    TextInputPoll();
    EXPECT_FALSE(sDialogOpen);
    EXPECT_EQ(gTextInput.ownerClass, TextInputNoOwner);
    EXPECT_TRUE(sReceived.empty());
}

TEST(TextInputFilterTest, KeepsOnlyTheBytesANameMayHold) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"Plain Name 1", "Plain Name 1"},
        {"a\x7b\x7c\x7d\x7e" "b", "ab"},
        {"\x0b\x90" "Red", "Red"},
        {"\xa3\xab\xbb\xbf\xff", "\xa3\xab\xbb\xbf\xff"},
        {"\xa2\xa4\x80", ""},
    };
    for (const Case& c : cases) {
        char text[64];
        std::strcpy(text, c.in);
        TextInputFilter(text);
        EXPECT_STREQ(text, c.out) << c.in;
    }
}
}  // namespace
