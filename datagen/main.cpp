// datagen <output folder>: writes the stand-in data set.
// datagen --upgrade <install folder> <update folder>: writes an old game
// program into the install and the update file that replaces it.
#include "datagen/Datagen.h"
#include <cstdio>
#include <cstring>

static bool BytesWrite(const std::string& path, const Bytes& bytes)
{
    FILE* f = fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return fclose(f) == 0 && ok;
}

int main(int argc, char** argv)
{
    if (argc == 4 && strcmp(argv[1], "--upgrade") == 0) {
        DatagenUpgradeSet set = DatagenUpgradeBuild();
        if (!BytesWrite(std::string(argv[2]) + "/QVN.EXE", set.oldProgram) ||
            !BytesWrite(std::string(argv[3]) + "/UPGRADE.DAT", set.upgradeFile)) {
            fprintf(stderr, "datagen: the update files could not be written\n");
            return 1;
        }
        return 0;
    }
    if (argc != 2) {
        fprintf(stderr, "usage: datagen <output folder> | datagen --upgrade <install folder> <update folder>\n");
        return 2;
    }
    std::string error;
    if (!DatagenWriteAll(argv[1], error)) {
        fprintf(stderr, "datagen: %s\n", error.c_str());
        return 1;
    }
    if (!DatagenSelfCheck(argv[1], error)) {
        fprintf(stderr, "datagen: self-check: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
