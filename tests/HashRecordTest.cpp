// Recording picture hashes: the literal of the old hash is found in a test's
// source however it is written and replaced by the new one; a differing hash
// outside the record mode fails and leaves its picture for a look.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>
#include "tests/HashRecord.h"

namespace {

struct ReplaceCase {
    const char* name;
    const char* before;
    uint64_t from, to;
    const char* after;
    int count;
};

const ReplaceCase ReplaceCases[] = {
    {"full width with suffix", "{0x06a9adbe216b7ac7u, 0xf1a7cbb040e520f7u}", 0x06a9adbe216b7ac7u, 0x1234u,
     "{0x0000000000001234u, 0xf1a7cbb040e520f7u}", 1},
    {"upper case kept", "x = 0xABCDEF0123456789ULL;", 0xabcdef0123456789u, 0xfedcba9876543210u,
     "x = 0xFEDCBA9876543210ULL;", 1},
    {"short literal widened", "h(0x697dae37u)", 0x697dae37u, 0x1b2c3d4e5f607182u, "h(0x1b2c3d4e5f607182u)", 1},
    {"every copy of a repeated frame", "{0xbau, 0x1u, 0xbau}", 0xba, 0xcd, "{0xcdu, 0x1u, 0xcdu}", 2},
    {"inside a name left alone", "Image0x12 + 0x12", 0x12, 0x34, "Image0x12 + 0x34", 1},
    {"absent", "{0x1u, 0x2u}", 0x3, 0x4, "{0x1u, 0x2u}", 0},
};

TEST(HashRecord, LiteralReplaceFindsTheOldHashHoweverWritten) {
    for (const ReplaceCase& c : ReplaceCases) {
        SCOPED_TRACE(c.name);
        std::string text = c.before;
        EXPECT_EQ(HashLiteralReplace(text, c.from, c.to), c.count);
        EXPECT_EQ(text, c.after);
    }
}

TEST(HashRecord, DifferingHashFailsAndWritesItsPicture) {
    const char* saved = std::getenv("QVN_HASH_RECORD");
    const std::string keep = saved ? saved : "";
    unsetenv("QVN_HASH_RECORD");
    std::string written;
    auto write = [&](const std::string& path) {
        written = path + ".txt";
        std::ofstream(written) << "picture";
        return written;
    };
    EXPECT_TRUE(HashRecordExpect("HashRecordSame", 5, 5, write));
    EXPECT_TRUE(written.empty());
    EXPECT_NONFATAL_FAILURE(HashRecordExpect("HashRecordDiffers", 5, 6, write), "HashRecordDiffers");
    EXPECT_EQ(written, HashReviewFolder() + "/HashRecordDiffers.txt");
    EXPECT_TRUE(std::filesystem::exists(written));
    std::filesystem::remove(written);
    if (saved) setenv("QVN_HASH_RECORD", keep.c_str(), 1);
}

// A picture equal to its baseline shows nothing of the change it is meant to
// show: it fails before its hash is looked at, even while hashes are being
// recorded, so an empty picture is never recorded.
TEST(HashRecord, PictureEqualToItsBaselineFailsEvenWhileRecording) {
    const char* saved = std::getenv("QVN_HASH_RECORD");
    const std::string keep = saved ? saved : "";
    setenv("QVN_HASH_RECORD", "1", 1);
    std::string written;
    auto write = [&](const std::string& path) {
        written = path + ".txt";
        std::ofstream(written) << "picture";
        return written;
    };
    const std::vector<uint8_t> drawn = {1, 2, 3}, empty = {0, 0, 0};
    EXPECT_NONFATAL_FAILURE(PictureHashExpect("HashRecordUnchanged", empty, empty, 7, 8, write), "baseline");
    EXPECT_EQ(written, HashReviewFolder() + "/HashRecordUnchanged.txt");
    std::filesystem::remove(written);
    unsetenv("QVN_HASH_RECORD");
    EXPECT_TRUE(PictureHashExpect("HashRecordChanged", drawn, empty, 7, 7, write));
    if (saved) setenv("QVN_HASH_RECORD", keep.c_str(), 1);
}

}  // namespace
