// Text input through the platform's modeless text-entry dialog: one input at
// a time, owned by one widget of one window, polled once a tick.
#include "ui/TextInput.h"
#include "render/FormatArgs.h"
#include "render/TextFormat.h"
#include "ui/Window.h"
#include "zpk/TextInputDialog.h"
#include <cstring>

// Starts with no owner, so TextInputPoll does nothing until an input opens.
TextInputState gTextInput = {TextInputNoOwner, 0, 0, {}, {}, {}, 0, 0};

namespace {
constexpr int ArgsBlock = 8;

// Keeps 0x20-0x7A, three single bytes and everything from 0xBF up. For example, tab (0x09) and '{'
// (0x7B) are removed.
bool NameByteAllowed(uint8_t c) {
    return (c >= 0x20 && c <= 0x7A) || c == 0xA3 || c == 0xAB || c == 0xBB || c >= 0xBF;
}

// The owner is looked up by class and number on each use, so a window closed meanwhile gives null
// rather than a stale pointer.
Window* Owner() {
    if (gTextInput.ownerClass == TextInputNoOwner) return nullptr;
    return WindowFindByClass(gTextInput.ownerClass, gTextInput.ownerNumber);
}

void OwnerSend(Window& w, int32_t finished, const char* text) {
    WindowEventArgs a{};
    a.widget = static_cast<int16_t>(gTextInput.widget);
    a.value = finished;
    a.text = text;
    WindowEventSend(w, WindowEventTextInput, a);
}
}  // namespace

// The kept bytes are never more than those read, so the write pointer stays at or behind the read
// pointer.
void TextInputFilter(char* text) {
    char* out = text;
    for (const char* in = text; *in; ++in)
        if (NameByteAllowed(static_cast<uint8_t>(*in))) *out++ = *in;
    *out = 0;
}

void TextInputEnd() {
    TextInputDialogCancel();
    TextInputFilter(gTextInput.text);
    Window* owner = Owner();
    // The owner is cleared before the event, so a handler that ends or starts an input from inside
    // it finds no owner to notify again.
    gTextInput.ownerClass = TextInputNoOwner;
    if (owner) OwnerSend(*owner, 0, gTextInput.text);
}

void TextInputStart(Window& window, int widget, uint16_t title, uint16_t prompt, uint16_t current) {
    TextInputEnd();
    // The window may have moved in the array while its old input ended.
    const uint8_t cls = window.windowClass;
    const uint16_t number = window.number;
    gTextInput.widget = static_cast<uint16_t>(widget);
    TextFormat(title, gFormatArgs, ArgsBlock, gTextInput.title, TextInputBufferSize);
    TextFormat(prompt, gFormatArgs + ArgsBlock, ArgsBlock, gTextInput.prompt, TextInputBufferSize);
    TextFormat(current, gFormatArgs + 2 * ArgsBlock, ArgsBlock, gTextInput.text, TextInputBufferSize);
    // Reset before opening, because the dialog reports OK or Cancel by writing done and result
    // through these pointers.
    gTextInput.done = 0;
    // If the dialog fails to open, the owner stays TextInputNoOwner and polling ignores the input.
    if (!TextInputDialogOpen(gTextInput.title, gTextInput.prompt, gTextInput.text, TextInputBufferSize,
                             &gTextInput.done, &gTextInput.result))
        return;
    gTextInput.ownerClass = cls;
    gTextInput.ownerNumber = number;
}

void TextInputPoll() {
    if (gTextInput.ownerClass == TextInputNoOwner) return;
    Window* owner = Owner();
    if (!owner) {
        TextInputEnd();
        return;
    }
    // While the dialog is open and nothing was pressed, the input simply waits.
    if (!gTextInput.done && TextInputDialogIsOpen()) return;
    if (!gTextInput.done || gTextInput.result != TextInputOk) {
        OwnerSend(*owner, 0, gTextInput.text);
        TextInputEnd();
        return;
    }
    TextInputFilter(gTextInput.text);
    // The owner gets a local copy, so the text it receives stays unchanged when gTextInput.text is
    // reused, for example by a new TextInputStart from its handler.
    char entered[TextInputBufferSize];
    std::memcpy(entered, gTextInput.text, sizeof entered);
    OwnerSend(*owner, 1, entered);
    TextInputEnd();
}

Window* WindowFindMain() { return WindowFindByClass(WindowClassMainView, 0); }
