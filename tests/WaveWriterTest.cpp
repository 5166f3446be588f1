// The WAVE writer: what it writes reads back through the reader exactly, its
// chunks copy across, and a failed write leaves the old file as it was.
#include <gtest/gtest.h>
#include "tests/TempDir.h"
#include "zpk/WaveFile.h"
#include <cstring>
#include <string>
#include <vector>

namespace {

// Reads a little-endian 32-bit value at byte offset at: the loop starts with the byte at at + 3
// and shifts each earlier byte in below it, so bytes 10 00 00 00 (hex) give 16. The caller must
// keep at + 4 within the string.
uint32_t Read32(const std::string& s, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; i--) v = v << 8 | static_cast<uint8_t>(s[at + i]);
    return v;
}

// Each case is saved, then read back three ways: field by field through WaveFileOpen, as raw bytes
// of the RIFF layout, and whole through WaveFileLoad.
TEST(WaveWriter, RoundTripsThroughTheReader) {
    struct Case {
        const char* what;
        WaveFormat format;
        std::vector<uint8_t> extra;
        // Data length in bytes; the sample count passed to the writer is half of it, so 333 gives
        // 166.
        uint32_t bytes;
    } cases[] = {
        {"16-bit stereo", {1, 2, 22050, 88200, 4, 16, 0}, {}, 4000},
        {"8-bit mono, odd length", {1, 1, 11025, 11025, 1, 8, 0}, {}, 333},
        {"compressed with extra bytes", {2, 1, 22050, 11155, 512, 4, 3}, {7, 8, 9}, 1024},
        {"no data", {1, 1, 22050, 44100, 2, 16, 0}, {}, 0},
    };
    TempDir dir;
    for (const Case& c : cases) {
        std::vector<uint8_t> data(c.bytes);
        // The pattern i × 7 + 3, kept to one byte, makes a shifted or dropped byte show up: byte
        // 40 holds 283 mod 256 = 27.
        for (uint32_t i = 0; i < c.bytes; i++) data[i] = static_cast<uint8_t>(i * 7 + 3);
        const std::string path = dir / "out.wav";
        ASSERT_EQ(WaveFileSave(path.c_str(), c.format, c.extra.data(), c.bytes / 2, data.data(), c.bytes), WaveOk)
            << c.what;
        WaveFile w;
        ASSERT_EQ(WaveFileOpen(path.c_str(), w), WaveOk) << c.what;
        const WaveFormat& f = w.format;
        EXPECT_EQ(std::vector<uint32_t>({f.formatTag, f.channels, f.samplesPerSecond, f.averageBytesPerSecond,
                                         f.blockAlign, f.bitsPerSample, f.extraSize}),
                  std::vector<uint32_t>({c.format.formatTag, c.format.channels, c.format.samplesPerSecond,
                                         c.format.averageBytesPerSecond, c.format.blockAlign,
                                         c.format.bitsPerSample, c.format.extraSize}))
            << c.what;
        // Only as many extra bytes as the case gave are compared, so the cases with none compare
        // two empty ranges.
        EXPECT_EQ(std::vector<uint8_t>(w.extra, w.extra + c.extra.size()), c.extra) << c.what;
        ASSERT_TRUE(WaveDataSeekFrom(w, 0)) << c.what;
        EXPECT_EQ(w.dataSize, c.bytes) << c.what;
        // The buffer is 16 bytes larger than the data, so the returned count shows the reader
        // stops at the end of the chunk; the empty case asks for 16 and must get 0.
        std::vector<uint8_t> back(c.bytes + 16);
        EXPECT_EQ(WaveDataRead(w, static_cast<uint32_t>(back.size()), back.data()), c.bytes) << c.what;
        back.resize(c.bytes);
        EXPECT_EQ(back, data) << c.what;
        WaveFileClose(w);
        // The RIFF size covers the file; the fact chunk holds the sample count.
        const std::string file = TempDir::Read(path);
        // The RIFF size at offset 4 counts everything after the RIFF tag and the size field, hence
        // the file length less 8.
        EXPECT_EQ(Read32(file, 4), file.size() - 8) << c.what;
        const size_t fact = file.find("fact");
        ASSERT_NE(fact, std::string::npos) << c.what;
        // The sample count sits 8 bytes into the fact chunk, after its tag and size.
        EXPECT_EQ(Read32(file, fact + 8), c.bytes / 2) << c.what;
        // With 333 data bytes the file length can be even only if the data chunk is padded.
        EXPECT_EQ(file.size() % 2, 0u) << c.what;

        WaveFormat format;
        uint8_t extra[WaveExtraMax];
        uint8_t* loaded;
        uint32_t size;
        // loaded comes back allocated by the loader and is freed with delete[] below.
        ASSERT_EQ(WaveFileLoad(path.c_str(), format, extra, &loaded, &size), WaveOk) << c.what;
        EXPECT_EQ(std::vector<uint8_t>(loaded, loaded + size), data) << c.what;
        delete[] loaded;
    }
}

TEST(WaveWriter, CopiesChunksAndFailsWithoutHarm) {
    TempDir dir;
    const WaveFormat pcm{1, 1, 22050, 44100, 2, 16, 0};
    const uint8_t samples[4] = {1, 2, 3, 4};
    // A source with a display chunk, a playlist and a chunk that is not copied.
    const std::string src = dir / "src.wav";
    ASSERT_EQ(WaveFileSave(src.c_str(), pcm, nullptr, 2, samples, 4), WaveOk);
    std::string source = TempDir::Read(src);
    // Each chunk is a four-letter tag, a little-endian size and its payload; the 3-byte DISP
    // payload is followed by one pad byte, so that chunk takes 12 bytes.
    const std::string extra = std::string("DISP\x03\0\0\0abc\0", 12) + std::string("LIST\x02\0\0\0zz", 10) +
                              std::string("plst\x04\0\0\0wxyz", 12);
    // The chunks go in just before the first "data" tag in the file.
    source.insert(source.find("data"), extra);
    // Only the low two bytes of the new RIFF size are written and the upper two are set to zero,
    // which holds while the size stays under 65536.
    source.replace(4, 4, std::string{char((source.size() - 8) & 0xFF), char((source.size() - 8) >> 8), 0, 0});
    dir.Write("src.wav", source);

    const std::string out = dir / "copy.wav";
    WaveWriter w;
    ASSERT_EQ(WaveFileCreate(out.c_str(), pcm, nullptr, w), WaveOk);
    // The copy comes between WaveFileCreate and WaveDataWriteStart.
    ASSERT_EQ(WaveExtraChunksCopy(src.c_str(), w), WaveOk);
    ASSERT_EQ(WaveDataWriteStart(w), WaveOk);
    EXPECT_EQ(WaveDataWrite(w, samples, 4), 4u);
    // The last argument is the sample count: 2 for the 4 bytes of 16-bit mono.
    ASSERT_EQ(WaveFileCloseWritten(w, 2), WaveOk);
    const std::string copy = TempDir::Read(out);
    EXPECT_NE(copy.find(std::string("DISP\x03\0\0\0abc\0", 12)), std::string::npos);
    EXPECT_NE(copy.find(std::string("plst\x04\0\0\0wxyz", 12)), std::string::npos);
    // Of the three added chunks only LIST is left out.
    EXPECT_EQ(copy.find("LIST"), std::string::npos);
    WaveFile r;
    ASSERT_EQ(WaveFileOpen(out.c_str(), r), WaveOk);
    ASSERT_TRUE(WaveDataSeekFrom(r, 0));
    EXPECT_EQ(r.dataSize, 4u);
    WaveFileClose(r);

    // A writer that never started its data leaves the old file as it was.
    ASSERT_EQ(WaveFileCreate(out.c_str(), pcm, nullptr, w), WaveOk);
    // Without WaveDataWriteStart no bytes are taken.
    EXPECT_EQ(WaveDataWrite(w, samples, 4), 0u);
    EXPECT_EQ(WaveFileCloseWritten(w, 2), WaveErrorCannotWrite);
    // out still holds the copy written above, byte for byte.
    EXPECT_EQ(TempDir::Read(out), copy);
    // No folder to write into, extra bytes missing or too many.
    EXPECT_NE(WaveFileSave((dir / "none/a.wav").c_str(), pcm, nullptr, 2, samples, 4), WaveOk);
    // The format asks for 3 extra bytes, but no extra bytes are given.
    EXPECT_NE(WaveFileSave((dir / "b.wav").c_str(), WaveFormat{2, 1, 22050, 11155, 512, 4, 3}, nullptr, 2, samples, 4),
              WaveOk);
    // An extra size of 300 is refused even with a buffer passed.
    EXPECT_NE(WaveFileSave((dir / "b.wav").c_str(), WaveFormat{2, 1, 22050, 11155, 512, 4, 300}, samples, 2, samples, 4),
              WaveOk);
    uint8_t* loaded;
    uint32_t size;
    WaveFormat format;
    uint8_t bytes[WaveExtraMax];
    EXPECT_EQ(WaveFileLoad((dir / "missing.wav").c_str(), format, bytes, &loaded, &size), WaveErrorCannotOpen);
    // loaded is set to null on failure, so it holds a defined value even though the load failed.
    EXPECT_EQ(loaded, nullptr);
}

}  // namespace
