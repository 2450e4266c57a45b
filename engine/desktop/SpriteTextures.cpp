#include "engine/desktop/SpriteTextures.h"

#include "engine/media/Sprites.h"

#include <algorithm>

namespace engine {

namespace {
// About two seconds of frames: a panel shown again soon finds its copies.
constexpr std::uint64_t keepFrames = 120;
// 32 MB of scaled copies; past it, further sizes are stretched as drawn.
constexpr std::size_t scaledPixelBudget = 8 << 20;

// The renderer's own 32-bit format with alpha, so copies need no conversion.
Uint32 nativeFormat(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
            Uint32 f = info.texture_formats[i];
            if (!SDL_ISPIXELFORMAT_FOURCC(f) && SDL_ISPIXELFORMAT_ALPHA(f) && SDL_BITSPERPIXEL(f) == 32)
                return f;
        }
    return SDL_PIXELFORMAT_ARGB8888;
}

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

bool usable(const SpritePixels* pixels) {
    return pixels && pixels->width > 0 && pixels->height > 0 &&
           pixels->rgba.size() >=
               static_cast<std::size_t>(pixels->width) * static_cast<std::size_t>(pixels->height);
}

std::size_t area(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}
} // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer)
    : m_renderer(renderer), m_format(nativeFormat(renderer)), m_prescale(isSoftware(renderer)) {}

std::size_t SpriteTextures::scaledCount() const {
    std::size_t n = 0;
    for (const auto& [sprite, entry] : m_entries)
        n += std::count_if(entry.sizes.begin(), entry.sizes.end(),
                           [](const Scaled& s) { return s.texture != nullptr; });
    return n;
}

SpriteTextures::Drawn SpriteTextures::get(const SpriteRef& sprite, Sprites& sprites, int width, int height,
                                          Scale scale) {
    if (!sprite)
        return {};
    Entry& entry = entryFor(sprite, sprites);
    if (!entry.texture)
        return {};
    bool natural = width == entry.pixels->width && height == entry.pixels->height;
    if (!m_prescale || natural)
        return {entry.texture.get(), entry.opaque};
    SDL_Texture* scaled = scaledFor(entry, width, height, scale);
    return {scaled ? scaled : entry.texture.get(), entry.opaque, scaled != nullptr};
}

bool SpriteTextures::opaque(const SpriteRef& sprite, Sprites& sprites) {
    if (!sprite)
        return true;
    const Entry& entry = entryFor(sprite, sprites);
    return !entry.texture || entry.opaque;
}

SpriteTextures::Entry& SpriteTextures::entryFor(const SpriteRef& sprite, Sprites& sprites) {
    auto it = m_entries.find(sprite.get());
    if (it != m_entries.end() && !it->second.sprite.expired())
        return it->second;
    // A new sprite, or a new one where a freed one lived.
    if (it != m_entries.end()) {
        for (const Scaled& s : it->second.sizes)
            forget(s);
        m_entries.erase(it);
    }
    Entry entry{sprite, sprites.pixels(*sprite), nullptr, false, {}};
    if (usable(entry.pixels.get())) {
        entry.texture = makeTexture(*entry.pixels, entry.pixels->width, entry.pixels->height);
        entry.opaque = std::all_of(entry.pixels->rgba.begin(), entry.pixels->rgba.end(),
                                   [](std::uint32_t p) { return (p & 0xff) == 0xff; });
    }
    return m_entries.emplace(sprite.get(), std::move(entry)).first->second;
}

SDL_Texture* SpriteTextures::scaledFor(Entry& entry, int width, int height, Scale scale) {
    if (width <= 0 || height <= 0)
        return nullptr;
    auto it = std::find_if(entry.sizes.begin(), entry.sizes.end(),
                           [&](const Scaled& s) { return s.width == width && s.height == height; });
    bool seen = it != entry.sizes.end();
    if (!seen)
        it = entry.sizes.insert(entry.sizes.end(), {width, height, nullptr, m_frame});
    bool wanted = scale == Scale::Now || (seen && it->lastDrawn + 1 >= m_frame);
    it->lastDrawn = m_frame;
    if (!it->texture && wanted && m_scaledPixels + area(width, height) <= scaledPixelBudget) {
        it->texture = makeTexture(*entry.pixels, width, height);
        if (it->texture)
            m_scaledPixels += area(width, height);
    }
    return it->texture.get();
}

sdl::Texture SpriteTextures::makeTexture(const SpritePixels& pixels, int width, int height) const {
    // The surface only reads the pixels.
    sdl::Surface source(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.rgba.data()),
                                                           pixels.width, pixels.height, 32, pixels.width * 4,
                                                           SDL_PIXELFORMAT_RGBA8888));
    sdl::Surface native(source ? SDL_ConvertSurfaceFormat(source.get(), m_format, 0) : nullptr);
    if (native && (width != pixels.width || height != pixels.height)) {
        sdl::Surface scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, m_format));
        if (!scaled || SDL_SoftStretchLinear(native.get(), nullptr, scaled.get(), nullptr) != 0)
            return nullptr;
        native = std::move(scaled);
    }
    sdl::Texture texture(native ? SDL_CreateTextureFromSurface(m_renderer, native.get()) : nullptr);
    if (texture) {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    return texture;
}

void SpriteTextures::forget(const Scaled& scaled) {
    if (scaled.texture)
        m_scaledPixels -= area(scaled.width, scaled.height);
}

void SpriteTextures::clear() {
    m_entries.clear();
    m_scaledPixels = 0;
}

void SpriteTextures::endFrame() {
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        bool gone = it->second.sprite.expired();
        std::erase_if(it->second.sizes, [&](const Scaled& s) {
            bool drop = gone || s.lastDrawn + keepFrames < m_frame;
            if (drop)
                forget(s);
            return drop;
        });
        it = gone ? m_entries.erase(it) : std::next(it);
    }
    ++m_frame;
}

} // namespace engine
