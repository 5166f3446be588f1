// Cursors on SDL: the program's cursor pictures become SDL cursors, and the
// pointer's screen position is the window's position plus its place in it.
#include "zpk/host/sdl/WindowHost.h"
#include "zpk/host/sdl/SdlHost.h"
#include "zpk/CursorResources.h"
#include "zpk/System.h"

// Turns the cursor resource with this id into an SDL cursor. The handle is the SDL_Cursor pointer
// itself. Returns 0 when video is down or the id is unknown. CursorResourcePlanes fills the two
// 128-byte planes that SDL_CreateCursor takes as data and mask.
static CursorHandle Load(uint32_t resourceId) {
    if (!HostVideoUp()) return 0;
    const CursorResource* r = CursorResourceFind(resourceId);
    if (!r) return 0;
    uint8_t colour[128], shape[128];
    CursorResourcePlanes(*r, colour, shape);
    return (CursorHandle)SDL_CreateCursor(colour, shape, CursorResourceSize, CursorResourceSize, r->hotX, r->hotY);
}

struct SystemCursorEntry {
    uint32_t id;
    SDL_SystemCursor cursor;
};
// The system's cursor ids and SDL's nearest shapes; any other id is the arrow.
static const SystemCursorEntry SystemCursors[] = {
    {32512, SDL_SYSTEM_CURSOR_ARROW},    {32513, SDL_SYSTEM_CURSOR_IBEAM},     {32514, SDL_SYSTEM_CURSOR_WAIT},
    {32515, SDL_SYSTEM_CURSOR_CROSSHAIR}, {32642, SDL_SYSTEM_CURSOR_SIZENWSE}, {32643, SDL_SYSTEM_CURSOR_SIZENESW},
    {32644, SDL_SYSTEM_CURSOR_SIZEWE},   {32645, SDL_SYSTEM_CURSOR_SIZENS},    {32646, SDL_SYSTEM_CURSOR_SIZEALL},
    {32648, SDL_SYSTEM_CURSOR_NO},       {32649, SDL_SYSTEM_CURSOR_HAND},      {32650, SDL_SYSTEM_CURSOR_WAITARROW},
};

// The last matching row wins. An id with no row keeps the arrow.
static CursorHandle SystemLoad(uint32_t systemId) {
    if (!HostVideoUp()) return 0;
    SDL_SystemCursor shape = SDL_SYSTEM_CURSOR_ARROW;
    for (const SystemCursorEntry& e : SystemCursors)
        if (e.id == systemId) shape = e.cursor;
    return (CursorHandle)SDL_CreateSystemCursor(shape);
}

// A zero handle is ignored, so the cursor already shown stays.
static void Set(CursorHandle cursor) {
    if (HostVideoUp() && cursor) SDL_SetCursor((SDL_Cursor*)cursor);
}

static void Destroy(CursorHandle cursor) {
    if (HostVideoUp() && cursor) SDL_FreeCursor((SDL_Cursor*)cursor);
}

// Gives screen coordinates. With the main window, it adds the window's position to the pointer's
// place inside it: a window at 100,50 with the pointer at 10,20 gives 110,70. Without a window it
// uses SDL's global pointer state. Returns false, with 0,0, when video is down.
static bool GetPosition(int32_t* x, int32_t* y) {
    *x = *y = 0;
    if (!HostVideoUp()) return false;
    SDL_Window* w = HostSdlWindow();
    int px, py;
    if (!w) {
        SDL_GetGlobalMouseState(&px, &py);
    } else {
        int wx, wy;
        SDL_GetMouseState(&px, &py);
        SDL_GetWindowPosition(w, &wx, &wy);
        px += wx;
        py += wy;
    }
    *x = px;
    *y = py;
    return true;
}

// The inverse of GetPosition: subtracts the window's position, so the point it is given is what
// GetPosition reports afterwards.
static void SetPosition(int32_t x, int32_t y) {
    if (!HostVideoUp()) return;
    SDL_Window* w = HostSdlWindow();
    if (!w) {
        SDL_WarpMouseGlobal(x, y);
        return;
    }
    int wx, wy;
    SDL_GetWindowPosition(w, &wx, &wy);
    SDL_WarpMouseInWindow(w, x - wx, y - wy);
}

// Points the shared cursor hooks at this file's functions. Every hook goes through HostVideoUp, so
// calls made before video starts do nothing.
void HostCursorsInstall() {
    CursorHooks& h = gCursorHooks;
    h.load = Load;
    h.systemLoad = SystemLoad;
    h.set = Set;
    h.destroy = Destroy;
    h.getPosition = GetPosition;
    h.setPosition = SetPosition;
}
