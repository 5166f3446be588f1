// The present's scan for pixels of the palette entries that changed: which
// of a block row's 64 indices lie in a span of entries, and whether any do,
// in a plain form and, where the processor has SSE2, a vector form (the
// plain one is what a test holds the vector one to). The span is below 255:
// only entries 10-245 ever change.
#pragma once
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Bit i set when p[i] lies in [low, low + span], for i below n (at most 64).
inline uint64_t SpanMaskPlain(const uint8_t* p, int n, uint8_t low, uint8_t span) {
    uint64_t mask = 0;
    for (int i = 0; i < n; i++) mask |= (uint64_t)((uint8_t)(p[i] - low) <= span) << i;
    return mask;
}

#if defined(__SSE2__)
// One subtraction and one signed compare a vector: p - (low + 128) taken as
// signed lies below span - 127 exactly when p - low (unsigned) is at most span.
struct SpanVectors {
    __m128i bias, limit;
};

inline SpanVectors SpanVectorsMake(uint8_t low, uint8_t span) {
    return {_mm_set1_epi8((char)(uint8_t)(low + 128)), _mm_set1_epi8((char)(uint8_t)(span - 127))};
}

inline __m128i SpanIn16(const uint8_t* p, const SpanVectors& v) {
    return _mm_cmpgt_epi8(v.limit, _mm_sub_epi8(_mm_loadu_si128((const __m128i*)p), v.bias));
}

inline uint64_t SpanMask64Sse2(const uint8_t* p, uint8_t low, uint8_t span) {
    const SpanVectors v = SpanVectorsMake(low, span);
    return (uint64_t)(uint32_t)_mm_movemask_epi8(SpanIn16(p, v)) |
           (uint64_t)(uint32_t)_mm_movemask_epi8(SpanIn16(p + 16, v)) << 16 |
           (uint64_t)(uint32_t)_mm_movemask_epi8(SpanIn16(p + 32, v)) << 32 |
           (uint64_t)(uint32_t)_mm_movemask_epi8(SpanIn16(p + 48, v)) << 48;
}

inline bool SpanAny64Sse2(const uint8_t* p, uint8_t low, uint8_t span) {
    const SpanVectors v = SpanVectorsMake(low, span);
    const __m128i in = _mm_or_si128(_mm_or_si128(SpanIn16(p, v), SpanIn16(p + 16, v)),
                                    _mm_or_si128(SpanIn16(p + 32, v), SpanIn16(p + 48, v)));
    return _mm_movemask_epi8(in) != 0;
}
#endif

// The scan of a whole screen a frame: the plain forms cost it more than the
// present's goal allows.
inline uint64_t SpanMask64(const uint8_t* p, uint8_t low, uint8_t span) {
#if defined(__SSE2__)
    return SpanMask64Sse2(p, low, span);
#else
    return SpanMaskPlain(p, 64, low, span);
#endif
}

inline bool SpanAny64(const uint8_t* p, uint8_t low, uint8_t span) {
#if defined(__SSE2__)
    return SpanAny64Sse2(p, low, span);
#else
    return SpanMaskPlain(p, 64, low, span) != 0;
#endif
}
