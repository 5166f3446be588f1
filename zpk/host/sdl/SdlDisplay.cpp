// The one display back end on SDL: the main window and what shows in it.
// The shown picture's 8-bit indices and its colours are kept by the
// platform's own present (zpk/DisplayPicture, zpk/PictureConvert); here
// they go into the window's own pixels: the window surface when the picture
// is shown unscaled (windowed modes, a resizable window), a streaming
// texture when it is scaled (full-screen modes, desktop full screen scaled
// from their size), and just the rectangles that changed are handed on.
#include "zpk/host/sdl/WindowHost.h"
#include "zpk/host/sdl/SdlHost.h"
#include "zpk/host/sdl/Dialogs.h"
#include "zpk/DisplayMemorySlots.h"
#include "zpk/DisplayPicture.h"
#include "zpk/PictureConvert.h"
#include "zpk/MessageBox.h"
#include "zpk/Shell.h"
#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>

static bool sVideoUp;
static SDL_Window* sWindow;
// Scaled: the picture's renderer and texture. Unscaled: no texture, and a
// software renderer on the window surface made only when a dialog draws.
static SDL_Renderer* sRenderer;
static SDL_Texture* sTexture;
static bool sThroughSurface;

// The picture's colours during a present: the window surface's pixels or
// the locked texture's.
static PictureStore sStore;
// The texture keeps its pixels from one lock to the next (SDL's own
// renderers do); when it does not, every present converts the picture whole.
static bool sTextureKeeps;

// The rectangles a present hands to the window: those the picture's
// present took, and where the modeless dialog was drawn.
static PictureRect sTaken[PictureRectsMax];
static SDL_Rect sRects[PictureRectsMax + 2];
static int sRectCount;
static uint32_t sPixelsPut;

// The window's own picture was lost (exposed, resized, realised): show it
// all again from the converted picture.
static bool sWindowStale;
static SDL_Surface* sSurfaceSeen;
static int sSurfaceSeenWidth, sSurfaceSeenHeight;
// Where the modeless dialog was drawn over the picture.
static SDL_Rect sDialogShown;
static bool sDialogDrawn;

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
    sThroughSurface = false;
    sSurfaceSeen = nullptr;
    sDialogDrawn = false;
}

static void SlotShutdown() {
    DisplayMemorySurfacesFree();
    DisplayPictureFree();
    sStore = {};
    WindowClose();
    gMainWindow = 0;
    gDisplayBackend = {};
}

static int SlotBatchFastBlt(const DisplayRect* sr, int x, int y) {
    if (!DisplayMemoryBatchCopy(sr, x, y)) {
        FailedBlit();
        return 0;
    }
    return 1;
}

static void SlotPaletteRealize() { sWindowStale = true; }

static void SlotsFill() {
    DisplayMemorySlotsFill();
    DisplayBackend& b = gDisplayBackend;
    b.backendShutdown = SlotShutdown;
    b.batchFastBlt = SlotBatchFastBlt;
    b.paletteRealize = SlotPaletteRealize;
}

// ---- start ----

// OpenGL drivers that draw on the processor: their threads would cost
// several times what the whole game does to scale each frame.
static const char* const SoftwareGlRenderers[] = {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"};

// True when the renderer draws through an OpenGL driver that runs on the processor.
static bool RendererGlInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    // The renderer's context is current after its creation.
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned GlRendererName = 0x1F01;
    GetString getString = (GetString)SDL_GL_GetProcAddress("glGetString");
    const char* name = getString ? (const char*)getString(GlRendererName) : nullptr;
    if (!name) return false;
    for (const char* software : SoftwareGlRenderers)
        if (std::strstr(name, software)) return true;
    return false;
}

// Whether the texture's pixels outlive an unlock: a mark written through one
// lock is read back through the next.
static bool TextureKeepsPixels() {
    void* pixels = nullptr;
    int pitch = 0;
    constexpr uint32_t Mark = 0xFF123456u;
    if (SDL_LockTexture(sTexture, nullptr, &pixels, &pitch) != 0) return false;
    std::memcpy(pixels, &Mark, 4);
    SDL_UnlockTexture(sTexture);
    if (SDL_LockTexture(sTexture, nullptr, &pixels, &pitch) != 0) return false;
    uint32_t read = 0;
    std::memcpy(&read, pixels, 4);
    SDL_UnlockTexture(sTexture);
    return read == Mark;
}

// The converted colours' layout, with or without the top byte: the one of
// the window where the renderer takes it, so that drawing the picture is a
// plain copy or stretch rather than a conversion of every pixel.
static Uint32 TextureFormat() {
    SDL_RendererInfo info;
    if (SDL_GetWindowPixelFormat(sWindow) == SDL_PIXELFORMAT_RGB888 && SDL_GetRendererInfo(sRenderer, &info) == 0)
        for (Uint32 i = 0; i < info.num_texture_formats; i++)
            if (info.texture_formats[i] == SDL_PIXELFORMAT_RGB888) return SDL_PIXELFORMAT_RGB888;
    return SDL_PIXELFORMAT_ARGB8888;
}

// The scaled picture's renderer and texture.
static bool TextureOpen(int width, int height) {
    sRenderer = SDL_CreateRenderer(sWindow, -1, 0);
    if (sRenderer && RendererGlInSoftware(sRenderer)) {
        // Without a graphics processor SDL's own scaling costs a fraction of it.
        SDL_DestroyRenderer(sRenderer);
        sRenderer = nullptr;
    }
    if (!sRenderer) sRenderer = SDL_CreateRenderer(sWindow, -1, SDL_RENDERER_SOFTWARE);
    if (!sRenderer) return false;
    // Full screen shows the mode's picture scaled and letterboxed; SDL maps
    // mouse positions back into the mode's coordinates.
    const DisplayPicture& picture = gDisplayPicture;
    if (picture.fullScreen && SDL_RenderSetLogicalSize(sRenderer, width, height) != 0) return false;
    sTexture =
        SDL_CreateTexture(sRenderer, TextureFormat(), SDL_TEXTUREACCESS_STREAMING, picture.width, picture.height);
    if (!sTexture) return false;
    sTextureKeeps = TextureKeepsPixels();
    // The picture is opaque: copied, never blended over what is under it.
    SDL_SetTextureBlendMode(sTexture, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sRenderer, 0, 0, 0, 255);
    sThroughSurface = false;
    sWindowStale = true;
    return true;
}

// A window surface that can show the picture as it is: its pixels are the
// converted colours' layout and, in full screen, it is of the mode's size.
static bool SurfaceShowsPicture(const SDL_Surface* surface) {
    if (!surface) return false;
    const SDL_PixelFormat* f = surface->format;
    return f->BytesPerPixel == 4 && f->Rmask == 0xFF0000 && f->Gmask == 0xFF00 && f->Bmask == 0xFF &&
           surface->pitch % 4 == 0 &&
           (!gDisplayPicture.fullScreen ||
            (surface->w == gDisplayPicture.modeWidth && surface->h == gDisplayPicture.modeHeight));
}

static bool WindowOpen(int width, int height, int fullScreen, int x, int y) {
    Uint32 flags = SDL_WINDOW_SHOWN | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE);
    // The full-screen window covers the desktop, as it is before any mode change.
    int windowWidth = fullScreen ? std::max((int)gDesktopWidth, 1) : width;
    int windowHeight = fullScreen ? std::max((int)gDesktopHeight, 1) : height;
    sWindow = SDL_CreateWindow(gWindowCaption, fullScreen ? 0 : x, fullScreen ? 0 : y, windowWidth, windowHeight, flags);
    if (!sWindow) return false;
    sWindowStale = true;
    sSurfaceSeen = nullptr;
    // Unscaled (a window, or full screen on a desktop of the mode's size),
    // the window surface takes the picture as it is.
    int shownWidth = 0, shownHeight = 0;
    SDL_GetWindowSize(sWindow, &shownWidth, &shownHeight);
    const bool unscaled = !fullScreen || (shownWidth == width && shownHeight == height);
    if (unscaled && SurfaceShowsPicture(SDL_GetWindowSurface(sWindow))) {
        sThroughSurface = true;
        return true;
    }
    return TextureOpen(width, height);
}

int HostBackendStart(uint32_t kind, int width, int height, int bits, int fullScreen, int x, int y) {
    if (bits != 8 || width <= 0 || height <= 0) return 0;
    const bool made = DisplayPictureCreate(kind, width, height, fullScreen != 0);
    SlotsFill();
    if (!made) {
        SlotShutdown();
        return 0;
    }
    if (sVideoUp) {
        if (!WindowOpen(width, height, fullScreen, x, y)) {
            SlotShutdown();
            return 0;
        }
        gMainWindow = 1;
        WindowProcedure(MessageCreate, 0, 0);
        WindowProcedure(MessageSize, SizeRestored, MessagePosition(width, height));
        if (!fullScreen) WindowProcedure(MessageMove, 0, MessagePosition(x, y));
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
    if (!sWindow || gDisplayPicture.fullScreen) return;
    ShellPoint limits[2] = {};
    WindowProcedure(MessageGetMinMaxInfo, (uintptr_t)limits, 0);
    SDL_SetWindowMinimumSize(sWindow, limits[0].x, limits[0].y);
    if (limits[1].x > 0 && limits[1].y > 0) SDL_SetWindowMaximumSize(sWindow, limits[1].x, limits[1].y);
}

void HostWindowMoveToOrigin() {
    if (sWindow && !gDisplayPicture.fullScreen) SDL_SetWindowPosition(sWindow, 0, 0);
}

void HostWindowSizeSet(int width, int height) {
    if (sWindow && !gDisplayPicture.fullScreen) SDL_SetWindowSize(sWindow, width, height);
}

void HostWindowCaptionSet(const char* text) {
    if (sWindow) SDL_SetWindowTitle(sWindow, text);
}

// After a palette change: the pixels of the entries that changed take their

// The part of the window surface the picture covers.
static SDL_Rect SurfaceShown(const SDL_Surface* surface) {
    return SDL_Rect{0, 0, std::min(DisplayPictureShownWidth(), surface->w),
                    std::min(DisplayPictureShownHeight(), surface->h)};
}

// The window surface holds the converted picture.
static void SurfaceStoreTake(SDL_Surface* surface) {
    sStore = {(uint32_t*)surface->pixels, surface->pitch / 4};
}

// Puts the picture back into a rectangle of the window surface (a dialog
// was drawn there): converted again within the picture, black beyond it.
static void SurfaceRestore(SDL_Surface* surface, const SDL_Rect& r) {
    SDL_Rect cut, picture;
    const SDL_Rect all = {0, 0, surface->w, surface->h}, shown = SurfaceShown(surface);
    if (!SDL_IntersectRect(&r, &all, &cut)) return;
    const bool inPicture = SDL_IntersectRect(&cut, &shown, &picture);
    if (!inPicture || !SDL_RectEquals(&picture, &cut)) SDL_FillRect(surface, &cut, SDL_MapRGB(surface->format, 0, 0, 0));
    if (inPicture) PictureConvertRect(sStore, picture.x, picture.y, picture.w, picture.h);
}

// Black where the window surface reaches beyond the picture.
static void SurfaceBorderFill(SDL_Surface* surface) {
    const SDL_Rect shown = SurfaceShown(surface);
    const Uint32 black = SDL_MapRGB(surface->format, 0, 0, 0);
    if (surface->w > shown.w) {
        SDL_Rect right = {shown.w, 0, surface->w - shown.w, surface->h};
        SDL_FillRect(surface, &right, black);
    }
    if (surface->h > shown.h) {
        SDL_Rect below = {0, shown.h, shown.w, surface->h - shown.h};
        SDL_FillRect(surface, &below, black);
    }
}

// The window surface; a new one (the window changed size) is filled whole.
static SDL_Surface* WindowSurface() {
    SDL_Surface* surface = SDL_GetWindowSurface(sWindow);
    if (surface && (surface != sSurfaceSeen || surface->w != sSurfaceSeenWidth || surface->h != sSurfaceSeenHeight)) {
        sSurfaceSeen = surface;
        sSurfaceSeenWidth = surface->w;
        sSurfaceSeenHeight = surface->h;
        sWindowStale = true;
    }
    return surface;
}

// Puts the picture under the modeless dialog back, then draws the dialog
// over it when open; adds what changed to the rectangles.
static void SurfaceDialogShow(SDL_Surface* surface, bool dialogDirty) {
    SDL_Rect now = {};
    const bool open = HostModelessDialogRect(&now);
    bool overlapped = false;
    for (int i = 0; i < sRectCount && !overlapped; i++) overlapped = SDL_HasIntersection(&sRects[i], &now);
    if (sDialogDrawn && (!open || !SDL_RectEquals(&now, &sDialogShown))) {
        SurfaceRestore(surface, sDialogShown);
        sRects[sRectCount++] = sDialogShown;
        sDialogDrawn = false;
    }
    if (!open || (sDialogDrawn && !dialogDirty && !overlapped && !sWindowStale)) return;
    SDL_Renderer* r = HostSdlRenderer();
    if (!r) return;
    SurfaceRestore(surface, now);
    HostModelessDialogDraw(r);
    SDL_RenderFlush(r);
    sDialogShown = now;
    sDialogDrawn = true;
    sRects[sRectCount++] = now;
}

static void RectsCount() {
    sPixelsPut = 0;
    for (int i = 0; i < sRectCount; i++) sPixelsPut += (uint32_t)(sRects[i].w * sRects[i].h);
}

uint32_t HostDisplayPixelsPut() { return sPixelsPut; }

// The part of the texture that shows: the mode's in full screen, the visible part in a window.
static SDL_Rect TextureShown() {
    const DisplayPicture& p = gDisplayPicture;
    return p.fullScreen ? SDL_Rect{0, 0, p.modeWidth, p.modeHeight}
                        : SDL_Rect{0, 0, DisplayPictureVisibleWidth(), DisplayPictureVisibleHeight()};
}

// Draws the texture's picture, clearing only a border it leaves uncovered.
static bool TexturePictureDraw() {
    const SDL_Rect shown = TextureShown();
    int outputWidth = 0, outputHeight = 0;
    if (SDL_GetRendererOutputSize(sRenderer, &outputWidth, &outputHeight) != 0 || outputWidth > shown.w ||
        outputHeight > shown.h) {
        SDL_SetRenderDrawColor(sRenderer, 0, 0, 0, 255);
        SDL_RenderClear(sRenderer);
    }
    return !sTexture || shown.w <= 0 || shown.h <= 0 || SDL_RenderCopy(sRenderer, sTexture, &shown, &shown) == 0;
}

void HostDisplayFlush() {
    if (!gDisplayPicture.pixels) return;
    if (!sWindow) {
        // Nothing shows: the picture is converted whole once a window does.
        PicturePresentSkip();
        return;
    }
    SDL_Surface* surface = nullptr;
    if (sThroughSurface && !SurfaceShowsPicture(surface = WindowSurface())) {
        // The surface is gone or would scale: show the picture through a texture from now on.
        surface = nullptr;
        if (sRenderer) SDL_DestroyRenderer(sRenderer);
        sRenderer = nullptr;
        sDialogDrawn = false;
        if (!TextureOpen(gDisplayPicture.modeWidth, gDisplayPicture.modeHeight)) return FailedBlit();
    }
    int shownWidth = DisplayPictureShownWidth(), shownHeight = DisplayPictureShownHeight();
    if (surface) {
        const SDL_Rect shown = SurfaceShown(surface);
        shownWidth = shown.w;
        shownHeight = shown.h;
    }
    // A window that lost its picture, or a texture that forgets its pixels,
    // is converted whole; what is not shown is converted when it shows again.
    if (sWindowStale || (!surface && !sTextureKeeps)) PictureStoreLost();
    const bool converting = PicturePresentConverts(shownWidth, shownHeight);
    if (surface) {
        SurfaceStoreTake(surface);
    } else if (converting) {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(sTexture, nullptr, &pixels, &pitch) != 0) {
            PictureStoreLost();
            return FailedBlit();
        }
        sStore = {(uint32_t*)pixels, pitch / 4};
    }
    sRectCount = PicturePresentConvert(sStore, shownWidth, shownHeight, sTaken);
    if (!surface && converting) SDL_UnlockTexture(sTexture);
    for (int i = 0; i < sRectCount; i++) sRects[i] = SDL_Rect{sTaken[i].x, sTaken[i].y, sTaken[i].w, sTaken[i].h};
    // The modeless dialog over the picture shows its changes too.
    const bool dialogDirty = HostModelessDialogDirty();

    if (surface) {
        if (sWindowStale) {
            SurfaceBorderFill(surface);
            sRectCount = 0;
        }
        SurfaceDialogShow(surface, dialogDirty);
        int result = 0;
        if (sWindowStale) {
            result = SDL_UpdateWindowSurface(sWindow);
            sPixelsPut = (uint32_t)(surface->w * surface->h);
        } else if (sRectCount > 0) {
            result = SDL_UpdateWindowSurfaceRects(sWindow, sRects, sRectCount);
            RectsCount();
        } else {
            return;
        }
        sWindowStale = false;
        if (result != 0) return FailedBlit();
        gDisplayShownCount++;
        return;
    }

    sStore = {};
    if (sRectCount == 0 && !dialogDirty && !sWindowStale) return;
    sWindowStale = false;
    RectsCount();
    if (!TexturePictureDraw()) return FailedBlit();
    HostModelessDialogDraw(sRenderer);
    SDL_RenderPresent(sRenderer);
    gDisplayShownCount++;
}

void HostDisplayExposed() { sWindowStale = true; }

// A pixel of the window surface as red, green, blue.
static void SurfaceRead(SDL_Surface* s, int x, int y, uint8_t rgb[3]) {
    const int bytes = s->format->BytesPerPixel;
    uint32_t pixel = 0;
    std::memcpy(&pixel, (const uint8_t*)s->pixels + (size_t)y * s->pitch + (size_t)x * bytes, (size_t)bytes);
    SDL_GetRGB(pixel, s->format, &rgb[0], &rgb[1], &rgb[2]);
}

bool HostDisplayReadPicture(uint32_t* rgb, int width, int height) {
    if (sThroughSurface) {
        SDL_Surface* s = SDL_GetWindowSurface(sWindow);
        if (!s || width > s->w || height > s->h) return false;
        if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
        for (int y = 0; y < height; y++)
            for (int x = 0; x < width; x++) {
                uint8_t c[3];
                SurfaceRead(s, x, y, c);
                rgb[(size_t)y * width + x] = (uint32_t)c[0] << 16 | (uint32_t)c[1] << 8 | c[2];
            }
        if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
        return true;
    }
    if (!sRenderer) return false;
    HostSdlPictureDraw();
    SDL_Rect r = {0, 0, width, height};
    if (SDL_RenderReadPixels(sRenderer, &r, SDL_PIXELFORMAT_ARGB8888, rgb, width * 4) != 0) return false;
    for (size_t i = 0; i < (size_t)width * height; i++) rgb[i] &= 0xFFFFFF;
    return true;
}

bool HostDisplayReadPixel(int x, int y, uint8_t rgb[3]) {
    if (sThroughSurface) {
        SDL_Surface* s = SDL_GetWindowSurface(sWindow);
        if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return false;
        if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
        SurfaceRead(s, x, y, rgb);
        if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
        return true;
    }
    if (!sRenderer) return false;
    SDL_Rect r = {x, y, 1, 1};
    uint32_t pixel = 0;
    // Read from what was last drawn: draw the picture again without presenting.
    SDL_RenderClear(sRenderer);
    const SDL_Rect shown = TextureShown();
    SDL_RenderCopy(sRenderer, sTexture, &shown, &shown);
    if (SDL_RenderReadPixels(sRenderer, &r, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) != 0) return false;
    rgb[0] = (uint8_t)(pixel >> 16);
    rgb[1] = (uint8_t)(pixel >> 8);
    rgb[2] = (uint8_t)pixel;
    return true;
}

// ---- video ----

// The dummy and offscreen drivers have no screen: nobody could answer there.
static bool VideoDriverHasScreen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
}

// The longest line a message box shows: some 60 characters fit a 640-pixel screen.
constexpr size_t MessageBoxColumns = 60;

static int SdlMessageBox(const char* title, const char* text, uint32_t flags) {
    // SDL would otherwise try the X display for a box that has no window.
    if (!VideoDriverHasScreen()) return MessageBoxResultNone;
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
    data.window = sWindow;  // none once the game's window is gone: a box of its own
    data.title = title;
    // The box is as wide as its longest line: a long file name must not
    // make it wider than the screen.
    static char wrapped[16384];
    MessageTextWrap(text, wrapped, sizeof wrapped, MessageBoxColumns);
    data.message = wrapped;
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
    // The window surface is the window system's own shared image, not a
    // texture of a 3-D renderer: rectangles go to the window as they are.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_EventState(SDL_DROPFILE, SDL_DISABLE);
    sVideoUp = true;
    gMessageBoxHook = SdlMessageBox;
    // Without a screen the scripted answers stay in charge of the dialogs.
    if (VideoDriverHasScreen()) HostDialogHooksInstall();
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
bool HostFullScreen() { return gDisplayPicture.fullScreen; }
void HostClientSize(int* width, int* height) {
    if (gDisplayPicture.fullScreen || !sWindow) {
        *width = gDisplayPicture.modeWidth;
        *height = gDisplayPicture.modeHeight;
        return;
    }
    SDL_GetWindowSize(sWindow, width, height);
}

SDL_Window* HostSdlWindow() { return sWindow; }
SDL_Renderer* HostSdlRenderer() {
    // Unscaled, dialogs draw with a software renderer on the window surface.
    if (!sRenderer && sWindow && sThroughSurface) sRenderer = SDL_CreateRenderer(sWindow, -1, SDL_RENDERER_SOFTWARE);
    return sRenderer;
}

void HostSdlPictureDraw() {
    if (sThroughSurface) {
        SDL_Surface* s = WindowSurface();
        if (SurfaceShowsPicture(s)) {
            SurfaceStoreTake(s);
            const SDL_Rect shown = SurfaceShown(s);
            PictureConvertRect(sStore, shown.x, shown.y, shown.w, shown.h);
            SurfaceBorderFill(s);
        }
        sDialogDrawn = false;
        return;
    }
    if (sRenderer) TexturePictureDraw();
}
