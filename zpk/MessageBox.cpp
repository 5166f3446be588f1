// Message boxes through the window system's hook, or standard error.
#include "zpk/MessageBox.h"
#include <cstring>
#include <unistd.h>

MessageBoxHook gMessageBoxHook;

// Plain writes: this also runs from the fault handler.
static void WriteAll(const char* text) {
    size_t n = std::strlen(text);
    while (n > 0) {
        ssize_t w = write(2, text, n);
        if (w <= 0) return;
        text += w;
        n -= (size_t)w;
    }
}

void MessageBoxWrite(const char* title, const char* text) {
    WriteAll(title ? title : "");
    WriteAll("\n");
    WriteAll(text ? text : "");
    WriteAll("\n");
}

int MessageBoxTryShow(const char* title, const char* text, uint32_t flags) {
    if (!gMessageBoxHook) return MessageBoxResultNone;
    return gMessageBoxHook(title ? title : "", text ? text : "", flags);
}

int MessageBoxShow(const char* title, const char* text, uint32_t flags) {
    if (!title) title = "";
    if (!text) text = "";
    if (const int chosen = MessageBoxTryShow(title, text, flags); chosen != MessageBoxResultNone) return chosen;
    MessageBoxWrite(title, text);
    // Nobody can answer: never take the accepting choice on the player's behalf.
    switch (flags & 0x0F) {
    case MessageBoxOkCancel: return MessageBoxResultCancel;
    case MessageBoxYesNo: return MessageBoxResultNo;
    default: return MessageBoxResultOk;
    }
}

namespace {
// Appends to a bounded text, always ended by its zero.
struct BoundedText {
    char* out;
    size_t capacity, length;
    void Add(const char* text, size_t n) {
        while (n-- > 0 && length + 1 < capacity) out[length++] = *text++;
        out[length] = 0;
    }
};
}  // namespace

void MessageTextWrap(const char* text, char* out, size_t capacity, size_t columns) {
    if (capacity == 0) return;
    BoundedText t{out, capacity, 0};
    t.Add("", 0);
    for (const char* line = text;;) {
        const char* end = std::strchr(line, '\n');
        size_t rest = end ? (size_t)(end - line) : std::strlen(line);
        while (columns > 0 && rest > columns) {
            // The last blank that ends a line of at most columns, else a hard break.
            size_t take = columns;
            while (take > 0 && line[take] != ' ') --take;
            const bool blank = take > 0;
            if (!blank) take = columns;
            t.Add(line, take);
            t.Add("\n", 1);
            line += take + (blank ? 1 : 0);
            rest -= take + (blank ? 1 : 0);
        }
        t.Add(line, rest);
        if (!end) break;
        t.Add("\n", 1);
        line = end + 1;
    }
}
