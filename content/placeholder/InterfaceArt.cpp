/*
 * Draws the interface pictures from simple shapes, later shapes covering earlier ones.
 * drawInterface finds a name in the table of drawers and runs its entry, which calls one of the
 * shape functions with its colours and label; a name outside the table gives no picture. drawDigit
 * stands apart and draws one cell of the digit sheet. The table is the only thing kept between
 * calls, and each call paints a new canvas.
 */
#include "content/placeholder/ArtGenerators.h"
#include "content/placeholder/BitmapFont.h"

#include <cmath>
#include <functional>
#include <map>

namespace placeholder {

namespace {
constexpr Rgba white{255, 255, 255, 255};
constexpr Rgba ink{40, 30, 40, 255};
constexpr Rgba gold{250, 200, 40, 255};

PixelCanvas banner(int w, int h, Rgba fill, std::string_view text, Rgba textColour) {
    PixelCanvas c(w, h);
    float fw = static_cast<float>(w), fh = static_cast<float>(h);
    c.fillRoundedRect(0, 0, fw, fh, fh * 0.2f, shade(fill, 0.6f));
    c.fillRoundedRect(fh * 0.06f, fh * 0.06f, fw - fh * 0.12f, fh * 0.88f, fh * 0.16f, fill);
    // A translucent copy two pixels right and down acts as a shadow; it has to come before the
    // lettering.
    BitmapFont::drawCentred(c, text, fw / 2 + 2, fh / 2 + 2, fw * 0.86f, fh * 0.09f, withAlpha(ink, 160));
    BitmapFont::drawCentred(c, text, fw / 2, fh / 2, fw * 0.86f, fh * 0.09f, textColour);
    return c;
}

void star(PixelCanvas& c, float cx, float cy, float r, Rgba colour) {
    for (int i = 0; i < 5; ++i) {
        // Angles are in radians and y grows downwards, so the start at minus a quarter turn points
        // the first tip up. Each step is a fifth of a turn.
        float a = -1.5708f + i * 1.2566f;
        c.fillTriangle(cx, cy, cx + std::cos(a) * r, cy + std::sin(a) * r,
                       cx + std::cos(a + 2.5133f) * r * 0.4f, cy + std::sin(a + 2.5133f) * r * 0.4f, colour);
        c.fillTriangle(cx, cy, cx + std::cos(a) * r, cy + std::sin(a) * r,
                       cx + std::cos(a - 2.5133f) * r * 0.4f, cy + std::sin(a - 2.5133f) * r * 0.4f, colour);
    }
}

PixelCanvas medal(Rgba face) {
    PixelCanvas c(96, 96);
    // The ribbons go first so that the disc covers their upper ends; they show only below it.
    c.fillTriangle(30, 50, 48, 50, 24, 94, {200, 40, 60, 255});
    c.fillTriangle(48, 50, 66, 50, 72, 94, {40, 80, 200, 255});
    c.fillEllipse(48, 42, 38, 38, shade(face, 0.7f));
    c.fillEllipse(48, 42, 32, 32, face);
    star(c, 48, 43, 22, shade(face, 1.4f));
    return c;
}

PixelCanvas capsule(Rgba top) {
    PixelCanvas out(96, 96);
    out.fillEllipse(48, 48, 42, 42, shade(top, 0.6f));
    out.fillEllipse(48, 48, 38, 38, white);
    // The coloured ellipse spans y 10 to 70 while the white ball runs on to 86, which leaves a
    // white crescent at the bottom.
    out.fillEllipse(48, 40, 37, 30, top);
    out.fillRect(8, 46, 80, 5, shade(top, 0.5f));
    out.fillEllipse(34, 28, 8, 5, {255, 255, 255, 150});
    return out;
}

// The dark body reaches y 64 and the face stops at 58, so a lip of six pixels shows below and
// gives the button depth. Without a text, drawCentred returns at once and the face stays blank.
PixelCanvas button(Rgba fill, std::string_view text = {}) {
    PixelCanvas c(160, 64);
    c.fillRoundedRect(0, 4, 160, 60, 18, shade(fill, 0.55f));
    c.fillRoundedRect(0, 0, 160, 58, 18, fill);
    c.fillRoundedRect(8, 4, 144, 20, 10, withAlpha(shade(fill, 1.35f), 180));
    BitmapFont::drawCentred(c, text, 80, 30, 130, 5, white);
    return c;
}

// The fill is inset by 6 on each side (6 + 116 + 6 = 128), with a smaller corner radius to follow
// the border's curve.
PixelCanvas frame(Rgba fill, Rgba border) {
    PixelCanvas c(128, 128);
    c.fillRoundedRect(0, 0, 128, 128, 20, border);
    c.fillRoundedRect(6, 6, 116, 116, 15, fill);
    return c;
}

PixelCanvas item(Rgba colour, std::string_view label) {
    PixelCanvas c(96, 96);
    c.fillEllipse(48, 48, 44, 44, shade(colour, 0.5f));
    c.fillEllipse(48, 48, 40, 40, colour);
    c.fillEllipse(36, 32, 12, 8, {255, 255, 255, 120});
    // Three letters such as "ATK" take 17 cells: 70 / 17 is just over 4, so they are drawn at the
    // cap of 4 and are 68 wide. A longer label shrinks to fit.
    BitmapFont::drawCentred(c, label, 48, 52, 70, 4, white);
    return c;
}

PixelCanvas marker(Rgba fill) {
    PixelCanvas c(64, 64);
    c.fillEllipse(32, 32, 28, 28, shade(fill, 0.6f));
    c.fillEllipse(32, 32, 23, 23, fill);
    return c;
}

PixelCanvas stamp() {
    PixelCanvas c(96, 96);
    Rgba red{210, 30, 40, 230};
    c.strokeEllipse(48, 48, 42, 42, 7, red);
    c.fillTriangle(24, 50, 36, 40, 44, 66, red); // a tick
    // This triangle and the next share the edge from (36, 72) to (76, 26) and together make the
    // tick's long stroke.
    c.fillTriangle(36, 72, 44, 58, 76, 26, red);
    c.fillTriangle(36, 72, 76, 26, 70, 22, red);
    return c;
}

PixelCanvas hand() {
    PixelCanvas c(96, 96);
    Rgba skin{255, 224, 196, 255};
    c.fillRoundedRect(40, 6, 16, 50, 8, shade(skin, 0.7f));
    c.fillRoundedRect(42, 8, 12, 46, 6, skin);
    // Painted after the finger, whose lower end it covers from y 44 on.
    c.fillRoundedRect(24, 44, 52, 44, 16, shade(skin, 0.7f));
    c.fillRoundedRect(27, 47, 46, 38, 13, skin);
    return c;
}

PixelCanvas solid(int w, int h, Rgba fill) { return PixelCanvas(w, h, fill); }

// A frame of the main screen's header: a gold plate at the left names the
// number shown beside it.
PixelCanvas headerFrame(int w, int h, int plate) {
    PixelCanvas c(w, h);
    float fw = static_cast<float>(w), fh = static_cast<float>(h), fp = static_cast<float>(plate);
    c.fillRoundedRect(0, 0, fw, fh, fh * 0.25f, {80, 90, 130, 255});
    c.fillRoundedRect(3, 3, fw - 6, fh - 6, fh * 0.2f, {30, 34, 56, 255});
    // The plate begins at x 3, so its centre is 3 + plate / 2. The labelled and the ticket frame
    // both place their contents by that formula, so a change here must be made there too.
    c.fillRoundedRect(3, 3, fp, fh - 6, fh * 0.2f, shade(gold, 0.8f));
    return c;
}

PixelCanvas labelledHeaderFrame(int w, int h, int plate, std::string_view label) {
    PixelCanvas c = headerFrame(w, h, plate);
    // Only 84 % of the plate is used. "EXP" on a plate of 44 has about 37 pixels for 17 cells and
    // is drawn at about 2.2, below the cap of 3.
    BitmapFont::drawCentred(c, label, 3 + plate / 2.0f, h / 2.0f, plate * 0.84f, 3, ink);
    return c;
}

PixelCanvas ticketHeaderFrame(int w, int h, int plate) {
    PixelCanvas c = headerFrame(w, h, plate);
    // For a 120 × 60 frame with a plate of 40 the ticket is centred on (23, 30) and measures 28 ×
    // 25.2.
    float cx = 3 + plate / 2.0f, cy = h / 2.0f, tw = plate * 0.7f, th = h * 0.42f;
    Rgba paper{250, 245, 230, 255};
    c.fillRoundedRect(cx - tw / 2, cy - th / 2, tw, th, 3, paper);
    // The notches of a ticket, cut in the plate's colour.
    c.fillEllipse(cx - tw / 2, cy, th * 0.22f, th * 0.22f, shade(gold, 0.8f));
    // Both notches must keep the shade headerFrame gives the plate, or they show up as discs
    // instead of cuts.
    c.fillEllipse(cx + tw / 2, cy, th * 0.22f, th * 0.22f, shade(gold, 0.8f));
    BitmapFont::drawCentred(c, "T", cx, cy, tw * 0.5f, 2, {200, 60, 40, 255});
    return c;
}

// The square a toggle's tick sits in: light rim, dark well.
PixelCanvas checkBox() {
    PixelCanvas c(64, 64);
    c.fillRoundedRect(0, 0, 64, 64, 12, {220, 225, 240, 255});
    c.fillRoundedRect(6, 6, 52, 52, 8, {35, 40, 60, 255});
    return c;
}

// A horned red face: the boss.
PixelCanvas bossIcon() {
    PixelCanvas c(48, 48);
    Rgba red{210, 50, 50, 255};
    c.fillTriangle(8, 20, 14, 2, 20, 14, {250, 230, 200, 255});
    c.fillTriangle(40, 20, 34, 2, 28, 14, {250, 230, 200, 255});
    // The head covers the lower ends of the horns drawn before it.
    c.fillEllipse(24, 28, 19, 17, shade(red, 0.6f));
    c.fillEllipse(24, 28, 16, 14, red);
    c.fillTriangle(12, 22, 22, 26, 12, 30, white);
    c.fillTriangle(36, 22, 26, 26, 36, 30, white);
    c.fillRect(16, 36, 16, 3, ink);
    return c;
}

PixelCanvas ring(Rgba colour) {
    PixelCanvas c(96, 96);
    c.strokeEllipse(48, 48, 42, 42, 8, colour);
    return c;
}

PixelCanvas check() {
    PixelCanvas c(64, 64);
    // Built like the tick in stamp: one triangle for the short stroke and two with a common edge
    // for the long one.
    c.fillTriangle(8, 34, 20, 24, 28, 50, {40, 200, 80, 255});
    c.fillTriangle(20, 56, 28, 40, 58, 10, {40, 200, 80, 255});
    c.fillTriangle(20, 56, 58, 10, 54, 6, {40, 200, 80, 255});
    return c;
}

// A dirt road seen from above, optionally ending in an arrow onwards.
PixelCanvas road(bool arrow) {
    PixelCanvas c(arrow ? 150 : 128, 20);
    Rgba dirt{190, 150, 100, 255};
    // With the arrow the canvas is 150 wide but the road stops at 124. The arrowhead starts at
    // 118, so the two overlap by six pixels and leave no gap.
    float length = arrow ? 124 : 128;
    c.fillRoundedRect(0, 2, length, 16, 6, shade(dirt, 0.75f));
    c.fillRoundedRect(2, 5, length - 4, 10, 4, dirt);
    if (arrow)
        c.fillTriangle(118, 0, 150, 10, 118, 20, {230, 80, 40, 255});
    return c;
}

// Two crossed swords on a red disc.
PixelCanvas battleToken() {
    PixelCanvas c(64, 64);
    c.fillEllipse(32, 32, 29, 29, {120, 20, 30, 255});
    c.fillEllipse(32, 32, 25, 25, {220, 50, 50, 255});
    Rgba steel{235, 235, 245, 255};
    // Each sword is two thin triangles with a common edge, here from (14, 12) to (50, 48); the
    // second is its near mirror image.
    c.fillTriangle(14, 12, 18, 10, 50, 48, steel);
    c.fillTriangle(14, 12, 48, 52, 50, 48, steel);
    c.fillTriangle(50, 12, 46, 10, 14, 48, steel);
    c.fillTriangle(50, 12, 16, 52, 14, 48, steel);
    // The gold bars come last, so they lie across the lower ends of the blades.
    c.fillRect(10, 44, 14, 5, gold);
    c.fillRect(40, 44, 14, 5, gold);
    return c;
}

// Parchment.
PixelCanvas mapBack() {
    PixelCanvas c(125, 195);
    c.verticalGradient({245, 230, 195, 255}, {225, 205, 160, 255});
    c.fillRect(0, 0, 125, 4, {170, 130, 80, 255});
    c.fillRect(0, 191, 125, 4, {170, 130, 80, 255});
    return c;
}

PixelCanvas clearMark() {
    PixelCanvas c(120, 70);
    Rgba red{220, 40, 50, 255};
    c.fillRoundedRect(0, 0, 120, 70, 14, red);
    c.fillRoundedRect(5, 5, 110, 60, 10, {255, 245, 235, 255});
    // "CLEAR" needs 29 cells, so the width of 100 and not the cap of 4 decides: the cell is about
    // 3.45.
    BitmapFont::drawCentred(c, "CLEAR", 60, 36, 100, 4, red);
    return c;
}

// The slider's back and fill both come from here, so their pictures have the same size and
// corners.
PixelCanvas sliderTrack(Rgba fill) {
    PixelCanvas c(128, 16);
    c.fillRoundedRect(0, 0, 128, 16, 8, shade(fill, 0.6f));
    c.fillRoundedRect(2, 2, 124, 12, 6, fill);
    return c;
}

PixelCanvas sliderKnob() {
    PixelCanvas c(48, 48);
    // The base is larger by two and sits two pixels lower than the white disc. Their tops meet at
    // y 3, so the dark rim shows mostly below, like a shadow.
    c.fillEllipse(24, 25, 22, 22, {60, 60, 80, 255});
    c.fillEllipse(24, 23, 20, 20, white);
    c.fillEllipse(19, 17, 7, 5, {255, 255, 255, 200});
    return c;
}

// A capsule machine: a glass dome of capsules over a red body with its
// handle and outlet.
PixelCanvas gachaMachine() {
    PixelCanvas c(160, 200);
    Rgba red{210, 50, 60, 255};
    c.fillEllipse(80, 62, 62, 58, {120, 170, 220, 255});
    c.fillEllipse(80, 62, 56, 52, {200, 230, 250, 255});
    Rgba balls[] = {{50, 110, 230, 255}, {250, 140, 30, 255}, {220, 40, 50, 255}, {240, 200, 50, 255}};
    // i % 4 is the column and also the colour, i / 4 the row: i = 5 lands at (67, 86) in the
    // second colour. The lower row ends at y 97, clear of the body that begins at 104.
    for (int i = 0; i < 8; ++i)
        c.fillEllipse(42.0f + (i % 4) * 25, 62.0f + (i / 4) * 24, 11, 11, balls[i % 4]);
    c.fillRoundedRect(22, 104, 116, 90, 12, shade(red, 0.6f));
    c.fillRoundedRect(26, 106, 108, 84, 10, red);
    c.fillEllipse(58, 140, 16, 16, shade(red, 1.5f));
    c.fillRect(50, 136, 16, 8, white);
    c.fillRoundedRect(92, 156, 32, 24, 6, ink);
    return c;
}

using Drawer = std::function<PixelCanvas()>;

// Built on the first call and kept from then on; since C++11 the initialisation of a local static
// is thread-safe. The entries are functions, so building the table draws nothing. std::less<> lets
// find take a string_view without making a string. Keys must be unique, as the map keeps only one
// entry per key.
const std::map<std::string, Drawer, std::less<>>& drawers() {
    static const std::map<std::string, Drawer, std::less<>> table = {
        {"TitleBossBattle",
         [] {
             return banner(276, 70, {200, 30, 40, 255}, "BOSS BATTLE", gold);
         }},
        {"TitleCongrats",
         [] {
             PixelCanvas c = banner(400, 300, {250, 190, 60, 255}, "CONGRATULATIONS!", white);
             // Five stars in a row above the text, at x 50, 125, 200, 275 and 350, which is
             // symmetrical on a width of 400.
             for (int i = 0; i < 5; ++i)
                 star(c, 50.0f + i * 75, 60, 22, white);
             return c;
         }},
        {"win",
         [] {
             return banner(200, 100, {250, 190, 40, 255}, "WIN!", white);
         }},
        {"lose",
         [] {
             return banner(200, 100, {80, 90, 130, 255}, "LOSE", {200, 210, 240, 255});
         }},
        {"ItemAttack",
         [] {
             return item({220, 50, 50, 255}, "ATK");
         }},
        {"ItemExp",
         [] {
             return item({60, 170, 70, 255}, "EXP");
         }},
        {"capsule_blue",
         [] {
             return capsule({50, 110, 230, 255});
         }},
        {"capsule_orange",
         [] {
             return capsule({250, 140, 30, 255});
         }},
        {"capsule_red",
         [] {
             return capsule({220, 40, 50, 255});
         }},
        {"capsule_gold",
         [] {
             return capsule({240, 200, 50, 255});
         }},
        {"gacha_machine", gachaMachine},
        {"logo_magic_up",
         [] {
             PixelCanvas c = banner(300, 90, {160, 70, 210, 255}, "MAGIC UP!", gold);
             star(c, 24, 45, 16, gold);
             star(c, 276, 45, 16, gold);
             return c;
         }},
        {"ninme",
         [] {
             return banner(80, 50, {250, 190, 60, 255}, "TH", white);
         }},
        {"btn_tweet",
         [] {
             return button({40, 160, 230, 255}, "SHARE");
         }},
        {"effect_levelup",
         [] {
             PixelCanvas c = ring(gold);
             star(c, 48, 50, 30, {255, 240, 140, 255});
             return c;
         }},
        {"mark_fielded",
         [] {
             return banner(96, 40, {230, 60, 60, 255}, "FIELD", white);
         }},
        {"btn_order_level",
         [] {
             return button({60, 140, 220, 255}, "LEVEL");
         }},
        {"btn_order_magic",
         [] {
             return button({160, 70, 210, 255}, "MAGIC");
         }},
        {"btn_order_standard",
         [] {
             return button({70, 170, 90, 255}, "STD");
         }},
        {"medal", [] { return medal(gold); }},
        {"medal_disable",
         [] {
             return medal({130, 130, 130, 255});
         }},
        {"stamp_sumi", stamp},
        {"03_white", [] { return marker(white); }},
        {"03_green",
         [] {
             return marker({60, 200, 90, 255});
         }},
        {"title_logo",
         [] {
             return banner(450, 250, {255, 255, 255, 255}, "VANTREK", {120, 60, 20, 255});
         }},
        {"stage100",
         [] {
             return banner(110, 25, {230, 60, 60, 255}, "STAGE 100", white);
         }},
        {"effect_tap", [] { return ring(white); }},
        {"road", [] { return road(false); }},
        {"road_to", [] { return road(true); }},
        {"battle_token", battleToken},
        {"map_back", mapBack},
        {"medal_clear", clearMark},
        {"UI/slider_back",
         [] {
             return sliderTrack({70, 70, 90, 255});
         }},
        {"UI/slider_fill",
         [] {
             return sliderTrack({80, 170, 240, 255});
         }},
        {"UI/slider_knob", sliderKnob},
        {"hand", hand},
        {"msgbox",
         [] {
             // The same picture as "UI/msgbox" further down; the colours are written out in both
             // entries, so change them together.
             return frame({255, 255, 255, 240}, {80, 80, 100, 255});
         }},
        {"UI/button_blue",
         [] {
             return button({60, 130, 220, 255});
         }},
        {"UI/button_green",
         [] {
             return button({60, 170, 80, 255});
         }},
        {"UI/button_red",
         [] {
             return button({210, 60, 60, 255});
         }},
        {"UI/button_orange",
         [] {
             return button({240, 150, 40, 255});
         }},
        {"UI/button_yellow",
         [] {
             return button({240, 200, 50, 255});
         }},
        {"UI/button_purple",
         [] {
             return button({150, 80, 200, 255});
         }},
        {"UI/button_gray",
         [] {
             return button({130, 130, 140, 255});
         }},
        {"UI/frame",
         [] {
             return frame({250, 244, 225, 255}, {140, 100, 60, 255});
         }},
        {"UI/frame_dark",
         [] {
             return frame({40, 40, 60, 255}, {200, 180, 120, 255});
         }},
        {"UI/msgbox",
         [] {
             return frame({255, 255, 255, 240}, {80, 80, 100, 255});
         }},
        {"UI/panel",
         [] {
             return frame({30, 30, 40, 200}, {30, 30, 40, 200});
         }},
        {"UI/hand", hand},
        {"UI/ring", [] { return ring(white); }},
        {"UI/star",
         [] {
             PixelCanvas c(96, 96);
             // Centred two pixels below the middle because a star reaches its full radius upwards
             // but only about 0.81 of it downwards: this one spans y 6 to about 86.
             star(c, 48, 50, 44, gold);
             return c;
         }},
        {"UI/ticket",
         [] {
             return item({240, 170, 40, 255}, "T");
         }},
        {"UI/check", check},
        {"UI/check_box", checkBox},
        {"UI/boss_icon", bossIcon},
        {"UI/toggle_back",
         [] {
             return frame({30, 34, 56, 235}, {90, 100, 140, 255});
         }},
        // Each as wide as its frame on the main screen, at half size.
        {"UI/header_stage", [] { return labelledHeaderFrame(150, 60, 62, "STAGE"); }},
        {"UI/header_exp", [] { return labelledHeaderFrame(210, 60, 44, "EXP"); }},
        {"UI/header_ticket", [] { return ticketHeaderFrame(120, 60, 40); }},
        {"UI/circle", [] { return marker(white); }},
        {"UI/white", [] { return solid(8, 8, white); }},
    };
    return table;
}
} // namespace

// The match is exact and case-sensitive, including the "UI/" prefix. Nothing is cached: asking
// twice paints twice.
std::optional<PixelCanvas> drawInterface(std::string_view name) {
    auto& table = drawers();
    auto it = table.find(name);
    if (it == table.end())
        return std::nullopt;
    return it->second();
}

// One character takes 5 cells, and 40 / 5 = 8 is above the cap, so the cell is 7 and the glyph 35
// × 49. The outline adds three pixels on each side and still fits in 48 × 64. A character without
// a glyph draws nothing.
PixelCanvas drawDigit(char ch) {
    PixelCanvas c(48, 64);
    std::string_view text(&ch, 1);
    // A dark outline under the white glyph keeps numbers readable on any background.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            BitmapFont::drawCentred(c, text, 24.0f + dx * 3, 32.0f + dy * 3, 40, 7, ink);
    // Must follow the nine outline copies, which would otherwise paint over the white.
    BitmapFont::drawCentred(c, text, 24, 32, 40, 7, white);
    return c;
}

} // namespace placeholder
