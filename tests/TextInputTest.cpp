// Typed names: the ride window's Name button renames the ride through the
// text-entry dialog, codes never reach a name, and one input at a time.
#include "tests/GameDriver.h"
#include "engine/GameState.h"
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
