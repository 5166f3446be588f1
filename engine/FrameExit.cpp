// Ending the current frame from any depth, and the two fatal-error exits.
#include "engine/FrameExit.h"
#include "engine/EngineHooks.h"
#include "engine/StringIds.h"
#include "zpk/ErrorReport.h"
#include <cstdio>
#include <cstring>

namespace {
// Only GameFrameEnd throws this. It lives in an unnamed namespace, so no other file can name it in
// a catch clause, and only FrameExitRun stops it.
struct FrameExitSignal {};

// The output starts empty, so a StringIdNone text or an unset hook leaves an empty string rather
// than stale text.
void ReportFormat(uint16_t text, char* out, size_t capacity) {
    out[0] = '\0';
    if (text != StringIdNone && gEngineHooks.reportFormat) gEngineHooks.reportFormat(text, out, capacity);
}
}  // namespace

void GameFrameEnd() { throw FrameExitSignal{}; }

bool FrameExitRun(void (*body)()) {
    try {
        body();
    } catch (const FrameExitSignal&) {
        return false;
    }
    return true;
}

void FatalErrorExit(uint32_t code, uint16_t message) {
    ReportFormat(message, gErrorReport.message, sizeof gErrorReport.message);
    gErrorReport.words[0] = code;
    gErrorReport.reportPending = 1;
    gErrorReport.locationKnown = 1;
    EngineHook(gEngineHooks.gameQuit);
    GameFrameEnd();
}

// With message text Bad and detail x, the message becomes Bad, a newline, then x; with an empty
// message it is just x. snprintf cuts the detail to whatever room is left in the buffer.
void FatalErrorExitWithTitle(uint16_t title, uint16_t message, const char* detail) {
    ReportFormat(title, gErrorReport.title, sizeof gErrorReport.title);
    ReportFormat(message, gErrorReport.message, sizeof gErrorReport.message);
    if (detail && *detail) {
        const size_t n = std::strlen(gErrorReport.message);
        std::snprintf(gErrorReport.message + n, sizeof gErrorReport.message - n, n ? "\n%s" : "%s", detail);
    }
    gErrorReport.reportPending = 1;
    gErrorReport.locationKnown = 0;
    EngineHook(gEngineHooks.gameQuit);
    GameFrameEnd();
}
