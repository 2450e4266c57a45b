/*
 * Paints placeholder backgrounds and chapter cards from a name alone. The name is split into a
 * family and a variant number, the family picks four colours and a decoration, and one landscape
 * painter turns those into pixels at the size asked for. Backgrounds return that landscape as it
 * is; vignettes paint it small and copy its middle onto a card. A name with an unknown prefix or
 * family gives nullopt instead of a default picture.
 */
#include "content/placeholder/ArtGenerators.h"
#include "content/placeholder/BitmapFont.h"

#include <cmath>

namespace placeholder {

namespace {
struct Theme {
    Rgba sky;
    Rgba horizon;
    Rgba ground;
    Rgba detail;
    int decoration = 0; // 0 hills, 1 lava cracks, 2 flames, 3 crystals, 4 stars, 5 pillars
};

// "plain2" → family "plain", variant 2. Variants shift the hue a little.
std::optional<Theme> themeOf(std::string_view family, int variant) {
    // Variant 1 keeps the listed hues and each further one turns them by 18 degrees: "plain3"
    // turns by 36, so its sky hue goes from 200 to 236. The sum may pass 360, as "last9" asks for
    // 275 + 144 = 419.
    float turn = (variant - 1) * 18.0f;
    auto tone = [turn](float hue, float s, float v) { return fromHsv(hue + turn, s, v); };
    if (family == "plain")
        return Theme{tone(200, 0.45f, 0.95f), tone(160, 0.3f, 0.95f), tone(110, 0.6f, 0.7f),
                     tone(100, 0.7f, 0.5f), 0};
    if (family == "lava")
        return Theme{tone(0, 0.7f, 0.35f), tone(10, 0.8f, 0.7f), tone(0, 0.5f, 0.25f), tone(15, 0.9f, 1.0f),
                     1};
    if (family == "fire")
        return Theme{tone(30, 0.6f, 0.9f), tone(40, 0.7f, 1.0f), tone(25, 0.7f, 0.55f), tone(45, 0.9f, 1.0f),
                     2};
    if (family == "ice")
        return Theme{tone(205, 0.35f, 1.0f), tone(190, 0.15f, 1.0f), tone(200, 0.3f, 0.85f),
                     tone(195, 0.5f, 1.0f), 3};
    if (family == "last" || family == "final")
        return Theme{tone(275, 0.7f, 0.25f), tone(290, 0.6f, 0.5f), tone(270, 0.5f, 0.2f),
                     tone(300, 0.3f, 1.0f), 4};
    if (family == "temple")
        return Theme{tone(45, 0.5f, 0.95f), tone(50, 0.3f, 1.0f), tone(40, 0.7f, 0.65f),
                     tone(48, 0.8f, 0.95f), 5};
    return std::nullopt;
}

// Splits "lava3" into ("lava", 3); a name with no digit is variant 1.
std::pair<std::string_view, int> familyOf(std::string_view name) {
    // Takes a single last digit from 2 to 9. "plain1" therefore stays whole and matches no theme,
    // and "plain12" becomes "plain1" with variant 2, which matches none either.
    if (!name.empty() && name.back() >= '2' && name.back() <= '9')
        return {name.substr(0, name.size() - 1), name.back() - '0'};
    return {name, 1};
}

// Spreads six shapes over the width, with sizes that repeat every three. On a canvas 360 wide, x
// runs from 28.8 to 334.8 in steps of 61.2 and s cycles through 18, 25.2 and 32.4.
void decorate(PixelCanvas& c, const Theme& t, float groundY) {
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    for (int i = 0; i < 6; ++i) {
        float x = w * (0.08f + 0.17f * i), s = w * (0.05f + 0.02f * (i % 3));
        switch (t.decoration) {
        case 0:
            // Centred on the ground line; the ground painted later covers the lower half and
            // leaves a hill.
            c.fillEllipse(x, groundY, s * 2.2f, s * 1.2f, shade(t.ground, 1.15f));
            break;
        case 1:
            c.fillRect(x - s * 0.1f, groundY + s * (0.5f + i % 2), s * 1.6f, s * 0.15f, t.detail);
            break;
        case 2:
            c.fillTriangle(x - s * 0.6f, groundY, x + s * 0.6f, groundY, x, groundY - s * 2.2f, t.detail);
            break;
        case 3:
            c.fillTriangle(x - s * 0.5f, groundY, x + s * 0.5f, groundY, x, groundY - s * 2.8f, t.detail);
            break;
        case 4:
            // Stars hang from the top edge, not the ground line: at 6, 11 and 16 percent of the
            // height.
            c.fillEllipse(x + s, h * (0.06f + 0.05f * (i % 3)), s * 0.12f, s * 0.12f, t.detail);
            break;
        default:
            c.fillRect(x - s * 0.3f, groundY - s * 3, s * 0.6f, s * 3, t.detail);
            break;
        }
    }
}

// Paints back to front: sky, decoration, then ground, so the ground hides the lower halves of the
// hills. Measures are fractions of the canvas, which lets one theme fill both a tall background
// and a small square card.
PixelCanvas landscape(int w, int h, const Theme& t) {
    PixelCanvas c(w, h);
    c.verticalGradient(t.sky, t.horizon);
    float groundY = h * 0.62f;
    decorate(c, t, groundY);
    c.fillRect(0, groundY, static_cast<float>(w), h - groundY, t.ground);
    c.fillRect(0, groundY, static_cast<float>(w), h * 0.01f, shade(t.ground, 1.3f));
    return c;
}
} // namespace

std::optional<PixelCanvas> drawBackground(std::string_view name) {
    std::string_view family;
    int variant = 1;
    // This name lacks the "back_" prefix, so it is matched whole and keeps variant 1.
    if (name == "gacha_back")
        family = "temple";
    else if (name.starts_with("back_"))
        std::tie(family, variant) = familyOf(name.substr(5));
    else
        return std::nullopt;
    auto theme = themeOf(family, variant);
    if (!theme)
        return std::nullopt;
    return landscape(360, 640, *theme);
}

std::optional<PixelCanvas> drawVignette(std::string_view name) {
    if (!name.starts_with("vgnt_"))
        return std::nullopt;
    name.remove_prefix(5);
    // The suffix must go before familyOf, which looks for the digit at the very end:
    // "vgnt_lava3_null" becomes "lava3", then family "lava" and variant 3.
    bool null = name.ends_with("_null");
    if (null)
        name.remove_suffix(5);
    auto [family, variant] = familyOf(name);
    auto theme = themeOf(family, variant);
    if (!theme)
        return std::nullopt;
    constexpr int size = 128;
    PixelCanvas scene = landscape(size, size, *theme);
    PixelCanvas out(size, size);
    // A round-cornered card; a chapter not reached is a grey card with a "?".
    out.fillRoundedRect(2, 2, size - 4, size - 4, 18, {60, 45, 30, 255});
    // Leaves a 6 pixel rim of the card showing. The picture's square corner at (8, 8) lies about
    // 17 from the centre of the card's rounding at (20, 20), within its radius of 18, so it does
    // not stick out.
    for (int y = 8; y < size - 8; ++y)
        for (int x = 8; x < size - 8; ++x) {
            Rgba p = scene.at(x, y);
            if (null) {
                // Half the mean brightness plus 40 stays between 40 and 167, so it fits a byte and
                // keeps contrast low behind the light "?". For example (200, 100, 60) has mean 120
                // and gives 100.
                auto grey = static_cast<std::uint8_t>((p.r + p.g + p.b) / 3 / 2 + 40);
                p = {grey, grey, grey, 255};
            }
            out.blend(x, y, p);
        }
    if (null)
        BitmapFont::drawCentred(out, "?", size / 2.0f, size / 2.0f, 40, 8, {230, 230, 230, 255});
    return out;
}

} // namespace placeholder
