#include <gtest/gtest.h>
#include <fstream>
#include <iterator>
#include "datagen/Datagen.h"
#include "render/ImageData.h"

static Bytes FileRead(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(Datagen, ImagesLoadWithEveryEntryValid)
{
    Bytes index, pixels;
    DatagenImagesBuild(index, pixels);
    ASSERT_EQ(index.size(), ImageCount * 16u);
    ASSERT_TRUE(ImageDataLoadFromMemory(index.data(), index.size(), pixels.data(), pixels.size()));
    EXPECT_EQ(ImageDataRejectedCount(), 0u);
    for (uint32_t i = 0; i < ImageCount; i++)
        ASSERT_NE(ImagePixelsGet(i, nullptr), nullptr) << i;
    EXPECT_EQ(ImageEntryGet(ImageGamePalette)->width, 236);
    EXPECT_EQ(ImageEntryGet(ImageGamePalette)->xOffset, 10);
    EXPECT_EQ(ImageEntryGet(ImageGlyphFirst + 224 + ('A' - 0x20))->flags, ImageFlagRle);
    ImageDataUnload();
}

TEST(Datagen, WritesTheSameBytesEveryRun)
{
    std::string base = std::string(QVN_BINARY_DIR) + "/datagen-test";
    std::string error;
    ASSERT_TRUE(DatagenWriteAll(base + "-a", error)) << error;
    ASSERT_TRUE(DatagenWriteAll(base + "-b", error)) << error;
    const char* names[] = {"QZG1.DAT", "QZG1I.DAT", "QZS1.DAT", "QZS2.DAT", "QZS3.DAT", "QZS17.DAT",
                           "TUTL.DAT", "KANJI.DAT", "MP.DAT"};
    for (const char* name : names) {
        Bytes a = FileRead(base + "-a/Data/" + name);
        EXPECT_EQ(a, FileRead(base + "-b/Data/" + name)) << name;
        EXPECT_TRUE(!a.empty() || std::string(name) == "MP.DAT") << name;
    }
    Bytes index = FileRead(base + "-a/Data/QZG1I.DAT");
    EXPECT_EQ(index.size(), ImageCount * 16u);
    // The sound bank: 48 entries, each a PCM format with its data inside the file.
    Bytes bank = FileRead(base + "-a/Data/QZS1.DAT");
    ASSERT_GE(bank.size(), 4u + 48 * 4);
    auto u32 = [&bank](size_t at) { return bank[at] | bank[at + 1] << 8 | bank[at + 2] << 16 | uint32_t(bank[at + 3]) << 24; };
    ASSERT_EQ(u32(0), 48u);
    for (int i = 0; i < 48; i++) {
        uint32_t at = u32(4 + i * 4);
        ASSERT_LE(at + 22 + u32(at), bank.size());
        EXPECT_EQ(bank[at + 4], 1);  // PCM
    }
    Bytes wave = FileRead(base + "-a/Data/QZS17.DAT");
    EXPECT_EQ(std::string(wave.begin(), wave.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wave.begin() + 8, wave.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(FileRead(base + "-a/Data/TUTL.DAT").size() % 2, 0u);
}
