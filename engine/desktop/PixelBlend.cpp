#include "engine/desktop/PixelBlend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// x / 255 rounded, for x up to 255 × 255.
constexpr std::uint32_t div255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

std::uint32_t scaled(std::uint32_t pixel, std::uint32_t factor) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= div255((pixel >> shift & 0xff) * factor) << shift;
    return out;
}

#if defined(__SSE2__)
// Each 16-bit lane times the factor's lane, divided by 255, rounded.
__m128i mulDiv255(__m128i lanes, __m128i factors) {
    __m128i x = _mm_add_epi16(_mm_mullo_epi16(lanes, factors), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// The four pixels' channels times the 16-bit factors per pixel (low: the
// first two pixels, high: the last two).
__m128i scale4(__m128i pixels, __m128i lowFactors, __m128i highFactors) {
    const __m128i zero = _mm_setzero_si128();
    __m128i lo = mulDiv255(_mm_unpacklo_epi8(pixels, zero), lowFactors);
    __m128i hi = mulDiv255(_mm_unpackhi_epi8(pixels, zero), highFactors);
    return _mm_packus_epi16(lo, hi);
}

// Four pixels' blend; false when they are all clear (nothing to write).
bool blend4(__m128i source, __m128i& target) {
    const __m128i alpha = _mm_srli_epi32(source, 24);
    const __m128i zero = _mm_setzero_si128();
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xffff)
        return false;
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_set1_epi32(255))) == 0xffff) {
        target = source;
        return true;
    }
    // 255 − alpha in every 16-bit lane of its pixel.
    __m128i inverse = _mm_sub_epi32(_mm_set1_epi32(255), alpha);
    inverse = _mm_or_si128(inverse, _mm_slli_epi32(inverse, 16));
    __m128i kept = scale4(target, _mm_unpacklo_epi32(inverse, inverse), _mm_unpackhi_epi32(inverse, inverse));
    target = _mm_adds_epu8(source, kept);
    return true;
}
#endif

} // namespace

PremultipliedPicture premultiply(const std::uint32_t* argb, int width, int height) {
    PremultipliedPicture out{width, height, {}};
    std::size_t n = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    out.argb.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        std::uint32_t p = argb[i], a = p >> 24;
        out.argb[i] = a << 24 | (scaled(p, a) & 0xffffff);
    }
    return out;
}

std::uint32_t blendPixel(std::uint32_t source, std::uint32_t target, std::uint8_t alpha) {
    if (alpha != 255)
        source = scaled(source, alpha);
    std::uint32_t inverse = 255 - (source >> 24);
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        std::uint32_t c = (source >> shift & 0xff) + div255((target >> shift & 0xff) * inverse);
        out |= (c > 255 ? 255 : c) << shift;
    }
    return out;
}

void blendRow(const std::uint32_t* source, std::uint32_t* target, int n, std::uint8_t alpha) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i factor = _mm_set1_epi16(alpha);
    for (; i + 4 <= n; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        if (alpha != 255)
            s = scale4(s, factor, factor);
        __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + i));
        if (blend4(s, t))
            _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i), t);
    }
#endif
    for (; i < n; ++i)
        if (source[i] >> 24)
            target[i] = blendPixel(source[i], target[i], alpha);
}

} // namespace engine
