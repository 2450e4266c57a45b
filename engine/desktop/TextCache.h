#pragma once

#include "engine/desktop/FontLookup.h"
#include "engine/desktop/SdlHandles.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace engine {

// Rendered lines of text as white textures, tinted when drawn, so a colour
// change costs nothing. An outlined text is a second texture of the glyphs'
// rims, larger by the outline on every side. One font serves every pixel
// size and outline: a face of the CJK font holds megabytes of tables, so it
// is opened once and set for each text rendered (SDL_ttf then starts its
// glyph cache afresh, which only a text not yet cached pays for). Textures
// stay while they fit in the cache, so numbers that come back (damage,
// timers) are not rendered again; past the bounds the least recently drawn
// go first.
class TextCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr; // null for empty text
        int width = 0;
        int height = 0;
    };

    TextCache(SDL_Renderer* renderer, std::optional<FontFace> face);

    bool hasFont() const { return m_face.has_value(); }
    // Lines broken at "\n" and wrapped at wrapWidth pixels (0: no wrap);
    // with an outline, the rims of the glyphs those lines would have.
    Entry get(const std::string& text, int pixelSize, int wrapWidth, TextAnchor anchor, int outline = 0);
    // Ends a frame: frees the least recently drawn textures beyond the bounds.
    void endFrame();
    std::size_t size() const { return m_entries.size(); }

private:
    struct Key {
        std::string text;
        int pixelSize;
        int wrapWidth;
        int align;
        int outline;
        auto operator<=>(const Key&) const = default;
    };
    struct Cached {
        sdl::Texture texture;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };
    TTF_Font* font(int pixelSize, int outline);
    void evict();

    SDL_Renderer* m_renderer;
    std::optional<FontFace> m_face;
    sdl::Font m_font;
    int m_fontSize = 0;    // what m_font is set to; 0 before it is opened
    int m_fontOutline = 0;
    bool m_fontFailed = false;
    std::map<Key, Cached> m_entries;
    std::uint64_t m_frame = 0;
    std::size_t m_pixels = 0; // of all cached textures
};

} // namespace engine
