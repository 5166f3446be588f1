// The error report: filled by the game's fatal-error path or by the error
// trapper, shown once at the end of the program.
#pragma once
#include <cstdint>

struct ErrorReport {
    char title[256];
    char message[2048];
    uint32_t reportPending;
    uint32_t locationKnown;
    uint32_t words[8];  // words[0] error code, words[7] location code
};

extern ErrorReport gErrorReport;

void ErrorReportShow();
