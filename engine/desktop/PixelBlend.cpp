#include "engine/desktop/PixelBlend.h"

// The row loops are compiled for the vector units of newer processors too,
// and the loader picks the widest the machine has; each handles 8 to 16
// pixels a step where the plain build handles 4. The loader's pick is a
// glibc ifunc, and only GCC (11 on, for these level names) makes one
// callable from other files: clang 14 builds the first clone alone, for
// every machine, or none that links. Other builds take the plain loop.
#if defined(__x86_64__) && defined(__GLIBC__) && defined(__GNUC__) && !defined(__clang__) &&                 \
    __GNUC__ >= 11 && !defined(__SANITIZE_ADDRESS__)
#define VANTREK_VECTOR_CLONES __attribute__((target_clones("arch=x86-64-v4", "arch=x86-64-v3", "default")))
#else
#define VANTREK_VECTOR_CLONES
#endif

namespace engine {

namespace {

// Every channel of the pixel times factor / 255, rounded: two channels a
// multiplication, in the halves of a 32-bit word.
inline std::uint32_t scaled(std::uint32_t pixel, std::uint32_t factor) {
    std::uint32_t rb = (pixel & 0x00ff00ffu) * factor + 0x00800080u;
    std::uint32_t ag = (pixel >> 8 & 0x00ff00ffu) * factor + 0x00800080u;
    rb = (rb + (rb >> 8 & 0x00ff00ffu)) >> 8 & 0x00ff00ffu;
    ag = (ag + (ag >> 8 & 0x00ff00ffu)) & 0xff00ff00u;
    return rb | ag;
}

// Premultiplied "over": no channel can carry into the next, as none of
// source + target × (1 − source alpha) passes 255.
inline std::uint32_t over(std::uint32_t source, std::uint32_t target) {
    return source + scaled(target, 255 - (source >> 24));
}

// Blocks of a fixed length, with no branch inside, are what the compiler
// turns into vector code.
constexpr int kBlock = 16;

} // namespace

PremultipliedPicture premultiply(const std::uint32_t* argb, int width, int height) {
    PremultipliedPicture out{width, height, {}, true};
    std::size_t n = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    out.argb.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        std::uint32_t p = argb[i], a = p >> 24;
        out.argb[i] = a << 24 | (scaled(p, a) & 0xffffff);
        out.opaque = out.opaque && a == 255;
    }
    return out;
}

std::uint32_t blendPixel(std::uint32_t source, std::uint32_t target, std::uint8_t alpha) {
    if (alpha != 255)
        source = scaled(source, alpha);
    std::uint32_t inverse = 255 - (source >> 24);
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        std::uint32_t kept = (target >> shift & 0xff) * inverse + 128;
        std::uint32_t c = (source >> shift & 0xff) + ((kept + (kept >> 8)) >> 8);
        out |= (c > 255 ? 255 : c) << shift;
    }
    return out;
}

VANTREK_VECTOR_CLONES
void blendRow(const std::uint32_t* __restrict source, std::uint32_t* __restrict target, int n,
              std::uint8_t alpha) {
    int i = 0;
    if (alpha == 255) {
        for (; i + kBlock <= n; i += kBlock)
            for (int k = 0; k < kBlock; ++k)
                target[i + k] = over(source[i + k], target[i + k]);
        for (; i < n; ++i)
            target[i] = over(source[i], target[i]);
        return;
    }
    for (; i + kBlock <= n; i += kBlock)
        for (int k = 0; k < kBlock; ++k)
            target[i + k] = over(scaled(source[i + k], alpha), target[i + k]);
    for (; i < n; ++i)
        target[i] = over(scaled(source[i], alpha), target[i]);
}

} // namespace engine
