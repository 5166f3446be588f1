// The text-entry dialog's contract: what it is shown with and what OK and
// Cancel do to the caller's buffer.
#include "zpk/TextInputDialog.h"
#include "zpk/Display.h"
#include <cstring>

TextInputDialogHooks gTextInputDialogHooks;

struct TextInputAnswer {
    int32_t button;
    char text[TextInputTextSize];
};
constexpr int TextInputScriptSize = 8;
// A first-in, first-out queue of scripted answers; answers past the eighth are dropped.
static TextInputAnswer sScript[TextInputScriptSize];
static int sScriptCount;

// Holds the caller's buffer and flag pointers from Open until Press, so they must stay valid for
// that long.
struct ModelessDialog {
    bool open;
    char* buffer;
    uint32_t capacity;
    uint32_t* done;
    uint32_t* result;
};
static ModelessDialog sModeless;

// OK's copy: at most 260 bytes with the zero, never more than the buffer holds.
static void TextCopyOut(char* buffer, uint32_t capacity, const char* text) {
    // For example, with capacity 10 and a 12-character text, 9 bytes are copied and then the zero.
    uint32_t limit = capacity < TextInputTextSize ? capacity : TextInputTextSize;
    if (limit == 0 || !buffer) return;
    size_t n = std::strlen(text);
    if (n > limit - 1) n = limit - 1;
    std::memmove(buffer, text, n);
    buffer[n] = 0;
}

// The edit field starts with the caller's text (bounded by its capacity).
static void TextCopyIn(char* edit, const char* buffer, uint32_t capacity) {
    size_t n = 0;
    if (buffer)
        while (n < capacity && n < TextInputTextSize - 1 && buffer[n]) n++;
    if (n) std::memcpy(edit, buffer, n);
    edit[n] = 0;
}

static TextInputDialogRequest Request(const char* title, const char* prompt, uint32_t capacity) {
    // The limit counts characters without the zero; capacity 0 gives 0.
    uint32_t limit = capacity < TextInputTextSize ? capacity : TextInputTextSize;
    return TextInputDialogRequest{title ? title : "",
                                  prompt ? prompt : "",
                                  gTextInputOkPrompt[0] ? gTextInputOkPrompt : TextInputOkTextDefault,
                                  gTextInputCancelPrompt[0] ? gTextInputCancelPrompt : TextInputCancelTextDefault,
                                  gDialogFont.present ? &gDialogFont : nullptr,
                                  limit ? limit - 1 : 0};
}

static TextInputAnswer ScriptTake() {
    // An empty queue answers Cancel with empty text.
    TextInputAnswer a{TextInputCancel, {}};
    if (sScriptCount == 0) return a;
    a = sScript[0];
    // The front answer is taken and the rest move down one place.
    std::memmove(sScript, sScript + 1, sizeof(TextInputAnswer) * (size_t)--sScriptCount);
    return a;
}

int32_t TextInputDialogRun(const char* title, const char* prompt, char* buffer, uint32_t capacity) {
    char edit[TextInputTextSize];
    TextCopyIn(edit, buffer, capacity);
    int32_t button;
    if (gTextInputDialogHooks.run) {
        button = gTextInputDialogHooks.run(Request(title, prompt, capacity), edit, sizeof edit);
        // The zero is forced in case the hook filled every byte.
        edit[sizeof edit - 1] = 0;
    } else {
        TextInputAnswer a = ScriptTake();
        button = a.button;
        std::memcpy(edit, a.text, sizeof edit);
    }
    if (button == TextInputOk) TextCopyOut(buffer, capacity, edit);
    // Any result other than OK is reported as Cancel, and the caller's buffer is left untouched.
    return button == TextInputOk ? TextInputOk : TextInputCancel;
}

int32_t TextInputDialogOpen(const char* title, const char* prompt, char* buffer, uint32_t capacity, uint32_t* done,
                            uint32_t* result) {
    // Only one modeless dialog exists at a time; a second Open fails until the first is answered.
    if (sModeless.open || !done || !result) return 0;
    char edit[TextInputTextSize];
    TextCopyIn(edit, buffer, capacity);
    // A refusal by the hook returns before any state changes, so *done is left as it was.
    if (gTextInputDialogHooks.open && !gTextInputDialogHooks.open(Request(title, prompt, capacity), edit)) return 0;
    // The state must be set before the scripted press below, since Press ignores a dialog that is
    // not open.
    sModeless = ModelessDialog{true, buffer, capacity, done, result};
    *done = 0;
    // Without hooks the dialog is answered at once, so *done is already 1 when Open returns.
    if (!gTextInputDialogHooks.open) {
        TextInputAnswer a = ScriptTake();
        TextInputDialogPress(a.button, a.text);
    }
    return 1;
}

int32_t TextInputDialogIsOpen() { return sModeless.open ? 1 : 0; }

void TextInputDialogPress(int32_t button, const char* text) {
    // Any other button is ignored and the dialog stays open.
    if (!sModeless.open || (button != TextInputOk && button != TextInputCancel)) return;
    if (button == TextInputOk) TextCopyOut(sModeless.buffer, sModeless.capacity, text ? text : "");
    *sModeless.result = (uint32_t)button;
    *sModeless.done = 1;
    // The state is cleared before the close hook runs, so the dialog already counts as closed
    // during that hook; the whole screen is then marked for redraw.
    sModeless = ModelessDialog{};
    if (gTextInputDialogHooks.close) gTextInputDialogHooks.close();
    gDisplayWholeScreenChanged = 1;
}

int32_t TextInputDialogCancel() {
    if (!sModeless.open) return 0;
    TextInputDialogPress(TextInputCancel, nullptr);
    return 1;
}

void TextEntryDialogScriptAnswer(int32_t button, const char* text) {
    if (sScriptCount == TextInputScriptSize) return;
    TextInputAnswer& a = sScript[sScriptCount++];
    a.button = button;
    a.text[0] = 0;
    // strncat onto the empty text copies at most 259 bytes and always ends with a zero.
    if (text) std::strncat(a.text, text, sizeof a.text - 1);
}

void TextEntryDialogScriptClear() { sScriptCount = 0; }
