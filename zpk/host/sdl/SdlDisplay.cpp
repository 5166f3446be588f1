// The one display back end on SDL: off-screen 8-bit surfaces in our own
// memory, the shown picture as an 8-bit primary image converted through the
// 256-entry palette straight into a streaming texture, once per present and
// only where it is shown. Windowed modes are a resizable
// window; full-screen modes are desktop full screen scaled from their size.
#include "zpk/host/sdl/WindowHost.h"
#include "zpk/host/sdl/SdlHost.h"
#include "zpk/host/sdl/Dialogs.h"
#include "zpk/MessageBox.h"
#include "zpk/Shell.h"
#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>

static bool sVideoUp;
static SDL_Window* sWindow;
static SDL_Renderer* sRenderer;
static SDL_Texture* sTexture;
static uint32_t sKind;
static bool sFullScreen;
static int sModeWidth, sModeHeight;

// The shown picture: 8-bit indices; the texture holds their colours.
static uint8_t* sPrimary;
static int sPrimaryWidth, sPrimaryHeight;
static bool sPrimaryLocked;
static bool sChanged, sPaletteChanged;
static DisplayRect sChangedRect;
// The top-left part of the texture that is current with the picture and the
// palette; only the shown part is kept current.
static int sCurrentWidth, sCurrentHeight;

static PaletteColour sColours[256];
static uint32_t sColour32[256];

static Surface* sSurfaces;  // every surface created, for clean-up
static Surface* sBatchSource;
static bool sBatchOpen;

constexpr int PaletteFirstAnimated = 10;
constexpr int PaletteLastAnimated = 245;

// The system's fixed colours in entries 0-9 and 246-255 (red, green, blue).
static const uint8_t SystemColours[20][3] = {
    {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
    {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
    {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
    {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
};

static uint32_t ColourPack(const PaletteColour& c) {
    return 0xFF000000u | ((uint32_t)c.red << 16) | ((uint32_t)c.green << 8) | c.blue;
}

static void PaletteReset(uint32_t kind) {
    for (int i = 0; i < 256; i++) {
        // The windowed back end starts from the grey ramp i, full screen from i - 9.
        uint8_t grey = (uint8_t)(kind == DisplayBackendDirectDraw ? std::max(i - 9, 0) : i);
        sColours[i] = {grey, grey, grey, 0};
    }
    for (int i = 0; i < 10; i++) {
        sColours[i] = {SystemColours[i][2], SystemColours[i][1], SystemColours[i][0], 0};
        sColours[246 + i] = {SystemColours[10 + i][2], SystemColours[10 + i][1], SystemColours[10 + i][0], 0};
    }
    for (int i = 0; i < 256; i++) sColour32[i] = ColourPack(sColours[i]);
    sPaletteChanged = true;
}

static void ChangedAdd(int left, int top, int right, int bottom) {
    if (!sChanged) {
        sChangedRect = {left, top, right, bottom};
        sChanged = true;
        return;
    }
    sChangedRect.left = std::min(sChangedRect.left, left);
    sChangedRect.top = std::min(sChangedRect.top, top);
    sChangedRect.right = std::max(sChangedRect.right, right);
    sChangedRect.bottom = std::max(sChangedRect.bottom, bottom);
}

// The part of the display a copy may reach: the client area within the picture.
static int VisibleWidth() { return std::min(sPrimaryWidth, std::max(gClientWidth, 0)); }
static int VisibleHeight() { return std::min(sPrimaryHeight, std::max(gClientHeight, 0)); }

// Copies a source rectangle of an 8-bit surface to x, y of the picture,
// cut to the source surface and the visible display.
static int CopyToDisplay(const Surface* source, const DisplayRect& rect, int x, int y) {
    if (!source || !source->pixels || source->display) return 0;
    int sl = rect.left, st = rect.top, sr = rect.right, sb = rect.bottom;
    // Cut to the source surface.
    if (sl < 0) { x -= sl; sl = 0; }
    if (st < 0) { y -= st; st = 0; }
    sr = std::min(sr, (int)source->width);
    sb = std::min(sb, (int)source->height);
    // Cut to the display.
    if (x < 0) { sl -= x; x = 0; }
    if (y < 0) { st -= y; y = 0; }
    sr = std::min(sr, sl + VisibleWidth() - x);
    sb = std::min(sb, st + VisibleHeight() - y);
    if (sr <= sl || sb <= st) return 1;
    int w = sr - sl, h = sb - st;
    for (int row = 0; row < h; row++)
        std::memcpy(sPrimary + (size_t)(y + row) * sPrimaryWidth + x,
                    source->pixels + (size_t)(st + row) * source->pitch + sl, (size_t)w);
    ChangedAdd(x, y, x + w, y + h);
    return 1;
}

// Stretched copy (nearest pixel) of a source rectangle onto a display rectangle.
static int StretchToDisplay(const Surface* source, const DisplayRect& s, const DisplayRect& t) {
    if (!source || !source->pixels || source->display) return 0;
    int sw = s.right - s.left, sh = s.bottom - s.top, tw = t.right - t.left, th = t.bottom - t.top;
    if (sw <= 0 || sh <= 0 || tw <= 0 || th <= 0) return 1;
    if (sw == tw && sh == th) return CopyToDisplay(source, s, t.left, t.top);
    int l = std::max(t.left, 0), tp = std::max(t.top, 0);
    int r = std::min(t.right, VisibleWidth()), b = std::min(t.bottom, VisibleHeight());
    for (int y = tp; y < b; y++) {
        int sy = s.top + (int)((int64_t)(y - t.top) * sh / th);
        if (sy < 0 || sy >= source->height) continue;
        for (int x = l; x < r; x++) {
            int sx = s.left + (int)((int64_t)(x - t.left) * sw / tw);
            if (sx < 0 || sx >= source->width) continue;
            sPrimary[(size_t)y * sPrimaryWidth + x] = source->pixels[(size_t)sy * source->pitch + sx];
        }
    }
    if (r > l && b > tp) ChangedAdd(l, tp, r, b);
    return 1;
}

static void FailedBlit() {
    // A copy to the window that fails ends the program, with a failure code.
    MessageBoxShow("DibBatchFastBlt Error", SDL_GetError(), MessageBoxIconError);
    gShellFailed = 1;
    ApplicationQuit();
}

// ---- slots ----

static void WindowClose() {
    if (sTexture) SDL_DestroyTexture(sTexture);
    if (sRenderer) SDL_DestroyRenderer(sRenderer);
    if (sWindow) SDL_DestroyWindow(sWindow);
    sTexture = nullptr;
    sRenderer = nullptr;
    sWindow = nullptr;
}

static void SlotShutdown() {
    while (sSurfaces) {
        Surface* next = sSurfaces->next;
        std::free(sSurfaces->memory);
        std::free(sSurfaces);
        sSurfaces = next;
    }
    std::free(sPrimary);
    sPrimary = nullptr;
    sPrimaryWidth = sPrimaryHeight = 0;
    sCurrentWidth = sCurrentHeight = 0;
    sPrimaryLocked = false;
    sBatchOpen = false;
    sBatchSource = nullptr;
    sChanged = false;
    WindowClose();
    gMainWindow = 0;
    gDisplayBackend = {};
}

static int SlotDescribeBackBuffer(Surface*, int) { return 0; }

static int SlotDescribeDisplay(Surface* s) {
    *s = {};
    s->width = (uint16_t)VisibleWidth();
    s->height = (uint16_t)VisibleHeight();
    s->display = 1;
    return 1;
}

static Surface* SlotLock(Surface* s) {
    if (!s || s->display || s->locked || !s->pixels) return nullptr;
    s->locked = 1;
    return s;
}

static void SlotUnlock(Surface* s) {
    if (s) s->locked = 0;
}

static void SlotIdle(uint32_t) {}

static void SlotSetPaletteEntries(const PaletteColour* colours, int first, int count) {
    if (!colours || first < 0 || first >= 256 || count <= 0) return;
    // Only the entries between the system's colours change.
    int from = std::max(first, PaletteFirstAnimated);
    int to = std::min(first + count, PaletteLastAnimated + 1);
    for (int i = from; i < to; i++) {
        sColours[i] = colours[i];
        sColours[i].unused = 0;
        sColour32[i] = ColourPack(sColours[i]);
    }
    if (to > from) sPaletteChanged = true;
}

static void SlotPaletteSetAll(const PaletteColour* colours, int count) { SlotSetPaletteEntries(colours, 0, count); }
static void SlotNothing() {}
static void* SlotGetDC(Surface*) { return nullptr; }
static void SlotReleaseDC(Surface*, void*) {}
static void SlotCursorImageSet(Surface*, const DisplayRect*) {}

static Surface* SlotCreate(int width, int height) {
    if (width <= 0 || height <= 0 || width > 0x7FFF || height > 0x7FFF) return nullptr;
    int pitch = (width + 3) & ~3;
    Surface* s = (Surface*)std::calloc(1, sizeof(Surface));
    if (!s) return nullptr;
    s->memory = (uint8_t*)std::calloc((size_t)pitch * height, 1);
    if (!s->memory) {
        std::free(s);
        return nullptr;
    }
    s->pixels = s->memory;
    s->width = (uint16_t)width;
    s->height = (uint16_t)height;
    s->pitch = pitch;
    s->next = sSurfaces;
    sSurfaces = s;
    return s;
}

static void SlotDestroy(Surface* s) {
    if (!s || s->display) return;
    for (Surface** p = &sSurfaces; *p; p = &(*p)->next)
        if (*p == s) {
            *p = s->next;
            if (sBatchSource == s) sBatchSource = nullptr;
            std::free(s->memory);
            std::free(s);
            return;
        }
}

static int SlotBlt(Surface* source, const DisplayRect* sr, Surface* target, const DisplayRect* tr) {
    if (!target || !target->display || !sr || !tr) return 0;
    return StretchToDisplay(source, *sr, *tr);
}

static int SlotBltKeyed(Surface*, const DisplayRect*, Surface*, const DisplayRect*, uint8_t) { return 0; }

static int SlotFastBlt(Surface* source, const DisplayRect* sr, Surface* target, int x, int y) {
    if (!target || !target->display || !sr) return 0;
    return CopyToDisplay(source, *sr, x, y);
}

static int SlotFastBltKeyed(Surface*, const DisplayRect*, Surface*, int, int, uint8_t) { return 0; }

static int SlotBatchBegin(Surface* source, Surface* target) {
    if (sBatchOpen || !source || source->display || !target || !target->display) return 0;
    sBatchSource = source;
    sBatchOpen = true;
    return 1;
}

static void SlotBatchEnd() {
    sBatchOpen = false;
    sBatchSource = nullptr;
}

static int SlotBatchBlt(const DisplayRect* sr, const DisplayRect* tr) {
    if (!sBatchOpen || !sr || !tr) return 0;
    return StretchToDisplay(sBatchSource, *sr, *tr);
}

static int SlotBatchBltKeyed(const DisplayRect*, const DisplayRect*, uint8_t) { return 0; }

static int SlotBatchFastBlt(const DisplayRect* sr, int x, int y) {
    if (!sBatchOpen || !sr || !CopyToDisplay(sBatchSource, *sr, x, y)) {
        FailedBlit();
        return 0;
    }
    return 1;
}

static int SlotBatchFastBltKeyed(const DisplayRect*, int, int, uint8_t) { return 0; }

static void SlotPaletteRealize() { sPaletteChanged = true; }

static void SlotsFill() {
    DisplayBackend& b = gDisplayBackend;
    b.backendShutdown = SlotShutdown;
    b.surfaceDescribeBackBuffer = SlotDescribeBackBuffer;
    b.surfaceDescribeDisplay = SlotDescribeDisplay;
    b.surfaceLock = SlotLock;
    b.surfaceUnlock = SlotUnlock;
    b.backendIdle = SlotIdle;
    b.paletteSetAll = SlotPaletteSetAll;
    b.displaySetPaletteEntries = SlotSetPaletteEntries;
    b.displayFlip = SlotNothing;
    b.displayWaitVerticalBlank = SlotNothing;
    b.surfaceGetDC = SlotGetDC;
    b.surfaceReleaseDC = SlotReleaseDC;
    b.cursorImageSet = SlotCursorImageSet;
    b.gdiModeBegin = SlotNothing;
    b.gdiModeEnd = SlotNothing;
    b.surfaceCreate = SlotCreate;
    b.surfaceDestroy = SlotDestroy;
    b.surfaceBlt = SlotBlt;
    b.surfaceBltKeyed = SlotBltKeyed;
    b.surfaceFastBlt = SlotFastBlt;
    b.surfaceFastBltKeyed = SlotFastBltKeyed;
    b.batchBegin = SlotBatchBegin;
    b.batchEnd = SlotBatchEnd;
    b.batchBlt = SlotBatchBlt;
    b.batchBltKeyed = SlotBatchBltKeyed;
    b.batchFastBlt = SlotBatchFastBlt;
    b.batchFastBltKeyed = SlotBatchFastBltKeyed;
    b.paletteRealize = SlotPaletteRealize;
}

// ---- start ----

static bool WindowOpen(int width, int height, int fullScreen, int x, int y) {
    Uint32 flags = SDL_WINDOW_SHOWN | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE);
    // The full-screen window covers the desktop, as it is before any mode change.
    int windowWidth = fullScreen ? std::max((int)gDesktopWidth, 1) : width;
    int windowHeight = fullScreen ? std::max((int)gDesktopHeight, 1) : height;
    sWindow = SDL_CreateWindow(gWindowCaption, fullScreen ? 0 : x, fullScreen ? 0 : y, windowWidth, windowHeight, flags);
    if (!sWindow) return false;
    sRenderer = SDL_CreateRenderer(sWindow, -1, 0);
    if (!sRenderer) sRenderer = SDL_CreateRenderer(sWindow, -1, SDL_RENDERER_SOFTWARE);
    if (!sRenderer) return false;
    // Full screen shows the mode's picture scaled and letterboxed; SDL maps
    // mouse positions back into the mode's coordinates.
    if (fullScreen && SDL_RenderSetLogicalSize(sRenderer, width, height) != 0) return false;
    sTexture = SDL_CreateTexture(sRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, sPrimaryWidth,
                                 sPrimaryHeight);
    if (!sTexture) return false;
    // The picture is opaque: copied, never blended over what is under it.
    SDL_SetTextureBlendMode(sTexture, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sRenderer, 0, 0, 0, 255);
    return true;
}

int HostBackendStart(uint32_t kind, int width, int height, int bits, int fullScreen, int x, int y) {
    if (bits != 8 || width <= 0 || height <= 0) return 0;
    sKind = kind;
    sFullScreen = fullScreen != 0;
    sModeWidth = width;
    sModeHeight = height;
    // A window can grow up to the screen buffer (the desktop's size);
    // full screen shows exactly the mode's size.
    if (sFullScreen) {
        sPrimaryWidth = width;
        sPrimaryHeight = height;
    } else {
        sPrimaryWidth = std::clamp((int)gDesktopWidth, width, DisplayBufferMaxWidth);
        sPrimaryHeight = std::clamp((int)gDesktopHeight, height, DisplayBufferMaxHeight);
    }
    sPrimary = (uint8_t*)std::calloc((size_t)sPrimaryWidth * sPrimaryHeight, 1);
    sCurrentWidth = sCurrentHeight = 0;
    SlotsFill();
    if (!sPrimary) {
        SlotShutdown();
        return 0;
    }
    PaletteReset(kind);
    if (sVideoUp) {
        if (!WindowOpen(width, height, fullScreen, x, y)) {
            SlotShutdown();
            return 0;
        }
        gMainWindow = 1;
        WindowProcedure(MessageCreate, 0, 0);
        WindowProcedure(MessageSize, SizeRestored, MessagePosition(width, height));
        if (!sFullScreen) WindowProcedure(MessageMove, 0, MessagePosition(x, y));
        WindowProcedure(MessageActivateApp, 1, 0);
    } else {
        // No window system: the loop runs on with a client area of the mode's size.
        gMainWindow = 1;
        WindowProcedure(MessageSize, SizeRestored, MessagePosition(width, height));
        WindowProcedure(MessageActivateApp, 1, 0);
    }
    return 1;
}

void HostWindowLimitsApply() {
    if (!sWindow || sFullScreen) return;
    ShellPoint limits[2] = {};
    WindowProcedure(MessageGetMinMaxInfo, (uintptr_t)limits, 0);
    SDL_SetWindowMinimumSize(sWindow, limits[0].x, limits[0].y);
    if (limits[1].x > 0 && limits[1].y > 0) SDL_SetWindowMaximumSize(sWindow, limits[1].x, limits[1].y);
}

void HostWindowMoveToOrigin() {
    if (sWindow && !sFullScreen) SDL_SetWindowPosition(sWindow, 0, 0);
}

void HostWindowCaptionSet(const char* text) {
    if (sWindow) SDL_SetWindowTitle(sWindow, text);
}

// Converts a rectangle of the picture through the palette into the locked
// texture: the one conversion of each shown pixel.
static bool ConvertToTexture(const SDL_Rect& r) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(sTexture, &r, &pixels, &pitch) != 0) return false;
    const uint32_t* colour = sColour32;
    for (int y = 0; y < r.h; y++) {
        const uint8_t* s = sPrimary + (size_t)(r.y + y) * sPrimaryWidth + r.x;
        uint32_t* d = (uint32_t*)((uint8_t*)pixels + (size_t)y * pitch);
        int x = 0;
        for (; x + 4 <= r.w; x += 4) {
            uint32_t four;
            std::memcpy(&four, s + x, 4);
            d[x] = colour[four & 0xFF];
            d[x + 1] = colour[(four >> 8) & 0xFF];
            d[x + 2] = colour[(four >> 16) & 0xFF];
            d[x + 3] = colour[four >> 24];
        }
        for (; x < r.w; x++) d[x] = colour[s[x]];
    }
    SDL_UnlockTexture(sTexture);
    return true;
}

void HostDisplayFlush() {
    if (!sPrimary) return;
    const int shownWidth = sFullScreen ? std::min(sModeWidth, sPrimaryWidth) : VisibleWidth();
    const int shownHeight = sFullScreen ? std::min(sModeHeight, sPrimaryHeight) : VisibleHeight();
    // New colours show everywhere at once, as on a palette display.
    if (sPaletteChanged) sCurrentWidth = sCurrentHeight = 0;
    sPaletteChanged = false;
    // What is not shown is not kept current: it is converted when it shows again.
    sCurrentWidth = std::min(sCurrentWidth, shownWidth);
    sCurrentHeight = std::min(sCurrentHeight, shownHeight);
    DisplayRect convert = {0, 0, 0, 0};
    if (sCurrentWidth < shownWidth || sCurrentHeight < shownHeight) {
        convert = {0, 0, shownWidth, shownHeight};
        sCurrentWidth = shownWidth;
        sCurrentHeight = shownHeight;
    } else if (sChanged) {
        convert = {sChangedRect.left, sChangedRect.top, std::min(sChangedRect.right, shownWidth),
                   std::min(sChangedRect.bottom, shownHeight)};
    }
    const bool pictureChanged = convert.right > convert.left && convert.bottom > convert.top;
    sChanged = false;
    // The modeless dialog over the picture shows its changes too.
    bool dialogChanged = HostModelessDialogDirty();
    if ((!pictureChanged && !dialogChanged) || !sRenderer) return;
    if (pictureChanged) {
        SDL_Rect r = {convert.left, convert.top, convert.right - convert.left, convert.bottom - convert.top};
        if (!ConvertToTexture(r)) {
            sCurrentWidth = sCurrentHeight = 0;
            return FailedBlit();
        }
    }
    SDL_Rect shown = {0, 0, sFullScreen ? sModeWidth : VisibleWidth(), sFullScreen ? sModeHeight : VisibleHeight()};
    // Only a border the picture leaves uncovered needs clearing.
    int outputWidth = 0, outputHeight = 0;
    if (sFullScreen || SDL_GetRendererOutputSize(sRenderer, &outputWidth, &outputHeight) != 0 ||
        outputWidth > shown.w || outputHeight > shown.h) {
        SDL_SetRenderDrawColor(sRenderer, 0, 0, 0, 255);
        SDL_RenderClear(sRenderer);
    }
    if (shown.w > 0 && shown.h > 0 && SDL_RenderCopy(sRenderer, sTexture, &shown, &shown) != 0) return FailedBlit();
    HostModelessDialogDraw(sRenderer);
    SDL_RenderPresent(sRenderer);
    gDisplayShownCount++;
}

int HostPrimaryLock(uint8_t** pixels, int32_t* pitch) {
    if (!sPrimary || sPrimaryLocked) return 0;
    sPrimaryLocked = true;
    *pixels = sPrimary;
    *pitch = sPrimaryWidth;
    return 1;
}

void HostPrimaryUnlock() { sPrimaryLocked = false; }

void HostPrimaryChanged(const DisplayRect& rect) {
    int l = std::max(rect.left, 0), t = std::max(rect.top, 0);
    int r = std::min(rect.right, sPrimaryWidth), b = std::min(rect.bottom, sPrimaryHeight);
    if (r <= l || b <= t) return;
    ChangedAdd(l, t, r, b);
}

bool HostDisplayReadPixel(int x, int y, uint8_t rgb[3]) {
    if (!sRenderer) return false;
    SDL_Rect r = {x, y, 1, 1};
    uint32_t pixel = 0;
    // Read from what was last drawn: draw the picture again without presenting.
    SDL_RenderClear(sRenderer);
    SDL_Rect shown = {0, 0, sFullScreen ? sModeWidth : VisibleWidth(), sFullScreen ? sModeHeight : VisibleHeight()};
    SDL_RenderCopy(sRenderer, sTexture, &shown, &shown);
    if (SDL_RenderReadPixels(sRenderer, &r, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) != 0) return false;
    rgb[0] = (uint8_t)(pixel >> 16);
    rgb[1] = (uint8_t)(pixel >> 8);
    rgb[2] = (uint8_t)pixel;
    return true;
}

// ---- video ----

static int SdlMessageBox(const char* title, const char* text, uint32_t flags) {
    SDL_MessageBoxButtonData buttons[2];
    int count = 1;
    uint32_t kind = flags & 0x0F;
    if (kind == MessageBoxYesNo) {
        buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, MessageBoxResultYes, "Yes"};
        buttons[1] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, MessageBoxResultNo, "No"};
        count = 2;
    } else if (kind == MessageBoxOkCancel) {
        buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, MessageBoxResultOk, "OK"};
        buttons[1] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, MessageBoxResultCancel, "Cancel"};
        count = 2;
    } else {
        buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
                      MessageBoxResultOk, "OK"};
    }
    uint32_t icon = flags & 0xF0;
    SDL_MessageBoxData data = {};
    data.flags = icon == MessageBoxIconError     ? SDL_MESSAGEBOX_ERROR
                 : icon == MessageBoxIconWarning ? SDL_MESSAGEBOX_WARNING
                                                 : SDL_MESSAGEBOX_INFORMATION;
    data.window = sWindow;
    data.title = title;
    data.message = text;
    data.numbuttons = count;
    data.buttons = buttons;
    int chosen = -1;
    // A video driver without a display shows nothing: the caller says it another way.
    if (SDL_ShowMessageBox(&data, &chosen) != 0 || chosen < 0) return MessageBoxResultNone;
    return chosen;
}

bool HostVideoStart() {
    sVideoUp = false;
    const char* headless = std::getenv("QVN_HEADLESS");
    if (headless && std::strcmp(headless, "1") == 0) return false;
    // Ctrl+C in the terminal ends the program as usual.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_EventState(SDL_DROPFILE, SDL_DISABLE);
    sVideoUp = true;
    gMessageBoxHook = SdlMessageBox;
    // Without a screen (dummy or offscreen driver) nobody could answer a
    // dialog: the scripted answers stay in charge.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0) HostDialogHooksInstall();
    return true;
}

void HostVideoStop() {
    if (!sVideoUp) return;
    if (gDisplayBackend.backendShutdown) SlotShutdown();
    gMessageBoxHook = nullptr;
    HostDialogHooksRemove();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // With nothing else of SDL running, let it release its own services too.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    sVideoUp = false;
}

bool HostVideoUp() { return sVideoUp; }

void HostDesktopRead(int32_t* width, int32_t* height, int32_t* bits) {
    SDL_DisplayMode mode;
    if (sVideoUp && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        *width = mode.w;
        *height = mode.h;
        *bits = (int32_t)SDL_BITSPERPIXEL(mode.format);
        if (*bits == 24) *bits = 32;
        return;
    }
    // No display: a desktop of the smallest mode.
    *width = 640;
    *height = 480;
    *bits = 32;
}

void HostMouseCapture(bool capture) {
    if (sWindow) SDL_CaptureMouse(capture ? SDL_TRUE : SDL_FALSE);
}

void HostDropFilesEnable(bool accept) {
    if (sVideoUp) SDL_EventState(SDL_DROPFILE, accept ? SDL_ENABLE : SDL_DISABLE);
}

// Size changes in full screen do not change the mode's client area.
bool HostFullScreen() { return sFullScreen; }
void HostClientSize(int* width, int* height) {
    if (sFullScreen || !sWindow) {
        *width = sModeWidth;
        *height = sModeHeight;
        return;
    }
    SDL_GetWindowSize(sWindow, width, height);
}

SDL_Window* HostSdlWindow() { return sWindow; }
SDL_Renderer* HostSdlRenderer() { return sRenderer; }

void HostSdlPictureDraw() {
    if (!sRenderer) return;
    SDL_Rect shown = {0, 0, sFullScreen ? sModeWidth : VisibleWidth(), sFullScreen ? sModeHeight : VisibleHeight()};
    // Only a border the picture leaves uncovered needs clearing.
    int outputWidth = 0, outputHeight = 0;
    if (sFullScreen || SDL_GetRendererOutputSize(sRenderer, &outputWidth, &outputHeight) != 0 ||
        outputWidth > shown.w || outputHeight > shown.h) {
        SDL_SetRenderDrawColor(sRenderer, 0, 0, 0, 255);
        SDL_RenderClear(sRenderer);
    }
    if (sTexture && shown.w > 0 && shown.h > 0) SDL_RenderCopy(sRenderer, sTexture, &shown, &shown);
}
