// The present's scan for pixels of the palette entries that changed: which
// of 16 indices lie in a span of entries, in its plain form and, where the
// processor has SSE2, its vector form (the plain one is what a test holds
// the vector one to).
#pragma once
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Bit i set when p[i] lies in [low, low + span], for i in 0..15.
inline uint32_t SpanMask16Plain(const uint8_t* p, uint8_t low, uint8_t span) {
    uint32_t mask = 0;
    for (int i = 0; i < 16; i++) mask |= (uint32_t)((uint8_t)(p[i] - low) <= span) << i;
    return mask;
}

#if defined(__SSE2__)
inline uint32_t SpanMask16Sse2(const uint8_t* p, uint8_t low, uint8_t span) {
    const __m128i v = _mm_sub_epi8(_mm_loadu_si128((const __m128i*)p), _mm_set1_epi8((char)low));
    const __m128i in = _mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8((char)span)), v);
    return (uint32_t)_mm_movemask_epi8(in);
}
#endif

// The scan of a whole screen a frame: the plain form costs it more than the
// present's goal allows.
inline uint32_t SpanMask16(const uint8_t* p, uint8_t low, uint8_t span) {
#if defined(__SSE2__)
    return SpanMask16Sse2(p, low, span);
#else
    return SpanMask16Plain(p, low, span);
#endif
}
