/*
 * Draws text as filled squares from a constant table of 5 × 7 glyphs. draw looks up each character
 * through glyphFor and fills one square for each '#', while measure and drawCentred work out
 * widths from the same advance, so the measured and the drawn width agree. There is no mutable
 * state, and the only output is the canvas passed in.
 */
#include "content/placeholder/BitmapFont.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

namespace placeholder {

namespace {
// The rows run from top to bottom. Each must hold exactly five characters, since draw reads five
// without checking the length; '#' is a filled cell and anything else is blank.
struct Glyph {
    char ch;
    std::array<const char*, 7> rows;
};

// clang-format off
constexpr Glyph glyphs[] = {
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'C', {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
    {'G', {" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"}},
    {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'I', {" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'J', {"  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "}},
    {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
    {'N', {"#   #", "#   #", "##  #", "# # #", "#  ##", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'Q', {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
    {'W', {"#   #", "#   #", "#   #", "# # #", "# # #", "# # #", " # # "}},
    {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
    {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'Z', {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"}},
    {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
    {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
    {'3', {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "}},
    {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
    {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
    {'6', {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "}},
    {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}},
    {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
    {'9', {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "}},
    {'.', {"     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "}},
    {',', {"     ", "     ", "     ", "     ", " ##  ", "  #  ", " #   "}},
    {'-', {"     ", "     ", "     ", "#####", "     ", "     ", "     "}},
    {'+', {"     ", "  #  ", "  #  ", "#####", "  #  ", "  #  ", "     "}},
    {'!', {"  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "     ", "  #  "}},
    {'?', {" ### ", "#   #", "    #", "   # ", "  #  ", "     ", "  #  "}},
    {':', {"     ", " ##  ", " ##  ", "     ", " ##  ", " ##  ", "     "}},
};
// clang-format on

const Glyph* glyphFor(char ch) {
    // The cast to unsigned char matters: toupper is undefined for negative values, which a plain
    // char can hold for bytes above 127. Lower-case letters share the upper-case glyphs.
    char up = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    // The first match wins, so a second entry for the same character would never be reached.
    for (const Glyph& g : glyphs)
        if (g.ch == up)
            return &g;
    return nullptr;
}

constexpr int advance = BitmapFont::glyphWidth + 1; // one column of spacing
} // namespace

// False for a space as well, although draw handles it as a gap; true for lower-case letters.
bool BitmapFont::hasGlyph(char ch) { return glyphFor(ch) != nullptr; }

float BitmapFont::measure(std::string_view text, float cell) {
    if (text.empty())
        return 0;
    // The last character has no spacing after it, hence the minus one: four characters take 4 * 6
    // - 1 = 23 cells. The length is in bytes, so a multi-byte UTF-8 character counts once for each
    // byte, just as draw advances.
    return (static_cast<float>(text.size()) * advance - 1) * cell;
}

void BitmapFont::draw(PixelCanvas& canvas, std::string_view text, float x, float y, float cell, Rgba c) {
    for (char ch : text) {
        if (const Glyph* g = glyphFor(ch))
            for (int row = 0; row < glyphHeight; ++row)
                for (int col = 0; col < glyphWidth; ++col)
                    if (g->rows[static_cast<std::size_t>(row)][col] == '#')
                        canvas.fillRect(x + col * cell, y + row * cell, cell, cell, c);
        // Advances for characters without a glyph too, which keeps draw in step with measure. y
        // never changes, so a line break is merely another gap.
        x += advance * cell;
    }
}

void BitmapFont::drawCentred(PixelCanvas& canvas, std::string_view text, float cx, float cy, float maxWidth,
                             float maxCell, Rgba c) {
    // Without this the divisor below would be -1 and the cell negative.
    if (text.empty())
        return;
    // The width limits long texts and maxCell short ones. With a width of 100 and a maxCell of 6,
    // "LOSE" needs 23 cells and gets about 4.35, while "T" could have 20 and is held to 6. Height
    // is bounded by maxCell alone.
    float cell = std::min(maxCell, maxWidth / ((static_cast<float>(text.size()) * advance - 1)));
    draw(canvas, text, cx - measure(text, cell) / 2, cy - glyphHeight * cell / 2, cell, c);
}

} // namespace placeholder
