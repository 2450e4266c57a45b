/*
 * Blends premultiplied pictures straight into the surface behind an SDL renderer. The surface is
 * fetched and checked again at each blend, because it can change after of() accepted it. A false
 * result means no pixel was written, so the caller can still draw the picture another way.
 */
#include "engine/desktop/SoftwareTarget.h"

#include <cstring>

namespace engine {

SoftwareTarget::SoftwareTarget(SDL_Renderer* renderer, Surface surface)
    : m_renderer(renderer), m_surface(std::move(surface)) {}

std::optional<SoftwareTarget> SoftwareTarget::of(SDL_Renderer* renderer, Surface surface) {
    SDL_Surface* now = surface ? surface() : nullptr;
    if (!now || !fits(*now))
        return std::nullopt;
    return SoftwareTarget(renderer, std::move(surface));
}

bool SoftwareTarget::fits(const SDL_Surface& surface) {
    const SDL_PixelFormat& f = *surface.format;
    // The alpha mask is not tested, so a surface without alpha fits too.
    return f.BytesPerPixel == 4 && f.Rmask == 0xff0000 && f.Gmask == 0xff00 && f.Bmask == 0xff;
}

bool SoftwareTarget::blend(const PremultipliedPicture& picture, int x, int y,
                           const std::optional<SDL_Rect>& clip, std::uint8_t alpha) {
    SDL_Surface* target = m_surface ? m_surface() : nullptr;
    if (!target || !fits(*target) || SDL_RenderFlush(m_renderer) != 0)
        return false;
    SDL_Rect area{x, y, picture.width, picture.height}, bounds{0, 0, target->w, target->h};
    // A picture wholly outside the surface or clip is a success with nothing to draw.
    if (!SDL_IntersectRect(&area, &bounds, &area) || (clip && !SDL_IntersectRect(&area, &*clip, &area)))
        return true;
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0)
        return false;
    for (int row = area.y; row < area.y + area.h; ++row) {
        // Skips what was cut off: a picture at x = -10 starts at its column 10.
        const std::uint32_t* from =
            picture.argb.data() + static_cast<std::ptrdiff_t>(row - y) * picture.width + (area.x - x);
        // Pitch counts bytes, so the row is found before the cast to pixels.
        auto* to = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                                    static_cast<std::ptrdiff_t>(row) * target->pitch) +
                   area.x;
        if (picture.opaque && alpha == 255)
            std::memcpy(to, from, static_cast<std::size_t>(area.w) * sizeof(std::uint32_t));
        else
            blendRow(from, to, area.w, alpha);
    }
    if (SDL_MUSTLOCK(target))
        SDL_UnlockSurface(target);
    return true;
}

} // namespace engine
