// The stand-in update file and the game programs it names, built with the
// updater's own record kinds, sizes and checksum.
#include "datagen/Datagen.h"
#include "updater/GameProgram.h"
#include "updater/UpgradeFile.h"
#include <cstdio>

Bytes DatagenGameProgram(uint32_t version) {
    char head[64];
    int n = std::snprintf(head, sizeof head, "QVN stand-in program %u.%02u\n", version / 100, version % 100);
    Bytes out(head, head + n);
    // Filler from a small generator seeded by the version; each version is a
    // little longer so sizes differ too.
    uint32_t state = 0x9E3779B9u ^ version;
    const size_t size = GameProgramMinimumSize + 0x1000 + version;
    while (out.size() < size) {
        state = state * 1664525u + 1013904223u;
        out.push_back((uint8_t)(state >> 24));
    }
    return out;
}

Bytes DatagenUpgradeFile(const std::vector<DatagenUpgradeRecord>& records, const Bytes& payload) {
    Bytes out;
    for (const DatagenUpgradeRecord& r : records) {
        out.push_back(r.kind);
        BytesPut32(out, r.checksumA);
        BytesPut32(out, r.checksumB);
        out.insert(out.end(), r.text.begin(), r.text.end());
        out.push_back(0);
    }
    out.push_back(UpgradeRecordEnd);
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

static DatagenUpgradeRecord Record(uint8_t kind, const Bytes& program, const char* text) {
    GameFileChecksum sum = GameFileChecksumCompute(program.data(), (uint32_t)program.size());
    return DatagenUpgradeRecord{kind, sum.a, sum.b, text};
}

DatagenUpgradeSet DatagenUpgradeBuild() {
    DatagenUpgradeSet set;
    set.oldProgram = DatagenGameProgram(100);
    set.otherLanguageProgram = DatagenGameProgram(101);
    set.newProgram = DatagenGameProgram(110);
    set.records = {
        Record(UpgradeRecordUpdatable, set.oldProgram, "Quorvane 1.00 (English)"),
        Record(UpgradeRecordWrongLanguage, set.otherLanguageProgram, "Quorvane 1.00 (Deutsch)"),
        Record(UpgradeRecordTarget, set.newProgram, "Quorvane 1.10 (English)"),
    };
    set.upgradeFile = DatagenUpgradeFile(set.records, set.newProgram);
    return set;
}
