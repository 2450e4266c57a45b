#pragma once

#include "engine/desktop/PixelBlend.h"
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
// renderer a sprite drawn the same way frame after frame also gets a copy
// made for that way: scaled to its pixel size, so each frame is a plain
// copy instead of a filtered stretch, with its tint in its pixels, as the
// renderer tints each pixel of each copy many times slower than it blends
// one, and mirrored as drawn. A way is copied once it has been drawn
// before (a growing popup or a fading picture never pays for copies it
// uses once); copies not drawn for a while are freed, and all copies
// together stay within a pixel budget.
class SpriteTextures {
public:
    static constexpr SDL_Color untinted{255, 255, 255, 255};
    // How a sprite is drawn: into width × height pixels (0 × 0: its own
    // size, untinted, unmirrored), times the tint, mirrored by the
    // SDL_RendererFlip bits.
    struct Way {
        int width = 0;
        int height = 0;
        SDL_Color tint = untinted;
        int flip = SDL_FLIP_NONE;
        bool operator==(const Way& o) const {
            return width == o.width && height == o.height && flip == o.flip && tint.r == o.tint.r &&
                   tint.g == o.tint.g && tint.b == o.tint.b && tint.a == o.tint.a;
        }
    };
    struct Drawn {
        SDL_Texture* texture = nullptr; // null when the sprite has no pixels
        // The way's own copy as a premultiplied picture, where copies are
        // made as those; the texture is then the sprite's own.
        const PremultipliedPicture* picture = nullptr;
        bool opaque = false; // every pixel of the sprite fully opaque
        // Whether a clip cuts the drawn picture exactly. The software
        // renderer rounds the source of a clipped stretch to whole texels,
        // which shifts a small sprite visibly; a copy at the drawn size has
        // no stretch to round.
        bool clipsExactly = true;
        // Whether the texture is the way itself (size, tint and mirroring),
        // to be copied as it is.
        bool exact = false;
    };
    // When a way of drawing gets its own copy: once it has been drawn
    // before, or at once for a draw that must clip exactly.
    enum class Scale { WhenSteady, Now };

    explicit SpriteTextures(SDL_Renderer* renderer, CopyKind copies = CopyKind::Textures);

    // What to draw the sprite with in that way.
    Drawn get(const SpriteRef& sprite, Sprites& sprites, const Way& way, Scale scale = Scale::WhenSteady);
    // Whether the sprite draws every pixel fully opaque; no sprite, or one
    // without pixels, draws a flat colour, which is.
    bool opaque(const SpriteRef& sprite, Sprites& sprites);
    // Frees the textures of sprites that are gone and copies out of use.
    void endFrame();
    void clear();

    std::size_t spriteCount() const { return m_entries.size(); }
    std::size_t copyCount() const;

private:
    // Null until the way has been drawn twice; one of the two, by the kind.
    struct Copy {
        Way way;
        sdl::Texture texture;
        std::unique_ptr<PremultipliedPicture> picture;
        std::uint64_t lastDrawn = 0;
        bool made() const { return texture || picture; }
    };
    struct Entry {
        std::weak_ptr<const Sprite> sprite;
        std::shared_ptr<const SpritePixels> pixels;
        sdl::Texture texture;
        bool opaque = false;
        std::vector<Copy> copies;
    };
    Entry& entryFor(const SpriteRef& sprite, Sprites& sprites);
    const Copy* copyFor(Entry& entry, const Way& way, Scale scale);
    // The pixels drawn that way, in `format`.
    sdl::Surface makeSurface(const SpritePixels& pixels, const Way& way, Uint32 format) const;
    sdl::Texture makeTexture(const sdl::Surface& surface) const;
    void makeCopy(const SpritePixels& pixels, Copy& copy) const;
    void forget(const Copy& copy);

    SDL_Renderer* m_renderer;
    CopyKind m_kind;
    Uint32 m_format;
    bool m_prescale;
    std::map<const Sprite*, Entry> m_entries;
    std::uint64_t m_frame = 1;
    std::size_t m_copyPixels = 0;
};

} // namespace engine
