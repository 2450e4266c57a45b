#pragma once

#include "engine/desktop/FontLookup.h"
#include "engine/desktop/PixelBlend.h"
#include "engine/desktop/SdlHandles.h"
#include "engine/desktop/TextPixels.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// How a text looks: the glyphs' colour (its alpha is the text's, applied
// when the texture is drawn) and a rim of `outline` pixels around them in
// `rimColour`, whose alpha is the rim's own.
struct TextLook {
    Rgba8 colour;
    int outline = 0;
    Rgba8 rimColour{0, 0, 0, 255};
    auto operator<=>(const TextLook&) const = default;
};

// Rendered lines of text as textures in their colours, the rim and the
// glyphs in one picture (TextPixels.h): the software renderer blends a
// picture of straight colours many times faster than it tints one, and an
// outlined text is one copy instead of two. A new colour is a new texture;
// the text's alpha is not part of it, so a fade renders nothing. A face
// of the CJK font holds megabytes of tables, so two are opened, one for
// glyphs and one for rims, and set to the size (and outline) of each text
// rendered: SDL_ttf starts a face's glyph cache afresh when it is set to
// another, so keeping rims apart lets a run of new damage numbers of one
// size reuse every glyph. Textures stay while they fit in the cache, so
// numbers that come back (damage, timers) are not rendered again; past the
// bounds the least recently drawn go first.
class TextCache {
public:
    struct Entry {
        // One of the two, as the cache keeps them; both null for empty text.
        SDL_Texture* texture = nullptr;
        const PremultipliedPicture* picture = nullptr;
        // The lines' block, as it is placed in the text's box.
        int width = 0;
        int height = 0;
        // The texture's place from the block's top left, and its size.
        int left = 0;
        int top = 0;
        int textureWidth = 0;
        int textureHeight = 0;
    };

    TextCache(SDL_Renderer* renderer, std::optional<FontFace> face, CopyKind kind = CopyKind::Textures);

    bool hasFont() const { return m_face.has_value(); }
    // Lines broken at "\n" and wrapped at wrapWidth pixels (0: no wrap).
    Entry get(const std::string& text, int pixelSize, int wrapWidth, TextAnchor anchor,
              const TextLook& look = {});
    // Ends a frame: frees the least recently drawn textures beyond the bounds.
    void endFrame();
    std::size_t size() const { return m_entries.size(); }

private:
    struct Key {
        std::string text;
        int pixelSize;
        int wrapWidth;
        int align;
        TextLook look;
        auto operator<=>(const Key&) const = default;
    };
    struct Cached {
        sdl::Texture texture;
        std::unique_ptr<PremultipliedPicture> picture;
        Entry entry;
        std::uint64_t lastUsed = 0;
    };
    // A face, and what it is set to (size 0: not opened yet).
    struct Face {
        sdl::Font font;
        int size = 0;
        int outline = 0;
    };
    TTF_Font* font(Face& face, int pixelSize, int outline);
    // White lines whose alpha is the glyphs' coverage, with the rims of
    // that width (0: the glyphs themselves).
    sdl::Surface renderCoverage(const Key& key, int outline);
    Cached render(const Key& key);
    void evict();

    SDL_Renderer* m_renderer;
    CopyKind m_kind;
    std::optional<FontFace> m_face;
    Face m_glyphs;
    Face m_rims;
    bool m_fontFailed = false;
    std::map<Key, Cached> m_entries;
    std::uint64_t m_frame = 0;
    std::size_t m_pixels = 0; // of all cached textures
};

} // namespace engine
