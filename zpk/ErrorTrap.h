// The error trapper: processor faults (signals) become the error report,
// which is shown and the program ends with a non-zero code. The report
// record itself is in zpk/ErrorReport.h.
#pragma once
#include <cstdint>
#include "zpk/ErrorReport.h"

constexpr int ErrorTrapExitCode = 3;    // after a trapped fault
constexpr int ErrorReportExitCode = 1;  // after a fatal error of the game

enum ExceptionKind {
    ExceptionIntDivideByZero,
    ExceptionIntOverflow,
    ExceptionAccessViolation,
    ExceptionDatatypeMisalignment,
    ExceptionIllegalInstruction,
    ExceptionInPageError,
    ExceptionStackOverflow,
    ExceptionPrivInstruction,
    ExceptionUnspecified,
};
const char* ExceptionKindName(ExceptionKind kind);
// A signal, its code and fault address (and the stack pointer at the fault,
// 0 when unknown) as the exception kind the report names.
ExceptionKind ErrorTrapClassify(int signal, int code, uintptr_t faultAddress, uintptr_t stackPointer);

// Installs the signal handlers on an alternate stack (so a stack overflow
// is caught); nothing when QVN_TRAP_OFF=1 (debuggers, sanitizers).
void ErrorTrapInstall();
void ErrorTrapRemove();
// Shuts the display down after a trapped fault; installed by the back end.
using ErrorTrapShutdownHook = void (*)();
extern ErrorTrapShutdownHook gErrorTrapShutdownHook;

// The record as the program starts: no message, no report words, flags
// cleared, title "ZPK Error Trapper".
void ErrorReportReset();
// What the trapper writes for an exception, before the report is shown.
void ErrorTrapRecord(ExceptionKind kind);
// Appends the location line and the report words to the message as the
// flags and the first word ask.
void ErrorReportFormat();
// The normal end: shows a pending report; the program's exit code.
int ErrorReportFinish();
