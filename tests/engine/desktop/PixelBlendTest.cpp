/*
 * Checks the blending in two stages: blendRow must equal blendPixel bit for bit, and blendPixel
 * must stay within one step of the same formula worked out in floating point. Pixels are 32 bits
 * with alpha in the top byte and colour already multiplied by it. The last test covers
 * premultiply, which makes such pixels from straight ones.
 */
#include "engine/desktop/PixelBlend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using engine::blendPixel;
using engine::blendRow;

// The shift binds tighter than the mask: channel(0x80804000, 8) is 0x40.
std::uint32_t channel(std::uint32_t p, int shift) { return p >> shift & 0xff; }

// A valid premultiplied pixel: no colour channel above the alpha.
std::uint32_t premultipliedPixel(std::mt19937& random) {
    std::uint32_t a = random() % 256;
    if (random() % 4 == 0)
        a = random() % 2 ? 0 : 255; // clear and opaque runs are common
    std::uint32_t p = a << 24;
    // The remainder by a + 1 lies in 0 to a, which keeps each colour within the alpha.
    for (int shift = 0; shift < 24; shift += 8)
        p |= (a ? random() % (a + 1) : 0) << shift;
    return p;
}

// The vector rows, whatever the machine runs, give the reference's pixels
// exactly: for every length (blocks and their tails) and text alpha.
TEST(PixelBlend, RowsBlendAsTheReferencePixelDoes) {
    // The fixed seed makes a failure repeat with the same pixels.
    std::mt19937 random(7);
    for (int alpha : {255, 254, 128, 17, 0})
        for (int n = 0; n <= 70; ++n) {
            std::vector<std::uint32_t> source(n), target(n), expected(n);
            for (int i = 0; i < n; ++i) {
                source[i] = premultipliedPixel(random);
                // The target may be any 32 bits, even colours above their alpha, and the rows must
                // still match there.
                target[i] = random();
                expected[i] = blendPixel(source[i], target[i], static_cast<std::uint8_t>(alpha));
            }
            blendRow(source.data(), target.data(), n, static_cast<std::uint8_t>(alpha));
            ASSERT_EQ(target, expected) << "length " << n << ", alpha " << alpha;
        }
}

// The reference is source + target × (1 − alpha), each channel rounded.
TEST(PixelBlend, ThePixelIsTheRoundedPremultipliedOver) {
    for (std::uint32_t a : {0u, 1u, 64u, 128u, 217u, 254u, 255u})
        for (std::uint32_t c : {0u, a / 3, a})
            for (std::uint32_t t : {0u, 1u, 100u, 200u, 255u})
                for (std::uint32_t mod : {255u, 128u}) {
                    std::uint32_t source = a << 24 | c << 16 | c << 8 | c;
                    std::uint32_t target = t << 24 | t << 16 | t << 8 | t;
                    // For a = c = 128, mod = 128 and t = 200, sa and sc are 64.25, and want is
                    // 64.25 + 200 × 0.748 = 213.9.
                    double sa = a * mod / 255.0, sc = c * mod / 255.0;
                    double want = sc + t * (1 - sa / 255.0);
                    std::uint32_t got = blendPixel(source, target, static_cast<std::uint8_t>(mod));
                    for (int shift = 0; shift < 24; shift += 8)
                        EXPECT_NEAR(channel(got, shift), want, 1.0)
                            << a << " " << c << " " << t << " " << mod;
                    EXPECT_NEAR(channel(got, 24), sa + t * (1 - sa / 255.0), 1.0);
                }
}

TEST(PixelBlend, PremultiplyingRoundsEachChannelAndTellsAnOpaquePicture) {
    const std::uint32_t straight[] = {0xff102030u, 0x80ff8000u, 0x00ffffffu};
    auto picture = engine::premultiply(straight, 3, 1);
    ASSERT_EQ(picture.argb.size(), 3u);
    EXPECT_EQ(picture.argb[0], 0xff102030u);
    EXPECT_EQ(picture.argb[1], 0x80804000u) << "255 and 128 at half alpha";
    EXPECT_EQ(picture.argb[2], 0u) << "a clear pixel keeps no colour";
    EXPECT_FALSE(picture.opaque);
    EXPECT_TRUE(engine::premultiply(straight, 1, 1).opaque);
}

} // namespace
