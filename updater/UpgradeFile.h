// The update file: a table of known program versions by checksum, ended by a
// 0 kind byte, then the complete new game program to the end of the file.
#pragma once
#include "updater/GameFileChecksum.h"
#include <cstdint>

constexpr const char* UpgradeFileName = "UPGRADE.DAT";
// The whole update file (and the installed program) must fit this.
constexpr uint32_t UpdaterWorkBufferSize = 0xA00000;

enum UpgradeRecordKind : uint8_t {
    UpgradeRecordEnd = 0,
    UpgradeRecordWrongLanguage = 1,
    UpgradeRecordUpdatable = 2,
    UpgradeRecordTarget = 4,
    // Any other nonzero kind: a known version that needs no update.
};
constexpr uint8_t UpgradeRecordNone = 0xFF;  // no record matched
// kind, checksum A, checksum B before the text
constexpr uint32_t UpgradeRecordHeaderSize = 9;

struct UpgradeTable {
    uint8_t matchedKind;      // UpgradeRecordNone when no record matched
    const char* matchedText;  // inside the scanned data, zero-terminated
    bool hasTarget;
    const char* targetText;   // the last Target record's
    GameFileChecksum target;
    uint32_t payloadOffset;
    uint32_t payloadSize;
};

enum class UpgradeScanResult {
    Ok,
    Truncated,  // a record or the table's end lies past the end of the data
};

// Scans the whole table for the installed program's checksums: a later
// match replaces an earlier one, the last Target record names the target.
// Every field is checked against size before it is read.
UpgradeScanResult UpgradeTableScan(const uint8_t* data, uint32_t size, GameFileChecksum installed,
                                   UpgradeTable* table);
