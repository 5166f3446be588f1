// The window driver over the running game: every window the toolbar and the
// keys open, and every page behind its tabs, each drawn only inside itself,
// the same twice over, with every picture its widgets name drawn by the
// stand-in set; tabs that show and
// answer, drop-downs that wait for a click, and toolbars that a redraw of
// their changed areas keeps equal to a whole redraw while the park runs.
#include "tests/GameDriver.h"
#include <algorithm>
#include "engine/GameState.h"
#include "park/Park.h"
#include "people/Staff.h"
#include "people/StaffCommands.h"
#include "people/Guest.h"
#include "people/Person.h"
#include "engine/GameCommand.h"
#include "engine/SpriteStore.h"
#include "render/DrawRect.h"
#include "render/FormatArgs.h"
#include "render/DrawTarget.h"
#include "render/ImageData.h"
#include "render/PaintPick.h"
#include "render/Overlays.h"
#include "ui/ScreenRefresh.h"
#include "rides/NewRideWindow.h"
#include "rides/Ride.h"
#include "rides/RideWindow.h"
#include "tests/FrameCheck.h"
#include "ui/Dropdown.h"
#include "ui/Keyboard.h"
#include "zpk/SoundDevice.h"
#include "ui/SoundState.h"
#include "ui/Tool.h"
#include "engine/MapElementStore.h"
#include "engine/TileQueries.h"
#include "world/MapWindow.h"
#include "world/Land.h"
#include "world/SmallScenery.h"
#include "world/Surface.h"
#include "world/Water.h"

namespace {
class WindowDriver : public GameDriver {
protected:
    // Every floating window open now.
    static std::vector<Window*> Floating() {
        std::vector<Window*> out;
        for (Window* w = gWindows; w != gWindowNextSlot; ++w)
            if (!(w->flags & WindowFlagsStick)) out.push_back(w);
        return out;
    }
    static void CloseAll() {
        ToolCancel();
        ShortcutRun(ShortcutCloseAllWindows);
    }
    static void ParkPagesCheck();
    static void PagesCheck(uint8_t cls, uint16_t number);
    static uint16_t FirstGuest() {
        for (uint16_t i = SpriteListHead(SpriteListPersons); i != SpriteIndexNone; i = gGameState.sprites[i].next) {
            const Person* p = SpriteAsPerson(gGameState.sprites[i]);
            if (p && p->personKind == PersonKindGuest && !p->outsidePark) return i;
        }
        return SpriteIndexNone;
    }
    static uint16_t NewestPerson() {
        uint16_t found = SpriteIndexNone;
        for (uint16_t i = SpriteListHead(SpriteListPersons); i != SpriteIndexNone; i = gGameState.sprites[i].next)
            if (const Person* p = SpriteAsPerson(gGameState.sprites[i]); p && p->personKind == PersonKindStaff) found = i;
        return found;
    }
    static void RidePagesCheck(uint8_t ride);
    static int FirstRide() {
        for (int i = 0; i < RideCount; ++i)
            if (gGameState.rides[i].type != RideTypeNone) return i;
        return -1;
    }
    // A ride whose window has every page, when the park has one.
    static int RideWithEveryPage() {
        for (int i = 0; i < RideCount; ++i)
            if (gGameState.rides[i].type != RideTypeNone &&
                (RideTypeFlagsGet(gGameState.rides[i].type) & RideTypeFlagDataLogging))
                return i;
        return FirstRide();
    }
};

// The stand-in set's marker for an image nobody drew: the first data, 16 x 8.
bool IsPlaceholder(uint32_t image) {
    const ImageEntry* e = ImageEntryGet(image & ImageIdNumberMask);
    return e && e->data == 0 && e->width == 16 && e->height == 8;
}

bool NamesImage(const Widget& wd) {
    switch (wd.type) {
    case WidgetImageButton:
    case WidgetImageButtonToggle:
    case WidgetImage:
    case WidgetTab:
    case WidgetToggleImage:
        return wd.content != WidgetContentNone && wd.content != WidgetContentBoxOnly;
    default: return false;
    }
}

// The window painted alone onto a screen of a sentinel colour.
std::vector<uint8_t> PaintAlone(Window& w) {
    const int width = gScreenSize.width, height = gScreenSize.height;
    std::vector<uint8_t> pixels((size_t)width * height, 0xEE);
    const DrawTarget t{pixels.data(), 0, 0, (uint16_t)width, (uint16_t)height, 0, 0};
    w.paint(w, nullptr, -1);
    w.paint(w, &t, -1);
    return pixels;
}

// Every picture the window's widgets name is drawn, and the window paints
// only inside itself, the same twice over.
void Check(const Window& w) {
    for (int i = 0; w.widgets && w.widgets[i].type != WidgetListEnd; ++i) {
        if (!NamesImage(w.widgets[i])) continue;
        EXPECT_FALSE(IsPlaceholder(w.widgets[i].content))
            << "widget " << i << " image 0x" << std::hex << (w.widgets[i].content & ImageIdNumberMask);
    }
    Window& paint = const_cast<Window&>(w);
    const std::vector<uint8_t> first = PaintAlone(paint);
    const std::vector<uint8_t> second = PaintAlone(paint);
    EXPECT_EQ(Fnv1a(first), Fnv1a(second));
    int outside = 0;
    for (int y = 0; y < gScreenSize.height; ++y)
        for (int x = 0; x < gScreenSize.width; ++x) {
            const bool in = x >= w.x && x < w.x + w.width && y >= w.y && y < w.y + w.height;
            if (!in && first[(size_t)y * gScreenSize.width + x] != 0xEE) ++outside;
        }
    EXPECT_EQ(outside, 0);
}

struct Opener {
    const char* name;
    void (*open)(WindowDriver&);
};

// The park window's pages one by one, with an award held so that its badge
// shows, and its entrance page again with the park closed.
void WindowDriver::ParkPagesCheck() {
    gGameState.park.awards[0] = {5, 2};
    for (int page = 0; page < 7; ++page) {
        SCOPED_TRACE(page);
        const Window* w = WindowFindByClass(WindowClassPark, 0);
        ASSERT_NE(w, nullptr);
        ClickWidget(*w, 4 + page);
        Frames(9);
        w = WindowFindByClass(WindowClassPark, 0);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->pressedWidgets & (1u << (4 + page)));
        Check(*w);
    }
    const Window* w = WindowFindByClass(WindowClassPark, 0);
    ClickWidget(*w, 4);
    w = WindowFindByClass(WindowClassPark, 0);
    const bool open = gGameState.park.flags & ParkFlagOpen;
    ClickWidget(*w, open ? 13 : 12);
    w = WindowFindByClass(WindowClassPark, 0);
    EXPECT_NE(open, (gGameState.park.flags & ParkFlagOpen) != 0);
    Check(*w);
}

// Every page behind the window's tabs, clicked one by one, each checked.
void WindowDriver::PagesCheck(uint8_t cls, uint16_t number) {
    const Window* w = WindowFindByClass(cls, number);
    ASSERT_NE(w, nullptr);
    Check(*w);
    for (int i = 0; w->widgets[i].type != WidgetListEnd; ++i) {
        if (w->widgets[i].type != WidgetTab || !(w->enabledWidgets & (1u << i))) continue;
        SCOPED_TRACE(i);
        Frame(0, 0);  // the pointer away: a tab held from the last click lets go
        const Widget& tab = w->widgets[i];
        Frame(w->x + (tab.left + tab.right) / 2, w->y + (tab.top + tab.bottom) / 2, {MouseLeftDown});
        Frame(w->x + (tab.left + tab.right) / 2, w->y + (tab.top + tab.bottom) / 2, {MouseLeftUp});
        Frames(3);
        w = WindowFindByClass(cls, number);
        ASSERT_NE(w, nullptr);
        w->paint(*const_cast<Window*>(w), nullptr, -1);
        EXPECT_TRUE(w->pressedWidgets & (1u << i)) << "the tab clicked shows its page";
        Check(*w);
    }
}

// Each page of the ride window a tab click away, drawn like the others; the
// tabs of pages the ride type leaves out are not there to click.
void WindowDriver::RidePagesCheck(uint8_t ride) {
    for (int page = 0; page < 8; ++page) {
        SCOPED_TRACE(page);
        const Window* w = WindowFindByClass(WindowClassRide, ride);
        ASSERT_NE(w, nullptr);
        if (w->widgets[4 + page].type == WidgetEmpty) continue;
        ClickWidget(*w, 4 + page);
        Frames(9);
        w = WindowFindByClass(WindowClassRide, ride);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->classVariables[0], page);
        EXPECT_TRUE(w->pressedWidgets & (1u << (4 + page)));
        Check(*w);
    }
}

TEST_F(WindowDriver, EveryWindowAndPageDrawsInsideItselfTheSameTwiceWithEveryPicture) {
    StandInGame::FramesUntil(4000, [] { return gGameState.park.guestsInPark >= 1; });
    ASSERT_GE(gGameState.park.guestsInPark, 1);
    for (int button : std::initializer_list<int>{TopToolbarMap, TopToolbarLand, TopToolbarWater, TopToolbarScenery, TopToolbarPath,
                       TopToolbarNewRide, TopToolbarFinances, TopToolbarResearch, TopToolbarRides, TopToolbarPark,
                       TopToolbarGuests, TopToolbarStaff, TopToolbarMessages, -1, -2, -3, -4, -5}) {
        SCOPED_TRACE(button);
        if (button >= 0) ClickToolbarButton(button);
        if (button == -1) OptionsWindowOpen();
        if (button == -2) ShortcutsWindowOpen();
        if (button == -3 && RideWithEveryPage() >= 0) RideWindowOpen(static_cast<uint8_t>(RideWithEveryPage()));
        if (button == -4) {
            const uint16_t guest = FirstGuest();
            ASSERT_NE(guest, SpriteIndexNone);
            PersonWindowOpen(gGameState.sprites[guest]);
        }
        if (button == -5) {
            StaffHireParams hire{StaffTypeHandyman, 0, 0, 0, SpriteIndexNone};
            hire.x = static_cast<int16_t>(0x8000);
            ASSERT_NE(GameCommandExecute(GameCommandStaffHire, GameCommandFlagApply, &hire), GameCommandFailure);
            ASSERT_NE(NewestPerson(), SpriteIndexNone);
            PersonWindowOpen(gGameState.sprites[NewestPerson()]);
        }
        ToolCancel();
        Frames(2);
        std::vector<std::pair<uint8_t, uint16_t>> open;
        for (Window* w : Floating()) open.emplace_back(w->windowClass, w->number);
        for (auto [cls, number] : open) {
            SCOPED_TRACE(static_cast<int>(cls));
            if (cls == WindowClassPark) ParkPagesCheck();
            else if (cls == WindowClassRide) RidePagesCheck(static_cast<uint8_t>(number));
            else PagesCheck(cls, number);
            ToolCancel();
        }
        CloseAll();
        Frames(1);
    }
}

TEST_F(WindowDriver, StaffTabsChooseTheTypeToHire) {
    ClickToolbarButton(TopToolbarStaff);
    Window* w = WindowFindByClass(WindowClassStaffList, 0);
    ASSERT_NE(w, nullptr);
    for (int type : {1, 3, 0, 2}) {
        ClickWidget(*w, 4 + type);
        EXPECT_EQ(gStaffListSelectedType, type);
        w = WindowFindByClass(WindowClassStaffList, 0);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->pressedWidgets & (1u << (4 + type)));
    }
}

TEST_F(WindowDriver, DropdownInAWindowWaitsForAClickOnItsItem) {
    ClickToolbarButton(TopToolbarRides);
    Window* w = WindowFindByClass(WindowClassRideList, 0);
    ASSERT_NE(w, nullptr);
    const uint8_t before = gRideListInformationType;
    ClickWidget(*w, 7);  // the information type's drop-down button: pressed and released
    const Window* menu = WindowFindByClass(WindowClassDropdown, 0);
    ASSERT_NE(menu, nullptr) << "the menu closed on the release";
    for (int y = menu->y; y < menu->y + menu->height; ++y) {
        const int32_t x = menu->x + menu->width / 2;
        if (DropdownItemAt(x, y) == 2) {
            Click(x, y + 1);
            break;
        }
    }
    EXPECT_EQ(WindowFindByClass(WindowClassDropdown, 0), nullptr);
    EXPECT_EQ(gRideListInformationType, 2);
    EXPECT_NE(before, 2);
}

TEST_F(WindowDriver, StaffUniformColourMenuWaitsForAClickOnItsSwatch) {
    ClickToolbarButton(TopToolbarStaff);
    Window* w = WindowFindByClass(WindowClassStaffList, 0);
    ASSERT_NE(w, nullptr);
    ClickWidget(*w, 10);  // the uniform colour's drop-down button
    const Window* menu = WindowFindByClass(WindowClassDropdown, 0);
    ASSERT_NE(menu, nullptr) << "the menu closed on the release";
    for (int y = menu->y; y < menu->y + menu->height; ++y) {
        const int32_t x = menu->x + menu->width / 2;
        if (DropdownItemAt(x, y) == 26) {
            Click(x, y + 1);
            break;
        }
    }
    EXPECT_EQ(WindowFindByClass(WindowClassDropdown, 0), nullptr);
    EXPECT_EQ(gGameState.park.staffUniformColours[0], 26);
}

TEST_F(WindowDriver, ToolbarsRedrawnAsTheParkRunsEqualAWholeRedraw) {
    // Money, guests, the date, the weather and the hover texts change; every
    // 50 frames the toolbars as drawn must equal the toolbars drawn anew.
    for (int round = 0; round < 8; ++round) {
        Frames(50);
        Frame(200 + 30 * round, 150 + 20 * round);  // a new hover text now and then
        ScreenRemoveOverlays();
        const std::vector<uint8_t> incremental = ScreenPixels();
        // Drawn anew over a blank screen: what the toolbars leave unpainted shows.
        DrawTargetClear(gScreenDrawTarget, 0xEE);
        ScreenInvalidateAll();
        ScreenFlushDirty();
        const std::vector<uint8_t> whole = ScreenPixels();
        int differ = 0, firstX = -1, firstY = -1;
        const size_t top = (size_t)30 * gScreenSize.width, bottom = (size_t)(gScreenSize.height - 34) * gScreenSize.width;
        for (size_t i = 0; i < whole.size(); ++i)
            if ((i < top || i >= bottom) && whole[i] != incremental[i]) {
                if (differ++ == 0) {
                    firstX = (int)(i % gScreenSize.width);
                    firstY = (int)(i / gScreenSize.width);
                }
            }
        if (differ) {
            FrameWrite("redraw_incremental", gScreenSize.width, gScreenSize.height, incremental);
            FrameWrite("redraw_whole", gScreenSize.width, gScreenSize.height, whole);
        }
        ASSERT_EQ(differ, 0) << "round " << round << ", first at " << firstX << "," << firstY;
    }
}
}  // namespace

namespace {
class MapAndOptions : public WindowDriver {
protected:
    // The first tile (rotation 0: x index r, y index c) whose elements pass the test.
    template <typename Fn>
    static bool FindTile(Fn test, int& r, int& c) {
        for (r = 1; r < 127; ++r)
            for (c = 1; c < 127; ++c) {
                const MapElement* e = MapGetTileElements(r * 32, c * 32);
                if (e && test(e)) return true;
            }
        return false;
    }
    static bool OnlySurface(const MapElement* e) { return MapElementRunEnds(e); }
    void ChooseItem(int item) {
        const Window* menu = WindowFindByClass(WindowClassDropdown, 0);
        ASSERT_NE(menu, nullptr);
        for (int y = menu->y; y < menu->y + menu->height; ++y) {
            const int32_t x = menu->x + menu->width / 2;
            if (DropdownItemAt(x, y) == item) {
                Click(x, y + 1);
                return;
            }
        }
        FAIL() << "no item " << item;
    }
};

TEST_F(MapAndOptions, MapKeyShowsTheParkWithWaterPathsAndUnownedLand) {
    Key(KeyTab);
    ASSERT_NE(WindowFindByClass(WindowClassMap, 0), nullptr);
    Frames(40);  // 32 ticks renew the whole picture
    const uint8_t* picture = MapWindowPicture();
    ASSERT_NE(picture, nullptr);
    auto pixels = [&](int r, int c) {
        const uint8_t* p = picture + (r + c) * MapPictureSize + 127 - r + c;
        return std::pair<int, int>(p[0], p[1]);
    };
    int r, c;
    ASSERT_TRUE(FindTile([](const MapElement* e) { return OnlySurface(e) && SurfaceWaterLevelGet(*e) != 0; }, r, c));
    EXPECT_EQ(pixels(r, c).second, 0xC3);
    ASSERT_TRUE(FindTile([](const MapElement* e) {
        return !MapElementRunEnds(e) && MapElementTypeOf(e[1]) == MapElementTypePath && MapElementRunEnds(e + 1);
    }, r, c));
    EXPECT_EQ(pixels(r, c), std::make_pair(0x11, 0x11));
    ASSERT_TRUE(FindTile([](const MapElement* e) {
        return OnlySurface(e) && SurfaceWaterLevelGet(*e) == 0 && SurfaceTerrainGet(*e) == 0 &&
               !(SurfaceOwnershipGet(*e) & SurfaceLandOwned);
    }, r, c));
    EXPECT_EQ(pixels(r, c), std::make_pair(0x0A, 0x49));

    // A click on the picture moves the main view there.
    Window* map = WindowFindByClass(WindowClassMap, 0);
    const int16_t before = MainView()->viewTargetX;
    Click(map->x + 60, map->y + 200);
    EXPECT_NE(MainView()->viewTargetX, before);
    // Opening it again raises it; closing frees the picture.
    Key(KeyTab);
    EXPECT_EQ(MapWindowPicture(), picture);
    Key(KeyBackspace);
    EXPECT_EQ(MapWindowPicture(), nullptr);
}

// Hue in degrees (0-359) and saturation (0-1) of a palette entry.
std::pair<int, double> PaletteHue(uint8_t index) {
    uint8_t bgr[3];
    DatagenPaletteColour(index, bgr);
    const int r = bgr[2], g = bgr[1], b = bgr[0];
    const int hi = std::max({r, g, b}), lo = std::min({r, g, b});
    if (hi == lo) return {0, 0.0};
    double h = hi == r ? (double)(g - b) / (hi - lo) : hi == g ? 2.0 + (double)(b - r) / (hi - lo)
                                                               : 4.0 + (double)(r - g) / (hi - lo);
    return {((int)(h * 60) + 360) % 360, (double)(hi - lo) / hi};
}

// The picture shows each kind of land in its own colour: water blue, sand
// yellow, dirt brown, martian land red, grass and trees green, rock grey.
// Each lies on a tile of its own in a row of the park's open land, made by
// the land, water and scenery commands as a player's tools make it.
TEST_F(MapAndOptions, MapShowsEachLandInItsColour) {
    struct Look {
        const char* name;
        int terrain;  // -1 water, -2 a tree (small scenery) on grass
        int hueLow, hueHigh;  // degrees, wrapping past 360; a grey has no hue
    };
    const Look looks[] = {
        {"water", -1, 180, 250}, {"grass", 0, 90, 160}, {"sand", 1, 40, 70}, {"brown dirt", 2, 15, 40},
        {"grey rock", 3, -1, -1}, {"martian red", 4, 345, 375}, {"tree", -2, 80, 160},
    };
    constexpr int Row = static_cast<int>(std::size(looks));
    // A row of owned, open, level tiles along +x.
    const auto rowFrom = [&](int r0, int c0) {
        for (int k = 0; k < Row; ++k) {
            const MapElement* e = MapGetTileElements((r0 + k) * 32, c0 * 32);
            if (!e || !OnlySurface(e) || !(SurfaceOwnershipGet(*e) & SurfaceLandOwned) ||
                SurfaceWaterLevelGet(*e) != 0 || SurfaceSlopeGet(*e) != 0)
                return false;
        }
        return true;
    };
    int r = 1, c = 1;
    for (bool found = false; !found; found = rowFrom(r, c)) {
        if (++c == 127) c = 1, ++r;
        ASSERT_LT(r, 127 - Row) << "no row of open land";
    }
    for (int k = 0; k < Row; ++k) {
        const Look& look = looks[k];
        const int16_t x = static_cast<int16_t>((r + k) * 32), y = static_cast<int16_t>(c * 32);
        if (look.terrain == -1) {
            WaterSetHeightParams water{x, y, static_cast<uint8_t>(SurfaceFind(x, y)->baseHeight + 4)};
            ASSERT_NE(GameCommandExecute(GameCommandWaterSetHeight, GameCommandFlagApply, &water), GameCommandFailure);
            continue;
        }
        LandChangeTypeParams ground{x, y, x, y, static_cast<uint8_t>(look.terrain < 0 ? 0 : look.terrain), 0xFF};
        ASSERT_NE(GameCommandExecute(GameCommandLandChangeType, GameCommandFlagApply, &ground), GameCommandFailure);
        if (look.terrain == -2) {
            SmallSceneryPlaceParams tree{x, y, 0, 0};
            ASSERT_NE(GameCommandExecute(GameCommandSmallSceneryPlace, GameCommandFlagApply, &tree), GameCommandFailure);
        }
    }
    Key(KeyTab);
    Frames(40);
    const uint8_t* picture = MapWindowPicture();
    ASSERT_NE(picture, nullptr);
    for (int k = 0; k < Row; ++k) {
        const Look& look = looks[k];
        SCOPED_TRACE(look.name);
        const uint8_t* p = picture + (r + k + c) * MapPictureSize + 127 - (r + k) + c;
        const auto [hue, saturation] = PaletteHue(p[0]);
        if (look.hueLow < 0) {
            EXPECT_LT(saturation, 0.1) << "entry " << (int)p[0];
        } else {
            EXPECT_GT(saturation, 0.3) << "entry " << (int)p[0];
            EXPECT_TRUE((hue >= look.hueLow && hue <= look.hueHigh) || hue + 360 <= look.hueHigh)
                << "entry " << (int)p[0] << " hue " << hue;
        }
    }
}

// A click on a hill in the picture centres the main view on that tile at
// the height of its land.
TEST_F(MapAndOptions, MapClickCentresTheViewAtTheLandHeight) {
    Key(KeyTab);
    Window* map = WindowFindByClass(WindowClassMap, 0);
    ASSERT_NE(map, nullptr);
    int best = -1, tx = 0, ty = 0;
    for (int r = 1; r < 127; ++r)
        for (int c = 1; c < 127; ++c) {
            const int px = c - r + 120, py = r + c - 8;
            if ((r + c) % 2 || px < 4 || px > 230 || py < 4 || py > 230) continue;
            const int h = MapGetLandHeight(r * 32, c * 32).land;
            if (h > best) {
                best = h;
                tx = r;
                ty = c;
            }
        }
    ASSERT_GT(best, 16) << "a hill in reach of the picture";
    const Widget& view = map->widgets[3];
    Click(map->x + view.left + 1 + ty - tx + 120, map->y + view.top + 1 + tx + ty - 8);
    Window* main = MainView();
    const int16_t clickedX = main->viewTargetX, clickedY = main->viewTargetY;
    main->viewTargetX = main->viewTargetY = 0;
    ViewportScrollToMapPosition(*main, tx * 32, ty * 32, best);
    EXPECT_EQ(clickedX, main->viewTargetX);
    EXPECT_EQ(clickedY, main->viewTargetY);
}

// Turned by the rotate button through all four ways, the picture shows a
// guest on the pixel its tile is drawn at, and a click there brings the main
// view to that tile. The tile lies far from the map's middle (a mirror
// through it lands far away) and its ground is made the map's only martian
// land, so that its pixels can be told in every turn.
TEST_F(MapAndOptions, MapGuestsAndClicksFollowTheTilesInEveryTurn) {
    constexpr uint8_t Martian = 0x3E, GuestDot = 0x14;
    int r, c;
    ASSERT_TRUE(FindTile([](const MapElement* e) {
        return OnlySurface(e) && SurfaceWaterLevelGet(*e) == 0 && (SurfaceOwnershipGet(*e) & SurfaceLandOwned);
    }, r, c));
    ASSERT_GT(std::abs(r - 64) + std::abs(c - 64), 16) << "a tile far from the middle";
    const int16_t tx = static_cast<int16_t>(r * 32), ty = static_cast<int16_t>(c * 32);
    LandChangeTypeParams ground{tx, ty, tx, ty, TerrainMartian, 0xFF};
    ASSERT_NE(GameCommandExecute(GameCommandLandChangeType, GameCommandFlagApply, &ground), GameCommandFailure);
    Key(KeyTab);
    for (int turn = 0; turn < 4; ++turn) {
        SCOPED_TRACE(testing::Message() << "rotation " << turn);
        if (turn > 0) ClickToolbarButton(TopToolbarRotate);
        Frames(40);  // the picture renewed in the new turn
        ASSERT_EQ(gViewRotation, turn);
        std::vector<int> martian;
        const uint8_t* picture = MapWindowPicture();
        ASSERT_NE(picture, nullptr);
        for (int i = 0; i < MapPictureSize * MapPictureSize; ++i)
            if (picture[i] == Martian) martian.push_back(i);
        ASSERT_EQ(martian.size(), 2u) << "one tile of martian land, two pixels";
        Sprite* guest = GuestCreate(static_cast<int16_t>(tx + 16), static_cast<int16_t>(ty + 16),
                                    static_cast<int16_t>(MapGetLandHeight(tx + 16, ty + 16).land));
        ASSERT_NE(guest, nullptr);
        Frames(1);
        ASSERT_TRUE(guest->x >> 5 == r && guest->y >> 5 == c) << "the guest is still on the tile";
        // The picture's bitmap is drawn 8 pixels up and left inside the scroll view.
        const Window* map = WindowFindByClass(WindowClassMap, 0);
        ASSERT_NE(map, nullptr);
        const Widget& view = map->widgets[3];
        const auto screenOf = [&](int i, int32_t& x, int32_t& y) {
            x = map->x + view.left + 1 + i % MapPictureSize - 8 - map->scrollAreas[0].horizontalOffset;
            y = map->y + view.top + 1 + i / MapPictureSize - 8 - map->scrollAreas[0].verticalOffset;
        };
        int32_t sx[2], sy[2];
        screenOf(martian[0], sx[0], sy[0]);
        screenOf(martian[1], sx[1], sy[1]);
        const auto shown = [](int32_t x, int32_t y) {
            const DrawTarget& t = gScreenDrawTarget;
            return t.bits[(size_t)(y - t.y) * DrawTargetStride(t) + (size_t)(x - t.x)];
        };
        EXPECT_TRUE(shown(sx[0], sy[0]) == GuestDot || shown(sx[1], sy[1]) == GuestDot)
            << "the tile shows " << (int)shown(sx[0], sy[0]) << " " << (int)shown(sx[1], sy[1]);
        PersonRemove(*SpriteAsPerson(*guest));

        // Two pixels a tile: a click resolves to the tile or one beside it.
        Click(sx[1], sy[1]);
        const Window* main = MainView();
        const Viewport& v = *main->viewport;
        const MapPointZ m = ViewPositionToMap(main->viewTargetX + v.viewWidth / 2, main->viewTargetY + v.viewHeight / 2,
                                              gViewRotation);
        EXPECT_LE(std::abs((m.x >> 5) - r), 1) << "the view goes to x " << m.x << " for tile " << r;
        EXPECT_LE(std::abs((m.y >> 5) - c), 1) << "the view goes to y " << m.y << " for tile " << c;
    }
}

TEST_F(MapAndOptions, OptionsChangeTheirSettingAndSaveIt) {
    FileMenuChoose(6);
    Window* w = WindowFindByClass(WindowClassOptions, 0);
    ASSERT_NE(w, nullptr);
    const uint8_t fahrenheit = gGameSettings.fahrenheit;
    ClickWidget(*w, 20);
    ChooseItem(fahrenheit ^ 1);
    EXPECT_EQ(gGameSettings.fahrenheit, fahrenheit ^ 1);
    const uint8_t edge = gGameSettings.edgeScroll;
    ClickWidget(*WindowFindByClass(WindowClassOptions, 0), 26);
    EXPECT_EQ(gGameSettings.edgeScroll, edge ^ 1);
    EXPECT_EQ((WindowFindByClass(WindowClassOptions, 0)->pressedWidgets >> 26) & 1, edge ^ 1u);
    ClickWidget(*WindowFindByClass(WindowClassOptions, 0), 14);
    ChooseItem(3);
    EXPECT_EQ(gGameSettings.currency, 3 | CurrencyFromFileBit);
    // Choosing the music setting stops the ride tunes, whichever it is (a
    // tune marked as playing while the music is off, which the frames leave
    // alone: the tests' audio driver plays no streams).
    const bool streamsOn = gSound.streamsOn;
    gSound.streamsOn = true;
    gGameSettings.musicOn = 0;
    gSound.musicStreams[0].ride = 0;
    ClickWidget(*WindowFindByClass(WindowClassOptions, 0), 9);
    ChooseItem(0);
    EXPECT_EQ(gGameSettings.musicOn, 0);
    EXPECT_EQ(gSound.musicStreams[0].ride, 0xFF);
    gSound.streamsOn = streamsOn;

    const GameSettings now = gGameSettings;
    gGameSettings.fahrenheit = fahrenheit;
    SettingsLoad();
    EXPECT_EQ(gGameSettings.fahrenheit, now.fahrenheit);
    EXPECT_EQ(gGameSettings.edgeScroll, now.edgeScroll);

    ClickWidget(*WindowFindByClass(WindowClassOptions, 0), 25);
    EXPECT_NE(WindowFindByClass(WindowClassKeyboardShortcuts, 0), nullptr);
}

// The sound device list keeps its names while other windows paint many texts.
TEST_F(MapAndOptions, DeviceNamesStayWhileOtherTextsArePainted) {
    FileMenuChoose(6);
    ASSERT_GT(gSoundDeviceCount, 0u);
    ClickWidget(*WindowFindByClass(WindowClassOptions, 0), 5);
    ASSERT_NE(WindowFindByClass(WindowClassDropdown, 0), nullptr);
    for (int i = 0; i < 3 * FormatTextHandleCount; ++i) FormatTextHandleRegister("another window's text");
    Frames(1);
    uint32_t handle;
    std::memcpy(&handle, gDropdownMenu.args[0], 4);
    EXPECT_STREQ(FormatTextHandleGet(handle), gSoundDevices[0].description);
}
}  // namespace
