/*
 * Turns a monster file name into a drawn picture. The name is first parsed into group, picture and
 * variant, and a Look of colours, shape and eye count is derived from those three alone, so one
 * name gives the same picture each time. drawMonster then paints from back to front on a fresh
 * canvas: ground shadow, boss aura, body, face, boss crown. Each layer covers part of the one
 * before it, so the order of the calls is part of the design.
 */
#include "content/placeholder/ArtGenerators.h"

#include <charconv>
#include <cmath>

namespace placeholder {

std::optional<MonsterName> parseMonsterName(std::string_view name) {
    constexpr std::string_view prefix = "mon_";
    // The tests run left to right: the length check comes before name[6] and guarantees that the
    // fixed positions read below exist.
    if (!name.starts_with(prefix) || name.size() < 10 || name[6] != '_')
        return std::nullopt;
    MonsterName out;
    // Reads exactly len characters as a number. from_chars stops at the first character that
    // doesn't fit, so the end check rejects a field such as "1x" that is only partly numeric.
    auto number = [&](std::size_t at, std::size_t len, int& v) {
        auto* first = name.data() + at;
        auto [end, ec] = std::from_chars(first, first + len, v);
        return ec == std::errc{} && end == first + len;
    };
    // For "mon_03_012r2" this reads group 3 from position 4 and picture 12 from position 7,
    // leaving "r2" from position 10 as the variant.
    if (!number(4, 2, out.group) || !number(7, 3, out.picture))
        return std::nullopt;
    out.variant = std::string(name.substr(10));
    if (!out.variant.empty() && out.variant != "r" && out.variant != "r2" && out.variant != "rr")
        return std::nullopt;
    return out;
}

namespace {
// Recolouring of a variant: its base picture with the hues turned.
float variantHueTurn(std::string_view variant) {
    if (variant == "r")
        return 150;
    if (variant == "r2")
        return 240;
    if (variant == "rr")
        return 90;
    return 0;
}

struct Look {
    Rgba body;
    Rgba belly;
    Rgba accent;
    // The default ink is kept by lookOf, so outlines, mouths and ordinary pupils have the same
    // dark colour on every monster.
    Rgba ink{30, 20, 30, 255};
    int shape = 0; // 0 slime, 1 horned beast, 2 spiky, 3 winged
    int eyes = 2;
};

// Group 3, picture 12, variant "r" gives 412.5 mod 360 = 52.5, plus 2 * 4 for the picture and 150
// for the variant, so a hue of 210.5. The sum may pass 360, which fromHsv wraps. Pictures whose
// numbers share a last digit get the same hue within a group.
Look lookOf(const MonsterName& name) {
    // Shape and hue follow the group; the picture number varies them within it.
    float hue =
        std::fmod(name.group * 137.5f, 360.0f) + (name.picture % 10) * 4.0f + variantHueTurn(name.variant);
    float value = name.variant == "rr" ? 0.55f : 0.8f;
    Look look;
    look.body = fromHsv(hue, 0.7f, value);
    look.belly = shade(look.body, 1.45f);
    look.accent = fromHsv(hue + 180, 0.6f, 0.9f);
    look.shape = name.group % 4;
    // Divisibility by 7 is tested first, so picture 35 gets one eye and not three; picture 10 gets
    // three, picture 12 two.
    look.eyes = name.picture % 7 == 0 ? 1 : (name.picture % 5 == 0 ? 3 : 2);
    return look;
}

// Horns, spikes and wings are drawn before the body ellipse, which hides their inner ends and
// makes them seem to grow out of it. All offsets are multiples of r, so a shape keeps its
// proportions at both canvas sizes. The belly goes on last, for every shape.
void drawBody(PixelCanvas& c, const Look& look, float cx, float cy, float r) {
    switch (look.shape) {
    case 0: // slime: a drop shape
        c.fillTriangle(cx, cy - r * 1.3f, cx - r * 0.7f, cy - r * 0.2f, cx + r * 0.7f, cy - r * 0.2f,
                       look.body);
        c.fillEllipse(cx, cy + r * 0.15f, r, r * 0.8f, look.body);
        break;
    case 1: // beast with horns
        c.fillTriangle(cx - r * 0.7f, cy - r * 0.5f, cx - r * 0.9f, cy - r * 1.4f, cx - r * 0.3f,
                       cy - r * 0.8f, look.accent);
        c.fillTriangle(cx + r * 0.7f, cy - r * 0.5f, cx + r * 0.9f, cy - r * 1.4f, cx + r * 0.3f,
                       cy - r * 0.8f, look.accent);
        c.fillEllipse(cx, cy, r, r * 0.9f, look.body);
        break;
    case 2: // spiky
        for (int i = 0; i < 8; ++i) {
            // Eight spikes sit 45 degrees apart. The base corners a and b lie at 0.8 r, inside the
            // 0.9 r body, and the tip lies midway between them at 1.3 r.
            float a = i * 3.14159f / 4, b = a + 0.4f, m = a + 0.2f;
            c.fillTriangle(cx + std::cos(a) * r * 0.8f, cy + std::sin(a) * r * 0.8f,
                           cx + std::cos(b) * r * 0.8f, cy + std::sin(b) * r * 0.8f,
                           cx + std::cos(m) * r * 1.3f, cy + std::sin(m) * r * 1.3f, look.accent);
        }
        c.fillEllipse(cx, cy, r * 0.9f, r * 0.9f, look.body);
        break;
    default: // winged
        c.fillTriangle(cx - r * 0.5f, cy, cx - r * 1.5f, cy - r * 0.9f, cx - r * 1.2f, cy + r * 0.5f,
                       look.accent);
        c.fillTriangle(cx + r * 0.5f, cy, cx + r * 1.5f, cy - r * 0.9f, cx + r * 1.2f, cy + r * 0.5f,
                       look.accent);
        c.fillEllipse(cx, cy, r * 0.8f, r * 0.85f, look.body);
        break;
    }
    c.fillEllipse(cx, cy + r * 0.35f, r * 0.5f, r * 0.35f, look.belly);
}

void drawFace(PixelCanvas& c, const Look& look, float cx, float cy, float r, MonsterKind kind) {
    float eyeR = r * 0.16f;
    for (int i = 0; i < look.eyes; ++i) {
        // Spreads the eyes evenly around cx: two eyes sit at -0.275 r and +0.275 r, three at -0.55
        // r, 0 and +0.55 r.
        float ex = cx + (look.eyes == 1 ? 0 : (i - (look.eyes - 1) / 2.0f) * r * 0.55f);
        float ey = cy - r * 0.2f;
        c.fillEllipse(ex, ey, eyeR, eyeR * 1.1f, {255, 255, 255, 255});
        c.fillEllipse(ex + eyeR * 0.2f, ey, eyeR * 0.55f, eyeR * 0.7f,
                      kind == MonsterKind::Boss ? Rgba{200, 0, 0, 255} : look.ink);
        if (kind == MonsterKind::Boss) // an angry brow over each eye
            c.fillTriangle(ex - eyeR * 1.4f, ey - eyeR * 1.8f, ex + eyeR * 1.4f, ey - eyeR * 0.9f,
                           ex - eyeR * 1.2f, ey - eyeR * 1.1f, look.ink);
    }
    float my = cy + r * 0.15f;
    if (kind == MonsterKind::Boss) {
        c.fillRoundedRect(cx - r * 0.4f, my, r * 0.8f, r * 0.25f, r * 0.1f, look.ink);
        for (int i = 0; i < 4; ++i) {
            float tx = cx - r * 0.35f + i * r * 0.23f;
            c.fillTriangle(tx, my, tx + r * 0.16f, my, tx + r * 0.08f, my + r * 0.14f, {255, 255, 255, 255});
        }
    } else {
        c.fillEllipse(cx, my + r * 0.05f, r * 0.18f, r * 0.08f, look.ink);
    }
}
} // namespace

PixelCanvas drawMonster(const MonsterName& name, MonsterKind kind) {
    int size = kind == MonsterKind::Boss ? 160 : 128;
    PixelCanvas canvas(size, size);
    Look look = lookOf(name);
    float cx = size / 2.0f, cy = size * 0.55f;
    // Wing tips reach 1.5 r sideways. For a boss that is 1.5 * 52.8 = 79.2 pixels from a centre at
    // 80, so a larger factor here would cut them off at the canvas edge.
    float r = size * (kind == MonsterKind::Boss ? 0.33f : 0.28f);
    canvas.fillEllipse(cx, size * 0.93f, r * 1.1f, r * 0.18f, {0, 0, 0, 70});
    if (kind == MonsterKind::Boss) // a dark aura marks the boss
        canvas.fillEllipse(cx, cy, r * 1.45f, r * 1.4f, withAlpha(shade(look.body, 0.35f), 120));
    drawBody(canvas, look, cx, cy, r);
    drawFace(canvas, look, cx, cy, r, kind);
    // Drawn after the face so the crown lies over the head and anything that sticks up from it.
    if (kind == MonsterKind::Boss) { // and a crown
        Rgba gold{250, 200, 40, 255};
        float top = cy - r * 1.25f;
        canvas.fillRect(cx - r * 0.4f, top + r * 0.2f, r * 0.8f, r * 0.2f, gold);
        for (int i = 0; i < 3; ++i) {
            float x = cx - r * 0.4f + i * r * 0.4f;
            canvas.fillTriangle(x - r * 0.1f, top + r * 0.22f, x + r * 0.1f, top + r * 0.22f, x,
                                top - r * 0.05f, gold);
        }
    }
    return canvas;
}

} // namespace placeholder
