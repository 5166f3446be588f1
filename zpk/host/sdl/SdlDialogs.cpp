// Our own modal dialogs, drawn with SDL's renderer and the built-in font:
// over the main window when it exists, else in a small window of their own.
// Each runs a local event loop until OK or Cancel.
#include "zpk/host/sdl/Dialogs.h"
#include "zpk/host/sdl/WindowHost.h"
#include "zpk/host/sdl/SdlHost.h"
#include "zpk/Display.h"
#include "zpk/MessageBox.h"
#include "zpk/System.h"
#include "zpk/TextCharacters.h"
#include <cstdio>
#include <cstring>

namespace {

constexpr int GlyphWidth = 6;  // 5 columns and a gap
// The line height used by TextWrapped. It adds 2 pixels between lines and stops when a whole line
// would not fit.
constexpr int GlyphHeight = 8;
// Height of the title strip. Every dialog layout adds it to its y positions so the contents sit
// below the caption.
constexpr int CaptionHeight = 18;

struct Colour {
    uint8_t r, g, b;
};
// The bevelled look: Face fills surfaces, Light and Dark or Shadow draw raised or sunken edges,
// and Selection marks highlighted text.
constexpr Colour Face = {192, 192, 192};
constexpr Colour Light = {255, 255, 255};
constexpr Colour Shadow = {128, 128, 128};
constexpr Colour Dark = {0, 0, 0};
constexpr Colour CaptionColour = {0, 0, 128};
constexpr Colour Selection = {0, 0, 128};

// A clickable button in dialog coordinates. The rect is shifted by the dialog's origin when drawn
// or hit-tested, and id is what ButtonsEvent returns on a click.
struct Button {
    SDL_Rect rect;
    const char* caption;
    int id;
};

void ColourSet(SDL_Renderer* r, Colour c) { SDL_SetRenderDrawColor(r, c.r, c.g, c.b, 255); }

void Fill(SDL_Renderer* r, int x, int y, int w, int h, Colour c) {
    ColourSet(r, c);
    SDL_Rect rect = {x, y, w, h};
    SDL_RenderFillRect(r, &rect);
}

// Draws n game characters of text at x, y.
void TextDraw(SDL_Renderer* r, int x, int y, const char* text, size_t n, Colour c) {
    // GlyphPoints is the most pixels one glyph can light (11 rows by 5 columns). The buffer holds
    // eight such glyphs.
    constexpr int GlyphPoints = DialogGlyphRows * 5;
    SDL_Point points[GlyphPoints * 8];
    int count = 0;
    ColourSet(r, c);
    // Stops after n characters or at a NUL, whichever comes first. x moves 6 pixels per character.
    for (size_t i = 0; i < n && text[i]; i++, x += GlyphWidth) {
        uint8_t rows[DialogGlyphRows];
        DialogGlyph((uint8_t)text[i], rows);
        // Bit 4 is the leftmost column, hence 0x10 >> col. Rows start DialogGlyphAbove pixels
        // above y.
        for (int row = 0; row < DialogGlyphRows; row++)
            for (int col = 0; col < 5; col++)
                if (rows[row] & (0x10 >> col)) points[count++] = {x + col, y + row - DialogGlyphAbove};
        // Flushes once less than one glyph's room is left, so the next glyph can never overrun the
        // buffer. With 440 slots, points are drawn as soon as the count passes 385.
        if (count > (int)(sizeof points / sizeof points[0]) - GlyphPoints) {
            SDL_RenderDrawPoints(r, points, count);
            count = 0;
        }
    }
    if (count) SDL_RenderDrawPoints(r, points, count);
}

void TextCentred(SDL_Renderer* r, const SDL_Rect& box, const char* text, Colour c) {
    size_t n = std::strlen(text);
    // Clips the text to the whole glyphs that fit the box, then centres it. For example, "Cancel"
    // in a 75-pixel button is 36 pixels wide and starts 19 pixels in.
    size_t fits = (size_t)(box.w / GlyphWidth);
    if (n > fits) n = fits;
    TextDraw(r, box.x + (box.w - (int)n * GlyphWidth) / 2, box.y + (box.h - 7) / 2, text, n, c);
}

// Centred lines broken at spaces to fit the box's width.
void TextWrapped(SDL_Renderer* r, const SDL_Rect& box, const char* text, Colour c) {
    // perLine is the number of characters per line. Drawing stops when the text runs out, when the
    // next line would go below the box, or when the box is narrower than one glyph.
    size_t perLine = (size_t)(box.w / GlyphWidth);
    const char* s = text;
    int y = box.y;
    while (*s && y + GlyphHeight <= box.y + box.h && perLine > 0) {
        size_t n = std::strlen(s);
        size_t take = n;
        const char* newline = std::strchr(s, '\n');
        // A newline ends the line early.
        if (newline && (size_t)(newline - s) < take) take = (size_t)(newline - s);
        if (take > perLine) {
            take = perLine;
            // Backs up from index perLine to the last space. s[perLine] is checked too, so a word
            // ending exactly at the limit stays whole. Only a word of perLine or more characters
            // is broken, at perLine.
            for (size_t i = perLine; i > 0; i--)
                if (s[i] == ' ') {
                    take = i;
                    break;
                }
        }
        TextDraw(r, box.x + (box.w - (int)take * GlyphWidth) / 2, y, s, take, c);
        // After each line, skips the spaces and newlines at the break so the next line never
        // starts with one. A run of blank lines therefore collapses.
        s += take;
        while (*s == ' ' || *s == '\n') s++;
        y += GlyphHeight + 2;
    }
}

// Top and left edges take the first colour, bottom and right the second: Light then Dark looks
// raised, Shadow then Light looks sunken.
void Frame3d(SDL_Renderer* r, const SDL_Rect& b, Colour topLeft, Colour bottomRight) {
    ColourSet(r, topLeft);
    SDL_RenderDrawLine(r, b.x, b.y, b.x + b.w - 1, b.y);
    SDL_RenderDrawLine(r, b.x, b.y, b.x, b.y + b.h - 1);
    ColourSet(r, bottomRight);
    SDL_RenderDrawLine(r, b.x, b.y + b.h - 1, b.x + b.w - 1, b.y + b.h - 1);
    SDL_RenderDrawLine(r, b.x + b.w - 1, b.y, b.x + b.w - 1, b.y + b.h - 1);
}

SDL_Rect Offset(SDL_Rect b, int ox, int oy) { return SDL_Rect{b.x + ox, b.y + oy, b.w, b.h}; }

void ButtonDraw(SDL_Renderer* r, const Button& button, int ox, int oy, bool pressed, bool isDefault) {
    SDL_Rect b = Offset(button.rect, ox, oy);
    Fill(r, b.x, b.y, b.w, b.h, Face);
    // The default button gets a black outline, with its bevel drawn one pixel inside it.
    if (isDefault) {
        ColourSet(r, Dark);
        SDL_RenderDrawRect(r, &b);
        b = {b.x + 1, b.y + 1, b.w - 2, b.h - 2};
    }
    if (pressed) Frame3d(r, b, Shadow, Shadow);
    else Frame3d(r, b, Light, Dark);
    // A pressed button's caption shifts one pixel right and down.
    SDL_Rect inner = {b.x + (pressed ? 1 : 0), b.y + (pressed ? 1 : 0), b.w, b.h};
    TextCentred(r, inner, button.caption ? button.caption : "", Dark);
}

void WindowDraw(SDL_Renderer* r, int ox, int oy, int w, int h, const char* title) {
    Fill(r, ox, oy, w, h, Face);
    SDL_Rect outer = {ox, oy, w, h};
    Frame3d(r, outer, Light, Dark);
    // The caption strip sits inside the 2-pixel frame.
    Fill(r, ox + 2, oy + 2, w - 4, CaptionHeight - 3, CaptionColour);
    // The title is clipped to whole glyphs, leaving 6 pixels on each side.
    size_t fits = (size_t)((w - 12) / GlyphWidth);
    TextDraw(r, ox + 6, oy + 6, title, fits, Light);
}

// The edit field: as much of the text as the box holds, from its start,
// or ending at the cursor when the cursor lies beyond that.
void EditDraw(SDL_Renderer* r, const SDL_Rect& box, const EditField& field, bool focused) {
    Fill(r, box.x, box.y, box.w, box.h, Light);
    Frame3d(r, box, Shadow, Light);
    char shown[FilePathSize];
    uint32_t cursor;
    const size_t length = EditFieldShown(field, shown, sizeof shown, &cursor);
    // One character's width stays free for the cursor after the last character. A 262-pixel box
    // holds 254 / 6 - 1 = 41 characters.
    const size_t fits = (size_t)((box.w - 8) / GlyphWidth) - 1;
    // from is the first character shown. With 50 characters and room for 41, it is 9, so the end
    // is visible. With the cursor at 3, from becomes 3 and characters 3 to 43 show.
    size_t from = length > fits ? length - fits : 0;
    if (cursor < from) from = cursor;
    const size_t n = length - from < fits ? length - from : fits;
    int tx = box.x + 4, ty = box.y + (box.h - 7) / 2;
    // A whole selection is drawn as light text on a bar that spans only the characters shown.
    if (field.selectedAll && n) {
        Fill(r, tx - 1, ty - 2, (int)n * GlyphWidth + 1, 11, Selection);
        TextDraw(r, tx, ty, shown + from, n, Light);
    } else {
        TextDraw(r, tx, ty, shown + from, n, Dark);
    }
    // The cursor is a 1-pixel bar just before the shown character at cursor - from.
    if (focused) Fill(r, tx + (int)(cursor - from) * GlyphWidth, ty - 1, 1, 9, Dark);
}

// The keys an edit field takes: deleting and moving the cursor. False for
// any other key.
bool EditKey(EditField* field, SDL_Keycode key) {
    switch (key) {
    case SDLK_BACKSPACE: EditFieldBackspace(field); return true;
    case SDLK_DELETE: EditFieldDelete(field); return true;
    case SDLK_LEFT: EditFieldCursorMove(field, EditMoveLeft); return true;
    case SDLK_RIGHT: EditFieldCursorMove(field, EditMoveRight); return true;
    case SDLK_HOME: EditFieldCursorMove(field, EditMoveHome); return true;
    case SDLK_END: EditFieldCursorMove(field, EditMoveEnd); return true;
    default: return false;
    }
}

// Half-open test: the right and bottom edges lie outside.
bool Inside(const SDL_Rect& b, int x, int y) { return x >= b.x && y >= b.y && x < b.x + b.w && y < b.y + b.h; }

// ---- the dialog loop ----

struct DialogOps {
    // Both callbacks get the dialog's top-left origin. draw uses it to place everything, and event
    // uses it for hit tests.
    void (*draw)(SDL_Renderer* r, void* state, int ox, int oy);
    // 0 goes on; otherwise the dialog's result.
    int (*event)(void* state, const SDL_Event& e, int ox, int oy);
};

// The size of what the renderer shows, in the coordinates of drawing and mouse events.
void TargetSize(SDL_Renderer* r, int* w, int* h) {
    // A logical size set on the renderer comes first. Otherwise the main renderer uses the host's
    // client size, and any other renderer its output size.
    SDL_RenderGetLogicalSize(r, w, h);
    if (*w > 0 && *h > 0) return;
    if (HostSdlRenderer() == r) {
        HostClientSize(w, h);
        return;
    }
    SDL_GetRendererOutputSize(r, w, h);
}

// Runs a dialog of w x h until it gives a result; 0 when it cannot be shown.
int DialogLoop(int w, int h, const char* title, const DialogOps& ops, void* state) {
    // Over the main renderer the dialog is drawn centred on the game picture. Without one it gets
    // its own window of exactly w x h with origin 0,0, falling back to a software renderer.
    SDL_Renderer* r = HostSdlRenderer();
    SDL_Window* own = nullptr;
    if (!r) {
        own = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_SHOWN);
        if (!own) return 0;
        r = SDL_CreateRenderer(own, -1, 0);
        if (!r) r = SDL_CreateRenderer(own, -1, SDL_RENDERER_SOFTWARE);
        if (!r) {
            SDL_DestroyWindow(own);
            return 0;
        }
    }
    // Mouse events from any other window are ignored. An id of 0 lets every mouse event through,
    // including made-up ones queued without a window.
    Uint32 windowId = SDL_GetWindowID(own ? own : HostSdlWindow());
    // Text input and the cursor's visibility are forced on for the dialog and put back as they
    // were when it ends.
    bool textWasOn = SDL_IsTextInputActive();
    SDL_StartTextInput();
    int cursorShown = SDL_ShowCursor(SDL_QUERY);
    SDL_ShowCursor(SDL_ENABLE);

    bool quitSeen = false;
    // Where the dialog saw the pointer last, over the main window.
    bool pointerSeen = false;
    int pointerX = 0, pointerY = 0;
    int result = 0;
    while (!result) {
        int tw, th;
        TargetSize(r, &tw, &th);
        // The origin is worked out again every frame, so the dialog stays centred if the target is
        // resized.
        int ox = own ? 0 : (tw - w) / 2, oy = own ? 0 : (th - h) / 2;
        if (own) {
            SDL_SetRenderDrawColor(r, Face.r, Face.g, Face.b, 255);
            SDL_RenderClear(r);
        } else {
            // The game picture is redrawn under the dialog each frame.
            HostSdlPictureDraw();
        }
        ops.draw(r, state, ox, oy);
        SDL_RenderPresent(r);

        SDL_Event e;
        // The 100 ms timeout redraws even when no event comes, so the picture underneath stays
        // current.
        if (!SDL_WaitEventTimeout(&e, 100)) continue;
        // Takes every pending event before the next redraw, stopping at the first one that
        // produces a result.
        do {
            switch (e.type) {
            case SDL_QUIT:
                quitSeen = true;
                result = TextInputCancel;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                    // Closing our own window cancels; closing the main one is
                    // passed on once the dialog is gone.
                    if (e.window.windowID != windowId || !own) quitSeen = true;
                    result = TextInputCancel;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION:
            case SDL_MOUSEWHEEL:
                // Only the dialog's own window's pointer counts.
                if (e.button.windowID == windowId || windowId == 0) {
                    if (e.type == SDL_MOUSEMOTION) pointerX = e.motion.x, pointerY = e.motion.y, pointerSeen = true;
                    if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP)
                        pointerX = e.button.x, pointerY = e.button.y, pointerSeen = true;
                    result = ops.event(state, e, ox, oy);
                }
                break;
            // Keys, text and all other events reach the dialog unfiltered.
            default:
                result = ops.event(state, e, ox, oy);
                break;
            }
        } while (!result && SDL_PollEvent(&e));
    }

    // Restores the cursor and text input whatever ended the dialog.
    SDL_ShowCursor(cursorShown);
    if (!textWasOn) SDL_StopTextInput();
    if (own) {
        SDL_DestroyRenderer(r);
        SDL_DestroyWindow(own);
    } else {
        // Redraws the picture without the dialog, so it does not linger on screen until the next
        // frame.
        HostSdlPictureDraw();
        SDL_RenderPresent(r);
        // The dialog took the pointer's moves: the window learns where it was
        // left, or it would take the pointer to rest where it was before.
        if (pointerSeen) HostPointerMoved(pointerX, pointerY);
    }
    // A quit taken by the dialog is posted again, so the main loop still sees it.
    if (quitSeen) {
        SDL_Event quit = {};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
    return result;
}

// Which button the pointer pressed and releases over.
int ButtonsEvent(const Button* buttons, int count, int* pressed, const SDL_Event& e, int ox, int oy) {
    // A left press records the id of the button under the pointer (the last one that matches). A
    // left release clears it, and returns the id only when released over that same button.
    // Pressing OK, dragging off and releasing gives 0.
    if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) {
        for (int i = 0; i < count; i++)
            if (Inside(Offset(buttons[i].rect, ox, oy), e.button.x, e.button.y)) *pressed = buttons[i].id;
    } else if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT) {
        int held = *pressed;
        *pressed = 0;
        for (int i = 0; i < count; i++)
            if (buttons[i].id == held && Inside(Offset(buttons[i].rect, ox, oy), e.button.x, e.button.y)) return held;
    }
    return 0;
}

// ---- text entry ----

// 186 x 70 dialog units of an 8-point font, in pixels, under a caption.
constexpr int TextDialogWidth = 280;
// Its content runs from the caption down to the 23-pixel buttons at CaptionHeight + 80.
constexpr int TextDialogHeight = CaptionHeight + 114;

struct TextDialog {
    const TextInputDialogRequest* request;
    EditField edit;
    int pressed;
    Button buttons[2];
};

void TextDialogInit(TextDialog* d, const TextInputDialogRequest& request, const char* text, bool selectAll) {
    d->request = &request;
    EditFieldInit(&d->edit, text, request.limit);
    d->edit.selectedAll = selectAll && d->edit.length > 0;
    d->pressed = 0;
    // The button ids are the dialog's results, so a click returns TextInputOk or TextInputCancel
    // directly from ButtonsEvent.
    d->buttons[0] = {{8, CaptionHeight + 80, 75, 23}, request.okText, TextInputOk};
    d->buttons[1] = {{195, CaptionHeight + 80, 75, 23}, request.cancelText, TextInputCancel};
}

void TextDialogDraw(SDL_Renderer* r, void* state, int ox, int oy) {
    TextDialog* d = (TextDialog*)state;
    WindowDraw(r, ox, oy, TextDialogWidth, TextDialogHeight, d->request->title);
    TextWrapped(r, SDL_Rect{ox + 28, oy + CaptionHeight + 10, 220, 29}, d->request->prompt, Dark);
    EditDraw(r, SDL_Rect{ox + 8, oy + CaptionHeight + 49, 262, 23}, d->edit, true);
    ButtonDraw(r, d->buttons[0], ox, oy, d->pressed == TextInputOk, true);
    ButtonDraw(r, d->buttons[1], ox, oy, d->pressed == TextInputCancel, false);
}

// Return and Escape finish the dialog from anywhere. Other keys go to the edit field and mouse
// events to the buttons. 0 keeps the loop going.
int TextDialogEvent(void* state, const SDL_Event& e, int ox, int oy) {
    TextDialog* d = (TextDialog*)state;
    switch (e.type) {
    case SDL_TEXTINPUT:
        EditFieldInsertUtf8(&d->edit, e.text.text);
        return 0;
    case SDL_KEYDOWN:
        switch (e.key.keysym.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return TextInputOk;
        case SDLK_ESCAPE:
            return TextInputCancel;
        default:
            EditKey(&d->edit, e.key.keysym.sym);
            return 0;
        }
    default:
        return ButtonsEvent(d->buttons, 2, &d->pressed, e, ox, oy);
    }
}

// A zero capacity cancels without touching text. Terminating at capacity - 1 makes sure the
// starting text ends inside the buffer. On cancel, text keeps its old contents.
int32_t TextDialogRun(const TextInputDialogRequest& request, char* text, uint32_t capacity) {
    if (capacity == 0) return TextInputCancel;
    TextDialog d;
    text[capacity - 1] = 0;
    TextDialogInit(&d, request, text, false);
    int result = DialogLoop(TextDialogWidth, TextDialogHeight, request.title, {TextDialogDraw, TextDialogEvent}, &d);
    if (result != TextInputOk) return TextInputCancel;
    // The result is cut to capacity.
    std::snprintf(text, capacity, "%s", d.edit.text);
    return TextInputOk;
}

// ---- the modeless text entry ----

struct ModelessTextDialog {
    // dirty asks for a redraw; HostModelessDialogDraw clears it.
    bool open, dirty;
    // Copies of the request's strings, so they need not outlive ModelessOpen.
    char title[TextInputTextSize], prompt[TextInputTextSize];
    TextInputDialogRequest request;
    TextDialog dialog;
};
// Only one can be open: ModelessOpen refuses a second.
ModelessTextDialog sModeless;

// Where the dialog sits: the middle of the main window's picture.
void ModelessPlace(SDL_Renderer* r, int* ox, int* oy) {
    int tw, th;
    TargetSize(r, &tw, &th);
    *ox = (tw - TextDialogWidth) / 2;
    *oy = (th - TextDialogHeight) / 2;
}

// Shown only over the main window; without one the caller gets 0.
int32_t ModelessOpen(const TextInputDialogRequest& request, const char* text) {
    // Returns 0 when one is already open or there is no main renderer.
    if (sModeless.open || !HostSdlRenderer()) return 0;
    ModelessTextDialog& m = sModeless;
    std::snprintf(m.title, sizeof m.title, "%s", request.title);
    std::snprintf(m.prompt, sizeof m.prompt, "%s", request.prompt);
    m.request = request;
    m.request.title = m.title;
    m.request.prompt = m.prompt;
    // Unlike the modal dialog, it opens with its text wholly selected, so the first key typed
    // replaces it.
    TextDialogInit(&m.dialog, m.request, text, true);
    m.open = m.dirty = true;
    SDL_StartTextInput();
    return 1;
}

// Only marks the dialog closed. Its last state stays in sModeless until the next open.
void ModelessClose() {
    sModeless.open = false;
    sModeless.dirty = false;
}

// ---- open and save ----

constexpr int FileDialogWidth = 320;
// Fixed layout: title, folder line, list, name field and buttons, top to bottom.
constexpr int FileDialogHeight = CaptionHeight + 230;
constexpr int ListRowHeight = 11;
const SDL_Rect ListBox = {8, CaptionHeight + 26, 304, 134};
// Rows that fit inside the list's 2-pixel margins: 130 / 11 = 11.
constexpr int ListRows = (134 - 4) / ListRowHeight;
const SDL_Rect NameBox = {76, CaptionHeight + 170, 236, 21};

// chosen receives the full path once FileDialogAccept succeeds.
struct FileDialogState {
    const FileDialogRequest* request;
    FileList* list;
    EditField name;
    int pressed;
    Button buttons[2];
    char chosen[FilePathSize];
};

void FileDialogDraw(SDL_Renderer* r, void* state, int ox, int oy) {
    FileDialogState* d = (FileDialogState*)state;
    WindowDraw(r, ox, oy, FileDialogWidth, FileDialogHeight, d->request->title);
    // The folder, its end when it is long; names as on disk, drawn in the game's characters.
    char folder[FilePathSize], shown[FilePathSize];
    FileDialogFolderShown(d->request->initialDirectory, folder, sizeof folder);
    // fits is 304 / 6 = 50 characters. A longer folder shows only its last 50, so the deepest part
    // stays visible.
    size_t n = TextShownFromUtf8(folder, sizeof folder, shown, sizeof shown), fits = (FileDialogWidth - 16) / GlyphWidth;
    TextDraw(r, ox + 8, oy + CaptionHeight + 10, shown + (n > fits ? n - fits : 0), fits, Dark);

    SDL_Rect box = Offset(ListBox, ox, oy);
    Fill(r, box.x, box.y, box.w, box.h, Light);
    Frame3d(r, box, Shadow, Light);
    // Each name is cut to the whole glyphs that fit inside the list's margins.
    size_t nameFits = (size_t)((box.w - 8) / GlyphWidth);
    for (int row = 0; row < ListRows; row++) {
        int i = d->list->top + row;
        if (i >= d->list->count) break;
        int y = box.y + 2 + row * ListRowHeight;
        bool selected = i == d->list->selected;
        if (selected) Fill(r, box.x + 2, y, box.w - 4, ListRowHeight, Selection);
        TextShownFromUtf8(d->list->names[i], FilePathSize, shown, sizeof shown);
        TextDraw(r, box.x + 4, y + 2, shown, nameFits, selected ? Light : Dark);
    }
    TextDraw(r, ox + 8, oy + NameBox.y + 7, "File name:", 10, Dark);
    EditDraw(r, Offset(NameBox, ox, oy), d->name, true);
    // Presses are tracked by button id: 1 for Open or Save, 2 for Cancel.
    ButtonDraw(r, d->buttons[0], ox, oy, d->pressed == 1, true);
    ButtonDraw(r, d->buttons[1], ox, oy, d->pressed == 2, false);
}

// Tests for existence by opening for reading; -1 means the open failed.
bool FileExists(const char* path) {
    int32_t h = FileOpenForRead(path);
    if (h == -1) return false;
    FileClose(h);
    return true;
}

// OK: the name must be given (the pattern's extension completes it) and fit
// a path whole; an open needs an existing file, a save over an existing file
// asks first.
int FileDialogAccept(FileDialogState* d) {
    // An empty name is ignored without a message.
    if (d->name.length == 0) return 0;
    char name[FilePathSize];
    char text[FilePathSize + 64];
    // A name that cannot be completed and a joined path that does not fit give the same message.
    if (!FileDialogNameComplete(*d->request, d->name.text, name, sizeof name) ||
        !FileDialogPathJoin(d->request->initialDirectory, name, d->chosen, sizeof d->chosen)) {
        std::snprintf(text, sizeof text, "%s\nThe file name is too long.\nChoose a shorter name.", d->name.text);
        MessageBoxShow(d->request->title, text, MessageBoxOk | MessageBoxIconWarning);
        return 0;
    }
    bool exists = FileExists(d->chosen);
    if (d->request->kind == FileDialogOpen && !exists) {
        std::snprintf(text, sizeof text, "%s\nFile not found.\nCheck the file name and try again.", name);
        MessageBoxShow(d->request->title, text, MessageBoxOk | MessageBoxIconWarning);
        return 0;
    }
    // Returns 1 only when the name passes every check and any replace question is answered Yes.
    if (d->request->kind == FileDialogSave && exists) {
        // Named as on disk: the typed name may differ from it in case.
        char onDisk[FilePathSize];
        FilePathShown(d->chosen, onDisk, sizeof onDisk);
        const char* last = std::strrchr(onDisk, '/');
        std::snprintf(text, sizeof text, "%s already exists.\nDo you want to replace it?", last ? last + 1 : onDisk);
        if (MessageBoxShow(d->request->title, text, MessageBoxYesNo | MessageBoxIconWarning) != MessageBoxResultYes)
            return 0;
    }
    return 1;
}

// Clamps to the list. With nothing selected (-1), Down gives 0 and Up gives -2, which is clamped
// to 0. With an empty list the index becomes -1, FileListSelect fails and nothing changes.
void FileDialogSelect(FileDialogState* d, int index) {
    if (index < 0) index = 0;
    if (index >= d->list->count) index = d->list->count - 1;
    if (FileListSelect(d->list, index, &d->name)) FileListScrollTo(d->list, index, ListRows);
}

int FileDialogEvent(void* state, const SDL_Event& e, int ox, int oy) {
    FileDialogState* d = (FileDialogState*)state;
    switch (e.type) {
    case SDL_TEXTINPUT:
        EditFieldInsertUtf8(&d->name, e.text.text);
        return 0;
    case SDL_KEYDOWN:
        switch (e.key.keysym.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return FileDialogAccept(d);
        case SDLK_ESCAPE:
            return 2;
        case SDLK_UP:
            FileDialogSelect(d, d->list->selected - 1);
            return 0;
        case SDLK_DOWN:
            FileDialogSelect(d, d->list->selected + 1);
            return 0;
        case SDLK_PAGEUP:
            FileDialogSelect(d, d->list->selected - ListRows);
            return 0;
        case SDLK_PAGEDOWN:
            FileDialogSelect(d, d->list->selected + ListRows);
            return 0;
        default:
            EditKey(&d->name, e.key.keysym.sym);
            return 0;
        }
    case SDL_MOUSEWHEEL: {
        // A wheel notch scrolls 3 rows, and a positive y moves toward the top. top is clamped so
        // the last page stays full, or to 0 when the list is shorter than a page.
        d->list->top -= e.wheel.y * 3;
        if (d->list->top > d->list->count - ListRows) d->list->top = d->list->count - ListRows;
        if (d->list->top < 0) d->list->top = 0;
        return 0;
    }
    case SDL_MOUSEBUTTONDOWN: {
        SDL_Rect box = Offset(ListBox, ox, oy);
        if (e.button.button == SDL_BUTTON_LEFT && Inside(box, e.button.x, e.button.y)) {
            // Row from the click, allowing for the 2-pixel margin. Any click selects; a double
            // click then also tries to accept. Clicks in the list never reach the buttons.
            int row = (e.button.y - box.y - 2) / ListRowHeight;
            int index = d->list->top + row;
            if (row >= 0 && row < ListRows && FileListSelect(d->list, index, &d->name) && e.button.clicks >= 2)
                return FileDialogAccept(d);
            return 0;
        }
        break;
    }
    default:
        break;
    }
    // Other events go to the buttons. Open or Save goes through FileDialogAccept; Cancel returns
    // 2.
    int button = ButtonsEvent(d->buttons, 2, &d->pressed, e, ox, oy);
    if (button == 1) return FileDialogAccept(d);
    return button;
}

int32_t FileDialogShow(const FileDialogRequest& request, char* path, uint32_t capacity) {
    // Shared by every call, so it holds the entries of the latest dialog.
    static FileList list;  // large: kept out of the stack
    FileDialogState d{};
    d.request = &request;
    d.list = &list;
    // The name field holds UTF-8, as names are on disk.
    EditFieldInit(&d.name, request.fileName, FilePathSize - 1, true);
    FileListRead(&list, request.initialDirectory, FileFilterPattern(request.filter));
    // Preselects and scrolls to the entry equal to the given name, ignoring case. The last match
    // wins.
    for (int i = 0; i < list.count; i++)
        if (NamesEqualIgnoringCase(list.names[i], request.fileName)) {
            list.selected = i;
            FileListScrollTo(&list, i, ListRows);
        }
    d.buttons[0] = {{156, CaptionHeight + 200, 75, 23}, request.kind == FileDialogSave ? "Save" : "Open", 1};
    d.buttons[1] = {{237, CaptionHeight + 200, 75, 23}, "Cancel", 2};

    // In full screen the frames go through the blit path while the dialog is up.
    uint32_t blitFlag = gDisplayPresentBlitFlag;
    // The old flag is saved and put back afterwards.
    if (HostFullScreen()) gDisplayPresentBlitFlag = 1;
    int result = DialogLoop(FileDialogWidth, FileDialogHeight, request.title, {FileDialogDraw, FileDialogEvent}, &d);
    if (HostFullScreen()) gDisplayPresentBlitFlag = blitFlag;
    // Only 1 means accepted: Cancel, Escape or closing gives 0, as does a zero capacity.
    if (result != 1 || capacity == 0) return 0;
    std::snprintf(path, capacity, "%s", d.chosen);
    return 1;
}

// ---- the desktop ----

bool DesktopMetricsGet(DesktopMetrics* out) {
    // Reads display 0's desktop mode. A 24-bit mode is reported as 32 bits, and palette is 1 for
    // indexed formats.
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return false;
    out->width = (uint32_t)mode.w;
    out->height = (uint32_t)mode.h;
    uint32_t bits = SDL_BITSPERPIXEL(mode.format);
    out->bitsPerPixel = bits == 24 ? 32 : bits;
    out->palette = SDL_ISPIXELFORMAT_INDEXED(mode.format) ? 1 : 0;
    return true;
}

}  // namespace

// Returns true when the event belongs to the open modeless dialog, so the caller should not pass
// it to the game. Text and keys are always taken. Mouse buttons are taken inside the dialog, plus
// a release outside it after a press on one of its buttons. Everything else returns false.
bool HostModelessDialogEvent(const SDL_Event& e) {
    ModelessTextDialog& m = sModeless;
    if (!m.open || !HostSdlRenderer()) return false;
    int ox, oy;
    ModelessPlace(HostSdlRenderer(), &ox, &oy);
    switch (e.type) {
    case SDL_TEXTINPUT:
    case SDL_KEYDOWN:
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // A release belongs to the dialog when it saw the press.
        if (!Inside(SDL_Rect{ox, oy, TextDialogWidth, TextDialogHeight}, e.button.x, e.button.y) &&
            !(e.type == SDL_MOUSEBUTTONUP && m.dialog.pressed))
            return false;
        break;
    default:
        return false;
    }
    int result = TextDialogEvent(&m.dialog, e, ox, oy);
    // Any event it takes marks the dialog for redrawing.
    m.dirty = true;
    // Copied out before the close hook runs.
    if (result) TextInputDialogPress(result, m.dialog.edit.text);
    return true;
}

bool HostModelessDialogDirty() { return sModeless.dirty; }

// The same rect ModelessPlace gives for drawing and hit tests, so these three always agree.
bool HostModelessDialogRect(SDL_Rect* rect) {
    if (!sModeless.open || !HostSdlRenderer()) return false;
    int ox, oy;
    ModelessPlace(HostSdlRenderer(), &ox, &oy);
    *rect = SDL_Rect{ox, oy, TextDialogWidth, TextDialogHeight};
    return true;
}

void HostModelessDialogDraw(SDL_Renderer* r) {
    if (!sModeless.open) return;
    int ox, oy;
    ModelessPlace(r, &ox, &oy);
    // Drawing clears dirty until the next event the dialog takes.
    TextDialogDraw(r, &sModeless.dialog, ox, oy);
    sModeless.dirty = false;
}

// Points the text-entry, file-dialog and desktop-metrics hooks at this file's functions.
void HostDialogHooksInstall() {
    gTextInputDialogHooks.run = TextDialogRun;
    gTextInputDialogHooks.open = ModelessOpen;
    gTextInputDialogHooks.close = ModelessClose;
    gFileDialogHook = FileDialogShow;
    gDesktopMetricsHook = DesktopMetricsGet;
}

void HostDialogHooksRemove() {
    // A modeless dialog still open is cancelled before its drawing goes.
    TextInputDialogCancel();
    gTextInputDialogHooks = TextInputDialogHooks{};
    gFileDialogHook = nullptr;
    gDesktopMetricsHook = nullptr;
    // Handles of freed cursors are no longer shown.
    gCursorCurrent = 0;
}

void HostTextDialogSize(int* width, int* height) {
    *width = TextDialogWidth;
    *height = TextDialogHeight;
}

// Wraps the caller's pixels in a surface and draws the dialog there with a software renderer at
// origin 0,0. pixels must hold TextDialogWidth x TextDialogHeight values, and WindowDraw covers
// all of them.
bool HostTextDialogSnapshot(const TextInputDialogRequest& request, const char* text, uint32_t* pixels) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, TextDialogWidth, TextDialogHeight, 32,
                                                              TextDialogWidth * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return false;
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        SDL_FreeSurface(surface);
        return false;
    }
    TextDialog d;
    TextDialogInit(&d, request, text, false);
    TextDialogDraw(r, &d, 0, 0);
    SDL_RenderPresent(r);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
    return true;
}

// Wraps the pixels at a stride of width * 4 bytes and saves them as a BMP file.
bool HostImageSave(const char* path, const uint32_t* pixels, int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom((void*)pixels, width, height, 32, width * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return false;
    bool ok = SDL_SaveBMP(surface, path) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

void HostEventQueueText(const char* utf8) {
    // A long text comes as several events, as the window system sends it,
    // each ending on a whole character.
    size_t n = std::strlen(utf8);
    // Each event takes up to its text buffer's size less one; the byte kept back stays 0 from
    // zeroing the event and ends the text.
    while (n > 0) {
        SDL_Event e = {};
        e.type = SDL_TEXTINPUT;
        // Backs up off UTF-8 continuation bytes, so the chunk ends before a character instead of
        // splitting it.
        size_t take = n < sizeof e.text.text - 1 ? n : sizeof e.text.text - 1;
        while (take < n && take > 0 && ((uint8_t)utf8[take] & 0xC0) == 0x80) --take;
        std::memcpy(e.text.text, utf8, take);
        SDL_PushEvent(&e);
        utf8 += take;
        n -= take;
    }
}

// Tagged with the main window's id, or 0 without a window. DialogLoop accepts either.
void HostEventQueueMotion(int x, int y) {
    SDL_Event e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = HostSdlWindow() ? SDL_GetWindowID(HostSdlWindow()) : 0;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

// Scancode and key code both come from the name. A press and its release are pushed in order, with
// no modifiers.
void HostEventQueueKey(const char* keyName) {
    SDL_Event e = {};
    e.key.keysym.scancode = SDL_GetScancodeFromName(keyName);
    e.key.keysym.sym = SDL_GetKeyFromName(keyName);
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    SDL_PushEvent(&e);
}
