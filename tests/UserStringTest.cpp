// Tests of the user string table: allocation, duplicates, long names, a full
// table, freeing, and a slot without its end.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include "render/UserString.h"
#include "render/TextFormat.h"
#include "engine/GameState.h"
#include "engine/GameCommand.h"

namespace {
// Each test starts from an emptied table and a cleared error text, so a failing allocation can be
// checked for the error it set.
class UserStringTest : public ::testing::Test {
protected:
    void SetUp() override {
        UserStringsReset();
        gGameCommandErrorText = StringIdNone;
    }
    // Formats the id with no arguments and returns the text up to its first NUL.
    std::string Text(StringId id) {
        char out[TextBufferSize];
        TextFormat(id, nullptr, 0, out, sizeof out);
        return out;
    }
};
}  // namespace

TEST_F(UserStringTest, AllocateTakesTheLastFreeSlotAndCarriesTheArgumentSize) {
    StringId a = UserStringAllocate("Ride", 4);
    // The id is 0x8000 | size << 9 | slot, and the first allocation takes slot 1023: "Ride" with
    // size 4 gives 0x8000 | 0x800 | 0x3FF = 0x8BFF.
    EXPECT_EQ(a, 0x8000 | 4 << 9 | 1023);
    EXPECT_EQ(Text(a), "Ride");
    // Each later allocation takes the next lower slot; a size of 0 leaves bits 9 and up, below
    // 0x8000, clear.
    EXPECT_EQ(UserStringAllocate("Guest", 0), 0x8000 | 1022);
    EXPECT_EQ(UserStringAllocate("Six", 6), 0x8000 | 6 << 9 | 1021);
    EXPECT_EQ(UserStringAllocate("Two", 2), 0x8000 | 2 << 9 | 1020);
}

TEST_F(UserStringTest, DuplicatesFailCaseDiffers) {
    ASSERT_NE(UserStringAllocate("Big Wheel", 4), 0);
    // The argument size plays no part in the duplicate check, but case does.
    EXPECT_EQ(UserStringAllocate("Big Wheel", 0), 0);
    EXPECT_EQ(gGameCommandErrorText, StringIdNameInUse);
    EXPECT_NE(UserStringAllocate("big wheel", 4), 0);
}

TEST_F(UserStringTest, LongNamesAreCutAndCompareAsStored) {
    std::string longName(40, 'a');
    StringId id = UserStringAllocate(longName.c_str(), 4);
    ASSERT_NE(id, 0);
    // A 40-byte name keeps only its first 31 bytes.
    EXPECT_EQ(Text(id), std::string(31, 'a'));
    // Another long name that stores the same 31 bytes is the same name.
    std::string other = std::string(31, 'a') + "bbb";
    // The check compares stored text, so this name's first 31 bytes match the one already held.
    EXPECT_EQ(UserStringAllocate(other.c_str(), 4), 0);
    EXPECT_EQ(gGameCommandErrorText, StringIdNameInUse);
}

TEST_F(UserStringTest, FullTableFailsUntilASlotIsFreed) {
    StringId ids[UserStringCount];
    for (int i = 0; i < UserStringCount; i++) {
        ids[i] = UserStringAllocate(("Name " + std::to_string(i)).c_str(), 4);
        ASSERT_NE(ids[i], 0);
    }
    EXPECT_EQ(UserStringAllocate("One more", 4), 0);
    EXPECT_EQ(gGameCommandErrorText, StringIdTooManyNames);
    // Freeing one slot of a full table leaves it the only free one, so the next allocation with
    // the same size gets the same id back.
    UserStringFree(ids[500]);
    StringId again = UserStringAllocate("One more", 4);
    EXPECT_EQ(again, ids[500]);
    EXPECT_EQ(Text(again), "One more");
}

TEST_F(UserStringTest, FreeIgnoresIdsThatAreNotUserStrings) {
    StringId id = UserStringAllocate("Kept", 0);
    // 0, 1023 and 0x7FFF lack the 0x8000 bit; UserStringIdValid accepts 0x8FFF but not 0x9000, so
    // 0x9000 | slot points at the kept slot and is still refused, as is 0xFFFF.
    for (StringId other : {StringId(0), StringId(1023), StringId(0x7FFF), StringId(0x9000 | (id & 0x3FF)), StringId(0xFFFF)})
        UserStringFree(other);
    EXPECT_EQ(Text(id), "Kept");
    UserStringFree(id);
    // Freeing leaves the slot empty by zeroing its first byte.
    EXPECT_EQ(gGameState.userStrings[id & 0x3FF][0], 0);
    EXPECT_FALSE(UserStringIdValid(0x9000));
    EXPECT_TRUE(UserStringIdValid(0x8FFF));
}

TEST_F(UserStringTest, ASlotWithoutItsNulIsReadToThirtyOneBytes) {
    // A loaded game is untrusted: a slot may be filled to the brim.
    std::memset(gGameState.userStrings[7], 'z', UserStringSize);
    // Slot 8 is full too, so any read past slot 7's 31 bytes would add 'y' bytes to the result.
    std::memset(gGameState.userStrings[8], 'y', UserStringSize);
    EXPECT_EQ(Text(0x8000 | 7), std::string(31, 'z'));
}
