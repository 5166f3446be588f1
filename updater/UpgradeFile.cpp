// Reading the update file's table of versions.
#include "updater/UpgradeFile.h"
#include <cstring>

// Little-endian: bytes 01 02 03 04 give 0x04030201.
static uint32_t Read32(const uint8_t* p) {
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

UpgradeScanResult UpgradeTableScan(const uint8_t* data, uint32_t size, GameFileChecksum installed,
                                   UpgradeTable* table) {
    *table = UpgradeTable{UpgradeRecordNone, nullptr, false, nullptr, {0, 0}, 0, 0};
    uint32_t at = 0;
    for (;;) {
        // Running out of data before the end byte, including empty data, is Truncated.
        if (at >= size) return UpgradeScanResult::Truncated;
        uint8_t kind = data[at];
        if (kind == UpgradeRecordEnd) break;
        if (size - at < UpgradeRecordHeaderSize) return UpgradeScanResult::Truncated;
        GameFileChecksum sum{Read32(data + at + 1), Read32(data + at + 5)};
        at += UpgradeRecordHeaderSize;
        const char* text = (const char*)data + at;
        // The text must end with a zero inside the data; the scan resumes just past that zero.
        const void* zero = std::memchr(text, 0, size - at);
        if (!zero) return UpgradeScanResult::Truncated;
        if (kind == UpgradeRecordTarget) {
            table->hasTarget = true;
            table->targetText = text;
            table->target = sum;
        }
        // Checked for every kind, so a later record with the same checksums replaces an earlier
        // match.
        if (sum == installed) {
            table->matchedKind = kind;
            table->matchedText = text;
        }
        at = (uint32_t)((const uint8_t*)zero - data) + 1;
    }
    // The end byte is skipped. With 100 bytes and the end byte at 40, the program takes bytes 41
    // to 99, which is 59 bytes.
    table->payloadOffset = at + 1;
    table->payloadSize = size - table->payloadOffset;
    return UpgradeScanResult::Ok;
}
