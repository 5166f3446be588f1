// The key and mouse event queues: their size, what a full queue drops, and
// where characters land.
#include <gtest/gtest.h>
#include "zpk/InputQueues.h"
#include "zpk/Shell.h"

namespace {

class EventQueue : public ::testing::Test {
protected:
    void SetUp() override {
        KeyEventQueueClear();
        MouseEventQueueClear();
    }
};

TEST_F(EventQueue, CharacterOfADroppedKeyLandsNowhere) {
    for (uint32_t i = 0; i < 63; i++) KeyEventPush(0x41);
    KeyEventSetCharacter('a');  // the 63rd press gets its character
    KeyEventPush(0x42);         // dropped: the queue is full
    KeyEventSetCharacter('b');
    for (uint32_t i = 0; i < 62; i++) ASSERT_EQ(KeyEventRead()->character, 0u);
    const KeyEvent* last = KeyEventRead();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->key, 0x41u);
    EXPECT_EQ(last->character, (uint32_t)'a');
    EXPECT_EQ(KeyEventRead(), nullptr);
    // Room again: the next press takes characters as before.
    KeyEventPush(0x43);
    KeyEventSetCharacter('c');
    const KeyEvent* e = KeyEventRead();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->key, 0x43u);
    EXPECT_EQ(e->character, (uint32_t)'c');
}

TEST_F(EventQueue, ReadCharacterSkipsKeysWithoutOne) {
    KeyEventPush(KeyLeft);
    KeyEventPush(KeyA);
    KeyEventSetCharacter('a');
    KeyEventPush(KeyUp);
    EXPECT_EQ(KeyEventReadCharacter(), (uint32_t)'a');
    EXPECT_EQ(KeyEventReadCharacter(), 0u);  // the up key is consumed
    EXPECT_EQ(KeyEventRead(), nullptr);
}

TEST_F(EventQueue, KeyQueueWrapsRoundTheRing) {
    for (uint32_t round = 0; round < 3; round++) {
        for (uint32_t i = 0; i < 40; i++) KeyEventPush(round * 100 + i);
        for (uint32_t i = 0; i < 40; i++) {
            const KeyEvent* e = KeyEventRead();
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->key, round * 100 + i);
        }
        EXPECT_EQ(KeyEventRead(), nullptr);
    }
}

TEST_F(EventQueue, MouseQueueKeepsSixtyThreeAndDropsTheNewest) {
    for (int32_t i = 0; i < 64; i++) {
        gClickPosition = {i, 2 * i};
        MouseEventPush(MouseLeftDown + (uint32_t)(i & 3));
    }
    for (int32_t i = 0; i < 63; i++) {
        const MouseEvent* e = MouseEventRead();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->x, i);
        EXPECT_EQ(e->y, 2 * i);
        EXPECT_EQ(e->kind, MouseLeftDown + (uint32_t)(i & 3));
    }
    EXPECT_EQ(MouseEventRead(), nullptr);
}

}  // namespace
