// datagen <output folder>: writes the stand-in data set.
#include "datagen/Datagen.h"
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: datagen <output folder>\n");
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
