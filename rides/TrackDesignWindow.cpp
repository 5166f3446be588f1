// The design list window with its placement tool, the design picture window,
// and saving the design of the ride a ride window shows.
#include "render/MapSelection.h"
#include "rides/TrackDesign.h"
#include "rides/TrackDesignWindow.h"
#include "engine/DataFiles.h"
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "engine/SavedGame.h"
#include "rides/TrackDesignFile.h"
#include "engine/GameFlags.h"
#include "engine/TileQueries.h"
#include "render/DrawImage.h"
#include "render/Screen.h"
#include "render/DrawRect.h"
#include "render/FormatArgs.h"
#include "render/ImageData.h"
#include "render/StringTable.h"
#include "render/Text.h"
#include "render/TextFormat.h"
#include "render/PaintPick.h"
#include "ui/ScreenPick.h"
#include "rides/ConstructionWindow.h"
#include "rides/Ride.h"
#include "rides/RideWindow.h"
#include "ui/ErrorWindow.h"
#include "ui/MouseInput.h"
#include "ui/GameSound.h"
#include "ui/SaveFileAsk.h"
#include "ui/ScreenRefresh.h"
#include "ui/SoundIds.h"
#include "ui/Tool.h"
#include "ui/Widget.h"
#include "ui/Window.h"
#include "world/Land.h"
#include "zpk/FileDialog.h"
#include "zpk/TextCharacters.h"
#include "zpk/Files.h"
#include <cstdio>
#include <cstring>

namespace {

constexpr int16_t W = 200, H = 380;
constexpr int16_t PictureW = 262, PictureH = 222;
constexpr uint8_t Colour = 26;
constexpr int RowHeight = 16;
constexpr int RowNone = -1;
// A refused ghost query and no query at all show the same way: no cost line.
constexpr int32_t CostNone = GameCommandFailure;
// Hovered tiles are multiples of 32, so -1 never matches one; setting it forces the next hover to
// recompute.
constexpr int16_t HoverNone = -1;
// The values are indices into sWidgets and the bit positions in enabledWidgets and
// disabledWidgets, so the order must follow that array.
enum ListWidget : uint8_t { Frame, Caption, Close, List, Rotate, Picture };
Widget sWidgets[] = {
    {WidgetFrame, Colour, 0, W - 1, 0, H - 1, WidgetContentNone, WidgetTooltipNone},
    {WidgetCaption, Colour, 1, W - 2, 1, 14, StringDesignListTitle, WidgetTooltipNone},
    {WidgetCloseBox, Colour, W - 13, W - 3, 2, 13, StringCloseGlyph, TipCloseWindow},
    {WidgetScrollView, Colour, 4, W - 5, 18, 197, ScrollContentVertical, WidgetTooltipNone},
    {WidgetTextButton, Colour, 4, W - 5, 200, 211, TipRotate, TipRotate},
    {WidgetTextButton, Colour, 4, W - 5, 214, 225, StringDesignShowPicture, WidgetTooltipNone},
    {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
};
// The close box is index 2, which PictureEvent and the picture window's enabledWidgets refer to by
// number.
Widget sPictureWidgets[] = {
    {WidgetFrame, Colour, 0, PictureW - 1, 0, PictureH - 1, WidgetContentNone, WidgetTooltipNone},
    {WidgetCaption, Colour, 1, PictureW - 2, 1, 14, StringRawText, WidgetTooltipNone},
    {WidgetCloseBox, Colour, PictureW - 13, PictureW - 3, 2, 13, StringCloseGlyph, TipCloseWindow},
    {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
};

// One static state, for the single list window that TrackDesignListWindowOpen allows. Row -1 is
// the "build custom" line, so hovered uses RowNone - 1 (-2) for no row. cost comes from the last
// ghost query. picture records only whether a .TP4 file opened. pictureView stays mapped while the
// picture window is open.
struct DesignListState {
    uint8_t rideType;
    int count;
    int selected;  // row in the name list, RowNone
    int hovered;
    uint8_t direction;
    int16_t hoverX, hoverY;
    int32_t cost;
    bool picture;
    FileView pictureView;
    char pictureTitle[TrackDesignNameSize];
};
DesignListState sList;

// Cuts at the last dot: "Loop.TD4" gives "Loop", and a name without a dot is kept whole, truncated
// to size.
void NameWithoutExtension(const char* name, char* out, size_t size)
{
    std::snprintf(out, size, "%s", name);
    if (char* dot = std::strrchr(out, '.')) *dot = 0;
}

// The name a design is shown by: its file name without the extension, taken
// as text from a file (a code cut off by its end stops it).
void ShownName(const char* name, char* out, size_t size)
{
    // A file name is UTF-8 on disk: shown in the game's characters.
    char base[TrackDesignNameSize], shown[TrackDesignNameSize];
    NameWithoutExtension(name, base, sizeof base);
    TextShownFromUtf8(base, sizeof base, shown, sizeof shown);
    TextCopyFileText(shown, sizeof shown, out, size);
}

// The folder comes from the search pattern. Returns false when snprintf had to cut the path, so a
// truncated path is never opened. For example, "Loop.TD4" with ".TP4" gives the folder plus
// "Loop.TP4".
bool PathOf(const char* name, const char* extension, char* out, size_t size)
{
    char folder[SaveNameSize], base[TrackDesignNameSize];
    DirectoryOfPath(gTrackDesignSearchPattern, folder, sizeof folder);
    NameWithoutExtension(name, base, sizeof base);
    return std::snprintf(out, size, "%s%s%s", folder, base, extension) < static_cast<int>(size);
}

void PlacementEnd()
{
    // The tool is cancelled only when this list owns it, so another window's tool is left alone.
    if ((gInputFlags & InputFlagToolActive) && gActiveTool.windowClass == WindowClassTrackDesignList) ToolCancel();
    // The old tiles are invalidated before their flags are cleared, so they repaint without the
    // selection.
    MapSelectionInvalidateTiles();
    gMapSelection.flags &= static_cast<uint16_t>(~(MapSelectionFlagTiles | MapSelectionFlagArrow));
}

void PictureClose() { WindowCloseByClass(WindowClassTrackDesignPlace, 0); }

// Nothing stays chosen until the load succeeds, so a click below the last row leaves nothing
// chosen. The picture window shows the previous design, so it closes first.
void Select(Window& w, int row)
{
    PictureClose();
    sList.selected = RowNone;
    sList.cost = CostNone;
    sList.hoverX = HoverNone;
    char path[SaveNameSize];
    if (row < 0 || row >= sList.count) return;
    SoundPlayCentred(SoundClickDown);
    // A failed read leaves gTrackDesignBuffer unchanged, because TrackDesignReadChannel copies
    // only a valid design.
    if (!PathOf(gTrackDesignNameList[row], ".TD4", path, sizeof path) ||
        TrackDesignLoadFile(path, gTrackDesignBuffer) != TrackDesignLoadResult::Ok) {
        // A design that proves bad is refused with a message and nothing else.
        PlacementEnd();
        ErrorWindowOpen(StringDesignLoadFailed, StringIdNone);
        WindowInvalidate(&w);
        return;
    }
    sList.selected = row;
    sList.picture = false;
    // Here the picture only has to open; its bytes are checked when it is shown.
    if (PathOf(gTrackDesignNameList[row], ".TP4", path, sizeof path)) {
        const int32_t handle = FileOpenForRead(path);
        sList.picture = handle != FileHandleNone;
        if (sList.picture) FileClose(handle);
    }
    // Another design chosen, or the same one again, keeps the placement
    // going: setting the list's tool a second time would turn it off.
    if (!((gInputFlags & InputFlagToolActive) && gActiveTool.windowClass == WindowClassTrackDesignList))
        ToolSet(w, List, CursorCrosshair);
    WindowInvalidate(&w);
}

int32_t PictureEvent(Window& w, uint8_t event, WindowEventArgs& a);
void PicturePaint(Window& w, const DrawTarget* t, int scrollIndex);

// PictureClose runs before mapping, so the previous view is unmapped by that window's close event
// before pictureView is overwritten. A file over TrackDesignPictureFileMax is logged to stderr.
// Any view failing the check is unmapped and an error opens. From here on the view belongs to the
// picture window.
void PictureOpen()
{
    if (sList.selected == RowNone) return;
    char path[SaveNameSize];
    if (!PathOf(gTrackDesignNameList[sList.selected], ".TP4", path, sizeof path)) return;
    PictureClose();
    FileViewRefusal refusal;
    FileView view = FileMapViewAtMost(path, TrackDesignPictureFileMax, &refusal);
    if (refusal == FileViewRefusal::TooLarge) {
        char shown[2 * SaveNameSize];
        FilePathShown(path, shown, sizeof shown);
        const char* why = TrackDesignPictureTooLarge(path);
        std::fprintf(stderr, "track design picture refused: %s: %s\n", shown, why ? why : "too large");
    }
    if (!TrackDesignPictureValid(view.data, view.length)) {
        FileUnmapView(&view);
        ErrorWindowOpen(StringDesignLoadFailed, StringIdNone);
        return;
    }
    // Centred and kept at least 30 pixels down: on a 640 x 480 screen, x = (640 - 262) / 2 = 189
    // and y = (480 - 222) / 2 = 129.
    const int16_t x = static_cast<int16_t>((gScreenSize.width - PictureW) / 2);
    int16_t y = static_cast<int16_t>((gScreenSize.height - PictureH) / 2);
    if (y < 30) y = 30;
    Window* w = WindowCreate(x, y, PictureW, PictureH, WindowClassTrackDesignPlace, PictureEvent, PicturePaint);
    if (!w) {
        FileUnmapView(&view);
        return;
    }
    w->widgets = sPictureWidgets;
    w->enabledWidgets = 1u << 2;
    sList.pictureView = view;
    ShownName(gTrackDesignNameList[sList.selected], sList.pictureTitle, sizeof sList.pictureTitle);
}

// Passes the value's bytes as the string's arguments and moves down one 10-pixel line.
void StatLine(const DrawTarget& t, int32_t x, int32_t& y, StringId id, const void* value, size_t size)
{
    TextDrawLeft(t, id, TextArgsOf(value, size), 0, x, y);
    y += 10;
}

void StatsDraw(const Window& w, const DrawTarget& t)
{
    if (sList.selected == RowNone) return;
    const TrackDesignBuffer& d = gTrackDesignBuffer;
    const int32_t x = w.x + 4;
    // Starts below the picture button, whose bottom edge is 225.
    int32_t y = w.y + 230;
    // The buffer holds ratings divided by 10, per its field comment.
    const int32_t ratings[3] = {d.excitement * 10, d.intensity * 10, d.nausea * 10};
    for (int i = 0; i < 3; ++i) StatLine(t, x, y, static_cast<StringId>(StringExcitementFirst + i), &ratings[i], 4);
    if (d.rideType != RideTypeMaze) {
        // This is speed * 9 / 4 rounded down: 40 gives (40 * 589824) >> 18 = 90.
        const int32_t speeds[2] = {static_cast<int32_t>((d.maxSpeed * 65536LL * 9) >> 18),
                                   static_cast<int32_t>((d.averageSpeed * 65536LL * 9) >> 18)};
        uint16_t s = static_cast<uint16_t>(speeds[0]);
        StatLine(t, x, y, StringDesignMaxSpeed, &s, 2);
        s = static_cast<uint16_t>(speeds[1]);
        StatLine(t, x, y, StringDesignAverageSpeed, &s, 2);
        // The first word is the string the length is formatted with; the second is the value.
        const uint16_t length[2] = {StringDesignLengthValue, d.rideLength};
        StatLine(t, x, y, StringDesignLength, length, sizeof length);
    }
    const uint32_t flags = RideTypeFlagsGet(d.rideType);
    if (flags & RideTypeFlagGForces) {
        const int8_t g[3] = {d.maxPositiveG, d.maxNegativeG, d.maxLateralG};
        for (int i = 0; i < 3; ++i) {
            // Each stored unit is 0.32 g, so the shown value is in hundredths: 5 gives 160.
            const int32_t v = g[i] * 32;
            StatLine(t, x, y, static_cast<StringId>(StringDesignPositiveG + i), &v, 4);
        }
    }
    if (flags & RideTypeFlagDropStatistics) {
        // Only the low six bits of drops are used; inversions below uses only the low five bits
        // and shows its line only when they are nonzero.
        const uint16_t drops = d.drops & 0x3F, height = d.highestDrop / 3;
        StatLine(t, x, y, StringDesignDrops, &drops, 2);
        StatLine(t, x, y, StringDesignHighestDrop, &height, 2);
    }
    if (d.inversions & 0x1F) {
        const uint16_t inversions = d.inversions & 0x1F;
        StatLine(t, x, y, StringDesignInversions, &inversions, 2);
    }
    // Shown only after a ghost query returned a cost.
    if (sList.cost != CostNone) StatLine(t, x, y, StringDesignCost, &sList.cost, 4);
}

void ListDraw(const DrawTarget& t)
{
    // Row -1 is the "build custom" line at y 0; design row r sits at (r + 1) * 16. A hovered value
    // of -2 never matches a row, so nothing is highlighted.
    for (int row = -1; row < sList.count; ++row) {
        const int16_t y = static_cast<int16_t>((row + 1) * RowHeight);
        if (row == sList.selected || row == sList.hovered)
            DrawFillRect(t, 0, 800, y, static_cast<int16_t>(y + RowHeight - 1), FillTranslucent | 49);
        char name[TrackDesignNameSize];
        if (row < 0) std::snprintf(name, sizeof name, "%s", StringTableGet(StringDesignBuildCustom));
        else ShownName(gTrackDesignNameList[row], name, sizeof name);
        DrawText(t, name, 2, y + 3, 0);
    }
}

void Paint(Window& w, const DrawTarget* t, int scrollIndex)
{
    // The disabled flags are set before the target check, so they update even on a call without
    // one. With nothing chosen, Rotate and Picture are disabled; without a picture file, Picture
    // alone is.
    uint32_t disabled = 0;
    if (sList.selected == RowNone) disabled |= (1u << Rotate) | (1u << Picture);
    if (!sList.picture) disabled |= 1u << Picture;
    w.disabledWidgets = disabled;
    if (!t) return;
    // A scroll index means this pass draws the list's contents, not the frame.
    if (scrollIndex >= 0) {
        ListDraw(*t);
        return;
    }
    WindowDrawWidgets(w, *t);
    StatsDraw(w, *t);
}

void ToolHover(Window& w, int32_t sx, int32_t sy)
{
    const MapPoint m = ViewportScreenToMap(sx, sy);
    if (m.x == MapPointNone) return;
    // Snaps to the tile's corner: 1000 becomes 992. The same tile as last time does nothing.
    const int16_t tx = static_cast<int16_t>(m.x & ~31), ty = static_cast<int16_t>(m.y & ~31);
    if (tx == sList.hoverX && ty == sList.hoverY) return;
    sList.hoverX = tx;
    sList.hoverY = ty;
    const int32_t z = TrackDesignGetPlaceHeight(tx, ty, sList.direction);
    int32_t cost = CostNone;
    // While paused no query runs, and the cost is cleared.
    if (gPauseFlags == 0) {
        TrackDesignPlaceParams p{tx, ty, static_cast<int16_t>(z), sList.direction};
        cost = GameCommandExecute(GameCommandTrackDesignPlace, GameCommandFlagQuiet | GameCommandFlagGhost, &p);
    }
    if (cost != sList.cost) {
        sList.cost = cost;
        WindowInvalidate(&w);
    }
    // The previous preview's tiles are invalidated before Preview mode marks the new ones.
    MapSelectionInvalidateTiles();
    TrackDesignPlaceTrack(tx, ty, z, sList.direction, TrackDesignPlacePreview, 0);
}

void ToolClick(Window& w, int32_t sx, int32_t sy)
{
    const MapPoint m = ViewportScreenToMap(sx, sy);
    if (m.x == MapPointNone) return;
    const int16_t tx = static_cast<int16_t>(m.x & ~31), ty = static_cast<int16_t>(m.y & ~31);
    const int32_t z = TrackDesignGetPlaceHeight(tx, ty, sList.direction);
    TrackDesignPlaceParams p{tx, ty, static_cast<int16_t>(z), sList.direction};
    gGameCommandErrorTitle = StringIdCantCreateRide;
    // On refusal the game command reports the error under this title and the tool stays active.
    if (GameCommandExecute(GameCommandTrackDesignPlace, GameCommandFlagApply, &p) == GameCommandFailure) return;
    SoundPlayAtMapPosition(SoundPlaceItem, tx, ty, z);
    // The new ride and the maze test are taken before the window closes.
    const uint8_t ride = gTrackDesignLastPlacedRide;
    const bool maze = gTrackDesignBuffer.rideType == RideTypeMaze;
    WindowClose(w);
    if (maze) RideWindowOpen(ride);
    else ConstructionWindowOpenForRide(ride);
}

int32_t Event(Window& w, uint8_t event, WindowEventArgs& a)
{
    switch (event) {
    case WindowEventClose:
        // This undoes TrackDesignListWindowOpen: the construction aid goes off and the gridlines
        // it acquired are released.
        PictureClose();
        PlacementEnd();
        MainViewSetConstructionAid(0);
        MainViewGridlinesRelease();
        break;
    case WindowEventMouseUp:
        if (a.widget == Close) WindowClose(w);
        else if (a.widget == Rotate && sList.selected != RowNone) {
            // The direction wraps from 3 to 0. hoverX is reset so the cost is recomputed for the
            // new direction even on the same tile.
            sList.direction = (sList.direction + 1) & 3;
            sList.hoverX = HoverNone;
            WindowInvalidate(&w);
        } else if (a.widget == Picture && sList.picture) PictureOpen();
        break;
    // The extra row is the "build custom" line.
    case WindowEventGetScrollSize: a.height = (sList.count + 1) * RowHeight; break;
    case WindowEventScrollMouseDown: {
        // y 0 to 15 gives -1, the custom line; y 20 gives row 0.
        const int row = a.y / RowHeight - 1;
        if (row == -1) {
            const uint8_t type = sList.rideType;
            WindowClose(w);
            RideCreateFromWindow(type);
        } else {
            Select(w, row);
        }
        break;
    }
    case WindowEventScrollMouseOver: {
        const int row = a.y / RowHeight - 1;
        // Outside the rows, -2 clears the highlight.
        const int hovered = row >= -1 && row < sList.count ? row : RowNone - 1;
        if (hovered != sList.hovered) {
            sList.hovered = hovered;
            WindowInvalidate(&w);
        }
        break;
    }
    case WindowEventToolUpdate:
        if (sList.selected != RowNone) ToolHover(w, a.x, a.y);
        break;
    case WindowEventToolDown:
        if (sList.selected != RowNone) ToolClick(w, a.x, a.y);
        break;
    case WindowEventToolAbort:
        // The placement ended elsewhere (a menu, the cancel key, another
        // tool): the list shows no design chosen, so a click on one starts again.
        gMapSelection.flags &= static_cast<uint16_t>(~(MapSelectionFlagTiles | MapSelectionFlagArrow));
        // The list shows no design chosen, so a click on one starts placement again.
        sList.selected = RowNone;
        sList.cost = CostNone;
        sList.hoverX = HoverNone;
        WindowInvalidate(&w);
        break;
    default: break;
    }
    return 0;
}

int32_t PictureEvent(Window& w, uint8_t event, WindowEventArgs& a)
{
    // Unmapping the view on close is what ends the picture window's ownership of it.
    if (event == WindowEventClose) FileUnmapView(&sList.pictureView);
    else if (event == WindowEventMouseUp && a.widget == 2) WindowClose(w);
    return 0;
}

void PicturePaint(Window& w, const DrawTarget* t, int scrollIndex)
{
    // The caption is the design's name.
    FormatArgsAt().Text(sList.pictureTitle);
    if (!t || scrollIndex >= 0) return;
    WindowDrawWidgets(w, *t);
    const int16_t left = static_cast<int16_t>(w.x + 3), top = static_cast<int16_t>(w.y + 17);
    DrawFillRect(*t, left, static_cast<int16_t>(left + TrackDesignPictureWidth - 1), top,
                 static_cast<int16_t>(top + TrackDesignPictureHeight - 1), 10);
    ImageEntry entry = {};
    entry.width = TrackDesignPictureWidth;
    entry.height = TrackDesignPictureHeight;
    entry.flags = ImageFlagRle | ImageFlagTransparent;
    // Uses the same entry that TrackDesignPictureValid checked, and draws only if the image is
    // accepted.
    if (ImageEntrySet(0, entry, sList.pictureView.data, sList.pictureView.length)) DrawImage(*t, 0, left, top);
}

}  // namespace


void TrackDesignListWindowOpen(uint8_t rideType)
{
    // Any earlier list is closed first, so the single sList serves this window alone.
    WindowCloseConstructionWindows();
    WindowCloseByClass(WindowClassTrackDesignList, 0);
    Window* w = WindowCreateAutoPlaced(W, H, WindowClassTrackDesignList, Event, Paint);
    if (!w) return;
    w->widgets = sWidgets;
    w->enabledWidgets = (1u << Close) | (1u << Rotate) | (1u << Picture);
    sList.rideType = rideType;
    sList.count = TrackDesignListBuild(rideType);
    sList.selected = RowNone;
    // -2, because -1 is the custom line.
    sList.hovered = RowNone - 1;
    sList.direction = 0;
    sList.cost = CostNone;
    sList.hoverX = HoverNone;
    sList.picture = false;
    WindowInitScrollWidgets(*w);
    WindowPushOthersAside(*w);
    MainViewSetConstructionAid(1);
    // Balanced by the release in the close event.
    MainViewGridlinesAcquire();
}

namespace {
// The last ride window in the window array, or null when there is none.
Window* TopmostRideWindow()
{
    Window* top = nullptr;
    for (Window* w = gWindows; w < gWindowNextSlot; ++w)
        if (w->windowClass == WindowClassRide) top = w;
    return top;
}
}  // namespace

bool TrackDesignSaveAvailable()
{
    Window* w = TopmostRideWindow();
    if (w == nullptr) return false;
    const Ride* r = RideGet(static_cast<uint8_t>(w->number));
    if (r == nullptr || !(RideTypeFlagsGet(r->type) & RideTypeFlagDesignsSaved)) return false;
    TrackPosition any;
    // Saving also needs the ride to have at least one track element.
    return RideFindTrackElement(static_cast<uint8_t>(w->number), &any);
}

void TrackDesignSaveFromRideWindow()
{
    // The check is repeated here so the same rules hold whoever calls this.
    if (!TrackDesignSaveAvailable()) return;
    Window* w = TopmostRideWindow();
    const uint8_t ride = static_cast<uint8_t>(w->number);
    // When nothing can be recorded, no dialog opens.
    if (!TrackDesignCreateFromRide(ride)) return;
    const Ride* r = RideGet(ride);
    char name[TextBufferSize], file[TextBufferSize], path[SaveNameSize], folder[SaveNameSize];
    TextFormat(r->name, &r->nameArguments, sizeof r->nameArguments, name, sizeof name);
    // A name that cleans to nothing falls back to "Design".
    if (!TrackDesignFileNameFromRideName(name, file, sizeof file)) std::snprintf(file, sizeof file, "Design");
    DirectoryOfPath(gTrackDesignSearchPattern, folder, sizeof folder);
    // A name too long for the folder is cut, never spilled.
    if (std::snprintf(path, sizeof path, "%s%.*s.TD4", folder, TrackDesignNameSize, file) >= static_cast<int>(sizeof path))
        std::snprintf(path, sizeof path, "%s", folder);
    const int32_t chosen = GameFileDialogRun(FileDialogSave, StringTableGet(StringDesignSaveTitle), path, sizeof path,
                                             "*.TD4", StringTableGet(StringDesignFilter));
    if (chosen) {
        // Whatever was typed, the file is a design.
        if (char* dot = std::strrchr(path, '.'); dot && !std::strchr(dot, '/') && !std::strchr(dot, '\\')) *dot = 0;
        // Cutting the path at SaveNameSize - 5 leaves room for ".TD4" and the terminator.
        std::snprintf(gLoadSaveFileName, sizeof gLoadSaveFileName, "%.*s.TD4", SaveNameSize - 5, path);
        TrackDesignSave();
    }
    // The screen is redrawn after the dialog whether or not a file was chosen.
    ScreenInvalidateAll();
}
