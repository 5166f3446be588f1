// Message boxes, on standard error until a windowed back end takes them.
#include "zpk/MessageBox.h"
#include <cstring>
#include <unistd.h>

MessageBoxHook gMessageBoxHook;

static void WriteAll(const char* text) {
    size_t n = std::strlen(text);
    while (n > 0) {
        ssize_t w = write(2, text, n);
        if (w <= 0) return;
        text += w;
        n -= (size_t)w;
    }
}

void MessageBoxShow(const char* title, const char* text, MessageBoxIcon icon) {
    if (gMessageBoxHook) {
        gMessageBoxHook(title, text, icon);
        return;
    }
    // Plain writes: this also runs from the fault handler.
    WriteAll(title);
    WriteAll("\n");
    WriteAll(text);
    WriteAll("\n");
}
