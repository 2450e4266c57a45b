/*
 * Draws a character picture from nothing but its name: the hash picks the hair and outfit colours
 * and the eye height, and the name's first letters go on the chest. An empty name gives a
 * translucent silhouette instead.
 */
#include "content/placeholder/ArtGenerators.h"
#include "content/placeholder/BitmapFont.h"

#include <cctype>
#include <string>

namespace placeholder {

std::uint32_t nameHash(std::string_view text) {
    std::uint32_t h = 2166136261u; // FNV-1a
    for (char c : text) {
        // The cast keeps bytes above 127 from being sign-extended, so the hash does not depend on
        // whether char is signed. The multiplication wraps modulo 2^32.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

namespace {
constexpr int size = 128;

// The first two letters or digits, so "a-7b" gives "A7". With none the result is empty and
// drawCentred draws nothing.
std::string monogramOf(std::string_view name) {
    std::string out;
    for (char c : name)
        if (std::isalnum(static_cast<unsigned char>(c)) && out.size() < 2)
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

PixelCanvas blankCell() {
    PixelCanvas canvas(size, size);
    canvas.fillRoundedRect(8, 8, size - 16, size - 16, 16, {255, 255, 255, 60});
    canvas.fillEllipse(size / 2.0f, 52, 20, 20, {255, 255, 255, 70});
    canvas.fillRoundedRect(36, 74, 56, 36, 14, {255, 255, 255, 70});
    return canvas;
}
} // namespace

PixelCanvas drawCharacter(std::string_view name) {
    if (name.empty())
        return blankCell();
    std::uint32_t h = nameHash(name);
    Rgba hair = fromHsv(static_cast<float>(h % 360), 0.65f, 0.85f);
    Rgba outfit = fromHsv(static_cast<float>((h >> 9) % 360), 0.55f, 0.75f);
    Rgba skin{255, 224, 196, 255};
    Rgba ink{40, 30, 40, 255};
    PixelCanvas canvas(size, size);
    float cx = size / 2.0f;
    // A chibi: small body, big head, the name's monogram on the chest.
    canvas.fillEllipse(cx, 122, 34, 5, {0, 0, 0, 60});
    canvas.fillRoundedRect(cx - 26, 78, 52, 42, 16, outfit);
    canvas.fillEllipse(cx - 30, 94, 8, 12, skin);
    canvas.fillEllipse(cx + 30, 94, 8, 12, skin);
    canvas.fillEllipse(cx, 50, 40, 38, hair);
    canvas.fillEllipse(cx, 56, 34, 30, skin);
    // Painted after the face, so it covers the forehead.
    canvas.fillRoundedRect(cx - 38, 14, 76, 26, 13, hair); // fringe
    // The shift binds tighter than the mask, so this is (h >> 20) & 3: the eyes sit 0 to 3 pixels
    // lower.
    float eyeDy = static_cast<float>(h >> 20 & 3);
    canvas.fillEllipse(cx - 13, 60 + eyeDy, 5, 7, ink);
    canvas.fillEllipse(cx + 13, 60 + eyeDy, 5, 7, ink);
    canvas.fillEllipse(cx - 12, 57 + eyeDy, 2, 2, {255, 255, 255, 255});
    canvas.fillEllipse(cx + 14, 57 + eyeDy, 2, 2, {255, 255, 255, 255});
    canvas.fillEllipse(cx - 22, 70, 6, 3, {255, 150, 150, 140});
    canvas.fillEllipse(cx + 22, 70, 6, 3, {255, 150, 150, 140});
    canvas.fillEllipse(cx, 74, 5, 3, {200, 80, 90, 255});
    BitmapFont::drawCentred(canvas, monogramOf(name), cx, 100, 40, 3, {255, 255, 255, 255});
    return canvas;
}

} // namespace placeholder
