// The update step: checksums, the table of versions, the question, and the
// new program installed only when it is complete and is the version named.
#include "updater/Updater.h"
#include "updater/GameProgram.h"
#include "updater/UpdaterMessages.h"
#include "updater/UpgradeFile.h"
#include "zpk/Files.h"
#include "zpk/MessageBox.h"
#include "zpk/Setup.h"
#include "zpk/Shell.h"
#include "zpk/System.h"
#include <cstdio>

// Only failures reach here. The three update-file faults share the damaged text, and Unrecognised
// or any other outcome gets the general failure text.
static const char* OutcomeText(UpdaterOutcome outcome) {
    switch (outcome) {
    case UpdaterOutcome::UpdateFileUnreadable: return UpdaterTextNoUpdateFile;
    case UpdaterOutcome::UpdateFileDamaged:
    case UpdaterOutcome::NoTarget:
    case UpdaterOutcome::PayloadMismatch: return UpdaterTextDamaged;
    case UpdaterOutcome::WriteFailed: return UpdaterTextWriteFailed;
    case UpdaterOutcome::CreateFailed: return UpdaterTextCannotWrite;
    case UpdaterOutcome::NoInstallFolder: return UpdaterTextNoInstallFolder;
    case UpdaterOutcome::NoMemory: return UpdaterTextNoMemory;
    default: return UpdaterTextFailure;
    }
}

// A file longer than the work buffer, named with its size.
static void TooLargeShow(char* message, uint32_t messageSize, const char* what, const char* name, uint64_t size) {
    // The third argument is the reason text that FileTooLarge builds from the file's size and the
    // work buffer's size.
    std::snprintf(message, messageSize, UpdaterTextTooLarge, what, name,
                  FileTooLarge(size, UpdaterWorkBufferSize, "an update can handle").text);
    UpdaterShowMessage(message);
}

// Shows its own messages for the too-large, wrong-language, latest and success cases; it leaves
// every other outcome for UpdaterStep to report.
static UpdaterOutcome UpdaterDecide(const char* installPath, uint8_t* buffer, char* message, uint32_t messageSize) {
    GameFileChecksum installed;
    GameProgramTooLarge large{};
    // The installed program is read into the work buffer only so it can be checksummed.
    switch (GameProgramIdentify(installPath, buffer, UpdaterWorkBufferSize, &installed, &large)) {
    case GameProgramIdentifyResult::Identified: break;
    case GameProgramIdentifyResult::NotFound: return UpdaterOutcome::Unrecognised;
    case GameProgramIdentifyResult::TooLarge:
        TooLargeShow(message, messageSize, "game file", large.name, large.size);
        return UpdaterOutcome::ProgramTooLarge;
    }
    // The game program is no longer needed: the update file goes over it.
    uint64_t updateSize = 0;
    // The update file is read by its bare name, so it comes from the current folder and lands over
    // the program just checksummed.
    const int64_t size = FileReadWhole(UpgradeFileName, buffer, UpdaterWorkBufferSize, &updateSize);
    if (size == -2) {
        TooLargeShow(message, messageSize, "update file", UpgradeFileName, updateSize);
        return UpdaterOutcome::UpdateFileTooLarge;
    }
    if (size < 0) return UpdaterOutcome::UpdateFileUnreadable;
    UpgradeTable table;
    // The table's text pointers and payload offset point into buffer, so buffer must not be reused
    // until the replace is done.
    if (UpgradeTableScan(buffer, (uint32_t)size, installed, &table) != UpgradeScanResult::Ok)
        return UpdaterOutcome::UpdateFileDamaged;

    // A matched Target record, or any kind other than 1 and 2, means the installed program is
    // already current.
    switch (table.matchedKind) {
    case UpgradeRecordNone: return UpdaterOutcome::Unrecognised;
    case UpgradeRecordWrongLanguage:
        std::snprintf(message, messageSize, "%s%s%s%s.", UpdaterTextFound, table.matchedText, UpdaterTextWrongLanguage,
                      UpdaterDownloadAddress);
        UpdaterShowMessage(message);
        return UpdaterOutcome::WrongLanguage;
    case UpgradeRecordUpdatable: break;
    default:
        std::snprintf(message, messageSize, "%s%s%s", UpdaterTextFound, table.matchedText, UpdaterTextLatest);
        UpdaterShowMessage(message);
        return UpdaterOutcome::Latest;
    }

    // The carried program is checked before the player is asked: it must be
    // whole and be the version the table names.
    if (!table.hasTarget) return UpdaterOutcome::NoTarget;
    // A program shorter than a release could never be recognised again.
    if (table.payloadSize < GameProgramMinimumSize) return UpdaterOutcome::UpdateFileDamaged;
    const uint8_t* program = buffer + table.payloadOffset;
    // Checked before the question, so the player is never asked about a program that cannot be
    // installed.
    if (!(GameFileChecksumCompute(program, table.payloadSize) == table.target)) return UpdaterOutcome::PayloadMismatch;

    std::snprintf(message, messageSize, "%s%s%s%s%s", UpdaterTextFound, table.matchedText, UpdaterTextWillUpdate,
                  table.targetText, UpdaterTextAreYouSure);
    // Any answer but OK counts as a refusal, and nothing is written.
    if (UpdaterAsk(message) != MessageBoxResultOk) return UpdaterOutcome::Cancelled;
    switch (GameProgramReplace(installPath, program, table.payloadSize, table.target)) {
    case GameProgramReplaceResult::Ok: break;
    case GameProgramReplaceResult::CreateFailed: return UpdaterOutcome::CreateFailed;
    case GameProgramReplaceResult::WriteFailed: return UpdaterOutcome::WriteFailed;
    }
    UpdaterShowMessage(UpdaterTextSuccess);
    return UpdaterOutcome::Updated;
}

// The setup settings are cleared on every call, so a failed read leaves no values from an earlier
// call.
UpdaterOutcome UpdaterStep() {
    static SetupSettings setup;
    setup = SetupSettings{};
    UpdaterOutcome outcome;
    uint8_t* buffer = (uint8_t*)MemoryAllocate(UpdaterWorkBufferSize, 0);
    // Each check runs only when the one before it passed, so the outcome names the first failure.
    if (!buffer) {
        outcome = UpdaterOutcome::NoMemory;
    } else if (!SetupSettingsRead(&setup, "Quorvane Setup")) {
        outcome = UpdaterOutcome::Unrecognised;
    } else if (!setup.path[0]) {
        outcome = UpdaterOutcome::NoInstallFolder;
    } else {
        static char message[1024];
        outcome = UpdaterDecide(setup.path, buffer, message, sizeof message);
    }
    // Freed before any message is shown, since nothing points into the buffer once UpdaterDecide
    // has returned.
    MemoryFree(buffer);
    // These outcomes were already shown by UpdaterDecide or chosen by the player; every other
    // outcome gets its text from OutcomeText.
    switch (outcome) {
    case UpdaterOutcome::Updated:
    case UpdaterOutcome::Cancelled:
    case UpdaterOutcome::Latest:
    case UpdaterOutcome::WrongLanguage:
    case UpdaterOutcome::UpdateFileTooLarge:
    case UpdaterOutcome::ProgramTooLarge: break;  // already told, or nothing to tell
    default: UpdaterShowMessage(OutcomeText(outcome));
    }
    return outcome;
}

void UpdaterRun() {
    UpdaterStep();
    // Quits after the single step, whatever its outcome.
    ApplicationQuit();
}
