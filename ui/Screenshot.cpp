// Screenshots: the drawn screen and the palette written as a run-length
// encoded 8-bit PCX file, under the first SCRn.PCX name not taken.
#include "ui/Screenshot.h"
#include "engine/DataFiles.h"
#include "render/Palette.h"
#include "render/Screen.h"
#include "engine/StringIds.h"
#include "render/TextFormat.h"
#include "ui/MainWindows.h"
#include "zpk/Files.h"
#include <cstdio>
#include <cstring>

uint8_t gScreenshotCountdown;

namespace {
constexpr size_t PcxHeaderSize = 128;
constexpr uint8_t PcxRunFlag = 0xC0;
constexpr uint8_t PcxRunMax = 63;
constexpr uint8_t PcxPaletteMarker = 0x0C;
constexpr size_t PcxOutputChunk = 65436;

void Put16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

void HeaderBuild(uint8_t* h, uint16_t width, uint16_t height) {
    std::memset(h, 0, PcxHeaderSize);
    h[0] = 0x0A;
    h[1] = 5;
    h[2] = 1;
    h[3] = 8;
    Put16(h + 8, static_cast<uint16_t>(width - 1));
    Put16(h + 10, static_cast<uint16_t>(height - 1));
    Put16(h + 12, 64);
    Put16(h + 14, 64);
    h[65] = 1;
    Put16(h + 66, width);
}

void NameFor(uint16_t n, char* out, size_t capacity) {
    char name[64];
    ScreenshotFileName(n, name, sizeof name);
    out[0] = 0;
    std::strncat(out, gGameDirectoryPath, capacity - 1);
    std::strncat(out, name, capacity - 1 - std::strlen(out));
}

bool WriteAll(int32_t handle, const std::vector<uint8_t>& bytes) {
    return bytes.empty() || FileWrite(handle, bytes.data(), static_cast<uint32_t>(bytes.size())) ==
                                static_cast<int32_t>(bytes.size());
}
}  // namespace

void PcxEncodeRow(const uint8_t* row, size_t width, std::vector<uint8_t>& out) {
    size_t i = 0;
    while (i < width) {
        const uint8_t v = row[i];
        uint8_t count = 1;
        while (i + count < width && row[i + count] == v && count < PcxRunMax) ++count;
        if (count == 1 && (v & PcxRunFlag) != PcxRunFlag) {
            out.push_back(v);
        } else {
            out.push_back(static_cast<uint8_t>(PcxRunFlag + count));
            out.push_back(v);
        }
        i += count;
    }
}

namespace {
bool PcxWrite(int32_t handle) {
    const uint16_t width = gScreenSize.width, height = gScreenSize.height;
    const DrawTarget& screen = gScreenDrawTarget;
    if (width == 0 || height == 0 || screen.bits == nullptr) return false;
    std::vector<uint8_t> out(PcxHeaderSize);
    HeaderBuild(out.data(), width, height);
    const size_t stride = static_cast<size_t>(DrawTargetStride(screen));
    for (uint16_t y = 0; y < height; ++y) {
        PcxEncodeRow(screen.bits + y * stride, width, out);
        if (out.size() >= PcxOutputChunk) {
            if (!WriteAll(handle, out)) return false;
            out.clear();
        }
    }
    out.push_back(PcxPaletteMarker);
    for (const PaletteColour& c : gPaletteEntries) {
        out.push_back(c.red);
        out.push_back(c.green);
        out.push_back(c.blue);
    }
    return WriteAll(handle, out);
}
}  // namespace

void ScreenshotFileName(uint16_t number, char* out, size_t capacity) {
    TextFormat(StringScreenshotFileName, &number, sizeof number, out, capacity);
}

bool ScreenshotSave(uint16_t* number) {
    // Written whole under a temporary name, then given the first free number
    // without ever replacing what exists. A number whose file exists, or whose
    // temporary cannot be made (a folder of that name), is passed over.
    char path[300], temporary[320];
    uint32_t n = 1;
    int32_t handle = FileHandleNone;
    for (; n <= 0xFFFF && handle == FileHandleNone; ++n) {
        NameFor(static_cast<uint16_t>(n), path, sizeof path);
        const int32_t probe = FileOpenForRead(path);
        if (probe != FileHandleNone) {
            FileClose(probe);
            continue;
        }
        std::snprintf(temporary, sizeof temporary, "%s%s", path, FileTemporarySuffix);
        handle = FileCreateTemporary(temporary);
    }
    *number = static_cast<uint16_t>(n - 1);
    if (handle == FileHandleNone) return false;
    bool ok = PcxWrite(handle);
    ok = FileFlush(handle) && ok;
    ok = FileClose(handle) && ok;
    // The name is taken only by the rename: one that appeared meanwhile, or
    // a folder the probe could not see, sends the picture to the next number.
    for (n = n - 1; ok; ++n) {
        *number = static_cast<uint16_t>(n);
        NameFor(static_cast<uint16_t>(n), path, sizeof path);
        if (FileRenameNoReplace(temporary, path)) return true;
        if (n == 0xFFFF) ok = false;
    }
    FileDelete(temporary);
    return false;
}
