#pragma once

#include "engine/desktop/FontLookup.h"
#include "engine/desktop/SdlHandles.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace engine {

// Rendered lines of text as white textures, tinted when drawn. Fonts are
// opened once per pixel size; a texture not drawn for a while is freed, so
// changing numbers don't pile up. SDL_ttf keeps the glyph cache per font.
class TextCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr; // null for empty text
        int width = 0;
        int height = 0;
    };

    TextCache(SDL_Renderer* renderer, std::optional<FontFace> face);

    bool hasFont() const { return m_face.has_value(); }
    // Lines broken at "\n" and wrapped at wrapWidth pixels (0: no wrap).
    Entry get(const std::string& text, int pixelSize, int wrapWidth, TextAnchor anchor);
    // Frees the textures not drawn since the last call.
    void endFrame();
    std::size_t size() const { return m_entries.size(); }

private:
    struct Key {
        std::string text;
        int pixelSize;
        int wrapWidth;
        int align;
        auto operator<=>(const Key&) const = default;
    };
    struct Cached {
        sdl::Texture texture;
        int width = 0;
        int height = 0;
        bool used = true;
    };
    TTF_Font* font(int pixelSize);

    SDL_Renderer* m_renderer;
    std::optional<FontFace> m_face;
    std::map<int, sdl::Font> m_fonts;
    std::map<Key, Cached> m_entries;
};

} // namespace engine
