/*
 * Checks engine::composeText against a slow reference worked out in doubles. Mask builds small
 * coverage images for glyphs and rims, composeText merges them into one picture, and overOnto and
 * onto blend colours over a fixed background for comparison. The main test walks the picture's
 * pixels and compares one blend of the picture with a rim blend followed by a glyph blend. The
 * second covers the cases of no rim, a rim of zero alpha and no coverage at all.
 */
#include "engine/desktop/TextPixels.h"
#include "engine/desktop/PixelBlend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using engine::Alpha;
using engine::Coverage;
using engine::Rgba8;

// Coverage pixels (alpha in the top byte), with the coverage(x, y) rule
// inside the box [x0, x1) × [y0, y1) and clear outside it.
struct Mask {
    int width, height;
    std::vector<std::uint32_t> pixels;
    // The vector starts out zeroed, so what lies outside the box stays clear. The rule is a plain
    // function pointer, which only lambdas without captures convert to.
    Mask(int w, int h, int x0, int y0, int x1, int y1, std::uint32_t (*coverage)(int, int))
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                pixels[static_cast<std::size_t>(y) * w + x] = coverage(x, y) << 24 | 0xffffff;
    }
    Coverage coverage() const { return {pixels.data(), width, height, width}; }
    // Reading outside the mask gives 0 because the rim reaches past the glyphs: the picture's
    // pixel 0 is rim pixel 1, which asks for glyph pixel 1 - 3 = -2.
    std::uint32_t at(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height
                   ? 0
                   : pixels[static_cast<std::size_t>(y) * width + x] >> 24;
    }
};

struct Colour {
    double r, g, b;
};

// Straight-alpha "over" of one colour at alpha a onto another, in doubles.
Colour overOnto(Rgba8 c, double a, Colour d) {
    return {c.r * a + d.r * (1 - a), c.g * a + d.g * (1 - a), c.b * a + d.b * (1 - a)};
}

Colour onto(std::uint32_t straight, Colour d) {
    double a = (straight >> 24) / 255.0;
    Rgba8 c{static_cast<std::uint8_t>(straight >> 16), static_cast<std::uint8_t>(straight >> 8),
            static_cast<std::uint8_t>(straight)};
    return overOnto(c, a, d);
}

// The composed picture blended once gives what blending the rim and then the
// glyphs gives, for either alpha; and it holds only the pixels that show.
TEST(TextPixels, OnePictureBlendsAsTheRimThenTheGlyphs) {
    const int inset = 3;
    // Glyphs with a soft edge, inside a larger rim of another softness.
    Mask glyphs(12, 8, 2, 1, 10, 7, [](int x, int) { return x == 2 || x == 9 ? 90u : 255u; });
    // The rim mask is the glyph mask grown by inset on each side: 12 + 2 * 3 = 18 wide and 8 + 2 *
    // 3 = 14 high.
    Mask rim(18, 14, 1, 1, 17, 13,
             [](int x, int y) { return static_cast<std::uint32_t>((x * 37 + y * 11) % 256); });
    const Rgba8 colour{250, 200, 10}, rimColour{0, 40, 0, 217};
    const Colour background{100, 150, 200};
    for (Alpha alpha : {Alpha::Straight, Alpha::Premultiplied}) {
        SCOPED_TRACE(alpha == Alpha::Straight ? "straight" : "premultiplied");
        Coverage rc = rim.coverage();
        auto picture = engine::composeText(alpha, glyphs.coverage(), colour, &rc, rimColour, inset);
        // The position is relative to the glyph mask: the rim's box starts at 1 and the glyphs at
        // inset 3, giving -2.
        EXPECT_EQ(picture.left, 1 - inset);
        EXPECT_EQ(picture.top, 1 - inset);
        EXPECT_EQ(picture.width, 16);
        EXPECT_EQ(picture.height, 12);
        const std::uint32_t backdrop = 0xff000000u | 100u << 16 | 150u << 8 | 200u;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                int rx = x + 1, ry = y + 1; // in the rim's pixels
                // Coverage and the rim's own alpha multiply, hence two divisions by 255. At rim
                // pixel (1, 1) coverage is 37 + 11 = 48, so alpha is 48 * 217 / 65025, about 0.16,
                // and red falls from 100 to about 84.
                Colour want = overOnto(rimColour, rim.at(rx, ry) * rimColour.a / (255.0 * 255.0), background);
                want = overOnto(colour, glyphs.at(rx - inset, ry - inset) / 255.0, want);
                std::uint32_t p = picture.argb[static_cast<std::size_t>(y) * picture.width + x];
                Colour got{};
                if (alpha == Alpha::Straight) {
                    got = onto(p, background);
                } else {
                    std::uint32_t q = engine::blendPixel(p, backdrop);
                    got = {static_cast<double>(q >> 16 & 0xff), static_cast<double>(q >> 8 & 0xff),
                           static_cast<double>(q & 0xff)};
                }
                // The slack covers rounding to 8 bits in the picture and in the blend.
                ASSERT_NEAR(got.r, want.r, 1.5) << x << "," << y;
                ASSERT_NEAR(got.g, want.g, 1.5) << x << "," << y;
                ASSERT_NEAR(got.b, want.b, 1.5) << x << "," << y;
            }
    }
}

TEST(TextPixels, WithoutARimThePictureIsTheGlyphsInTheirColourCutToWhatShows) {
    Mask glyphs(10, 6, 3, 2, 7, 5, [](int, int) { return 255u; });
    auto picture = engine::composeText(Alpha::Straight, glyphs.coverage(), {1, 2, 3});
    EXPECT_EQ(picture.left, 3);
    EXPECT_EQ(picture.top, 2);
    EXPECT_EQ(picture.width, 4);
    EXPECT_EQ(picture.height, 3);
    EXPECT_EQ(picture.argb.front(), 0xff010203u);
    Mask clearRim(16, 12, 0, 0, 16, 12, [](int, int) { return 200u; });
    Coverage rc = clearRim.coverage();
    auto unrimmed = engine::composeText(Alpha::Straight, glyphs.coverage(), {1, 2, 3}, &rc, {0, 0, 0, 0}, 3);
    EXPECT_EQ(unrimmed.argb, picture.argb) << "a rim of no alpha is no rim";
    Mask empty(4, 4, 0, 0, 0, 0, [](int, int) { return 0u; });
    EXPECT_TRUE(engine::composeText(Alpha::Straight, empty.coverage(), {}).argb.empty());
}

} // namespace
