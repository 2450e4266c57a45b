#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

struct FontFace {
    std::filesystem::path file;
    int index = 0; // face within a collection (.ttc)
};

// The face fontconfig picks for a pattern; Japanese text needs
// "sans-serif:lang=ja". Null when fontconfig finds no file at all.
std::optional<FontFace> findFont(std::string_view pattern = "sans-serif:lang=ja");

// Whether the face has a glyph for every code point of the UTF-8 text.
bool fontCovers(const FontFace& face, std::string_view utf8);

} // namespace engine
