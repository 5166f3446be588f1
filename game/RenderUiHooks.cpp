// Fills the screen's, the painter's and the interface's hook tables with the
// game's own routines.
#include "game/RenderUiHooks.h"
#include "game/MapClickHandlers.h"
#include "game/Toolbars.h"
#include "engine/SpriteStore.h"
#include "world/PersonRecord.h"
#include "render/DisplayHooks.h"
#include "render/Paint.h"
#include "render/PaintHooks.h"
#include "rides/Track.h"
#include "trackdraw/TrackElementPaint.h"
#include "ui/MainWindows.h"
#include "ui/MainWindowsHooks.h"
#include "ui/GameSound.h"
#include "ui/TextInput.h"
#include "ui/Window.h"
#include "ui/WindowOverlays.h"
#include "world/Entrance.h"
#include "world/Footpath.h"
#include "world/LargeScenery.h"
#include "world/SmallScenery.h"
#include "world/SurfacePaint.h"
#include "world/Wall.h"

namespace {
// Runs when the display mode starts to change: text input ends and sound shuts down. The matching
// end hook brings sound back through SoundInit.
void DisplayModeChangeBegin() {
    TextInputEnd();
    SoundShutdown();
}

// The main windows are laid out for the new size first, so the keep-on-screen pass checks windows
// against the new bounds.
void ScreenResized(int32_t width, int32_t height) {
    MainWindowsLayout(width, height);
    WindowsKeepOnScreen();
}

void ToolbarsOpen(int32_t screenWidth, int32_t screenHeight) {
    TopToolbarOpen(screenWidth);
    BottomToolbarOpen(screenWidth, screenHeight);
}

void ToolbarsLayout(int32_t barWidth, int32_t screenHeight) {
    TopToolbarLayout(barWidth);
    BottomToolbarLayout(barWidth, screenHeight);
}

// Gives the painter a staff member's patrol type and slot from a sprite index. It returns false,
// leaving type and slot untouched, when the index has no sprite or the sprite is not a person.
bool StaffPatrolOf(uint16_t sprite, uint8_t& type, uint8_t& slot) {
    const Sprite* s = SpriteGet(sprite);
    const Person* staff = s ? SpriteAsPerson(*s) : nullptr;
    if (!staff) return false;
    type = staff->staffType;
    slot = staff->staffSlot;
    return true;
}
}  // namespace

void RenderUiHooksInstall() {
    // The designated initializer replaces the whole table, so any display hook not named here is
    // left at its default.
    gDisplayHooks = DisplayHooks{
        .modeChangeBegin = DisplayModeChangeBegin,
        .modeChangeEnd = SoundInit,
        .screenResized = ScreenResized,
        .overlayWindows = WindowOverlayListGet,
    };
    // Only these seven map element types get a painter here; every other slot of the table keeps
    // what it held.
    ElementPaintTable[MapElementTypeSurface] = SurfacePaint;
    ElementPaintTable[MapElementTypePath] = FootpathPaint;
    ElementPaintTable[MapElementTypeTrack] = TrackElementPaint;
    ElementPaintTable[MapElementTypeSmallScenery] = SmallSceneryPaint;
    ElementPaintTable[MapElementTypeEntrance] = EntrancePaint;
    ElementPaintTable[MapElementTypeWall] = WallPaint;
    ElementPaintTable[MapElementTypeLargeScenery] = LargeSceneryPaint;
    gPaintHooks = PaintHooks{.staffPatrolOf = StaffPatrolOf};
    gMainWindowsHooks = MainWindowsHooks{.toolbarsOpen = ToolbarsOpen, .toolbarsLayout = ToolbarsLayout};
    // The park view's click tables are filled last, by their own installer.
    MapClickInstall();
}
