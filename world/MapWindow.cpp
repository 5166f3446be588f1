// The park map window: the whole park as a small isometric picture in a
// 256 x 256 bitmap, renewed four rows a tick, with the persons as dots and
// the main view's outline; a click moves the main view there.
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "engine/MapElement.h"
#include "engine/MapElementStore.h"
#include "engine/TileQueries.h"
#include "world/PersonRecord.h"
#include "render/DrawImage.h"
#include "render/DrawLine.h"
#include "render/DrawRect.h"
#include "render/ImageData.h"
#include "render/ImageIds.h"
#include "ui/ScreenRefresh.h"
#include "engine/StringIds.h"
#include "render/Viewport.h"
#include "ui/Window.h"
#include "world/MapWindow.h"
#include "world/Surface.h"
#include <cstdlib>
#include <cstring>

namespace {
// Window size in pixels; the picture widget spans 3..241 by 17..255 inside it.
constexpr int16_t W = 245, H = 259;
constexpr uint8_t FrameColour = 1;
constexpr uint8_t Background = 0x0A;
constexpr uint8_t WaterColour = 0xC3;
constexpr uint8_t PathColour = 0x11;
constexpr uint8_t TrackColour = 0xB7;
constexpr uint8_t SceneryColour = 0x63;
constexpr uint8_t EntranceColour = 0xBA;
constexpr uint8_t OutlineColour = 0x38;
constexpr uint8_t PersonColour = 0x14;
// With 128 rows renewed four at a time, the whole picture is redrawn every 32 ticks.
constexpr int LinesPerTick = 4;

// Terrain styles: left and right pixel.
const uint8_t TerrainColours[SurfaceTerrainStyleCount][2] = {
    {0x49, 0x49}, {0x28, 0x28}, {0x6C, 0x6C}, {0x0C, 0x0C}, {0x3E, 0x3E}, {0x10, 0x0A}, {0xFF, 0xFF}, {0x00, 0x00},
};

// Indices into Widgets, in its order; enabledWidgets is built from 1 << CloseBox.
enum : int { Frame = 0, Caption = 1, CloseBox = 2, Picture = 3 };
const Widget Widgets[] = {
    {WidgetFrame, FrameColour, 0, W - 1, 0, H - 1, WidgetContentNone, WidgetTooltipNone},
    {WidgetCaption, FrameColour, 1, W - 2, 1, 14, 2838, TipCaption},
    {WidgetCloseBox, FrameColour, W - 13, W - 3, 2, 13, StringCloseGlyph, TipCloseWindow},
    {WidgetScrollView, FrameColour, 3, 241, 17, 255, 0, WidgetTooltipNone},
    {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
};

// The picture exists exactly while the window is open.
uint8_t* sBitmap;
// The next picture row LineDraw renews, kept in 0..127 by the wrap in Tick.
uint8_t sLine;
// The view rotation the picture's rows were drawn in; Tick compares it with gViewRotation to
// detect a turn.
uint8_t sRotation;

// Fills all 256 x 256 bytes with the background and restarts renewal at row 0, so after a rotation
// change no row drawn in the old rotation stays.
void BitmapClear() {
    std::memset(sBitmap, Background, MapPictureSize * MapPictureSize);
    sLine = 0;
}

// (x, y) of a world point turned into the view's rotation, as the picture
// lays its tiles out (x / 32 the row, y / 32 the column) and as the view
// turns the park: the persons' dots sit on their tiles, a click unturned
// lands on the tile under it.
void Rotate(int32_t& x, int32_t& y, uint8_t rotation) {
    // Both old coordinates are copied first because each case reads both; 0xFFF is 128 tiles x 32
    // units - 1, so rotation 1 turns (0, 100) into (100, 4095).
    const int32_t ox = x, oy = y;
    switch (rotation & 3) {
    case 1: x = oy; y = 0xFFF - ox; break;
    case 2: x = 0xFFF - ox; y = 0xFFF - oy; break;
    case 3: x = 0xFFF - oy; y = ox; break;
    default: break;
    }
}
void Unrotate(int32_t& x, int32_t& y, uint8_t rotation) {
    // Quarter turns add up: (4 - r) & 3 more turns of 1 undo rotation r, so r = 1 takes three
    // turns and r = 0 takes none.
    for (int i = 0; i < ((4 - (rotation & 3)) & 3); ++i) Rotate(x, y, 1);
}

// Both pixels start as background and stay so when the tile has no elements; later elements in the
// run overwrite earlier colours, so the run's order decides what shows.
void TileColours(int32_t x, int32_t y, uint8_t out[2]) {
    out[0] = out[1] = Background;
    const MapElement* e = MapGetTileElements(x, y);
    if (!e) return;
    bool surfaceSeen = false;
    for (;; ++e) {
        switch (MapElementTypeOf(*e)) {
        case MapElementTypeSurface: {
            // Only the first surface of the run sets the terrain colours; water then covers both
            // pixels and unowned land blanks the left one.
            if (surfaceSeen) break;
            surfaceSeen = true;
            const uint8_t terrain = SurfaceTerrainGet(*e);
            out[0] = TerrainColours[terrain][0];
            out[1] = TerrainColours[terrain][1];
            if (SurfaceWaterLevelGet(*e) != 0) out[0] = out[1] = WaterColour;
            if (!(SurfaceOwnershipGet(*e) & SurfaceLandOwned)) out[0] = Background;
            break;
        }
        case MapElementTypePath: out[0] = out[1] = PathColour; break;
        case MapElementTypeTrack: out[1] = TrackColour; break;
        case MapElementTypeSmallScenery: out[0] = SceneryColour; break;
        case MapElementTypeEntrance: out[0] = out[1] = EntranceColour; break;
        case MapElementTypeLargeScenery: out[0] = out[1] = SceneryColour; break;
        default: break;
        }
        // Checked after the switch so the element flagged last still gets its colour.
        if (MapElementRunEnds(e)) break;
    }
}

// Renews picture row r by walking 128 tiles in steps of 32 world units; the start and step depend
// on the rotation so rows follow the turned view.
void LineDraw(uint8_t r) {
    int32_t x, y, dx, dy;
    switch (sRotation & 3) {
    case 1: x = 0xFE0; y = 32 * r; dx = -32; dy = 0; break;
    case 2: x = 32 * (127 - r); y = 0xFE0; dx = 0; dy = -32; break;
    case 3: x = 0; y = 32 * (127 - r); dx = 32; dy = 0; break;
    default: x = 32 * r; y = 0; dx = 0; dy = 32; break;
    }
    // Each tile moves one pixel right and one down, so a row is a diagonal: at rotation 0, r = 0
    // puts tile (0, 0) at pixel (127, 0) and tile (0, 4064) at (254, 127).
    int px = 127 - r, py = r;
    for (int i = 0; i < MapPictureTiles; ++i, x += dx, y += dy, ++px, ++py) {
        uint8_t c[2];
        TileColours(x, y, c);
        uint8_t* p = sBitmap + py * MapPictureSize + px;
        p[0] = c[0];
        p[1] = c[1];
    }
}

void Tick(Window& w) {
    // Without a picture (window closed) nothing is drawn or invalidated.
    if (!sBitmap) return;
    if (gViewRotation != sRotation) {
        sRotation = gViewRotation;
        BitmapClear();
    }
    for (int i = 0; i < LinesPerTick; ++i) {
        LineDraw(sLine);
        sLine = static_cast<uint8_t>((sLine + 1) % MapPictureTiles);
    }
    WindowInvalidate(&w);
}

void Plot(const DrawTarget& t, int32_t x, int32_t y, uint8_t colour) {
    // A one-pixel rectangle, since both x bounds and both y bounds are equal.
    DrawFillRect(t, static_cast<int16_t>(x), static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(y),
                 colour);
}

void PersonsDraw(const DrawTarget& t) {
    for (const Person& person : PersonsWalk()) {
        const Person* p = &person;
        // A person whose x is SpriteLocationNull is not on the map and gets no dot.
        if (p->x == SpriteLocationNull) continue;
        int32_t x = p->x, y = p->y;
        Rotate(x, y, gViewRotation);
        // Tile coordinates after rotation give the dot: a person at world (64, 96) at rotation 0
        // is on tiles 2 and 3, so px = 3 - 2 + 120 = 121 and py = 2 + 3 - 8 = -3.
        const int32_t px = y / 32 - x / 32 + 120, py = x / 32 + y / 32 - 8;
        const bool staff = p->personKind == PersonKindStaff;
        const uint16_t flashBit = staff ? MapFlashStaffLastFrame : MapFlashGuestLastFrame;
        // Highlighted persons become a two-pixel dot whose colour alternates with the blink phase,
        // but only while their kind's flash flag is set; all others get one pixel.
        if ((p->flags & PersonSpriteFlagHighlighted) && (gMapFlashFlags & flashBit)) {
            const bool lit = (gMapFlashFlags & MapFlashBlinkPhase) != 0;
            const uint8_t colour = staff ? (lit ? 0x8A : 0x0A) : (lit ? 0xAC : 0x15);
            DrawFillRect(t, static_cast<int16_t>(px - 1), static_cast<int16_t>(px), static_cast<int16_t>(py),
                         static_cast<int16_t>(py), colour);
        } else {
            Plot(t, px, py, PersonColour);
        }
    }
}

void OutlineDraw(const DrawTarget& t) {
    const Window* main = WindowFindByClass(WindowClassMainView, 0);
    // No main view or no viewport: no outline.
    if (!main || !main->viewport) return;
    static const int16_t Origins[4][2] = {{120, 0}, {248, 128}, {120, 256}, {-8, 128}};
    const Viewport& v = *main->viewport;
    const int32_t ox = Origins[gViewRotation & 3][0], oy = Origins[gViewRotation & 3][1];
    // View coordinates scale to the picture at 32 units a pixel across and 16 down, shifted by an
    // origin chosen by the rotation.
    const int32_t l = v.viewX / 32 + ox, r = (v.viewX + v.viewWidth) / 32 + ox;
    const int32_t top = v.viewY / 16 + oy, b = (v.viewY + v.viewHeight) / 16 + oy;
    DrawLine(t, l, top, r, top, OutlineColour);
    DrawLine(t, l, b, r, b, OutlineColour);
    DrawLine(t, l, top, l, b, OutlineColour);
    DrawLine(t, r, top, r, b, OutlineColour);
}

void PictureDraw(const DrawTarget& t) {
    // The target is cleared first, so without a picture only the background shows.
    DrawTargetClear(t, Background);
    if (!sBitmap) return;
    const ImageEntry entry{0, MapPictureSize, MapPictureSize, -8, -8, 0, 0};
    // The bitmap is drawn through a run-time image slot; when setting that slot fails, the dots
    // and outline are still drawn.
    if (ImageEntrySet(ImageRunTimeBitmap, entry, sBitmap, MapPictureSize * MapPictureSize))
        DrawImage(t, ImageRunTimeBitmap, 0, 0);
    PersonsDraw(t);
    OutlineDraw(t);
}

void ScrollPress(int32_t px, int32_t py) {
    // Inverts the dot layout of PersonsDraw: a press at (120, 56) gives a = 0, b = 32 and so world
    // (1024, 1024), the tile pair 32, 32 whose dot is at that pixel.
    const int32_t a = (px + 8 - 128) >> 1, b = (py + 8) >> 1;
    int32_t x = 32 * (b - a), y = 32 * (a + b);
    // The picture is in the view's rotation, so the point is turned back to world coordinates
    // before scrolling.
    Unrotate(x, y, gViewRotation);
    Window* main = WindowFindByClass(WindowClassMainView, 0);
    if (!main) return;
    // The main view centres on the point at the land height there.
    ViewportScrollToMapPosition(*main, x, y, MapGetLandHeight(x, y).land);
}

int32_t Event(Window& w, uint8_t event, WindowEventArgs& a) {
    switch (event) {
    case WindowEventClose:
        // After this Tick and PictureDraw do nothing and MapWindowPicture returns null.
        std::free(sBitmap);
        sBitmap = nullptr;
        break;
    case WindowEventMouseUp:
        if (a.widget == CloseBox) WindowClose(w);
        break;
    case WindowEventTick: Tick(w); break;
    case WindowEventGetScrollSize:
        // The scroll area is 240 x 240, the picture less 16 each way.
        a.width = MapPictureSize - 16;
        a.height = MapPictureSize - 16;
        break;
    case WindowEventScrollMouseDown: ScrollPress(a.x, a.y); break;
    default: break;
    }
    return 0;
}

void Paint(Window& w, const DrawTarget* t, int scrollIndex) {
    if (!t) return;
    // A scroll index of 0 or more asks for the scroll contents; a negative one for the window's
    // own widgets.
    if (scrollIndex >= 0) {
        PictureDraw(*t);
        return;
    }
    WindowDrawWidgets(w, *t);
}
}  // namespace

void MapWindowOpen() {
    // An open map window is only brought to the front; no second picture is made.
    if (WindowBringToFrontByClass(WindowClassMap, 0)) return;
    // A window cleared by a reset without its close event leaves its picture.
    std::free(sBitmap);
    sBitmap = nullptr;
    // The picture is allocated before the window; if window creation fails it is freed and sBitmap
    // stays null.
    uint8_t* bitmap = static_cast<uint8_t*>(std::malloc(MapPictureSize * MapPictureSize));
    if (!bitmap) return;
    Window* w = WindowCreateAutoPlaced(W, H, WindowClassMap, Event, Paint);
    if (!w) {
        std::free(bitmap);
        return;
    }
    sBitmap = bitmap;
    w->widgets = Widgets;
    w->enabledWidgets = 1u << CloseBox;
    // The rotation is taken and the picture cleared after the window exists, so the first ticks
    // draw from row 0 in the current rotation.
    sRotation = gViewRotation;
    BitmapClear();
    WindowInitScrollWidgets(*w);
}

const uint8_t* MapWindowPicture() { return sBitmap; }
