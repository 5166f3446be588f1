// The Scenery & Gardens window: twelve tabs of buildable items with a
// preview and price each, the rotation button and the colour drop-downs;
// and the scenery tool that shows where the chosen item goes and places it.
#include "render/MapSelection.h"
#include "world/SceneryWindow.h"
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/TileQueries.h"
#include "render/DrawImage.h"
#include "render/ImageData.h"
#include "render/ImageIds.h"
#include "render/Paint.h"
#include "render/PaintPick.h"
#include "engine/StringIds.h"
#include "render/Text.h"
#include "render/FormatArgs.h"
#include "ui/Dropdown.h"
#include "ui/ErrorWindow.h"
#include "ui/MouseInput.h"
#include "ui/MainWindows.h"
#include "ui/GameSound.h"
#include "ui/SoundIds.h"
#include "ui/Tool.h"
#include "render/Viewport.h"
#include "ui/ScreenPick.h"
#include "ui/Widget.h"
#include "ui/Window.h"
#include "world/Footpath.h"
#include "world/Land.h"
#include "world/LargeScenery.h"
#include "engine/PathElement.h"
#include "world/SmallScenery.h"
#include "world/Wall.h"
#include <cstring>

// The state shared by the painter, the window events and the tool: the current tab, the rotation,
// both colours and the item chosen on each tab.
SceneryWindowState gSceneryWindow;

namespace {

// The master list of each tab (item ids; SceneryItemNone ends).
constexpr uint16_t N = SceneryItemNone;
// Each tab's items in display order. The high byte of an id gives its kind (see KindOf), and
// SceneryTabsRebuild copies only the available ids into sAvailable.
const uint16_t TabTrees[] = {0x1A, 0x1E, 0x1F, 0x20, 0x21, 0x22, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x0,  0x1,
                             0x2,  0x3,  0x4,  0x5,  0x6,  0x7,  0xF,  0x10, 0x11, 0x13, 0x14, 0x15, 0x16, 0x17,
                             0x18, 0x19, 0x1B, 0x1C, 0x1D, 0x23, 0x66, 0x80, 0x82, 0x81, 0x77, 0x83, 0x84, N};
const uint16_t TabShrubs[] = {0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x40, 0x8,  0x9,   0xA,   0xB,   0xC, 0xD,
                              0xE,  0x2C, 0x2D, 0x2E, 0x2F, 0x30, 0x31, 0x6F, 0x204, 0x220, N};
const uint16_t TabTropical[] = {0x37, 0x12, 0x2A, 0x34, 0x38, 0x35, 0x36, N};
const uint16_t TabGardens[] = {0x39, 0x41, 0x42, 0x46, 0x47, 0x48, 0x49,  0x43,  0x44,
                               0x45, 0x4A, 0x4B, 0x4C, 0x4D, 0x301, 0x303, N};
const uint16_t TabPathItems[] = {0x101, 0x102, 0x106, 0x107, 0x104, 0x103, 0x105, N};
const uint16_t TabWalls[] = {0x200, 0x201, 0x210, 0x211, 0x20C, 0x20D, 0x214, 0x215, 0x208, 0x209, 0x218, 0x219, 0x21C,
                             0x21D, 0x204, 0x205, 0x220, 0x221, 0x224, 0x202, 0x203, 0x206, 0x207, 0x20A, N};
const uint16_t TabStatues[] = {0x32, 0x33, 0x50, 0x51, 0x52, 0x3A, 0x4F, 0x2B, 0x56, N};
const uint16_t TabRoman[] = {0x4E, 0x55, 0x53, 0x54, 0x224, 0x56, 0x300, 0x202, N};
const uint16_t TabEgyptian[] = {0x308, 0x57, 0x302, 0x304, 0x5B, 0x58, 0x59, 0x5A, 0x203, 0x106, N};
const uint16_t TabMine[] = {0x309, 0x305, 0x306, 0x67, 0x6B, 0x68, 0x69, 0x6C, 0x6D, 0x6A, 0x6E, N};
const uint16_t TabMartian[] = {0x30A, 0x73, 0x74, 0x70, 0x71, 0x72, 0x107, 0x307, 0x20A, N};
const uint16_t TabWonderland[] = {0x75, 0x76, 0x5C, 0x5D, 0x62, 0x63, 0x64, 0x5E, 0x5F, 0x60, 0x61, 0x65, 0x78,
                                  0x79, 0x7A, 0x7B, 0x85, 0x86, 0x7C, 0x7D, 0x7E, 0x7F, 0x87, 0x88, 0x206, 0x207, N};
// Indexed by tab number, in the same order as the widgets WTab0 + t and the tab images
// ImageTabFirst + 2t.
const uint16_t* const TabMasters[SceneryTabCount] = {TabTrees,    TabShrubs, TabTropical, TabGardens,
                                                     TabPathItems, TabWalls, TabStatues,  TabRoman,
                                                     TabEgyptian,  TabMine,  TabMartian,  TabWonderland};
// The most items a tab can list; the extra slot in each row holds the end marker.
constexpr int TabItemsMax = 64;
// The available items of each tab, ended by SceneryItemNone, with sAvailableCount giving their
// lengths. Only SceneryTabsRebuild fills these two arrays.
uint16_t sAvailable[SceneryTabCount][TabItemsMax + 1];
int sAvailableCount[SceneryTabCount];

enum Kind { KindSmall, KindAddition, KindWall, KindLarge, KindNone };
// The high byte picks the kind and the low byte indexes that kind's table; for small scenery the
// whole id is the index. An index past the end of its table gives KindNone, so every lookup below
// that is reached through a real kind stays in range. For example, 0x105 is path addition 5.
Kind KindOf(uint16_t item) {
    if (item < 0x100) return item < SmallSceneryTypeCount ? KindSmall : KindNone;
    if (item < 0x200) return (item & 0xFF) < FootpathAdditionCount ? KindAddition : KindNone;
    if (item < 0x300) return (item & 0xFF) < WallTypeCount ? KindWall : KindNone;
    if (item < 0x400) return (item & 0xFF) < LargeSceneryTypeCount ? KindLarge : KindNone;
    return KindNone;
}

// The tab images are remapped to primary colour 9. Tab t uses the image ImageTabFirst + 2t.
constexpr uint32_t ImageTabFirst = ImageIdRemap | ImageIdPrimaryColour(9) | ImageSceneryTabFirst;
// The colours handed to large scenery for a colour slot that its type does not take.
constexpr uint8_t DefaultSecondary = 6, DefaultTertiary = 0x19;
constexpr int16_t W = 458, H = 166;
// The size of one cell in the list. Cell i starts at x = i * 66, and the scroll events divide by
// 66 to find which cell was hit.
constexpr int ItemWidth = 66, ItemHeight = 97;
constexpr uint8_t Colour = 24, PanelColour = 9;
// The cursor for each path addition, indexed by the addition's low byte.
const uint8_t AdditionCursors[FootpathAdditionCount] = {8, 13, 13, 12, 10, 8, 13, 13, 13, 13, 12, 10, 13, 13};

// The twelve tabs take WTab0 to WTab0 + 11, and WList follows them. The code relies on each colour
// button coming right after its drop-down box.
enum : int {
    WFrame, WCaption, WClose, WPanel, WTab0, WList = WTab0 + SceneryTabCount, WRotate, WPrimary, WPrimaryButton,
    WSecondary, WSecondaryButton, WCount
};
// Authored places: the rotation button at the right of the tab row, the two
// colour boxes in the caption bar beside the close box, since twelve tabs
// leave no room in the tab row.
Widget sWidgets[WCount + 1] = {
    {WidgetFrame, Colour, 0, W - 1, 0, H - 1, WidgetContentNone, WidgetTooltipNone},
    {WidgetCaption, Colour, 1, W - 2, 1, 14, StringSceneryCaption, TipCaption},
    {WidgetCloseBox, Colour, W - 13, W - 3, 2, 13, StringCloseGlyph, TipCloseWindow},
    {WidgetFrame, PanelColour, 0, W - 1, 43, H - 1, WidgetContentNone, WidgetTooltipNone},
};
// 0xFFF sets one bit for each of the twelve tabs, starting at WTab0. The list has no bit here
// because it is driven through the scroll events.
constexpr uint32_t Enabled = (1u << WClose) | (0xFFFu << WTab0) | (1u << WRotate) | (1u << WPrimary) |
                             (1u << WPrimaryButton) | (1u << WSecondary) | (1u << WSecondaryButton);

// The modulo keeps a tab number that is out of range from indexing past chosen.
uint16_t ChosenItem() { return gSceneryWindow.chosen[gSceneryWindow.tab % SceneryTabCount]; }

// Small and large scenery store their prices in tenths of the price shown here, so they are
// multiplied by 10. Path additions and walls are used as stored, and an unknown id costs 0.
int32_t ItemPrice(uint16_t item) {
    switch (KindOf(item)) {
    case KindSmall: return SmallSceneryTypes[item].buildPrice * 10;
    case KindAddition: return FootpathAdditionTable[item & 0xFF].price;
    case KindWall: return WallTypes[item & 0xFF].price;
    case KindLarge: return LargeSceneryTypes[item & 0xFF].buildPrice * 10;
    default: return 0;
    }
}

// Each kind's name is its table index added to that kind's first string id.
uint16_t ItemName(uint16_t item) {
    switch (KindOf(item)) {
    case KindSmall: return (uint16_t)(StringSmallSceneryNameFirst + item);
    case KindAddition: return (uint16_t)(StringIdFootpathAdditionFirst + (item & 0xFF));
    case KindWall: return (uint16_t)(StringIdWallTypeFirst + (item & 0xFF));
    case KindLarge: return (uint16_t)(StringLargeSceneryNameFirst + (item & 0xFF));
    default: return StringIdNone;
    }
}

uint8_t ItemCursor(uint16_t item) {
    switch (KindOf(item)) {
    case KindSmall: return SmallSceneryTypes[item].cursor;
    case KindAddition: return AdditionCursors[item & 0xFF];
    case KindWall: return WallTypes[item & 0xFF].cursor;
    case KindLarge: return LargeSceneryTypes[item & 0xFF].cursor;
    default: return CursorArrow;
    }
}

// Large scenery takes a primary colour when bit 0 of its colour flags is set, and a wall when it
// has WallTypeTakesColour. Small scenery and path additions never take one, so their colour boxes
// stay hidden.
bool ShowsPrimary(uint16_t item) {
    if (KindOf(item) == KindLarge) return LargeSceneryTypes[item & 0xFF].colourFlags & 1;
    if (KindOf(item) == KindWall) return WallTypes[item & 0xFF].flags & WallTypeTakesColour;
    return false;
}
// Only large scenery has a secondary colour, taken from bit 1 of its colour flags.
bool ShowsSecondary(uint16_t item) {
    return KindOf(item) == KindLarge && (LargeSceneryTypes[item & 0xFF].colourFlags & 2);
}

// -1 when the pointer is over no cell.
int16_t sHovered = -1;  // item under the pointer in the list, for the tooltip

// Scrolls the list to the chosen item's cell at i * 66. Nothing scrolls when the chosen item is
// not in the tab's list.
void ScrollToChosen(Window& w) {
    int count = 0;
    const uint16_t* items = SceneryTabItems(gSceneryWindow.tab, &count);
    for (int i = 0; i < count; i++)
        if (items[i] == ChosenItem()) WindowScrollTo(w, WList, 0, i * ItemWidth, 0);
}

// Small scenery adds the rotation (0 to 3) to its first image and sits lower as it gets taller.
// Its overlay image lies 4 further on, which is the same rotation in the next group of four.
void ItemDraw(const DrawTarget& t, uint16_t item, int16_t x) {
    switch (KindOf(item)) {
    case KindSmall: {
        const SmallSceneryType& s = SmallSceneryTypes[item];
        const uint32_t image = s.image + gSceneryWindow.rotation;
        DrawImage(t, image, x + 32, s.height / 2 + 55);
        if (s.flags & SmallSceneryPreviewOverlay) DrawImage(t, image + 4, x + 32, s.height / 2 + 55);
        break;
    }
    case KindAddition: DrawImage(t, ImageAdditionPreviewFirst + (item & 0xFF), x + 11, 31); break;
    case KindWall: {
        uint32_t image = WallTypes[item & 0xFF].image;
        if (WallTypes[item & 0xFF].flags & WallTypeTakesColour)
            image |= ImageIdRemap | ImageIdPrimaryColour(gSceneryWindow.primaryColour & 31);
        DrawImage(t, image, x + 48, 67);
        break;
    }
    // The large preview carries both chosen colours, primary from bit 17 and secondary from bit
    // 24. Masking each with 31 keeps it within its five bits.
    case KindLarge: {
        const uint32_t image = (LargeSceneryTypes[item & 0xFF].image + gSceneryWindow.rotation) | 0xA0000000u |
                               (uint32_t)(gSceneryWindow.primaryColour & 31) << 17 |
                               (uint32_t)(gSceneryWindow.secondaryColour & 31) << 24;
        DrawImage(t, image, x + 33, 0);
        break;
    }
    default: break;
    }
}

// The cells are laid out side by side. The chosen item's cell is drawn inset, and its price is
// centred at the top and clipped to the cell width minus 4.
void ListDraw(const DrawTarget& t) {
    int count = 0;
    const uint16_t* items = SceneryTabItems(gSceneryWindow.tab, &count);
    for (int i = 0; i < count; i++) {
        const int16_t x = (int16_t)(i * ItemWidth);
        const bool chosen = items[i] == ChosenItem();
        InterfaceDrawBox(x, x + ItemWidth - 1, 0, ItemHeight - 1, PanelColour, chosen ? BoxFlagInset : 0, t);
        ItemDraw(t, items[i], x);
        const int32_t price = ItemPrice(items[i]);
        TextDrawCentredClipped(t, StringSceneryPrice, TextArgsOf(&price, sizeof price), 0,
                               x + ItemWidth / 2, 5, ItemWidth - 4);
    }
}

// A scroll index of 0 or more asks for the list's content; otherwise the frame is drawn. sWidgets
// is edited in place before drawing, so the rotation button only shows for small and large
// scenery, and each colour box only shows when the chosen item takes that colour. With a null
// target, only the widget state is updated.
void Paint(Window& w, const DrawTarget* t, int scrollIndex) {
    if (scrollIndex >= 0) {
        if (t) ListDraw(*t);
        return;
    }
    w.pressedWidgets = 1u << (WTab0 + gSceneryWindow.tab % SceneryTabCount);
    const uint16_t item = ChosenItem();
    const Kind kind = KindOf(item);
    sWidgets[WRotate].type = kind == KindSmall || kind == KindLarge ? WidgetImageButton : WidgetEmpty;
    const bool primary = ShowsPrimary(item), secondary = ShowsSecondary(item);
    sWidgets[WPrimary].type = primary ? WidgetDropdownBox : WidgetEmpty;
    sWidgets[WPrimaryButton].type = primary ? WidgetTextButton : WidgetEmpty;
    sWidgets[WSecondary].type = secondary ? WidgetDropdownBox : WidgetEmpty;
    sWidgets[WSecondaryButton].type = secondary ? WidgetTextButton : WidgetEmpty;
    sWidgets[WPrimary].content = (uint32_t)(StringColourSwatchFirst + gSceneryWindow.primaryColour % 27);
    sWidgets[WSecondary].content = (uint32_t)(StringColourSwatchFirst + gSceneryWindow.secondaryColour % 27);
    if (t) WindowDrawWidgets(w, *t);
}

// The drop-down box is the widget just before its button. It lists all 27 swatches, and the
// current colour is highlighted and checked only when it is below 27.
void ColourDropdownOpen(Window& w, int widget, uint8_t current) {
    const Widget& box = w.widgets[widget - 1];
    DropdownOpen(27 | DropdownStayOpen, w.widgets[widget].colour, w.x + box.left, w.y + box.top, box.bottom - box.top + 1,
                 box.right - box.left + 1);
    for (int c = 0; c < 27; c++) gDropdownMenu.items[c] = (uint16_t)(StringColourSwatchFirst + c);
    gDropdownMenu.highlighted = current < 27 ? current : DropdownHighlightNone;
    if (current < 27) gDropdownMenu.checked = 1u << current;
}

// Declared here because the window events use it before the tool's part of the file.
void ToolGhostRemove();

int32_t Event(Window& w, uint8_t event, WindowEventArgs& a) {
    switch (event) {
    // The window and the tool live together: closing the window removes the ghost, gives back the
    // gridlines taken in SceneryWindowOpen and cancels the tool.
    case WindowEventClose:
        ToolGhostRemove();
        MainViewGridlinesRelease();
        if (SceneryToolIsActive()) ToolCancel();
        break;
    case WindowEventMouseUp:
        if (a.widget == WClose) {
            WindowClose(w);
        } else if (a.widget == WRotate) {
            // The rotation cycles through 0 to 3. The ghost is removed so that the next tool
            // update places it at the new rotation.
            gSceneryWindow.rotation = (uint8_t)((gSceneryWindow.rotation + 1) & 3);
            ToolGhostRemove();
            WindowInvalidate(&w);
        }
        break;
    case WindowEventMouseDown:
        if (a.widget >= WTab0 && a.widget < WTab0 + SceneryTabCount) {
            // The scroll offset is reset first, so that ScrollToChosen starts from the left of the
            // new tab's list.
            gSceneryWindow.tab = (uint8_t)(a.widget - WTab0);
            w.scrollAreas[0].horizontalOffset = 0;
            ToolGhostRemove();
            WindowInvalidate(&w);
            ScrollToChosen(w);
        } else if (a.widget == WPrimaryButton) {
            ColourDropdownOpen(w, a.widget, gSceneryWindow.primaryColour);
        } else if (a.widget == WSecondaryButton) {
            ColourDropdownOpen(w, a.widget, gSceneryWindow.secondaryColour);
        }
        break;
    case WindowEventDropdownSelect:
        // Values outside the 27 swatches are ignored.
        if (a.value < 0 || a.value >= 27) break;
        if (a.widget == WPrimaryButton) gSceneryWindow.primaryColour = (uint8_t)a.value;
        if (a.widget == WSecondaryButton) gSceneryWindow.secondaryColour = (uint8_t)a.value;
        ToolGhostRemove();
        WindowInvalidate(&w);
        break;
    case WindowEventGetScrollSize: {
        int count = 0;
        SceneryTabItems(gSceneryWindow.tab, &count);
        a.width = count * ItemWidth;
        break;
    }
    case WindowEventScrollMouseDown: {
        int count = 0;
        const uint16_t* items = SceneryTabItems(gSceneryWindow.tab, &count);
        // The check for x < 0 is needed because integer division sends x from -65 to -1 to cell 0
        // as well. For example, x = 140 picks cell 2, the third item.
        const int i = a.x / ItemWidth;
        if (a.x < 0 || i >= count) break;
        gSceneryWindow.chosen[gSceneryWindow.tab % SceneryTabCount] = items[i];
        SoundPlayPanned(SoundClickDown, w.x + w.width / 2);
        ToolGhostRemove();
        WindowInvalidate(&w);
        break;
    }
    case WindowEventScrollMouseOver: {
        int count = 0;
        SceneryTabItems(gSceneryWindow.tab, &count);
        // The same cell test as a press, giving -1 off the list. When the cell changes, the
        // tooltip is closed so that it can show the new item's name.
        const int i = a.x >= 0 && a.x / ItemWidth < count ? a.x / ItemWidth : -1;
        if (i != sHovered) {
            sHovered = (int16_t)i;
            TooltipClose();
        }
        break;
    }
    // Other widgets get 0 without any argument being set. Off the items the answer is -1;
    // otherwise the hovered item's name string is pushed as the argument.
    case WindowEventTooltipQuery: {
        if (a.widget != WList) return 0;
        int count = 0;
        const uint16_t* items = SceneryTabItems(gSceneryWindow.tab, &count);
        if (sHovered < 0 || sHovered >= count) return -1;
        const uint16_t name = ItemName(items[sHovered]);
        FormatArgsAt().U16(name);
        return 0;
    }
    // The tick closes the window once the scenery tool is no longer active. Otherwise it keeps the
    // cursor in step with the chosen item.
    case WindowEventTick:
        if (!SceneryToolIsActive()) {
            WindowClose(w);
            break;
        }
        gActiveTool.cursor = ItemCursor(ChosenItem());
        break;
    default: break;
    }
    return 0;
}

// --- The tool ---------------------------------------------------------------

// The ghost standing where the pointer is: at most one item at a time.
struct Ghost {
    // KindNone means no ghost is on the map.
    Kind kind = KindNone;
    int16_t x = 0, y = 0;
    // The copy that the removal matches against on the tile.
    MapElement element{};  // as placed
    // What was asked for, so an unchanged pointer does not rebuild it.
    uint16_t item = SceneryItemNone;
    uint8_t part = 0, rotation = 0;
};
Ghost sGhost;

// Applied, quiet and marked as a ghost, so the commands place and remove only ghosts.
constexpr uint16_t GhostFlags = GameCommandFlagApply | GameCommandFlagQuiet | GameCommandFlagGhost |
                                GameCommandFlagGhostElement;

// The tile updater ages the ghost like any small scenery: its age byte is
// read back from the element, so the removal's match still finds it.
void GhostAgeReadBack() {
    // Walks the ghost's tile up to the end of its run, copying the age of the matching ghost into
    // the stored copy so that the two stay equal.
    for (const MapElement* e = MapGetTileElements(sGhost.x, sGhost.y); e != nullptr; ++e) {
        if (MapElementTypeOf(*e) == MapElementTypeSmallScenery && MapElementIsGhost(*e) &&
            SmallScenerySameButAge(*e, sGhost.element)) {
            SmallSceneryAgeSet(sGhost.element, SmallSceneryAgeGet(*e));
            return;
        }
        if (MapElementRunEnds(e)) return;
    }
}

// Small scenery is removed by its position, height and element bytes, large scenery by its
// position and base height. sGhost is cleared in every case, so calling this again without a ghost
// does nothing. Walls and path additions never become ghosts, so there is nothing of theirs to
// remove.
void ToolGhostRemove() {
    if (sGhost.kind == KindSmall) {
        GhostAgeReadBack();
        SmallSceneryRemoveParams p{sGhost.x, sGhost.y, sGhost.element.baseHeight, sGhost.element.typeDirection, {}};
        SmallSceneryBytesGet(sGhost.element, p.elementData);
        GameCommandExecute(GameCommandSmallSceneryRemove, GhostFlags, &p);
    } else if (sGhost.kind == KindLarge) {
        LargeSceneryRemoveParams p{sGhost.x, sGhost.y, sGhost.element.baseHeight};
        GameCommandExecute(GameCommandLargeSceneryRemove, GhostFlags, &p);
    }
    sGhost = Ghost{};
}

// The ghost element a command just placed on the tile.
const MapElement* GhostFind(int32_t x, int32_t y, uint8_t type) {
    // Scans the tile's run for the first element of the type that is a ghost, skipping free slots.
    // It returns null on a tile that has no elements.
    const MapElement* e = MapGetTileElements(x, y);
    if (!e) return nullptr;
    for (;; ++e) {
        if (e->typeDirection != MapElementFree && MapElementTypeOf(*e) == type && MapElementIsGhost(*e)) return e;
        if (MapElementRunEnds(e)) return nullptr;
    }
}

// x set to MapPointNone means nothing was picked.
struct ToolPick {
    Kind kind = KindNone;
    int32_t x = MapPointNone, y = 0;
    uint8_t part = 0;  // quarter corner, edge or 4
    const MapElement* path = nullptr;
};

// The pick mask with the bits of the footpath and footpath-item interactions cleared, where each
// kind's bit is the kind minus 1.
constexpr uint16_t PathPickMask =
    (uint16_t)~((1u << (ViewportInteractionFootpath - 1)) | (1u << (ViewportInteractionFootpathItem - 1)));

// Full-tile small scenery is picked by tile with its centre (part 4), and quarter scenery by
// quarter (part 0 to 3). Walls are picked by tile edge, and large scenery by a map point that
// counts water (part 4). A path addition needs a path under the pointer, and its coordinates are
// rounded down to the tile corner, so 75 becomes 64. A failed addition pick keeps kind
// KindAddition, which lets a press report that additions go only on paths.
ToolPick Pick(int32_t sx, int32_t sy, uint16_t item) {
    ToolPick p;
    p.kind = KindOf(item);
    switch (p.kind) {
    case KindSmall: {
        const bool full = SmallSceneryTypes[item].flags & SmallSceneryFullTile;
        const TilePart t = full ? ViewportScreenToTileQuarter(sx, sy) : ViewportScreenToTileQuarterNoCentre(sx, sy);
        if (t.x == MapPointNone) return ToolPick{};
        p.x = t.x, p.y = t.y, p.part = full ? 4 : (uint8_t)(t.part & 3);
        break;
    }
    case KindAddition: {
        const PickResult r = ViewportPickAtScreenPoint(sx, sy, PathPickMask);
        if (r.kind == 0 || !r.element) {
            p.x = MapPointNone;
            return p;
        }
        p.x = r.mapX & ~31, p.y = r.mapY & ~31, p.part = 4;
        p.path = static_cast<const MapElement*>(r.element);
        break;
    }
    case KindWall: {
        const TilePart t = ViewportScreenToTileEdge(sx, sy);
        if (t.x == MapPointNone) return ToolPick{};
        p.x = t.x, p.y = t.y, p.part = (uint8_t)(t.part & 3);
        break;
    }
    case KindLarge: {
        const TilePart t = ViewportScreenToMapOnWater(sx, sy);
        if (t.x == MapPointNone) return ToolPick{};
        p.x = t.x, p.y = t.y, p.part = 4;
        break;
    }
    default: return ToolPick{};
    }
    return p;
}

// The old area and tiles are invalidated before the flags are cleared, so that the old highlight
// gets redrawn away.
void SelectionClear() {
    MapSelectionInvalidateArea();
    MapSelectionInvalidateTiles();
    gMapSelection.flags &= (uint16_t)~(MapSelectionFlagArea | MapSelectionFlagTiles);
}

// The window's rotation relative to the view. For example, a rotation of 2 with a view rotation of
// 3 gives (2 - 3) & 3 = 3.
uint8_t LargeDirection() { return (uint8_t)((gSceneryWindow.rotation - gViewRotation) & 3); }

// Large scenery highlights each of its tiles, with the offsets rotated by LargeDirection, and ends
// the list with {-1, -1}. Everything else highlights the one tile with a part: a quarter of 2
// gives 12, an edge of 1 gives 7, and a full tile gives 4.
void SelectionShow(const ToolPick& p, uint16_t item) {
    if (p.kind == KindLarge) {
        const LargeSceneryType& lt = LargeSceneryTypes[item & 0xFF];
        int n = 0;
        for (; n < lt.tileCount && n < MapSelectionTileMax; n++) {
            int32_t dx = lt.tiles[n].dx, dy = lt.tiles[n].dy;
            LargeSceneryOffsetRotate(dx, dy, LargeDirection());
            gMapSelection.tiles[n] = {(int16_t)(p.x + dx), (int16_t)(p.y + dy)};
        }
        gMapSelection.tiles[n] = {-1, -1};
        gMapSelection.flags |= MapSelectionFlagTiles;
        MapSelectionInvalidateTiles();
        return;
    }
    gMapSelection.x0 = gMapSelection.x1 = (int16_t)p.x;
    gMapSelection.y0 = gMapSelection.y1 = (int16_t)p.y;
    // Quarters and edges as the land painter draws them: 10 + corner, 6 + edge.
    gMapSelection.part = p.kind == KindSmall && p.part < 4 ? (uint16_t)(10 + p.part)
                         : p.kind == KindWall             ? (uint16_t)(6 + p.part)
                                                          : 4;
    gMapSelection.flags |= MapSelectionFlagArea;
    MapSelectionInvalidateArea();
}

// Places the item (ghost or for real); the command's cost or failure.
int32_t Place(const ToolPick& p, uint16_t item, uint16_t flags) {
    switch (p.kind) {
    case KindSmall: {
        const bool full = SmallSceneryTypes[item].flags & SmallSceneryFullTile;
        // A full tile passes 0. A quarter is passed as part ^ 2, the quarter across the tile, so
        // that a picked quarter of 1 is passed as 3.
        SmallSceneryPlaceParams c{(int16_t)p.x, (int16_t)p.y, (uint8_t)(full ? 0 : (p.part ^ 2)), (uint8_t)item};
        gGameCommandErrorTitle = StringCantPositionThis;
        return GameCommandExecute(GameCommandSmallSceneryPlace, flags, &c);
    }
    case KindAddition: {
        if (!p.path) break;
        // The picked path is placed again at its own height, slope and type, with the addition's
        // index added to it.
        FootpathPlaceParams c{(int16_t)p.x, (int16_t)p.y, p.path->baseHeight, PathSlopeBits(*p.path),
                              PathTypeGet(*p.path), (uint8_t)(item & 0xFF)};
        gGameCommandErrorTitle = StringCantPositionThis;
        return GameCommandExecute(GameCommandFootpathPlace, flags, &c);
    }
    case KindWall: {
        WallPlaceParams c{(int16_t)p.x, (int16_t)p.y, p.part, (uint8_t)(item & 0xFF), gSceneryWindow.primaryColour};
        gGameCommandErrorTitle = StringCantBuildThisHere;
        return GameCommandExecute(GameCommandWallPlace, flags, &c);
    }
    case KindLarge: {
        const LargeSceneryType& lt = LargeSceneryTypes[item & 0xFF];
        // A colour slot that the type does not take gets the default colour instead of the
        // window's choice.
        LargeSceneryPlaceParams c{(int16_t)p.x, (int16_t)p.y, (uint8_t)(item & 0xFF), LargeDirection(),
                                  {(uint8_t)((lt.colourFlags & 1) ? gSceneryWindow.primaryColour : DefaultSecondary),
                                   (uint8_t)((lt.colourFlags & 2) ? gSceneryWindow.secondaryColour
                                                                  : DefaultTertiary)}};
        gGameCommandErrorTitle = StringCantBuildThisHere;
        return GameCommandExecute(GameCommandLargeSceneryPlace, flags, &c);
    }
    default: break;
    }
    return GameCommandFailure;
}

// While the item, tile, part and rotation stay the same, the present ghost is kept, so that moving
// the pointer within one spot does not rebuild it. Otherwise the old ghost goes before the new one
// is placed. The ghost is recorded only when the command succeeds and its element is found.
void GhostPlace(const ToolPick& p, uint16_t item) {
    if (sGhost.kind != KindNone && sGhost.item == item && sGhost.x == p.x && sGhost.y == p.y &&
        sGhost.part == p.part && sGhost.rotation == gSceneryWindow.rotation)
        return;
    ToolGhostRemove();
    if (p.kind != KindSmall && p.kind != KindLarge) return;  // walls and additions show their selection only
    if (Place(p, item, GhostFlags) == GameCommandFailure) return;
    const MapElement* e =
        GhostFind(p.x, p.y, p.kind == KindSmall ? MapElementTypeSmallScenery : MapElementTypeLargeScenery);
    if (!e) return;
    sGhost.kind = p.kind;
    sGhost.x = (int16_t)p.x;
    sGhost.y = (int16_t)p.y;
    sGhost.element = *e;
    sGhost.item = item;
    sGhost.part = p.part;
    sGhost.rotation = gSceneryWindow.rotation;
}

}  // namespace

// Clears everything, including the cached tab lists, which stay empty until SceneryTabsRebuild
// runs.
void SceneryWindowStateReset() {
    gSceneryWindow = {};
    std::memset(sAvailable, 0, sizeof sAvailable);
    std::memset(sAvailableCount, 0, sizeof sAvailableCount);
    sHovered = -1;
    sGhost = {};
}

// Each tab first chooses the first item of its master list. The rebuild then replaces any chosen
// item that is not available with the first one that is.
void SceneryWindowReset() {
    gSceneryWindow.tab = 0;
    gSceneryWindow.rotation = 2;
    gSceneryWindow.primaryColour = 0x18;
    gSceneryWindow.secondaryColour = 6;
    for (int t = 0; t < SceneryTabCount; t++) gSceneryWindow.chosen[t] = TabMasters[t][0];
    SceneryTabsRebuild();
}

// Tests bit item & 31 of word item >> 5. Ids of 56 * 32 = 1792 or more are never available.
bool SceneryItemAvailable(uint16_t item) {
    if (item >= 56 * 32) return false;
    return (gGameState.park.scenerySetAvailable[item >> 5] >> (item & 31)) & 1;
}

// Wraps any tab number into 0 to 11, negative ones included: -1 becomes ((-1 % 12) + 12) % 12 =
// 11.
const uint16_t* SceneryTabItems(int tab, int* count) {
    tab = ((tab % SceneryTabCount) + SceneryTabCount) % SceneryTabCount;
    if (count) *count = sAvailableCount[tab];
    return sAvailable[tab];
}

// Tabs with no available item are emptied and take up no room, and the tabs that are shown are
// placed 35 apart from x = 4. If tab 1 is empty, for example, tab 2 starts at 39. When the current
// tab has become empty, the downward scan leaves the lowest non-empty tab chosen.
void SceneryTabsRebuild() {
    int16_t left = 4;
    for (int t = 0; t < SceneryTabCount; t++) {
        int n = 0;
        for (const uint16_t* item = TabMasters[t]; *item != SceneryItemNone && n < TabItemsMax; item++)
            if (SceneryItemAvailable(*item)) sAvailable[t][n++] = *item;
        sAvailable[t][n] = SceneryItemNone;
        sAvailableCount[t] = n;
        // The tool places only what is on offer: a chosen item that is not
        // gives way to the tab's first one.
        bool chosenShown = false;
        for (int i = 0; i < n; i++) chosenShown |= sAvailable[t][i] == gSceneryWindow.chosen[t];
        // With no items, the chosen item becomes the end marker, SceneryItemNone, which the tool
        // then ignores.
        if (!chosenShown) gSceneryWindow.chosen[t] = sAvailable[t][0];
        Widget& tab = sWidgets[WTab0 + t];
        if (n == 0) {
            tab = {WidgetEmpty, Colour, 0, 0, 0, 0, WidgetContentNone, WidgetTooltipNone};
            continue;
        }
        tab = {WidgetTab, Colour, left, (int16_t)(left + 34), 17, 43, ImageTabFirst + 2u * (uint32_t)t,
               (uint16_t)(TipSceneryTabFirst + t)};
        left = (int16_t)(left + 35);
    }
    // A chosen tab that disappeared gives way to the first one shown.
    if (sAvailableCount[gSceneryWindow.tab % SceneryTabCount] == 0)
        for (int t = SceneryTabCount - 1; t >= 0; t--)
            if (sAvailableCount[t] != 0) gSceneryWindow.tab = (uint8_t)t;
    // The list, rotation and colour widgets are set again on every rebuild because Paint changes
    // their types. The closing entry ends the widget list.
    sWidgets[WList] = {WidgetScrollView, PanelColour, 5, 452, 51, 160, ScrollContentHorizontal, TipSceneryItem};
    sWidgets[WRotate] = {WidgetImageButton, PanelColour, 425, 448, 17, 40, ImageSceneryRotate, TipRotateObjects};
    sWidgets[WPrimary] = {WidgetDropdownBox, Colour, 364, 398, 2, 13, StringColourSwatchFirst, WidgetTooltipNone};
    sWidgets[WPrimaryButton] = {WidgetTextButton, Colour, 387, 397, 3, 12, StringDropdownGlyph, WidgetTooltipNone};
    sWidgets[WSecondary] = {WidgetDropdownBox, Colour, 403, 437, 2, 13, StringColourSwatchFirst, WidgetTooltipNone};
    sWidgets[WSecondaryButton] = {WidgetTextButton, Colour, 426, 436, 3, 12, StringDropdownGlyph, WidgetTooltipNone};
    sWidgets[WCount] = {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0};
    // An open window is invalidated so that it redraws with the new tabs.
    if (Window* w = WindowFindByClass(WindowClassScenery, 0)) WindowInvalidate(w);
}

// When the window is already open, it is only brought to the front and scrolled to the chosen
// item. Otherwise the tabs are rebuilt before the window is created, so that its widgets are
// ready. The gridlines taken here are given back by the close event, and the rotation goes back to
// 2 on every opening.
void SceneryWindowOpen() {
    if (Window* open = WindowBringToFrontByClass(WindowClassScenery, 0)) {
        ScrollToChosen(*open);
        return;
    }
    SceneryTabsRebuild();
    Window* w = WindowCreateAutoPlaced(W, H, WindowClassScenery, Event, Paint);
    if (!w) return;
    w->widgets = sWidgets;
    w->enabledWidgets = Enabled;
    WindowInitScrollWidgets(*w);
    ScrollToChosen(*w);
    MainViewGridlinesAcquire();
    gSceneryWindow.rotation = 2;
    sHovered = -1;
}

// Does nothing without an open window or for a tab that is out of range or empty. It sends the
// same event as a click on the tab, so the switch follows a single path.
void SceneryWindowSelectTab(uint8_t tab) {
    Window* w = WindowFindByClass(WindowClassScenery, 0);
    if (!w || tab >= SceneryTabCount || sAvailableCount[tab] == 0) return;
    WindowEventArgs a{};
    a.widget = (int16_t)(WTab0 + tab);
    WindowEventSend(*w, WindowEventMouseDown, a);
}

// Nothing opens without the top toolbar, or when the tool is inactive and cannot be set.
void SceneryWindowOpenOnTab(uint8_t tab) {
    if (!WindowBringToFrontByClass(WindowClassScenery, 0)) {
        // The window lives while the scenery tool does: open both, as the
        // top toolbar's button does.
        const Window* toolbar = WindowFindByClass(WindowClassTopToolbar, 0);
        if (!toolbar) return;
        if (!SceneryToolIsActive() && !ToolSet(*toolbar, TopToolbarScenery, CursorArrow)) return;
        gInputFlags |= InputFlagToolMapTooltips;
        WindowInvalidateByClass(WindowClassTopToolbar, 0);  // its scenery button shows pressed
        SceneryWindowOpen();
    }
    SceneryWindowSelectTab(tab);
}

// The window's chosen item drives every tool event. SceneryItemNone, which is left when a tab is
// empty, makes both update and press do nothing.
void SceneryToolEvent(uint8_t event, const WindowEventArgs& a) {
    const uint16_t item = ChosenItem();
    switch (event) {
    case WindowEventToolUpdate: {
        // The old highlight is cleared on every move before the new pick is made. A pick off the
        // map also takes the ghost away.
        SelectionClear();
        if (item == SceneryItemNone) return;
        const ToolPick p = Pick(a.x, a.y, item);
        if (p.x == MapPointNone) {
            ToolGhostRemove();
            return;
        }
        SelectionShow(p, item);
        GhostPlace(p, item);
        break;
    }
    case WindowEventToolDown: {
        if (item == SceneryItemNone) return;
        // The ghost is removed first, so that the real item is placed without the ghost still on
        // the tile.
        ToolGhostRemove();
        const ToolPick p = Pick(a.x, a.y, item);
        if (p.x == MapPointNone) {
            // Only a failed path-addition pick keeps its kind (see Pick), so only it reports an
            // error.
            if (p.kind == KindAddition) ErrorWindowOpen(StringCantPositionThis, StringOnlyOnPaths);
            return;
        }
        const int32_t cost = Place(p, item, GameCommandFlagApply);
        if (cost == GameCommandFailure) return;
        // A path addition or wall that cost 0 plays no sound.
        if ((p.kind == KindAddition || p.kind == KindWall) && cost == 0) return;
        // The sound plays where the command reports that it placed the item.
        SoundPlayAtMapPosition(SoundPlaceItem, gGameCommandPosition.x, gGameCommandPosition.y,
                               gGameCommandPosition.z);
        break;
    }
    case WindowEventToolAbort:
        // Takes the ghost and the highlight away when the tool stops.
        ToolGhostRemove();
        SelectionClear();
        break;
    default: break;
    }
}
