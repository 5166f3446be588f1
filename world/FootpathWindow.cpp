// The Path Construction window: its widgets, the two map tools (a path on
// the land clicked, or the start of a bridge or tunnel), building and
// removing piece by piece, and the blinking provisional piece with its arrow.
#include "render/MapSelection.h"
#include "render/FormatArgs.h"
#include "world/FootpathWindow.h"
#include "engine/GameCommand.h"
#include "engine/MapElementStore.h"
#include "engine/TileQueries.h"
#include "render/DrawImage.h"
#include "render/ImageIds.h"
#include "render/Paint.h"
#include "render/PaintPick.h"
#include "engine/StringIds.h"
#include "render/Text.h"
#include "render/TextFormat.h"
#include "engine/MapElement.h"
#include "engine/EntranceElement.h"
#include "ui/ErrorWindow.h"
#include "ui/MouseInput.h"
#include "ui/GameSound.h"
#include "ui/SoundIds.h"
#include "ui/Tool.h"
#include "render/Viewport.h"
#include "world/FootpathPick.h"
#include "ui/ScreenPick.h"
#include "ui/Widget.h"
#include "ui/Window.h"
#include "world/Footpath.h"
#include "world/FootpathPaint.h"
#include "world/Land.h"
#include "engine/PathElement.h"
#include "world/Surface.h"
#include "world/Water.h"
#include <algorithm>
#include <cstring>

// Starts in the land tool's mode, with no cost to show, no direction lock and path type 1. The
// struct outlives the window, so the last type picked is kept between openings.
FootpathConstruction gFootpathConstruction = {
    0, 0, 0, 0, FootpathSlopeLevel, 0, 0, 0, 0, 0, FootpathModeLand, FootpathCostNone, FootpathDirectionLockNone,
    false, 1, 0};

namespace {
// Widget indices follow the order of sWidgets below, and each index is also that widget's bit in
// the pressed, enabled and disabled masks. A type button's index minus WQueue is the path type it
// sets, so WTypeNone's empty slot stands for type 4, which no click picks.
enum : int {
    WFrame, WCaption, WClose, WTypeFrame,
    WQueue, WTarmac, WDirt, WCrazy, WTypeNone, WTiled,
    WDirectionFrame, WDirection0, WDirection1, WDirection2, WDirection3,
    WSlopeFrame, WSlopeDown, WLevel, WSlopeUp,
    WBuild, WRemove, WToolFrame, WLandTool, WBridgeTool,
    WCount,
};
static_assert((int)WBuild == (int)FootpathWidgetBuild && (int)WLandTool == (int)FootpathWidgetLandTool);

constexpr int16_t Width = 120, Height = 410;
constexpr uint8_t Colour = 24;
constexpr int8_t BlinkTicks = 5;  // each phase lasts this + 1 ticks
constexpr uint8_t CursorPathOnLand = 0x10;
constexpr uint8_t CursorBridge = 0x0B;
constexpr uint8_t PartWholeTile = 4;
constexpr uint16_t SelectionTileListFlags = MapSelectionFlagTiles | MapSelectionFlagLand;
constexpr uint8_t ConstructionAidUnderground = 1;
// One tile (32 world units) in each map direction. Direction (d + 2) & 3 is the opposite of d,
// which the slope, removal and preview code count on.
constexpr int16_t DirectionOffset[4][2] = {{-32, 0}, {0, 32}, {32, 0}, {0, -32}};

constexpr Widget Button(int16_t l, int16_t r, int16_t t, int16_t b, uint32_t image, uint16_t tip) {
    return {WidgetImageButton, Colour, l, r, t, b, image, tip};
}
constexpr Widget Frame(int16_t t, int16_t b, uint32_t text) {
    return {WidgetLabelledFrame, Colour, 3, Width - 4, t, b, text, WidgetTooltipNone};
}

// Direction buttons sit where their arrow points on the screen: up-right,
// down-right, down-left, up-left.
const Widget sWidgets[WCount + 1] = {
    {WidgetFrame, Colour, 0, Width - 1, 0, Height - 1, WidgetContentNone, WidgetTooltipNone},
    {WidgetCaption, Colour, 1, Width - 2, 1, 14, 1246, TipCaption},
    {WidgetCloseBox, Colour, Width - 13, Width - 3, 2, 13, StringCloseGlyph, TipCloseWindow},
    Frame(17, 88, 1247),
    Button(6, 40, 29, 56, ImagePathTypeButtonFirst + 0, 1456),
    Button(42, 76, 29, 56, ImagePathTypeButtonFirst + 1, 1457),
    Button(78, 112, 29, 56, ImagePathTypeButtonFirst + 2, 1458),
    Button(24, 58, 58, 85, ImagePathTypeButtonFirst + 3, 1459),
    {WidgetEmpty, Colour, 0, 0, 0, 0, WidgetContentNone, WidgetTooltipNone},
    Button(60, 94, 58, 85, ImagePathTypeButtonFirst + 4, 1460),
    Frame(127, 205, 1248),
    Button(61, 89, 139, 170, ImagePathDirectionFirst + 0, 1250),
    Button(61, 89, 171, 202, ImagePathDirectionFirst + 1, 1250),
    Button(30, 58, 171, 202, ImagePathDirectionFirst + 2, 1250),
    Button(30, 58, 139, 170, ImagePathDirectionFirst + 3, 1250),
    Frame(208, 247, 1249),
    Button(21, 44, 220, 243, ImagePathSlopeFirst + 0, 1251),
    Button(48, 71, 220, 243, ImagePathSlopeFirst + 1, 1252),
    Button(75, 98, 220, 243, ImagePathSlopeFirst + 2, 1253),
    Button(9, 110, 251, 369, WidgetContentNone, 1254),
    Button(30, 89, 373, 396, ImagePathRemove, 1255),
    Frame(91, 124, WidgetContentNone),
    Button(19, 58, 99, 121, ImagePathOnLandTool, 1600),
    Button(61, 100, 99, 121, ImagePathBridgeTool, 1601),
    {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
};

constexpr uint32_t Bit(int w) { return 1u << w; }
// Mask of the widget bits from `from` to `to`, both included: Bits(2, 4) is 0b11111 with 0b11
// cleared, giving 0b11100.
constexpr uint32_t Bits(int from, int to) { return ((1u << (to + 1)) - 1) & ~((1u << from) - 1); }
constexpr uint32_t EnabledWidgets =
    Bit(WClose) | Bits(WQueue, WTiled) | Bits(WDirection0, WDirection3) | Bits(WSlopeDown, WRemove) |
    Bit(WLandTool) | Bit(WBridgeTool);

// Offsets into a path type's image set, by view direction, + 4 up, + 8 down.
constexpr uint8_t PreviewImageTable[12] = {5, 10, 5, 10, 16, 17, 18, 19, 18, 19, 16, 17};
// A path slope by the land's slope value; 8 is refused as unsuitable.
uint8_t SlopeFromLand(uint8_t landSlope) {
    // Only the masked values 0, 3, 6, 9 and 12 give a usable slope. Level land stays 0, and each
    // of the other four maps to one of the path slopes 4 to 7 (9 gives 5, for example). Anything
    // else falls to 8.
    switch (landSlope & SurfaceSlopeMask) {
    case 0: return 0;
    case 3: return 6;
    case 6: return 7;
    case 9: return 5;
    case 12: return 4;
    default: return 8;
    }
}

Window* FindWindow() { return WindowFindByClass(WindowClassFootpath, 0); }

// The piece in front of the construction point: x and y in world units, height in element units
// (world z / 4), and slope as path slope bits.
struct NextPiece {
    int32_t x, y;
    uint8_t height;
    uint8_t slope;
};

// Gives the piece one tile on in the current direction. Going up, its low end sits at the point's
// own height and its slope faces the direction. Going down, it sits 4 units lower and faces back:
// z 64, direction 2, down gives height 12 and slope direction 0.
NextPiece NextPieceGet() {
    const FootpathConstruction& c = gFootpathConstruction;
    NextPiece n{c.x + DirectionOffset[c.direction & 3][0], c.y + DirectionOffset[c.direction & 3][1],
                (uint8_t)(c.z / 4), 0};
    if (c.slope == FootpathSlopeUp) {
        n.slope = (uint8_t)((c.direction & 3) | PathSlopeFlag);
    } else if (c.slope == FootpathSlopeDown) {
        n.height = (uint8_t)(n.height - 4);
        n.slope = (uint8_t)(((c.direction + 2) & 3) | PathSlopeFlag);
    }
    return n;
}

void ArrowHide() {
    if (!(gMapSelection.flags & MapSelectionFlagArrow)) return;
    gMapSelection.flags &= (uint16_t)~MapSelectionFlagArrow;
    MapInvalidateTileColumn(gMapSelection.arrowX, gMapSelection.arrowY);
}

void TileListClear() {
    MapSelectionInvalidateTiles();
    gMapSelection.flags &= (uint16_t)~SelectionTileListFlags;
}

// Places the next piece as a ghost, whose cost the window shows. The position is recorded even on
// failure, but only a success sets the provisional flag, so ProvisionalTakeAway removes only what
// was actually placed.
void ProvisionalPlace() {
    FootpathConstruction& c = gFootpathConstruction;
    const NextPiece n = NextPieceGet();
    FootpathPlaceParams p{(int16_t)n.x, (int16_t)n.y, n.height, n.slope, (uint8_t)c.pathType, 0};
    const uint16_t flags = GameCommandFlagApply | GameCommandFlagQuiet | GameCommandFlagNoChange |
                           GameCommandFlagGhost | GameCommandFlagGhostElement;
    c.cost = GameCommandExecute(GameCommandFootpathPlace, flags, &p);
    c.provisionalX = (int16_t)n.x;
    c.provisionalY = (int16_t)n.y;
    c.provisionalHeight = n.height;
    if (c.cost != GameCommandFailure) c.flags |= FootpathFlagProvisional;
    if (Window* w = FindWindow()) WindowInvalidateWidget(*w, WBuild);
}

// Removes the ghost at the recorded position rather than at the next piece, so it still works
// after the point or direction has changed. The flag is cleared first, so a second call does
// nothing.
void ProvisionalTakeAway() {
    FootpathConstruction& c = gFootpathConstruction;
    if (!(c.flags & FootpathFlagProvisional)) return;
    c.flags &= (uint8_t)~FootpathFlagProvisional;
    FootpathRemoveParams p{c.provisionalX, c.provisionalY, c.provisionalHeight};
    GameCommandExecute(GameCommandFootpathRemove,
                       GameCommandFlagApply | GameCommandFlagQuiet | GameCommandFlagGhost, &p);
}

// Alternates, in build mode only, between showing the ghost piece and the arrow. The countdown is
// decremented before the test, so from 5 it runs down to 0 and flips on reaching -1.
void ProvisionalStep() {
    FootpathConstruction& c = gFootpathConstruction;
    if (c.mode != FootpathModeBuild) return;
    if (--c.countdown >= 0) return;
    c.countdown = BlinkTicks;
    c.flags ^= FootpathFlagArrowPhase;
    const NextPiece n = NextPieceGet();
    // Arrow phase: the ghost comes off and the arrow points where it would go, with its z in world
    // units (height × 4).
    if (c.flags & FootpathFlagArrowPhase) {
        ProvisionalTakeAway();
        gMapSelection.arrowX = (int16_t)n.x;
        gMapSelection.arrowY = (int16_t)n.y;
        gMapSelection.arrowZ = (int16_t)(n.height * 4);
        gMapSelection.arrowDirection = c.direction & 3;
        gMapSelection.flags |= MapSelectionFlagArrow;
        MapInvalidateTileColumn(n.x, n.y);
    } else {
        ArrowHide();
        ProvisionalPlace();
    }
}

// Rebuilds the buttons' pressed and disabled state from gFootpathConstruction. The direction and
// slope bits are cleared and set afresh, while the type and tool bits are kept as they were.
void Refresh() {
    Window* w = FindWindow();
    if (!w) return;
    const FootpathConstruction& c = gFootpathConstruction;
    uint32_t pressed = w->pressedWidgets & ~(Bits(WDirection0, WDirection3) | Bits(WSlopeDown, WSlopeUp));
    uint32_t disabled = 0;
    if (c.mode == FootpathModeBuild) {
        const NextPiece n = NextPieceGet();
        // The selection is invalidated before and after the change, so both the old and the new
        // tile redraw; tiles[1] = -1 ends the list.
        MapSelectionInvalidateTiles();
        gMapSelection.tiles[0] = {(int16_t)n.x, (int16_t)n.y};
        gMapSelection.tiles[1] = {-1, -1};
        gMapSelection.flags |= SelectionTileListFlags;
        MapSelectionInvalidateTiles();
        // The buttons are laid out by screen direction, so the map direction is turned by the view
        // rotation: direction 1 at rotation 2 presses WDirection0 + 3.
        pressed |= Bit(WDirection0 + ((c.direction + gViewRotation) & 3));
        pressed |= Bit(c.slope == FootpathSlopeDown ? WSlopeDown : c.slope == FootpathSlopeUp ? WSlopeUp : WLevel);
        if (c.directionLock != FootpathDirectionLockNone)
            disabled = Bits(WDirection0, WDirection3) & ~Bit(WDirection0 + ((c.directionLock + gViewRotation) & 3));
    } else {
        // Outside build mode there is no next piece. The range from WDirectionFrame to WBuild
        // greys out the direction buttons, the slope buttons and Build, and Remove is greyed out
        // with them.
        disabled = Bits(WDirectionFrame, WBuild) | Bit(WRemove);
    }
    w->pressedWidgets = pressed;
    WindowSetDisabledWidgets(*w, disabled);
    WindowInvalidate(w);
}

void ToolStart(Window& w, uint8_t mode) {
    FootpathConstruction& c = gFootpathConstruction;
    c.cost = FootpathCostNone;
    ToolCancel();
    FootpathProvisionalRemove();
    TileListClear();
    c.mode = mode;
    if (mode == FootpathModeLand) {
        ToolSet(w, WLandTool, CursorPathOnLand);
        gInputFlags |= InputFlagToolMapTooltips;
        c.toolFailed = false;
    } else {
        ToolSet(w, WBridgeTool, CursorBridge);
        gInputFlags |= InputFlagToolMapTooltips;
    }
    Refresh();
}

// Whether the next piece is already a path there (the picked side faced the
// path's own continuation): the command would only retype it or walk on it.
bool NextPieceIsAPath(const NextPiece& n) {
    // Looks through the tile's elements for a real (not ghost) path at the same height with the
    // same low three slope bits. The walk stops at the end of the tile's run.
    const MapElement* e = MapGetTileElements(n.x, n.y);
    for (; e; ++e) {
        if (PathIs(*e) && !MapElementIsGhost(*e) && e->baseHeight == n.height && PathSlopeBits(*e) == (n.slope & 7))
            return true;
        if (MapElementRunEnds(e)) break;
    }
    return false;
}

// Why a piece refused on the tile of a ride entrance or exit cannot join it:
// one that opens towards the construction point is met there only at its
// own height, and the piece, a step or more above or below it, runs into it
// (or into the land it stands on, which the clearance meets first).
uint16_t GateAtAnotherHeight(const NextPiece& n) {
    // Acts only on the three error texts left by the last failed command. Any other reason yields
    // StringIdNone, and Build goes on to the applied command.
    const FootpathConstruction& c = gFootpathConstruction;
    const uint16_t why = gGameCommandErrorText;
    if (why != StringRaiseOrLowerLand && why != StringRideEntranceInTheWay && why != StringRideExitInTheWay)
        return StringIdNone;
    const int32_t top = n.height + ((n.slope & PathSlopeFlag) ? 12 : 8);
    const MapElement* e = MapGetTileElements(n.x, n.y);
    for (; e; ++e) {
        // Matches a non-park gate that faces the construction direction, is not at the point's own
        // height, and overlaps the piece's span. For example, a level piece at 12 (top 20) with
        // the point at 12 meets a gate spanning 16 to 24.
        if (EntranceIs(*e) && !MapElementIsGhost(*e) && EntranceKindGet(*e) != EntranceKindPark &&
            MapElementDirectionOf(*e) == (c.direction & 3) && e->baseHeight != c.z / 4 &&
            e->baseHeight < top && e->clearanceHeight > n.height)
            return EntranceKindGet(*e) == EntranceKindRideExit ? StringPathMeetsExitElsewhere
                                                                : StringPathMeetsEntranceElsewhere;
        if (MapElementRunEnds(e)) break;
    }
    return StringIdNone;
}

// Builds the next piece for real. The ghost is removed first so it cannot stand in its own way,
// and a path already there is refused before any command runs.
void Build() {
    FootpathConstruction& c = gFootpathConstruction;
    c.cost = FootpathCostNone;
    FootpathProvisionalRemove();
    const NextPiece n = NextPieceGet();
    if (NextPieceIsAPath(n)) {
        ErrorWindowOpen(StringCantBuildFootpathHere, StringFootpathInTheWay);
        Refresh();
        return;
    }
    FootpathPlaceParams p{(int16_t)n.x, (int16_t)n.y, n.height, n.slope, (uint8_t)c.pathType, 0};
    gGameCommandErrorTitle = StringCantBuildFootpathHere;
    // Asked first: a gate in the way that the path could only meet at its
    // height says so rather than only that it is in the way.
    if (GameCommandExecute(GameCommandFootpathPlace, 0, &p) == GameCommandFailure) {
        if (const uint16_t why = GateAtAnotherHeight(n); why != StringIdNone) {
            ErrorWindowOpen(StringCantBuildFootpathHere, why);
            Refresh();
            return;
        }
    }
    // On success the point moves onto the new piece; on failure the construction state is left as
    // it was.
    if (GameCommandExecute(GameCommandFootpathPlace, GameCommandFlagApply, &p) != GameCommandFailure) {
        c.clearanceResult = gMapClearanceResult;
        SoundPlayAtMapPosition(SoundPlaceItem, c.x, c.y, c.z);
        // A sloped piece locks the direction for the next piece, and a level piece frees it.
        c.directionLock = c.slope == FootpathSlopeLevel ? FootpathDirectionLockNone : (uint8_t)(c.direction & 3);
        if (c.clearanceResult & MapClearanceUnderground) MainViewSetConstructionAid(ConstructionAidUnderground);
        c.x = (int16_t)n.x;
        c.y = (int16_t)n.y;
        // 16 world units equals the 4 element units NextPieceGet takes off going down. So going up
        // from z 64, the point rises to 80, and the next piece starts at height 20.
        if (c.slope == FootpathSlopeUp) c.z = (int16_t)(c.z + 16);
        if (c.slope == FootpathSlopeDown) c.z = (int16_t)(c.z - 16);
    }
    Refresh();
}

// The path that ends at the construction point, coming from behind it.
MapElement* PathEndingHere(int32_t x, int32_t y, int32_t h, uint8_t direction) {
    MapElement* e = MapGetTileElements(x, y);
    const uint8_t back = (uint8_t)((direction + 2) & 3);
    for (; e; ++e) {
        if (e->typeDirection != MapElementFree && PathIs(*e)) {
            if (e->baseHeight == h && (!PathIsSloped(*e) || PathSlopeDirection(*e) == back)) return e;
            if (e->baseHeight == h - 4 && PathIsSloped(*e) && PathSlopeDirection(*e) == (direction & 3)) return e;
        }
        if (MapElementRunEnds(e)) break;
    }
    return nullptr;
}

// Takes away the piece at the construction point and steps the point back over it.
void Remove() {
    FootpathConstruction& c = gFootpathConstruction;
    c.cost = FootpathCostNone;
    FootpathProvisionalRemove();
    const MapElement* e = PathEndingHere(c.x, c.y, c.z / 4, c.direction);
    if (!e) {
        // Nothing ends here (a start on a gate or on land): the click says so.
        ErrorWindowOpen(StringCantRemoveFootpath, StringIdNone);
        Refresh();
        return;
    }
    const uint8_t opposite = (uint8_t)((c.direction + 2) & 3);
    // The way back is the first connected edge, tried in this order: the way the piece was built
    // from, the two sides, then straight on. With no edges at all, it stays the opposite
    // direction.
    const uint8_t tries[4] = {opposite, (uint8_t)((opposite + 1) & 3), (uint8_t)((opposite + 3) & 3),
                              (uint8_t)(c.direction & 3)};
    uint8_t way = opposite;
    for (uint8_t d : tries) {
        if (PathEdges(*e) & (1u << d)) {
            way = d;
            break;
        }
    }
    const uint8_t base = e->baseHeight;
    // A piece rising towards the way back has its high end on that side, so the new point sits 4
    // units above its base.
    const bool risesBack = PathIsSloped(*e) && PathSlopeDirection(*e) == way;
    FootpathRemoveParams p{c.x, c.y, base};
    gGameCommandErrorTitle = StringCantRemoveFootpath;
    GameCommandExecute(GameCommandFootpathRemove, GameCommandFlagApply, &p);
    // Example: direction 2 with edge 0 connected gives way 0. The point moves 32 towards -x and
    // faces direction 2 again, towards the removed tile.
    c.x = (int16_t)(c.x + DirectionOffset[way][0]);
    c.y = (int16_t)(c.y + DirectionOffset[way][1]);
    c.z = (int16_t)(4 * (base + (risesBack ? 4 : 0)));
    c.direction = (uint8_t)((way + 2) & 3);
    c.directionLock = FootpathDirectionLockNone;
    Refresh();
}

void SelectionTile(int32_t x, int32_t y) {
    MapSelectionInvalidateArea();
    gMapSelection.x0 = gMapSelection.x1 = (int16_t)x;
    gMapSelection.y0 = gMapSelection.y1 = (int16_t)y;
    gMapSelection.part = PartWholeTile;
    gMapSelection.flags |= MapSelectionFlagArea;
    MapSelectionInvalidateArea();
}

void SelectionOff() {
    MapSelectionInvalidateArea();
    gMapSelection.flags &= (uint16_t)~MapSelectionFlagArea;
}

// The land tool sees the water too: a click on water means its surface, not
// the bed hidden under it (and the water's tile, not the bed's behind it).
constexpr uint16_t PickSurfaceWaterAndPath =
    (uint16_t)~((1u << (ViewportInteractionSurface - 1)) | (1u << (ViewportInteractionWater - 1)) |
                (1u << (ViewportInteractionFootpath - 1)));

// The height (element units) of the water over the land, or 0 on dry land.
int32_t WaterHeightOver(const MapElement& e) {
    // The water level times 4 is compared with the land's base. Level 5 gives 20, so land at 16 is
    // under water (20) and land at 24 counts as dry (0).
    if (MapElementTypeOf(e) != MapElementTypeSurface) return 0;
    const int32_t w = SurfaceWaterLevelGet(e) * 4;
    return w > e.baseHeight ? w : 0;
}

void LandToolUpdate(int32_t x, int32_t y) {
    const PickResult r = ViewportPickAtScreenPoint(x, y, PickSurfaceWaterAndPath);
    if (r.kind == ViewportInteractionNone) {
        SelectionOff();
        return;
    }
    SelectionTile(r.mapX, r.mapY);
}

// Lays one piece under the pointer, on mouse down and on each drag step. After a failure,
// toolFailed blocks further tries until the button is released, so a drag does not repeat the
// error on every tile.
void LandToolDown(int32_t x, int32_t y) {
    FootpathConstruction& c = gFootpathConstruction;
    if (c.toolFailed) return;
    const PickResult r = ViewportPickAtScreenPoint(x, y, PickSurfaceWaterAndPath);
    if (r.kind == ViewportInteractionNone || !r.element) return;
    const MapElement& e = *static_cast<const MapElement*>(r.element);
    uint8_t slope, height = e.baseHeight;
    if (r.kind == ViewportInteractionFootpath) {
        slope = PathSlopeBits(e);
    } else if (const int32_t water = WaterHeightOver(e)) {
        slope = 0;  // a level path on the water's surface
        height = (uint8_t)water;
    } else {
        slope = SlopeFromLand(SurfaceSlopeGet(e));
    }
    FootpathPlaceParams p{r.mapX, r.mapY, height, slope, (uint8_t)c.pathType, 0};
    gGameCommandErrorTitle = StringCantBuildFootpathHere;
    const int32_t cost = GameCommandExecute(GameCommandFootpathPlace, GameCommandFlagApply, &p);
    if (cost == GameCommandFailure) {
        c.toolFailed = true;
    } else if (cost != 0) {
        SoundPlayAtMapPosition(SoundPlaceItem, gGameCommandPosition.x, gGameCommandPosition.y,
                               gGameCommandPosition.z);
    }
}

// The height (element units) a bridge or tunnel starts at on side d.
int32_t BridgeStartHeight(const MapElement& e, uint8_t d) {
    // Starts from the element's base and adds 4 where the start side is raised. That means a path
    // sloping up towards d, or land whose slope bits (d + 2) & 3 and (d + 3) & 3 are both set
    // (bits 2 and 3 for d = 0).
    int32_t h = e.baseHeight;
    if (PathIs(e)) {
        if (PathIsSloped(e) && PathSlopeDirection(e) == d) h += 4;
    } else if (MapElementTypeOf(e) == MapElementTypeSurface) {
        const uint8_t s = SurfaceSlopeGet(e);
        if (((s >> ((d + 2) & 3)) & 1) && ((s >> ((d + 3) & 3)) & 1)) h += 4;
        h = std::max(h, WaterHeightOver(e));  // started on water: at its surface
    }
    return h;
}

// Moves the selection and the arrow with the pointer. The old arrow column is redrawn first, and
// with nothing picked both are hidden.
void BridgeToolUpdate(int32_t x, int32_t y) {
    const TilePart t = ViewportScreenToMapOnPathOrEntrance(x, y);
    MapInvalidateTileColumn(gMapSelection.arrowX, gMapSelection.arrowY);
    if (t.x == MapPointNone || !t.element) {
        SelectionOff();
        gMapSelection.flags &= (uint16_t)~MapSelectionFlagArrow;
        return;
    }
    const MapElement& e = *static_cast<const MapElement*>(t.element);
    // The arrow's z is in world units: the base × 4, plus 16 for any raised corner and 16 more for
    // a steep slope, and never below the water surface.
    int32_t z = e.baseHeight * 4;
    if (MapElementTypeOf(e) == MapElementTypeSurface) {
        const uint8_t s = SurfaceSlopeGet(e);
        if (s & SurfaceSlopeCornerMask) z += 16;
        if (s & SurfaceSlopeSteep) z += 16;
        z = std::max(z, WaterHeightOver(e) * 4);
    }
    SelectionTile(t.x, t.y);
    gMapSelection.arrowX = (int16_t)t.x;
    gMapSelection.arrowY = (int16_t)t.y;
    gMapSelection.arrowZ = (int16_t)z;
    gMapSelection.arrowDirection = t.part & 3;
    gMapSelection.flags |= MapSelectionFlagArrow;
    MapInvalidateTileColumn(t.x, t.y);
}

// Starts building from the picked side. The height is read before ToolCancel. With flags 0 and
// countdown 0, the next tick flips at once into the arrow phase.
void BridgeToolDown(int32_t x, int32_t y) {
    const TilePart t = ViewportScreenToMapOnPathOrEntrance(x, y);
    if (t.x == MapPointNone || !t.element) return;
    const uint8_t d = t.part & 3;
    const int32_t h = BridgeStartHeight(*static_cast<const MapElement*>(t.element), d);
    ToolCancel();
    FootpathConstruction& c = gFootpathConstruction;
    c.x = (int16_t)t.x;
    c.y = (int16_t)t.y;
    c.z = (int16_t)(4 * h);
    c.direction = d;
    c.slope = FootpathSlopeLevel;
    c.flags = 0;
    c.countdown = 0;
    c.mode = FootpathModeBuild;
    c.directionLock = FootpathDirectionLockNone;
    Refresh();
}

int32_t FootpathWindowEvent(Window& w, uint8_t event, WindowEventArgs& a) {
    FootpathConstruction& c = gFootpathConstruction;
    switch (event) {
    // Undoes what FootpathWindowOpen set up: the ghost or arrow, the construction aid, the tile
    // highlight, and the one underwater and gridline hold taken when the window was created.
    case WindowEventClose:
        FootpathProvisionalRemove();
        MainViewSetConstructionAid(0);
        TileListClear();
        if (Window* bar = WindowFindByClass(WindowClassTopToolbar, 0)) WindowInvalidate(bar);
        MainViewUnderwaterRelease();
        MainViewGridlinesRelease();
        break;
    case WindowEventMouseUp:
        if (a.widget == WClose) {
            WindowClose(w);
        } else if (a.widget == WBuild) {
            Build();
        } else if (a.widget == WRemove) {
            Remove();
        } else if (a.widget >= WQueue && a.widget <= WTiled && a.widget != WTypeNone) {
            c.pathType = (uint16_t)(a.widget - WQueue);
            c.cost = FootpathCostNone;
            WindowInvalidate(&w);
        } else if (a.widget == WLandTool && c.mode != FootpathModeLand) {
            ToolStart(w, FootpathModeLand);
        } else if (a.widget == WBridgeTool && c.mode != FootpathModeBridge) {
            ToolStart(w, FootpathModeBridge);
        }
        break;
    case WindowEventMouseDown:
        if (a.widget >= WDirection0 && a.widget <= WDirection3) {
            FootpathProvisionalRemove();
            // This is the inverse of Refresh's turn: at rotation 1, WDirection0 gives map
            // direction (0 - 1) & 3 = 3.
            c.direction = (uint8_t)((a.widget - WDirection0 - gViewRotation) & 3);
        } else if (a.widget >= WSlopeDown && a.widget <= WSlopeUp) {
            FootpathProvisionalRemove();
            c.slope = a.widget == WSlopeDown ? FootpathSlopeDown : a.widget == WSlopeUp ? FootpathSlopeUp
                                                                                       : FootpathSlopeLevel;
        } else {
            break;
        }
        c.cost = FootpathCostNone;
        Refresh();
        break;
    case WindowEventTick: {
        ProvisionalStep();
        // In build mode no tool is held. Otherwise the window closes as soon as its own tool is no
        // longer the active one.
        if (c.mode == FootpathModeBuild) break;
        const int16_t widget = c.mode == FootpathModeLand ? WLandTool : WBridgeTool;
        if (!(gInputFlags & InputFlagToolActive) || gActiveTool.windowClass != WindowClassFootpath ||
            gActiveTool.widget != widget)
            WindowClose(w);
        break;
    }
    case WindowEventToolUpdate:
        if (a.widget == WLandTool) LandToolUpdate(a.x, a.y);
        if (a.widget == WBridgeTool) BridgeToolUpdate(a.x, a.y);
        break;
    case WindowEventToolDown:
        if (a.widget == WLandTool) LandToolDown(a.x, a.y);
        if (a.widget == WBridgeTool) BridgeToolDown(a.x, a.y);
        break;
    case WindowEventToolDrag:
        if (a.widget == WLandTool) LandToolDown(a.x, a.y);
        break;
    case WindowEventToolUp:
        if (a.widget == WLandTool) c.toolFailed = false;
        break;
    case WindowEventToolAbort:
        SelectionOff();
        if (a.widget == WBridgeTool) ArrowHide();
        break;
    case WindowEventViewRotated:
        Refresh();
        break;
    default:
        break;
    }
    return 0;
}

void FootpathWindowPaint(Window& w, const DrawTarget* target, int scrollIndex) {
    // Scroll areas draw nothing. Called with no target, this only updates the pressed bit of the
    // path type, and an out-of-range type shows as type 1.
    if (scrollIndex >= 0) return;
    const FootpathConstruction& c = gFootpathConstruction;
    const uint16_t type = c.pathType < FootpathTypeCount ? c.pathType : 1;
    w.pressedWidgets = (w.pressedWidgets & ~Bits(WQueue, WTiled)) | Bit(WQueue + type);
    if (!target) return;
    WindowDrawWidgets(w, *target);
    if (WidgetIsDisabled(w, WBuild)) return;
    const Widget& b = w.widgets[WBuild];
    const int32_t cx = w.x + (b.left + b.right) / 2;
    // Example: direction 1 at rotation 0 going up gives v = 5, which selects offset
    // PreviewImageTable[5] = 17.
    uint32_t v = (uint32_t)((c.direction + gViewRotation) & 3);
    if (c.slope == FootpathSlopeUp) v += 4;
    if (c.slope == FootpathSlopeDown) v += 8;
    DrawImage(*target, FootpathTypeImageGet(type) + PreviewImageTable[v], cx, w.y + b.bottom - 60);
    TextDrawCentred(*target, StringAddThis, TextArgsOf(nullptr, 0), 0, cx, w.y + b.bottom - 23);
    if (c.cost != FootpathCostNone) {
        uint8_t args[4];
        FormatArgsWriter(args).S32(c.cost);
        TextDrawCentred(*target, StringConstructionCost, TextArgsOf(args, 4), 0, cx, w.y + b.bottom - 12);
    }
}
}  // namespace

// Opens the window, or brings the open one forward, then always resets to the land tool. Only a
// newly created window acquires the underwater view and gridlines, matching the single release on
// close.
void FootpathWindowOpen() {
    Window* w = FindWindow();
    if (w) {
        WindowBringToFront(*w);
    } else {
        w = WindowCreate(0, 32, Width, Height, WindowClassFootpath, FootpathWindowEvent, FootpathWindowPaint);
        if (!w) return;
        w->widgets = sWidgets;
        w->enabledWidgets = EnabledWidgets;
        WindowPushOthersAside(*w);
        MainViewUnderwaterAcquire();
        MainViewGridlinesAcquire();
    }
    FootpathConstruction& c = gFootpathConstruction;
    ToolCancel();
    FootpathProvisionalRemove();  // a reopened window must not leave its piece behind
    c.mode = FootpathModeLand;
    w = FindWindow();  // cancelling the tool may have closed or moved windows
    if (!w) return;
    ToolSet(*w, WLandTool, CursorPathOnLand);
    gInputFlags |= InputFlagToolMapTooltips;
    c.toolFailed = false;
    if (c.pathType == FootpathTypeQueue) c.pathType = 1;
    Refresh();
}

// Only build mode leaves anything on the map. In the arrow phase ProvisionalStep has already taken
// the ghost away, so only the arrow needs hiding. Otherwise the ghost, if one was placed, is
// removed.
void FootpathProvisionalRemove() {
    FootpathConstruction& c = gFootpathConstruction;
    if (c.mode != FootpathModeBuild) return;
    if (c.flags & FootpathFlagArrowPhase)
        ArrowHide();
    else
        ProvisionalTakeAway();
}
