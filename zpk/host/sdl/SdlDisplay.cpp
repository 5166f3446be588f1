// The one display back end on SDL: off-screen 8-bit surfaces in our own
// memory, the shown picture as an 8-bit primary image and its colours kept
// converted in the window's own pixels: the window surface when the picture
// is shown unscaled (windowed modes, a resizable window), a streaming
// texture when it is scaled (full-screen modes, desktop full screen scaled
// from their size). A present converts only the 64 x 8 blocks whose indices
// changed and, after a palette change, only the pixels of the entries that
// changed, straight into those pixels, and hands just those rectangles on.
#include "zpk/host/sdl/WindowHost.h"
#include "zpk/host/sdl/SdlHost.h"
#include "zpk/host/sdl/Dialogs.h"
#include "zpk/host/sdl/SpanScan.h"
#include "zpk/MessageBox.h"
#include "zpk/Shell.h"
#include <SDL.h>
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <iterator>

static bool sVideoUp;
static SDL_Window* sWindow;
// Scaled: the picture's renderer and texture. Unscaled: no texture, and a
// software renderer on the window surface made only when a dialog draws.
static SDL_Renderer* sRenderer;
static SDL_Texture* sTexture;
static bool sThroughSurface;
static uint32_t sKind;
static bool sFullScreen;
static int sModeWidth, sModeHeight;

// The shown picture's 8-bit indices.
static uint8_t* sPrimary;
static int sPrimaryWidth, sPrimaryHeight;
static bool sPrimaryLocked;
// Their colours, 4 bytes a pixel, during a present: the window surface's
// pixels or the locked texture's (pitch in pixels).
static uint32_t* sStore;
static int sStorePitch;
// The top-left part of the converted picture that is current with the
// indices and the palette; only the shown part is kept current.
static int sCurrentWidth, sCurrentHeight;
// The texture keeps its pixels from one lock to the next (SDL's own
// renderers do); when it does not, every present converts the picture whole.
static bool sTextureKeeps;

// Blocks of the picture to convert (their indices changed) or to hand to the
// window (the palette pass already converted the pixels that changed).
constexpr uint8_t BlockConvert = 1, BlockPut = 2;
static uint8_t sBlocks[DirtyBlockRows * DirtyBlockColumns];
static SDL_Rect sRects[DirtyBlockRows * DirtyBlockColumns + 2];
static int sRectCount;
static uint32_t sPixelsPut;

static PaletteColour sColours[256];
static uint32_t sColour32[256];
// The entries whose colour changed since the last present, and their span.
static uint8_t sEntryChanged[256];
static int sEntryChangedLow = 256, sEntryChangedHigh = -1;

// The window's own picture was lost (exposed, resized, realised): show it
// all again from the converted picture.
static bool sWindowStale;
static SDL_Surface* sSurfaceSeen;
static int sSurfaceSeenWidth, sSurfaceSeenHeight;
// Where the modeless dialog was drawn over the picture.
static SDL_Rect sDialogShown;
static bool sDialogDrawn;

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
    // Every colour is new: everything is converted again.
    sCurrentWidth = sCurrentHeight = 0;
    std::memset(sEntryChanged, 0, sizeof sEntryChanged);
    sEntryChangedLow = 256;
    sEntryChangedHigh = -1;
}

// Marks the blocks of the picture rectangle [left, right) x [top, bottom).
static void BlocksMark(int left, int top, int right, int bottom, uint8_t bit) {
    if (right <= left || bottom <= top) return;
    int c0 = std::max(left, 0) / DirtyBlockWidth, c1 = std::min((right - 1) / DirtyBlockWidth, DirtyBlockColumns - 1);
    int r0 = std::max(top, 0) / DirtyBlockHeight, r1 = std::min((bottom - 1) / DirtyBlockHeight, DirtyBlockRows - 1);
    for (int r = r0; r <= r1; r++)
        for (int c = c0; c <= c1; c++) sBlocks[r * DirtyBlockColumns + c] |= bit;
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
    DisplayBlocksCopyChanged(
        sPrimary + (size_t)y * sPrimaryWidth + x, sPrimaryWidth, source->pixels + (size_t)st * source->pitch + sl,
        (int)source->pitch, x, y, sr - sl, sb - st,
        [](const DisplayRect& b, void*) { BlocksMark(b.left, b.top, b.right, b.bottom, BlockConvert); }, nullptr);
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
    BlocksMark(l, tp, r, b, BlockConvert);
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
    sThroughSurface = false;
    sSurfaceSeen = nullptr;
    sDialogDrawn = false;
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
    sStore = nullptr;
    sPrimaryWidth = sPrimaryHeight = 0;
    sCurrentWidth = sCurrentHeight = 0;
    sPrimaryLocked = false;
    sBatchOpen = false;
    sBatchSource = nullptr;
    std::memset(sBlocks, 0, sizeof sBlocks);
    WindowClose();
    gMainWindow = 0;
    gDisplayBackend = {};
}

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

static void SlotSetPaletteEntries(const PaletteColour* colours, int first, int count) {
    if (!colours || first < 0 || first >= 256 || count <= 0) return;
    // Only the entries between the system's colours change.
    int from = std::max(first, PaletteFirstAnimated);
    int to = std::min(first + count, PaletteLastAnimated + 1);
    for (int i = from; i < to; i++) {
        sColours[i] = colours[i];
        sColours[i].unused = 0;
        const uint32_t packed = ColourPack(sColours[i]);
        if (packed == sColour32[i]) continue;
        sColour32[i] = packed;
        sEntryChanged[i] = 1;
        sEntryChangedLow = std::min(sEntryChangedLow, i);
        sEntryChangedHigh = std::max(sEntryChangedHigh, i);
    }
}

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

static int SlotFastBlt(Surface* source, const DisplayRect* sr, Surface* target, int x, int y) {
    if (!target || !target->display || !sr) return 0;
    return CopyToDisplay(source, *sr, x, y);
}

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

static int SlotBatchFastBlt(const DisplayRect* sr, int x, int y) {
    if (!sBatchOpen || !sr || !CopyToDisplay(sBatchSource, *sr, x, y)) {
        FailedBlit();
        return 0;
    }
    return 1;
}

static void SlotPaletteRealize() { sWindowStale = true; }

static void SlotsFill() {
    DisplayBackend& b = gDisplayBackend;
    b.backendShutdown = SlotShutdown;
    b.surfaceDescribeDisplay = SlotDescribeDisplay;
    b.surfaceLock = SlotLock;
    b.surfaceUnlock = SlotUnlock;
    b.displaySetPaletteEntries = SlotSetPaletteEntries;
    b.surfaceCreate = SlotCreate;
    b.surfaceDestroy = SlotDestroy;
    b.surfaceBlt = SlotBlt;
    b.surfaceFastBlt = SlotFastBlt;
    b.batchBegin = SlotBatchBegin;
    b.batchEnd = SlotBatchEnd;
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
    if (sFullScreen && SDL_RenderSetLogicalSize(sRenderer, width, height) != 0) return false;
    sTexture = SDL_CreateTexture(sRenderer, TextureFormat(), SDL_TEXTUREACCESS_STREAMING, sPrimaryWidth, sPrimaryHeight);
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
           surface->pitch % 4 == 0 && (!sFullScreen || (surface->w == sModeWidth && surface->h == sModeHeight));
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
    std::memset(sBlocks, 0, sizeof sBlocks);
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

void HostWindowSizeSet(int width, int height) {
    if (sWindow && !sFullScreen) SDL_SetWindowSize(sWindow, width, height);
}

void HostWindowCaptionSet(const char* text) {
    if (sWindow) SDL_SetWindowTitle(sWindow, text);
}

// After a palette change: the pixels of the entries that changed take their
// new colours, and the blocks that held such pixels are handed to the window.
static void PalettePass(int width, int height) {
    static_assert(DirtyBlockWidth == 64, "a block's row is one 64-bit mask");
    static_assert(PaletteLastAnimated - PaletteFirstAnimated < 255, "the scan's span is below 255");
    const uint8_t low = (uint8_t)sEntryChangedLow, span = (uint8_t)(sEntryChangedHigh - sEntryChangedLow);
    int found[DirtyBlockColumns];
    for (int y = 0; y < height; y++) {
        const uint8_t* s = sPrimary + (size_t)y * sPrimaryWidth;
        uint32_t* d = sStore + (size_t)y * sStorePitch;
        uint8_t* blocks = &sBlocks[(y / DirtyBlockHeight) * DirtyBlockColumns];
        // The blocks whose row holds a pixel in the changed span, outside
        // those converted whole anyway, gathered without a branch on what
        // the row holds: most hold none, and which do is too random to
        // predict. A block cut by the picture's edge is looked at anyway.
        int count = 0, c = 0;
        for (; (c + 1) * DirtyBlockWidth <= width; c++) {
            if (blocks[c] & BlockConvert) continue;
            found[count] = c;
            count += SpanAny64(s + c * DirtyBlockWidth, low, span);
        }
        if (c * DirtyBlockWidth < width && !(blocks[c] & BlockConvert)) found[count++] = c;
        // Every pixel in the span takes its colour (the same one where its
        // entry did not change), so the only branch is the count of them.
        for (int f = 0; f < count; f++) {
            const int x0 = found[f] * DirtyBlockWidth, n = std::min(DirtyBlockWidth, width - x0);
            uint64_t candidates =
                n == DirtyBlockWidth ? SpanMask64(s + x0, low, span) : SpanMaskPlain(s + x0, n, low, span);
            uint8_t hit = 0;
            for (; candidates; candidates &= candidates - 1) {
                const int x = x0 + std::countr_zero(candidates);
                const uint8_t entry = s[x];
                d[x] = sColour32[entry];
                hit |= sEntryChanged[entry];
            }
            blocks[found[f]] |= hit ? BlockPut : 0;
        }
    }
}

static void EntriesForget() {
    if (sEntryChangedHigh >= sEntryChangedLow)
        std::memset(sEntryChanged + sEntryChangedLow, 0, (size_t)(sEntryChangedHigh - sEntryChangedLow + 1));
    sEntryChangedLow = 256;
    sEntryChangedHigh = -1;
}

// Converts h rows of w indices through the colour table. Out of line and
// with its pointers known apart: inlined into the present, the compiler kept
// them on the stack and reloaded them for every four pixels.
[[gnu::noinline]] static void ConvertRows(const uint8_t* __restrict s, int sourcePitch, uint32_t* __restrict d,
                                          int targetPitch, int w, int h, const uint32_t* __restrict colour) {
    for (int y = 0; y < h; y++, s += sourcePitch, d += targetPitch) {
        int x = 0;
        for (; x + 4 <= w; x += 4) {
            uint32_t four;
            std::memcpy(&four, s + x, 4);
            d[x] = colour[four & 0xFF];
            d[x + 1] = colour[(four >> 8) & 0xFF];
            d[x + 2] = colour[(four >> 16) & 0xFF];
            d[x + 3] = colour[four >> 24];
        }
        for (; x < w; x++) d[x] = colour[s[x]];
    }
}

// Converts a rectangle of the picture through the palette.
static void Convert(const SDL_Rect& r) {
    ConvertRows(sPrimary + (size_t)r.y * sPrimaryWidth + r.x, sPrimaryWidth, sStore + (size_t)r.y * sStorePitch + r.x,
                sStorePitch, r.w, r.h, sColour32);
}

static bool BlocksAny() {
    return std::any_of(std::begin(sBlocks), std::end(sBlocks), [](uint8_t b) { return b != 0; });
}

// Converts the marked blocks and gathers every marked block, cut to the
// shown area, into rectangles: runs down each column, a run joined to the
// one left of it when both span the same rows. Clears the marks.
static void BlocksTake(int width, int height) {
    sRectCount = 0;
    // By a run's first row: the rectangle that took the run starting there
    // in the column before.
    int16_t byStart[DirtyBlockRows];
    std::fill(byStart, byStart + DirtyBlockRows, (int16_t)-1);
    for (int c = 0; c < DirtyBlockColumns && c * DirtyBlockWidth < width; c++) {
        const int x = c * DirtyBlockWidth, w = std::min(DirtyBlockWidth, width - x);
        for (int r = 0; r < DirtyBlockRows && r * DirtyBlockHeight < height;) {
            if (!sBlocks[r * DirtyBlockColumns + c]) {
                r++;
                continue;
            }
            const int start = r;
            for (; r < DirtyBlockRows && r * DirtyBlockHeight < height && sBlocks[r * DirtyBlockColumns + c]; r++)
                if (sBlocks[r * DirtyBlockColumns + c] & BlockConvert) {
                    const int y = r * DirtyBlockHeight;
                    Convert(SDL_Rect{x, y, w, std::min(DirtyBlockHeight, height - y)});
                }
            const int top = start * DirtyBlockHeight, h = std::min(r * DirtyBlockHeight, height) - top;
            const int before = byStart[start];
            if (before >= 0 && sRects[before].x + sRects[before].w == x && sRects[before].h == h) {
                sRects[before].w += w;
            } else {
                byStart[start] = (int16_t)sRectCount;
                sRects[sRectCount++] = SDL_Rect{x, top, w, h};
            }
        }
    }
    std::memset(sBlocks, 0, sizeof sBlocks);
}

static int ShownWidth() { return sFullScreen ? std::min(sModeWidth, sPrimaryWidth) : VisibleWidth(); }
static int ShownHeight() { return sFullScreen ? std::min(sModeHeight, sPrimaryHeight) : VisibleHeight(); }

// The part of the window surface the picture covers.
static SDL_Rect SurfaceShown(const SDL_Surface* surface) {
    return SDL_Rect{0, 0, std::min(ShownWidth(), surface->w), std::min(ShownHeight(), surface->h)};
}

// The window surface holds the converted picture.
static void SurfaceStoreTake(SDL_Surface* surface) {
    sStore = (uint32_t*)surface->pixels;
    sStorePitch = surface->pitch / 4;
}

// Puts the picture back into a rectangle of the window surface (a dialog
// was drawn there): converted again within the picture, black beyond it.
static void SurfaceRestore(SDL_Surface* surface, const SDL_Rect& r) {
    SDL_Rect cut, picture;
    const SDL_Rect all = {0, 0, surface->w, surface->h}, shown = SurfaceShown(surface);
    if (!SDL_IntersectRect(&r, &all, &cut)) return;
    const bool inPicture = SDL_IntersectRect(&cut, &shown, &picture);
    if (!inPicture || !SDL_RectEquals(&picture, &cut)) SDL_FillRect(surface, &cut, SDL_MapRGB(surface->format, 0, 0, 0));
    if (inPicture) Convert(picture);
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

// Draws the texture's picture, clearing only a border it leaves uncovered.
static bool TexturePictureDraw() {
    SDL_Rect shown = {0, 0, sFullScreen ? sModeWidth : VisibleWidth(), sFullScreen ? sModeHeight : VisibleHeight()};
    int outputWidth = 0, outputHeight = 0;
    if (SDL_GetRendererOutputSize(sRenderer, &outputWidth, &outputHeight) != 0 || outputWidth > shown.w ||
        outputHeight > shown.h) {
        SDL_SetRenderDrawColor(sRenderer, 0, 0, 0, 255);
        SDL_RenderClear(sRenderer);
    }
    return !sTexture || shown.w <= 0 || shown.h <= 0 || SDL_RenderCopy(sRenderer, sTexture, &shown, &shown) == 0;
}

void HostDisplayFlush() {
    if (!sPrimary) return;
    const bool paletteChanged = sEntryChangedHigh >= sEntryChangedLow;
    if (!sWindow) {
        // Nothing shows: the picture is converted whole once a window does.
        EntriesForget();
        std::memset(sBlocks, 0, sizeof sBlocks);
        sCurrentWidth = sCurrentHeight = 0;
        return;
    }
    SDL_Surface* surface = nullptr;
    if (sThroughSurface && !SurfaceShowsPicture(surface = WindowSurface())) {
        // The surface is gone or would scale: show the picture through a texture from now on.
        surface = nullptr;
        if (sRenderer) SDL_DestroyRenderer(sRenderer);
        sRenderer = nullptr;
        sDialogDrawn = false;
        if (!TextureOpen(sModeWidth, sModeHeight)) return FailedBlit();
    }
    int shownWidth = ShownWidth(), shownHeight = ShownHeight();
    if (surface) {
        const SDL_Rect shown = SurfaceShown(surface);
        shownWidth = shown.w;
        shownHeight = shown.h;
    }
    // A window that lost its picture, or a texture that forgets its pixels,
    // is converted whole; what is not shown is converted when it shows again.
    if (sWindowStale || (!surface && !sTextureKeeps)) sCurrentWidth = sCurrentHeight = 0;
    sCurrentWidth = std::min(sCurrentWidth, shownWidth);
    sCurrentHeight = std::min(sCurrentHeight, shownHeight);
    const bool whole = sCurrentWidth < shownWidth || sCurrentHeight < shownHeight;
    const bool converting = whole || paletteChanged || BlocksAny();
    if (surface) {
        SurfaceStoreTake(surface);
    } else if (converting) {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(sTexture, nullptr, &pixels, &pitch) != 0) {
            sCurrentWidth = sCurrentHeight = 0;
            return FailedBlit();
        }
        sStore = (uint32_t*)pixels;
        sStorePitch = pitch / 4;
    }
    if (whole) {
        BlocksMark(0, 0, shownWidth, shownHeight, BlockConvert);
        sCurrentWidth = shownWidth;
        sCurrentHeight = shownHeight;
    } else if (paletteChanged) {
        // New colours show everywhere at once, as on a palette display.
        PalettePass(shownWidth, shownHeight);
    }
    EntriesForget();
    BlocksTake(shownWidth, shownHeight);
    if (!surface && converting) SDL_UnlockTexture(sTexture);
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

    sStore = nullptr;
    if (sRectCount == 0 && !dialogDirty && !sWindowStale) return;
    sWindowStale = false;
    RectsCount();
    if (!TexturePictureDraw()) return FailedBlit();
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
    BlocksMark(l, t, r, b, BlockConvert);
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
    SDL_Rect shown = {0, 0, sFullScreen ? sModeWidth : VisibleWidth(), sFullScreen ? sModeHeight : VisibleHeight()};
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
            Convert(SurfaceShown(s));
            SurfaceBorderFill(s);
        }
        sDialogDrawn = false;
        return;
    }
    if (sRenderer) TexturePictureDraw();
}
