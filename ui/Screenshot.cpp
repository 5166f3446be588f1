// Screenshots: the drawn screen and the palette written as a run-length
// encoded 8-bit PCX file, under the first SCRn.PCX name not taken.
#include "ui/Screenshot.h"
#include "engine/DataFiles.h"
#include "render/Palette.h"
#include "render/Screen.h"
#include "render/StringIds.h"
#include "render/TextFormat.h"
#include "zpk/Files.h"
#include <cstdio>
#include <cstring>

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
    TextFormat(StringScreenshotName, &n, sizeof n, name, sizeof name);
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

bool ScreenshotSave(uint16_t* number) {
    char path[300];
    uint16_t n = 1;
    int32_t handle = -1;
    // The first number whose file does not exist; created exclusively so that
    // no existing file is ever written over.
    for (;;) {
        NameFor(n, path, sizeof path);
        const int32_t probe = FileOpenForRead(path);
        if (probe != -1) {
            FileClose(probe);
        } else {
            handle = FileCreateNew(path);
            if (handle != -1) break;
        }
        if (n == 0xFFFF) break;
        ++n;
    }
    *number = n;
    if (handle == -1) return false;

    const uint16_t width = gScreenSize.width, height = gScreenSize.height;
    const DrawTarget& screen = gScreenDrawTarget;
    bool ok = width > 0 && height > 0 && screen.bits != nullptr;
    if (ok) {
        std::vector<uint8_t> out(PcxHeaderSize);
        HeaderBuild(out.data(), width, height);
        const size_t stride = static_cast<size_t>(DrawTargetStride(screen));
        for (uint16_t y = 0; y < height && ok; ++y) {
            PcxEncodeRow(screen.bits + y * stride, width, out);
            if (out.size() >= PcxOutputChunk) {
                ok = WriteAll(handle, out);
                out.clear();
            }
        }
        if (ok) {
            out.push_back(PcxPaletteMarker);
            for (const PaletteColour& c : gPaletteEntries) {
                out.push_back(c.red);
                out.push_back(c.green);
                out.push_back(c.blue);
            }
            ok = WriteAll(handle, out);
        }
    }
    if (FileClose(handle) == 0) ok = false;
    return ok;
}
