// A tiny PNG writer for screenshots and failing frame checks: 8-bit palette and RGB images
// in stored (uncompressed) deflate blocks, so it needs no library.
#pragma once
#include "zpk/Files.h"
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

inline uint32_t PngCrc(const uint8_t* data, size_t length, uint32_t crc = 0xFFFFFFFFu) {
    for (size_t i = 0; i < length; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return crc;
}

// Writes a PNG of the given colour type (3 palette, 2 RGB) whose rows come
// filtered-free from rows(y, out), with the palette chunk when given.
template <class RowFn>
bool PngFileWrite(const std::string& path, int width, int height, uint8_t colourType, const uint8_t* palette,
                  RowFn rows) {
    auto be32 = [](std::vector<uint8_t>& v, uint32_t x) {
        for (int s = 24; s >= 0; s -= 8) v.push_back((uint8_t)(x >> s));
    };
    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    auto chunk = [&](const char* type, const std::vector<uint8_t>& data) {
        be32(file, (uint32_t)data.size());
        size_t start = file.size();
        file.insert(file.end(), type, type + 4);
        file.insert(file.end(), data.begin(), data.end());
        be32(file, PngCrc(&file[start], file.size() - start) ^ 0xFFFFFFFFu);
    };
    std::vector<uint8_t> header;
    be32(header, (uint32_t)width);
    be32(header, (uint32_t)height);
    header.insert(header.end(), {8, colourType, 0, 0, 0});
    chunk("IHDR", header);
    if (palette) chunk("PLTE", std::vector<uint8_t>(palette, palette + 768));
    std::vector<uint8_t> raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        rows(y, raw);
    }
    std::vector<uint8_t> z = {0x78, 0x01};
    uint32_t s1 = 1, s2 = 0;
    for (uint8_t b : raw) {
        s1 = (s1 + b) % 65521;
        s2 = (s2 + s1) % 65521;
    }
    for (size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        size_t n = raw.size() - at < 65535 ? raw.size() - at : 65535;
        z.push_back(at + n >= raw.size() ? 1 : 0);
        z.push_back((uint8_t)n);
        z.push_back((uint8_t)(n >> 8));
        z.push_back((uint8_t)~n);
        z.push_back((uint8_t)(~n >> 8));
        z.insert(z.end(), raw.begin() + (long)at, raw.begin() + (long)(at + n));
        if (raw.empty()) break;
    }
    be32(z, (s2 << 16) | s1);
    chunk("IDAT", z);
    chunk("IEND", {});
    // Through a temporary, like every file the game writes: a link planted
    // under either name is never written through.
    FileReplacement out;
    if (!FileReplacementBegin(out, path.c_str())) return false;
    bool ok = FileWrite(out.handle, file.data(), (uint32_t)file.size()) == (int32_t)file.size();
    return FileReplacementEnd(out, ok, FileReplacementMode::Replace);
}

// pixels: width x height palette indices; palette: 256 RGB triples.
inline bool PngWrite(const std::string& path, int width, int height, const uint8_t* pixels,
                     const uint8_t palette[256][3]) {
    return PngFileWrite(path, width, height, 3, &palette[0][0], [&](int y, std::vector<uint8_t>& raw) {
        raw.insert(raw.end(), pixels + (size_t)y * (size_t)width, pixels + (size_t)(y + 1) * (size_t)width);
    });
}

// rgb: width x height pixels, 0xRRGGBB each, as a display shows them.
inline bool PngWriteRgb(const std::string& path, int width, int height, const uint32_t* rgb) {
    return PngFileWrite(path, width, height, 2, nullptr, [&](int y, std::vector<uint8_t>& raw) {
        for (int x = 0; x < width; ++x) {
            const uint32_t c = rgb[(size_t)y * (size_t)width + (size_t)x];
            raw.insert(raw.end(), {(uint8_t)(c >> 16), (uint8_t)(c >> 8), (uint8_t)c});
        }
    });
}
