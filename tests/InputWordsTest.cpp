// The word form of recorded mouse input: what each read writes, and that
// reading the words back gives the same input.
#include <gtest/gtest.h>
#include "engine/InputRecord.h"
#include "zpk/InputQueues.h"
#include <vector>

namespace {

// An in-memory word stream: Put appends, and Next reads in order from sNext.
std::vector<uint16_t> sWords;
size_t sNext;

void Put(uint16_t w) { sWords.push_back(w); }
// Past the end Next gives 0, so a short stream reads as zeros.
uint16_t Next() { return sNext < sWords.size() ? sWords[sNext++] : 0; }

void Reset() {
    sWords.clear();
    sNext = 0;
}

TEST(InputWords, PositionEventsAndCaptureRoundTrip) {
    Reset();
    InputWordsPutPosition(Put, {639, 479});
    InputWordsPutEvent(Put, {InputWordNone, 0, 0});
    InputWordsPutEvent(Put, {InputWordRightDown, 12, 34});
    InputWordsPutCapture(Put, {1, 0x80, -5, 7});
    InputWordsPutCapture(Put, {1, 0x00, 2, -1});
    InputWordsPutCapture(Put, {0, 0, -3, 0});
    // The 18 words split as position 639, 479; the no-event as the single word 0; the event as 1,
    // 3, 12, 34; two captures of four words (flag, buttons, motion as 16-bit two's complement, so
    // -5 is 0xFFFB); and the last capture, with flag 0, as only 0, 0xFFFD, 0.
    const std::vector<uint16_t> expected = {639, 479,  0,      1,      3, 12, 34, 1, 0x80, 0xFFFB, 7,
                                            1,   0x00, 2,      0xFFFF, 0, 0xFFFD, 0};
    EXPECT_EQ(sWords, expected);

    InputWordPosition p = InputWordsGetPosition(Next);
    EXPECT_EQ(p.x, 639);
    EXPECT_EQ(p.y, 479);
    EXPECT_EQ(InputWordsGetEvent(Next).action, InputWordNone);
    InputWordEvent e = InputWordsGetEvent(Next);
    EXPECT_EQ(e.action, InputWordRightDown);
    EXPECT_EQ(e.x, 12);
    EXPECT_EQ(e.y, 34);
    InputWordCapture c = InputWordsGetCapture(Next);
    EXPECT_FALSE(InputWordCaptureEnds(c));
    EXPECT_EQ(c.motionX, -5);
    EXPECT_EQ(c.motionY, 7);
    c = InputWordsGetCapture(Next);
    EXPECT_TRUE(InputWordCaptureEnds(c));  // no button held any more
    EXPECT_EQ(c.motionX, 2);
    c = InputWordsGetCapture(Next);
    EXPECT_TRUE(InputWordCaptureEnds(c));  // the device stopped answering
    EXPECT_EQ(c.motionX, -3);
    EXPECT_EQ(sNext, sWords.size());
}

TEST(InputWords, UnknownActionIsNoEventButKeepsTheStreamInStep) {
    Reset();
    // A first word of 7 is nonzero, so the event reads three more words; action 9 is unknown and
    // gives no event, but all four words are used, and the next read gets 1, 1, 10, 20 as a
    // left-button press at 10, 20.
    sWords = {7, 9, 100, 200, 1, 1, 10, 20};
    EXPECT_EQ(InputWordsGetEvent(Next).action, InputWordNone);
    InputWordEvent e = InputWordsGetEvent(Next);
    EXPECT_EQ(e.action, InputWordLeftDown);
    EXPECT_EQ(e.x, 10);
}

TEST(InputWords, ActionsAndQueueKindsNumberDifferently) {
    const struct {
        uint32_t kind;
        uint16_t action;
    } cases[] = {{MouseLeftDown, 1}, {MouseLeftUp, 2}, {MouseRightDown, 3}, {MouseRightUp, 4}};
    // The queue's mouse kinds map to actions 1 to 4, and an unknown kind such as 9 maps to 0, the
    // no-event action.
    for (auto c : cases) EXPECT_EQ(InputWordActionFromMouseKind(c.kind), c.action);
    EXPECT_EQ(InputWordActionFromMouseKind(9), 0);
}

TEST(InputWords, FileBytesAreLittleEndian) {
    // 0x1234 is stored low byte first as 0x34 then 0x12, and loading reverses it.
    uint8_t b[2];
    InputWordStore(b, 0x1234);
    EXPECT_EQ(b[0], 0x34);
    EXPECT_EQ(b[1], 0x12);
    EXPECT_EQ(InputWordLoad(b), 0x1234);
}

}  // namespace
