// The staff member's and guest's own windows and the guest list, driven as a
// player would: opened by their buttons, widgets clicked, the pick-up tool
// placing a person on the map.
#include <gtest/gtest.h>
#include <set>
#include "tests/GameDriver.h"
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "engine/MapElement.h"
#include "engine/MapElementStore.h"
#include "people/StaffCommands.h"
#include "engine/SpriteStore.h"
#include "game/GameFrame.h"
#include "people/GuestList.h"
#include "people/Person.h"
#include "people/PersonWindow.h"
#include "people/PersonAnimations.h"
#include "people/Staff.h"
#include "world/News.h"
#include "people/NewsSubject.h"
#include "people/Thought.h"
#include "render/ImageData.h"
#include "render/Overlays.h"
#include "rides/Ride.h"
#include "render/TextFormat.h"
#include "render/FormatArgs.h"
#include "render/Screen.h"
#include <cstring>
#include "ui/TextInput.h"
#include "engine/RideRecord.h"
#include "rides/RideUpdate.h"
#include "ui/MouseInput.h"
#include "ui/Tool.h"
#include "render/Viewport.h"
#include "render/PaintPick.h"
#include "people/Guest.h"
#include "park/Park.h"
#include "engine/TileQueries.h"
#include "ui/Window.h"
#include "engine/GameFlags.h"
#include "world/MapWindow.h"

namespace {

constexpr int16_t OffMap = static_cast<int16_t>(0x8000);

class PersonWindows : public GameDriver {
protected:
    // The path tile in front of the coaster's exit (tile origin).
    static void ExitPath(int32_t& x, int32_t& y) {
        const Ride& coaster = gGameState.rides[0];
        ASSERT_NE(coaster.stationExits[0], RideTileNone);
        x = (coaster.stationExits[0] & 0xff) * 32;
        y = (coaster.stationExits[0] >> 8) * 32;
        for (MapElement* e = MapGetTileElements(x, y);; ++e) {
            if (MapElementTypeOf(*e) == MapElementTypeEntrance) {
                static const int off[4][2] = {{-32, 0}, {0, 32}, {32, 0}, {0, -32}};
                x -= off[MapElementDirectionOf(*e)][0];
                y -= off[MapElementDirectionOf(*e)][1];
                return;
            }
            if (MapElementRunEnds(e)) return;
        }
    }
    // Centres the main view on the map point; returns its screen position.
    static ViewPoint ScreenPointOf(int32_t x, int32_t y, int32_t z) {
        Window* main = MainView();
        EXPECT_TRUE(main && main->viewport);
        Viewport& vp = *main->viewport;
        const ViewPoint centre = ViewportCentreOn(vp, x, y, z);
        vp.viewX = main->viewTargetX = static_cast<int16_t>(centre.x);
        vp.viewY = main->viewTargetY = static_cast<int16_t>(centre.y);
        Frames(1);
        const ViewPoint v = ViewProject(x, y, z, gViewRotation);
        return {vp.screenX + ((v.x - vp.viewX) >> vp.zoom), vp.screenY + ((v.y - vp.viewY) >> vp.zoom)};
    }
    // The screen point whose carried figure's feet stand on the path in
    // front of the coaster's exit, the view centred there.
    static ViewPoint PointerOverExitPath(int32_t& px, int32_t& py) {
        ExitPath(px, py);
        const MapElement* path = nullptr;
        for (MapElement* e = MapGetTileElements(px, py);; ++e) {
            if (MapElementTypeOf(*e) == MapElementTypePath) path = e;
            if (MapElementRunEnds(e)) break;
        }
        EXPECT_NE(path, nullptr);
        const ViewPoint at = ScreenPointOf(px + 16, py + 16, path ? path->baseHeight * 4 : 0);
        return {at.x, at.y - 16};  // the figure's feet are 16 pixels below the pointer
    }
    static Person* NewestStaff(uint8_t type) {
        Person* found = nullptr;
        for (uint16_t i = SpriteListHead(SpriteListPersons); i != SpriteIndexNone; i = gGameState.sprites[i].next) {
            Person* p = SpriteAsPerson(gGameState.sprites[i]);
            if (p && p->personKind == PersonKindStaff && p->staffType == type) found = p;
        }
        return found;
    }
};

// A mechanic hired from the staff list comes on the pointer; a click on the
// path puts him there, and he answers the coaster's breakdown.
TEST_F(PersonWindows, HiredMechanicIsPlacedWithThePickUpToolAndFixesABreakdown) {
    ClickToolbarButton(TopToolbarStaff);
    Window* list = WindowFindByClass(WindowClassStaffList, 0);
    ASSERT_NE(list, nullptr);
    ClickWidget(*list, 5);  // the mechanics' tab
    ClickWidget(*WindowFindByClass(WindowClassStaffList, 0), 11);  // hire
    Person* mechanic = NewestStaff(StaffTypeMechanic);
    ASSERT_NE(mechanic, nullptr);
    EXPECT_EQ(mechanic->state, PersonStatePickedUp);
    EXPECT_EQ(mechanic->x, OffMap);
    Window* own = WindowFindByClass(WindowClassPerson, mechanic->index);
    ASSERT_NE(own, nullptr);
    ASSERT_TRUE(gInputFlags & InputFlagToolActive);
    EXPECT_EQ(gActiveTool.windowClass, WindowClassPerson);
    EXPECT_EQ(gActiveTool.windowNumber, mechanic->index);

    int32_t px = 0, py = 0;
    const ViewPoint at = PointerOverExitPath(px, py);
    Frame(at.x, at.y);
    Click(at.x, at.y);
    EXPECT_EQ(mechanic->x, px + 16);
    EXPECT_EQ(mechanic->y, py + 16);
    EXPECT_NE(mechanic->state, PersonStatePickedUp);
    EXPECT_FALSE(gInputFlags & InputFlagToolActive);
    Frames(2);
    own = WindowFindByClass(WindowClassPerson, mechanic->index);
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own->viewport, nullptr) << "the view follows him once placed";

    Ride& coaster = gGameState.rides[0];
    coaster.reliability = 0x3200;
    RideStartBreakdown(0, BreakdownSafetyCutOut);
    const uint16_t faults = RideFlagBreakdownPending | RideFlagBrokenDown;
    bool sent = false;
    const int frames = StandInGame::FramesUntil(20000, [&] {
        sent = sent || coaster.mechanicStatus == RideMechanicHeading;
        return sent && !(coaster.flags & faults);
    });
    EXPECT_TRUE(sent);
    EXPECT_LT(frames, 20000) << "mechanic state " << int(mechanic->state);
    EXPECT_GE(mechanic->spentOnEntry, 1) << "rides fixed";
}

// Cancelling the tool (a right click) leaves a new hire off the map; the
// staff window's own pick-up button lifts him again.
TEST_F(PersonWindows, CancelledPickUpLeavesTheHireOffTheMap) {
    ClickToolbarButton(TopToolbarStaff);
    ClickWidget(*WindowFindByClass(WindowClassStaffList, 0), 11);
    Person* handyman = NewestStaff(StaffTypeHandyman);
    ASSERT_NE(handyman, nullptr);
    ASSERT_TRUE(gInputFlags & InputFlagToolActive);
    ToolCancel();
    EXPECT_EQ(handyman->x, OffMap);
    EXPECT_EQ(handyman->state, PersonStatePickedUp);
    Window* own = WindowFindByClass(WindowClassPerson, handyman->index);
    ASSERT_NE(own, nullptr);
    ClickWidget(*own, 13);
    EXPECT_TRUE(gInputFlags & InputFlagToolActive);
    EXPECT_EQ(gActiveTool.widget, 13);
}

// The pages of the staff window: a guard has two tabs, packed; the orders
// page toggles a handyman's orders through its check boxes.
TEST_F(PersonWindows, StaffWindowTabsAndOrders) {
    for (uint8_t type : {StaffTypeHandyman, StaffTypeSecurityGuard}) {
        StaffHireParams hire{type, 0, 0, 0, SpriteIndexNone};
        hire.x = OffMap;
        ASSERT_NE(GameCommandExecute(GameCommandStaffHire, GameCommandFlagApply, &hire), GameCommandFailure);
    }
    Person* guard = NewestStaff(StaffTypeSecurityGuard);
    Person* handyman = NewestStaff(StaffTypeHandyman);
    PersonWindowOpen(SpriteOf(*guard));
    ToolCancel();
    Window* w = WindowFindByClass(WindowClassPerson, guard->index);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->widgets[5].type, WidgetEmpty);  // no orders for guards
    EXPECT_EQ(w->widgets[6].left, w->widgets[4].right + 2);
    ClickWidget(*w, 6);
    EXPECT_EQ(WindowFindByClass(WindowClassPerson, guard->index)->classVariables[PersonVarPage], 2);

    PersonWindowOpen(SpriteOf(*handyman));
    ToolCancel();
    w = WindowFindByClass(WindowClassPerson, handyman->index);
    ASSERT_NE(w, nullptr);
    ClickWidget(*w, 5);
    w = WindowFindByClass(WindowClassPerson, handyman->index);
    ASSERT_EQ(w->classVariables[PersonVarPage], 1);
    EXPECT_EQ(handyman->staffOrders, 0x0F);
    ClickWidget(*w, 10);  // empty litter bins off
    EXPECT_EQ(handyman->staffOrders, 0x0B);
    ClickWidget(*WindowFindByClass(WindowClassPerson, handyman->index), 4);
    ClickWidget(*WindowFindByClass(WindowClassPerson, handyman->index), 10);  // sack
    EXPECT_NE(WindowFindByClass(WindowClassFireStaff, handyman->index), nullptr);
}

// Where the middle of a window's view meets the land lies near (x, y).
void ExpectViewNear(const Window* w, int32_t x, int32_t y, const char* name) {
    ASSERT_NE(w, nullptr) << name;
    ASSERT_NE(w->viewport, nullptr) << name;
    const Viewport& v = *w->viewport;
    const MapPointZ m = ViewPositionToMap(v.viewX + v.viewWidth / 2, v.viewY + v.viewHeight / 2, gViewRotation);
    EXPECT_LE(std::abs(m.x - x), 96) << name << " shows x " << m.x << " for " << x;
    EXPECT_LE(std::abs(m.y - y), 96) << name << " shows y " << m.y << " for " << y;
}

// Turned all the way round by its toolbar button, the main view leaves each
// window's view on its subject: a guest followed along the path, the place
// of the coaster a guest out of sight is at, the park entrance.
TEST_F(PersonWindows, ViewsKeepTheirSubjectAsTheMainViewTurns) {
    ClickToolbarButton(TopToolbarPause);  // the guests stay where they are put
    int32_t px = 0, py = 0;
    ExitPath(px, py);
    const int16_t z = static_cast<int16_t>(MapGetLandHeight(px + 16, py + 16).land);
    Sprite* walker = GuestCreate(static_cast<int16_t>(px + 16), static_cast<int16_t>(py + 16), z);
    Sprite* hidden = GuestCreate(static_cast<int16_t>(px + 16), static_cast<int16_t>(py + 16), z);
    ASSERT_TRUE(walker && hidden);
    SpriteMove(*hidden, OffMap, hidden->y, hidden->z);
    SpriteAsPerson(*hidden)->currentRide = 0;
    const uint16_t tile = gGameState.rides[0].overviewTile;
    ASSERT_NE(tile, RideTileNone);
    const ParkRecord& park = gGameState.park;
    ASSERT_NE(park.entranceX, OffMap);
    PersonWindowOpen(*walker);
    PersonWindowOpen(*hidden);
    ClickToolbarButton(TopToolbarPark);
    struct Case {
        const char* name;
        uint8_t windowClass;
        uint16_t number;
        int32_t x, y;
    };
    const Case cases[] = {
        {"guest on the path", WindowClassPerson, walker->index, walker->x, walker->y},
        {"guest out of sight", WindowClassPerson, hidden->index, (tile & 0xFF) * 32 + 16, (tile >> 8) * 32 + 16},
        {"park entrance", WindowClassPark, 0, park.entranceX + 16, park.entranceY + 16},
    };
    for (int turn = 0; turn <= 4; ++turn) {
        SCOPED_TRACE(turn);
        if (turn > 0) ClickToolbarButton(TopToolbarRotate);
        Frames(3);
        EXPECT_EQ(gViewRotation, turn & 3);
        for (const Case& c : cases) ExpectViewNear(WindowFindByClass(c.windowClass, c.number), c.x, c.y, c.name);
    }
}

// The guest list opens from the toolbar; a row opens that guest's window,
// whose pages all paint, whose name can be typed and whose guest can be
// picked up and put back by cancelling.
TEST_F(PersonWindows, GuestListRowOpensTheGuestWindow) {
    StandInGame::FramesUntil(4000, [] { return gGameState.park.guestsInPark >= 3; });
    ASSERT_GE(gGameState.park.guestsInPark, 3);
    ClickToolbarButton(TopToolbarGuests);
    Window* list = WindowFindByClass(WindowClassGuestList, 0);
    ASSERT_NE(list, nullptr);
    const Widget& rows = list->widgets[9];
    Click(list->x + rows.left + 20, list->y + rows.top + 4);  // the first row
    Window* w = nullptr;
    for (Window* c = gWindows; c < gWindowNextSlot; ++c)
        if (c->windowClass == WindowClassPerson) w = c;
    ASSERT_NE(w, nullptr);
    const uint16_t guest = w->number;
    Person* p = SpriteAsPerson(gGameState.sprites[guest]);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->personKind, PersonKindGuest);
    for (int page = 5; page >= 0; --page) {
        ClickWidget(*WindowFindByClass(WindowClassPerson, guest), 4 + page);
        Frames(1);
        EXPECT_EQ(WindowFindByClass(WindowClassPerson, guest)->classVariables[PersonVarPage], page);
    }
    TextEntryDialogScriptAnswer(TextInputOk, "Ann");
    ClickWidget(*WindowFindByClass(WindowClassPerson, guest), 15);
    Frames(2);
    char name[32];
    TextFormat(p->nameStringId, &p->personNumber, 4, name, sizeof name);
    EXPECT_STREQ(name, "Ann");

    // The click takes two frames: a guest who turns into a queue or a ride
    // between the look and the click cannot be picked up, and is tried again.
    for (int tries = 0; tries < 20 && p->state != PersonStatePickedUp; ++tries) {
        while (!PersonCanBePickedUp(*p)) Frames(1);
        ClickWidget(*WindowFindByClass(WindowClassPerson, guest), 16);
    }
    EXPECT_EQ(p->state, PersonStatePickedUp);
    EXPECT_EQ(p->x, OffMap);
    const int16_t x = static_cast<int16_t>(WindowFindByClass(WindowClassPerson, guest)->classVariables[PersonVarOldX]);
    EXPECT_NE(x, OffMap);
    ToolCancel();  // put back where it was, falling
    EXPECT_EQ(p->x, x);
    EXPECT_EQ(p->state, PersonStateFalling);
}

// Status texts by state, with the ride they name.
TEST_F(PersonWindows, StatusTextNamesTheRide) {
    Person* guest = nullptr;
    StandInGame::FramesUntil(4000, [&] {
        for (uint16_t i = SpriteListHead(SpriteListPersons); i != SpriteIndexNone; i = gGameState.sprites[i].next)
            if (Person* p = SpriteAsPerson(gGameState.sprites[i]); p && p->personKind == PersonKindGuest) guest = p;
        return guest != nullptr;
    });
    ASSERT_NE(guest, nullptr);
    const struct {
        uint8_t state, subState;
        uint16_t text;
        bool namesRide;
    } cases[] = {
        {PersonStateQueuing, 0, StringStatusInLineFor, true},
        {PersonStateOnRide, 0, StringStatusOn, true},
        {PersonStateBuying, 0, StringStatusAt, true},
        {PersonStateSitting, 0, StringStatusSitting, false},
        {PersonStatePickedUp, 0, StringStatusSelectLocation, false},
        {PersonStateAnswering, 1, StringStatusAnswering, false},
        {PersonStateAnswering, 2, StringStatusHeadingToFix, true},
    };
    const uint8_t saved = guest->state, savedSub = guest->subState, savedRide = guest->currentRide;
    guest->currentRide = 0;
    for (const auto& c : cases) {
        guest->state = c.state;
        guest->subState = c.subState;
        uint8_t args[6];
        EXPECT_EQ(PersonGetStatusText(guest->index, args), c.text) << int(c.state);
        uint16_t named;
        std::memcpy(&named, args, 2);
        if (c.namesRide) {
            EXPECT_EQ(named, gGameState.rides[0].name) << int(c.state);
        }
    }
    guest->state = saved;
    guest->subState = savedSub;
    guest->currentRide = savedRide;
}

// The carried member dangles under the pointer over a view, in his
// uniform, one frame of the carried animation after another; over the
// toolbar nothing is carried, and placing him drops the figure.
TEST_F(PersonWindows, CarriedFigureFollowsThePointerAndGoesWhenPlaced) {
    ClickToolbarButton(TopToolbarStaff);
    ClickWidget(*WindowFindByClass(WindowClassStaffList, 0), 11);  // hire a handyman
    Person* handyman = NewestStaff(StaffTypeHandyman);
    ASSERT_NE(handyman, nullptr);
    ASSERT_TRUE(gInputFlags & InputFlagToolActive);
    int32_t px = 0, py = 0;
    const ViewPoint at = PointerOverExitPath(px, py);
    const uint32_t base = PersonAnimationTable[handyman->spriteType].animations[PersonAnimationCarried].baseImage;
    std::vector<uint32_t> images;
    for (int i = 0; i < 8; ++i) {
        Frame(at.x + i, at.y);
        ASSERT_NE(gCursorDragImage.imageId, ImageIdNone);
        EXPECT_EQ(gCursorDragImage.x, at.x + i - 1);
        EXPECT_EQ(gCursorDragImage.y, at.y + 16);
        const uint32_t image = gCursorDragImage.imageId & ImageIdNumberMask;
        EXPECT_GE(image, base);
        EXPECT_LT(image, base + 4u * PersonCarriedFrames);
        EXPECT_EQ((gCursorDragImage.imageId >> 17) & 0x1F, handyman->shirtColour & 0x1FU);
        images.push_back(image);
    }
    EXPECT_NE(images.front(), images.back()) << "the figure kicks its legs";
    // On screen: the figure's pixels differ from the same spot without it.
    Frame(at.x, at.y);
    const std::vector<uint8_t> carried = ScreenPixels();
    const ImageEntry* entry = ImageEntryGet(gCursorDragImage.imageId & ImageIdNumberMask);
    ASSERT_NE(entry, nullptr);
    const int left = gCursorDragImage.x + entry->xOffset, top = gCursorDragImage.y + entry->yOffset;
    Frame(10, 10);  // over the toolbar: nothing carried
    EXPECT_EQ(gCursorDragImage.imageId, ImageIdNone);
    Frame(10, 10);
    const std::vector<uint8_t> bare = ScreenPixels();
    int differ = 0;
    for (int y = top; y < top + entry->height; ++y)
        for (int x = left; x < left + entry->width; ++x)
            differ += carried[(size_t)y * gScreenSize.width + x] != bare[(size_t)y * gScreenSize.width + x];
    EXPECT_GT(differ, 10);

    Frame(at.x, at.y);
    Click(at.x, at.y);
    EXPECT_EQ(handyman->x, px + 16);
    EXPECT_EQ(gCursorDragImage.imageId, ImageIdNone);
    // Lifted again and the tool cancelled: back where he was, no figure.
    ClickWidget(*WindowFindByClass(WindowClassPerson, handyman->index), 13);
    Frame(at.x, at.y);
    EXPECT_NE(gCursorDragImage.imageId, ImageIdNone);
    ToolCancel();
    EXPECT_EQ(gCursorDragImage.imageId, ImageIdNone);
    EXPECT_EQ(handyman->x, px + 16);
}

// A staff member renamed through his window's name button and the text
// input; codes typed into the name are left out.
TEST_F(PersonWindows, StaffMemberRenamedThroughHisWindow) {
    ClickToolbarButton(TopToolbarStaff);
    ClickWidget(*WindowFindByClass(WindowClassStaffList, 0), 5);
    ClickWidget(*WindowFindByClass(WindowClassStaffList, 0), 11);
    Person* mechanic = NewestStaff(StaffTypeMechanic);
    ASSERT_NE(mechanic, nullptr);
    ToolCancel();
    Window* own = WindowFindByClass(WindowClassPerson, mechanic->index);
    ASSERT_NE(own, nullptr);
    const uint32_t nameButton = own->widgets[14].content;
    ASSERT_EQ(nameButton, ImageButtonRideName);
    TextEntryDialogScriptAnswer(TextInputOk, "Mac\x90k{");
    ClickWidget(*own, 14);
    EXPECT_STREQ(gTextInput.title, "Guest's Name");
    Frames(2);
    char name[32];
    TextFormat(mechanic->nameStringId, &mechanic->personNumber, 4, name, sizeof name);
    EXPECT_STREQ(name, "Mack");
    EXPECT_EQ(mechanic->personKind, PersonKindStaff);
}

// The staff list blinks its selected type's members on the park map: two
// pixels at the member's spot, alternately lit and dark; the other types'
// members stay single grey dots.
TEST_F(PersonWindows, StaffListHighlightsItsMembersOnTheMap) {
    ClickToolbarButton(TopToolbarStaff);
    ClickWidget(*WindowFindByClass(WindowClassStaffList, 0), 5);
    ClickWidget(*WindowFindByClass(WindowClassStaffList, 0), 11);
    Person* mechanic = NewestStaff(StaffTypeMechanic);
    ASSERT_NE(mechanic, nullptr);
    int32_t px = 0, py = 0;
    const ViewPoint at = PointerOverExitPath(px, py);
    Frame(at.x, at.y);
    Click(at.x, at.y);
    ASSERT_EQ(mechanic->x, px + 16);
    ClickWidget(*WindowFindByClass(WindowClassStaffList, 0), 13);  // the map button
    ASSERT_NE(WindowFindByClass(WindowClassMap, 0), nullptr);
    // The two pixels at the member's dot as drawn on the screen now.
    auto dot = [&] {
        const Window* map = WindowFindByClass(WindowClassMap, 0);
        const int32_t dx = mechanic->y / 32 - mechanic->x / 32 + 120, dy = mechanic->x / 32 + mechanic->y / 32 - 8;
        const Widget& view = map->widgets[3];
        const int32_t sx = map->x + view.left + 1 + dx, sy = map->y + view.top + 1 + dy;
        const std::vector<uint8_t> screen = ScreenPixels();
        const size_t at = (size_t)sy * gScreenSize.width + sx;
        return std::pair<int, int>(screen[at - 1], screen[at]);
    };
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        EXPECT_TRUE(mechanic->flags & PersonSpriteFlagHighlighted);
        seen.insert(dot());
    }
    EXPECT_EQ(seen, (std::set<std::pair<int, int>>{{0x8A, 0x8A}, {0x0A, 0x0A}}));
    ClickWidget(*WindowFindByClass(WindowClassStaffList, 0), 4);  // the handymen
    ASSERT_NE(WindowFindByClass(WindowClassMap, 0), nullptr);
    Frames(2);
    EXPECT_FALSE(mechanic->flags & PersonSpriteFlagHighlighted);
    for (int i = 0; i < 2; ++i) {
        Frames(1);
        EXPECT_EQ(dot().second, 0x14);
    }
}

// A news item about what guests think opens the guest list filtered by that
// thought, and the guests it lists blink on the park map.
TEST_F(PersonWindows, ThoughtNewsOpensTheGuestListFilteredByIt) {
    StandInGame::FramesUntil(4000, [] { return gGameState.park.guestsInPark >= 3; });
    std::vector<Person*> guests;
    for (uint16_t i = SpriteListHead(SpriteListPersons); i != SpriteIndexNone; i = gGameState.sprites[i].next)
        if (Person* p = SpriteAsPerson(gGameState.sprites[i]); p && p->personKind == PersonKindGuest && !p->outsidePark)
            guests.push_back(p);
    ASSERT_GE(guests.size(), 2u);
    const uint8_t thought = ThoughtHungry;
    for (Person* p : guests) PersonThoughtsEdit(*p)[0] = {ThoughtNone, 0xff, 0, 0};
    PersonThoughtsEdit(*guests[0])[0] = {thought, 0xff, 1, 0};
    NewsItemOpenSubject(NewsTypeGuests, thought);
    ASSERT_NE(WindowFindByClass(WindowClassGuestList, 0), nullptr);
    EXPECT_TRUE(GuestListMatchesFilter(*guests[0]));
    EXPECT_FALSE(GuestListMatchesFilter(*guests[1]));
    guests[1]->flags |= PersonSpriteFlagHighlighted;
    WindowInvalidate(WindowFindByClass(WindowClassGuestList, 0));
    Frames(1);
    EXPECT_TRUE(guests[0]->flags & PersonSpriteFlagHighlighted);
    EXPECT_FALSE(guests[1]->flags & PersonSpriteFlagHighlighted);
    EXPECT_TRUE(gMapFlashFlags & MapFlashGuest) << "the map blinks them from the next frame on";
}


// Filtered to the guests thinking about a ride, the list's heading names that ride.
TEST_F(PersonWindows, GuestListThinkingAboutARideNamesIt) {
    const Ride& ride = gGameState.rides[0];
    ASSERT_NE(ride.type, RideTypeNone);
    GuestListWindowOpenFiltered(GuestListFilterKindAboutRide, 0);
    GuestListKey args{};
    const uint16_t heading = GuestListHeading(args);
    char text[TextBufferSize], name[TextBufferSize];
    TextFormat(heading, args.bytes, sizeof args.bytes, text, sizeof text);
    uint8_t nameArgs[4];
    std::memcpy(nameArgs, &ride.nameArguments, 4);
    TextFormat(ride.name, nameArgs, sizeof nameArgs, name, sizeof name);
    EXPECT_EQ(std::string(text), "Guests thinking about " + std::string(name));
}

// A guest's news item shows the guest walking on its subject button, on the
// ticker and in the recent messages; not an empty box.
TEST_F(PersonWindows, GuestNewsShowsTheGuestsFigure) {
    StandInGame::FramesUntil(4000, [] { return gGameState.park.guestsInPark >= 1; });
    Person* guest = nullptr;
    for (uint16_t i = SpriteListHead(SpriteListPersons); i != SpriteIndexNone && !guest; i = gGameState.sprites[i].next)
        if (Person* p = SpriteAsPerson(gGameState.sprites[i]); p && p->personKind == PersonKindGuest) guest = p;
    ASSERT_NE(guest, nullptr);
    const auto faceColours = [](int32_t left, int32_t top) {
        std::set<uint8_t> colours;
        const DrawTarget& t = gScreenDrawTarget;
        for (int32_t y = top + 3; y < top + 21; ++y)
            for (int32_t x = left + 3; x < left + 21; ++x)
                colours.insert(t.bits[(size_t)(y - t.y) * DrawTargetStride(t) + (size_t)(x - t.x)]);
        return colours.size();
    };
    FormatArgsAt().U16(PersonGetNameText(gGameState.sprites[guest->index], gFormatArgs + 2));
    NewsItemAdd(NewsTypeGuest, NewsLostCantFindExit, guest->index);
    Frames(4);
    Window* bar = WindowFindByClass(WindowClassBottomToolbar, 0);
    ASSERT_NE(bar, nullptr);
    constexpr int SubjectButton = 7;
    EXPECT_GE(faceColours(bar->x + bar->widgets[SubjectButton].left, bar->y + bar->widgets[SubjectButton].top), 3u);
    // The same figure on the recent messages' open button.
    uint8_t pixels[24 * 24] = {};
    DrawTarget button{pixels, 0, 0, 24, 24, 0, 0};
    EXPECT_TRUE(NewsSubjectFigureDraw(button, NewsTypeGuest, guest->index, 0, 0, 0));
    std::set<uint8_t> drawn(std::begin(pixels), std::end(pixels));
    EXPECT_GE(drawn.size(), 3u);
    EXPECT_FALSE(NewsSubjectFigureDraw(button, NewsTypeRide, 0, 0, 0, 0)) << "a ride item has its icon";
}

}  // namespace
