// The present's scan for pixels of the palette entries that changed: whether
// any of 16 indices lies in a span of entries, in its plain form and, where
// the processor has SSE2, its vector form (the plain one is what a test
// holds the vector one to).
#pragma once
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// True when a byte of p[0..15] lies in [low, low + span].
inline bool AnyInSpan16Plain(const uint8_t* p, uint8_t low, uint8_t span) {
    bool any = false;
    for (int i = 0; i < 16; i++) any |= (uint8_t)(p[i] - low) <= span;
    return any;
}

#if defined(__SSE2__)
inline bool AnyInSpan16Sse2(const uint8_t* p, uint8_t low, uint8_t span) {
    const __m128i v = _mm_sub_epi8(_mm_loadu_si128((const __m128i*)p), _mm_set1_epi8((char)low));
    const __m128i in = _mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8((char)span)), v);
    return _mm_movemask_epi8(in) != 0;
}
#endif

// The scan of a whole screen a frame: the plain form costs it more than the
// present's goal allows.
inline bool AnyInSpan16(const uint8_t* p, uint8_t low, uint8_t span) {
#if defined(__SSE2__)
    return AnyInSpan16Sse2(p, low, span);
#else
    return AnyInSpan16Plain(p, low, span);
#endif
}
