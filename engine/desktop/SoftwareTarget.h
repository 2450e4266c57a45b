#pragma once

#include "engine/desktop/PixelBlend.h"
#include "engine/desktop/SdlHandles.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace engine {

// The surface a software renderer draws into, for pictures blended there
// directly. The renderer's own copy of a tinted or translucent texture
// works pixel by pixel; a premultiplied picture blends four pixels at a
// time and skips what is clear, which for the large outlined texts of a
// battle, stacked many deep, is several times less work. The renderer's
// queued draws are flushed first, so draws keep their order.
class SoftwareTarget {
public:
    // Where the renderer's pixels are when a frame is drawn (a window's
    // surface changes with its size).
    using Surface = std::function<SDL_Surface*()>;

    SoftwareTarget(SDL_Renderer* renderer, Surface surface);
    // The target of the surface the function gives, when blend() can write
    // into it; none otherwise, and the renderer's own copies draw all.
    static std::optional<SoftwareTarget> of(SDL_Renderer* renderer, Surface surface);

    // Whether blend() can write into the surface: 32 bits a pixel, red,
    // green and blue in the low three bytes from the top.
    static bool fits(const SDL_Surface& surface);
    // Blends the picture with its top left at (x, y), cut by the clip (in
    // the renderer's output pixels) when there is one, its alpha times
    // `alpha`. False when the surface is gone or does not fit; nothing is
    // drawn then.
    bool blend(const PremultipliedPicture& picture, int x, int y, const std::optional<SDL_Rect>& clip,
               std::uint8_t alpha);

private:
    SDL_Renderer* m_renderer;
    Surface m_surface;
};

} // namespace engine
