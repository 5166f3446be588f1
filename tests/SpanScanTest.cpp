// The present's scan for changed palette entries: the vector form against
// the plain one over the same frames.
#include <gtest/gtest.h>
#include <cstdint>
#include <vector>
#include "zpk/SpanScan.h"

namespace {

#if defined(__SSE2__)
// Frames of random indices and of runs of one index (the usual picture:
// large areas of few colours), every span of entries below 255 over them.
TEST(SpanScan, VectorFormAnswersAsThePlainOne) {
    std::vector<uint8_t> frame(64 * 16);
    uint32_t seed = 7;
    for (size_t i = 0; i < frame.size(); i++) {
        seed = seed * 1103515245u + 12345u;
        frame[i] = i < frame.size() / 2 ? (uint8_t)(seed >> 16) : (uint8_t)((i / 16) * 5 + (seed >> 30));
    }
    int differ = 0, hits = 0;
    for (int low = 0; low < 256; low++)
        for (int span = 0; span < 255; span++)
            for (size_t at = 0; at + 64 <= frame.size(); at += 16) {
                const uint64_t plain = SpanMaskPlain(&frame[at], 64, (uint8_t)low, (uint8_t)span);
                hits += plain != 0;
                if ((SpanMask64Sse2(&frame[at], (uint8_t)low, (uint8_t)span) != plain ||
                     SpanAny64Sse2(&frame[at], (uint8_t)low, (uint8_t)span) != (plain != 0)) &&
                    differ++ == 0)
                    ADD_FAILURE() << "low " << low << " span " << span << " at " << at;
            }
    EXPECT_EQ(differ, 0);
    EXPECT_GT(hits, 0);
}
#endif

}  // namespace
