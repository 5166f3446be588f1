// Every drop-down of the game opened through its window: the item of the
// current value carries the tick and reads as that value, the others read
// as their own texts without one.
#include "tests/GameDriver.h"
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "engine/SpriteStore.h"
#include "people/GuestList.h"
#include "people/Person.h"
#include "people/Staff.h"
#include "people/StaffCommands.h"
#include "render/FormatArgs.h"
#include "render/TextFormat.h"
#include "rides/NewRideWindow.h"
#include "rides/Ride.h"
#include "rides/RideTables.h"
#include "rides/RideWindow.h"
#include "rides/RideWindowPages.h"
#include "ui/Keyboard.h"
#include "ui/MainWindows.h"
#include "ui/SoundState.h"
#include "zpk/SoundDevice.h"
#include <functional>

namespace {
// The drawn text of a checked item starts with this character.
constexpr char Tick = '\xac';

// The text as the player reads it: tabs, font, outline and colour codes
// dropped; characters and in-line images kept.
std::string Visible(const char* s) {
    std::string out;
    for (const auto* p = reinterpret_cast<const unsigned char*>(s); *p; ++p) {
        const unsigned char c = *p;
        // Codes 0x01 to 0x04 take one following byte, and both are dropped. A terminator there
        // ends the scan instead of reading past it.
        if (c >= 0x01 && c <= 0x04) {
            if (!*++p) break;
        } else if (c >= 0x11 && c <= 0x16) {
            // Codes 0x11 to 0x16 carry two bytes, checked for the terminator before the three are
            // skipped.
            if (!p[1] || !p[2]) break;
            p += 2;
        } else if (c >= 0x17 && c <= 0x1F) {
            // Codes 0x17 to 0x1F are kept with their four following bytes, five in all, so in-line
            // images take part in the comparison.
            out.append(reinterpret_cast<const char*>(p), 5);
            p += 4;
        } else if ((c >= 0x05 && c <= 0x10) || (c >= 0x8E && c <= 0x9B)) {
            continue;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string Formatted(StringId id, const void* args, size_t size) {
    char text[TextBufferSize];
    // The text is formatted into a stack buffer, then stripped by Visible.
    TextFormat(id, args, size, text, sizeof text);
    return Visible(text);
}

std::string Plain(StringId id) { return Formatted(id, nullptr, 0); }

class DropdownMarks : public GameDriver {
protected:
    static int RideOfType(bool (*fits)(const Ride&)) {
        // Returns the first index whose ride exists and fits, or -1 if none does.
        for (int i = 0; i < RideCount; ++i)
            if (gGameState.rides[i].type != RideTypeNone && fits(gGameState.rides[i])) return i;
        return -1;
    }
    // Clicks the ride window's tabs until the page shows.
    static Window* RidePage(int ride, int page) {
        RideWindowOpen(static_cast<uint8_t>(ride));
        // The tabs are widgets 4 onward, and classVariables[0] holds the page shown. There is at
        // most one click per tab, and empty tab widgets are skipped.
        for (int tab = 0; tab < RidePageCount; ++tab) {
            Window* w = WindowFindByClass(WindowClassRide, static_cast<uint16_t>(ride));
            if (!w || w->classVariables[0] == page) return w;
            if (w->widgets[4 + tab].type == WidgetEmpty) continue;
            ClickWidget(*w, 4 + tab);
        }
        // The last click may have reached the page, so it is checked once more. The result is null
        // if the window is gone or the page never showed.
        Window* w = WindowFindByClass(WindowClassRide, static_cast<uint16_t>(ride));
        return w && w->classVariables[0] == page ? w : nullptr;
    }
    static uint16_t Hire(uint8_t type) {
        StaffHireParams hire{type, 0, 0, 0, SpriteIndexNone};
        hire.x = static_cast<int16_t>(0x8000);
        if (GameCommandExecute(GameCommandStaffHire, GameCommandFlagApply, &hire) == GameCommandFailure)
            return SpriteIndexNone;
        uint16_t found = SpriteIndexNone;
        // Walks the person list and keeps the last staff member of the asked type it meets. The
        // result is SpriteIndexNone if hiring failed or none is found.
        for (uint16_t i = SpriteListHead(SpriteListPersons); i != SpriteIndexNone; i = gGameState.sprites[i].next)
            if (const Person* p = SpriteAsPerson(gGameState.sprites[i]); p && p->personKind == PersonKindStaff &&
                                                                          p->staffType == type)
                found = i;
        return found;
    }
};

// The current value as the player should read it on its item, or the item
// that shows it (-1: none is marked).
struct Current {
    std::string text;
    // ByText (-2) means match the ticked item by its text; any other value is the item index
    // expected to be ticked, with -1 meaning none.
    int item = ByText;
    static constexpr int ByText = -2;
};
Current Item(int item) { return Current{"", item}; }

struct Case {
    const char* name;
    std::function<Current()> open;  // opens the drop-down through its window
};

// The type's mode list must hold an entry other than RideListEnd at index 1.
bool IsTracked(const Ride& r) { return RideTypeModeLists[r.type][1] != RideListEnd; }
Current Text(StringId id) { return Current{Plain(id)}; }

TEST_F(DropdownMarks, TheCurrentItemIsTickedAndEveryItemReadsAsItsOwnText) {
    const Case cases[] = {
        {"ride list information type",
         [] {
             ClickToolbarButton(TopToolbarRides);
             ClickWidget(*WindowFindByClass(WindowClassRideList, 0), 7);
             return Text(static_cast<StringId>(StringInformationTypeFirst + gRideListInformationType));
         }},
        {"guest list information type",
         [] {
             ClickToolbarButton(TopToolbarGuests);
             const Window* w = WindowFindByClass(WindowClassGuestList, 0);
             // The box's string is read before the click, which opens the list.
             const StringId shown = static_cast<StringId>(w->widgets[4].content);  // its box names the type
             ClickWidget(*w, 5);
             return Text(shown);
         }},
        {"staff uniform colour",
         [] {
             ClickToolbarButton(TopToolbarStaff);
             ClickWidget(*WindowFindByClass(WindowClassStaffList, 0), 10);
             return Text(static_cast<StringId>(StringColourSwatchFirst + gGameState.park.staffUniformColours[0]));
         }},
        {"research funding",
         [] {
             ClickToolbarButton(TopToolbarResearch);
             ClickWidget(*WindowFindByClass(WindowClassResearch, 0), 8);
             return Text(static_cast<StringId>(ResearchFundingNameFirst + gGameState.park.researchFundingLevel));
         }},
        {"options temperature",
         [] {
             OptionsWindowOpen();
             ClickWidget(*WindowFindByClass(WindowClassOptions, 0), 20);
             return Text(static_cast<StringId>(2394 + (gGameSettings.fahrenheit ? 1 : 0)));  // "Celsius", "Fahrenheit"
         }},
        {"options sound device",
         [] {
             OptionsWindowOpen();
             ClickWidget(*WindowFindByClass(WindowClassOptions, 0), 5);
             // The open device is expected ticked at item 0, and nothing is ticked when no device
             // is open.
             return Item(SoundDeviceIsOpen() ? 0 : -1);
         }},
        {"entertainer costume",
         [] {
             const uint16_t index = Hire(StaffTypeEntertainer);
             // Failing cases put their reason in the expected text.
             if (index == SpriteIndexNone) return Current{"no entertainer"};
             Person& p = *SpriteAsPerson(gGameState.sprites[index]);
             PersonWindowOpen(gGameState.sprites[index]);
             Window* w = WindowFindByClass(WindowClassPerson, index);
             if (!w) return Current{"no window"};
             ClickWidget(*w, 5);  // the orders page
             ClickWidget(*WindowFindByClass(WindowClassPerson, index), 13);
             // The costume's string is offset from the panda sprite type.
             return Text(static_cast<StringId>(StringCostumeFirst + p.spriteType - PersonSpriteTypeEntertainerPanda));
         }},
        {"ride operating mode",
         [] {
             const int ride = RideOfType(IsTracked);
             Window* w = ride < 0 ? nullptr : RidePage(ride, RidePageOperating);
             if (!w) return Current{"no ride with modes"};
             ClickWidget(*w, 13);
             return Text(static_cast<StringId>(RideModeNameFirst + gGameState.rides[ride].mode));
         }},
        {"ride inspection interval",
         [] {
             const int ride = RideOfType(IsTracked);
             Window* w = ride < 0 ? nullptr : RidePage(ride, RidePageOperating);
             if (!w) return Current{"no ride with inspections"};
             ClickWidget(*w, 26);
             return Text(static_cast<StringId>(StringInspectionFirst + gGameState.rides[ride].inspectionInterval));
         }},
        {"ride view",
         [] {
             // The view list is expected to tick the overall view for any ride with trains.
             const int ride = RideOfType([](const Ride& r) { return r.trainCount > 0; });
             Window* w = ride < 0 ? nullptr : RidePage(ride, RidePageMain);
             if (!w) return Current{"no ride with trains"};
             ClickWidget(*w, 14);
             return Text(StringOverallView);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const Current current = k.open();
        ASSERT_NE(WindowFindByClass(WindowClassDropdown, 0), nullptr);
        const DropdownMenu& m = gDropdownMenu;
        int ticked = -1, marks = 0;
        for (int i = 0; i < m.itemCount; ++i) {
            // Separators are skipped: they have neither text nor tick.
            if (m.items[i] == DropdownSeparator) continue;
            const DropdownItemDrawn drawn = DropdownItemText(i);
            const std::string seen = Formatted(drawn.text, drawn.args, sizeof drawn.args);
            const std::string own = Formatted(m.items[i], m.args[i], DropdownItemArgBytes);
            // checked is a bit mask with bit i for item i.
            const bool checked = (m.checked >> i) & 1;
            // The drawn text must equal the item's own text, with the tick put in front only when
            // its bit is set.
            EXPECT_EQ(seen, (checked ? std::string(1, Tick) : std::string()) + own) << "item " << i;
            // The last checked item is kept, and marks counts all of them.
            if (checked) ticked = i, marks++;
        }
        if (current.item == Current::ByText) {
            // The ByText case needs exactly one ticked item, and its own text must read as the
            // current value.
            EXPECT_EQ(marks, 1);
            if (ticked >= 0) {
                EXPECT_EQ(Formatted(m.items[ticked], m.args[ticked], DropdownItemArgBytes), current.text);
            }
        } else {
            EXPECT_EQ(marks, current.item >= 0 ? 1 : 0);
            EXPECT_EQ(ticked, current.item);
        }
        Click(320, 200);  // away from the menu: it closes without a choice
        EXPECT_EQ(WindowFindByClass(WindowClassDropdown, 0), nullptr);
        // Closing every window and running a frame lets the next case open its window fresh.
        ShortcutRun(ShortcutCloseAllWindows);
        Frames(1);
    }
}

// With two sound devices and the second one open, the Options window names
// the second and ticks it in its list.
TEST_F(DropdownMarks, SoundDeviceListTicksTheOpenDevice) {
    static SoundDevice two[2] = {};
    std::snprintf(two[0].description, sizeof two[0].description, "Default sound device");
    std::snprintf(two[1].description, sizeof two[1].description, "Second sound device");
    // Puts back the device list, count and open index when the test ends, including when an ASSERT
    // returns early.
    struct Restore {
        SoundDevice* devices = gSoundDevices;
        uint32_t count = gSoundDeviceCount;
        int32_t index = gSound.deviceIndex;
        ~Restore() {
            gSoundDevices = devices;
            gSoundDeviceCount = count;
            gSound.deviceIndex = index;
        }
    } restore;
    gSoundDevices = two;
    gSoundDeviceCount = 2;
    // Covers the second device open, the first open, and none open.
    for (const int32_t open : {1, 0, -1}) {
        SCOPED_TRACE(open);
        gSound.deviceIndex = open;
        OptionsWindowOpen();
        Window* w = WindowFindByClass(WindowClassOptions, 0);
        ASSERT_NE(w, nullptr);
        w->paint(*w, nullptr, -1);
        // The box's string is formatted with gFormatArgs as paint left them.
        const std::string box = Formatted(static_cast<StringId>(w->widgets[4].content), gFormatArgs, FormatArgsSize);
        // With no open device the box reads "(None)"; otherwise it reads the open device's
        // description.
        EXPECT_EQ(box, open < 0 ? "(None)" : two[open].description);
        ClickWidget(*w, 5);
        ASSERT_NE(WindowFindByClass(WindowClassDropdown, 0), nullptr);
        // Only the open device's bit is set, and the mask is 0 when none is open.
        EXPECT_EQ(gDropdownMenu.checked, open < 0 ? 0u : 1u << open);
        Click(320, 200);
        ShortcutRun(ShortcutCloseAllWindows);
        Frames(1);
    }
}
}  // namespace
