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
