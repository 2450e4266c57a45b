#pragma once

#include "engine/desktop/SdlHandles.h"
#include "engine/media/Sprite.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace engine {

class Sprites;

// Sprites as renderer textures, made once per sprite. On the software
// renderer a sprite drawn at the same pixel size frame after frame also
// gets a copy scaled to that size, so each frame is a plain copy instead
// of a filtered stretch. A size is scaled once it has been drawn before
// (a growing popup never pays for copies it uses once); copies not
// drawn for a while are freed, and all copies together stay within a
// pixel budget.
class SpriteTextures {
public:
    struct Drawn {
        SDL_Texture* texture = nullptr; // null when the sprite has no pixels
        bool opaque = false;            // every pixel fully opaque
        // Whether a clip cuts the drawn picture exactly. The software
        // renderer rounds the source of a clipped stretch to whole texels,
        // which shifts a small sprite visibly; a copy at the drawn size has
        // no stretch to round.
        bool clipsExactly = true;
    };
    // When a size gets its own copy: once it has been drawn before, or at
    // once for a draw that must clip exactly.
    enum class Scale { WhenSteady, Now };

    explicit SpriteTextures(SDL_Renderer* renderer);

    // The texture to draw the sprite with into width × height pixels; 0 × 0
    // asks for the picture at its own size.
    Drawn get(const SpriteRef& sprite, Sprites& sprites, int width, int height,
              Scale scale = Scale::WhenSteady);
    // Whether the sprite draws every pixel fully opaque; no sprite, or one
    // without pixels, draws a flat colour, which is.
    bool opaque(const SpriteRef& sprite, Sprites& sprites);
    // Frees the textures of sprites that are gone and copies out of use.
    void endFrame();
    void clear();

    std::size_t spriteCount() const { return m_entries.size(); }
    std::size_t scaledCount() const;

private:
    struct Scaled {
        int width = 0;
        int height = 0;
        sdl::Texture texture; // null until the size has been drawn twice
        std::uint64_t lastDrawn = 0;
    };
    struct Entry {
        std::weak_ptr<const Sprite> sprite;
        std::shared_ptr<const SpritePixels> pixels;
        sdl::Texture texture;
        bool opaque = false;
        std::vector<Scaled> sizes;
    };
    Entry& entryFor(const SpriteRef& sprite, Sprites& sprites);
    SDL_Texture* scaledFor(Entry& entry, int width, int height, Scale scale);
    sdl::Texture makeTexture(const SpritePixels& pixels, int width, int height) const;
    void forget(const Scaled& scaled);

    SDL_Renderer* m_renderer;
    Uint32 m_format;
    bool m_prescale;
    std::map<const Sprite*, Entry> m_entries;
    std::uint64_t m_frame = 1;
    std::size_t m_scaledPixels = 0;
};

} // namespace engine
