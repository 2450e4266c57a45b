/*
 * Keeps a texture for each sprite drawn and, when prescaling is on, copies already stretched,
 * flipped and tinted for the ways it is drawn. get() finds or builds the sprite's entry, then
 * picks its own texture or a copy. A running pixel total holds the copies to a budget, and a frame
 * counter decides when one is worth making and when it is dropped. endFrame() must therefore run
 * once per frame, after the drawing.
 */
#include "engine/desktop/SpriteTextures.h"

#include "engine/desktop/RendererChoice.h"
#include "engine/media/Sprites.h"

#include <algorithm>

namespace engine {

namespace {
// About two seconds of frames: a panel shown again soon finds its copies.
constexpr std::uint64_t keepFrames = 120;
// 32 MB of copies; past it, further ways are stretched and tinted as drawn.
constexpr std::size_t copyPixelBudget = 8 << 20;

// The renderer's own 32-bit format with alpha, so copies need no conversion.
Uint32 nativeFormat(SDL_Renderer* renderer) {
    // FOURCC formats are skipped because they are not plain 32-bit pixels; if nothing matches or
    // the query fails, ARGB8888 is used.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
            Uint32 f = info.texture_formats[i];
            if (!SDL_ISPIXELFORMAT_FOURCC(f) && SDL_ISPIXELFORMAT_ALPHA(f) && SDL_BITSPERPIXEL(f) == 32)
                return f;
        }
    return SDL_PIXELFORMAT_ARGB8888;
}

// Guards the later reads: fewer pixels than width times height would be read past their end.
bool usable(const SpritePixels* pixels) {
    return pixels && pixels->width > 0 && pixels->height > 0 &&
           pixels->rgba.size() >=
               static_cast<std::size_t>(pixels->width) * static_cast<std::size_t>(pixels->height);
}

std::size_t area(int width, int height) {
    // Widened before multiplying, so a large size does not overflow int.
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

bool isUntinted(SDL_Color c) { return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255; }

// The pixels (RGBA8888) times the tint, channel by channel, as the
// renderer's own tinting rounds them.
std::vector<std::uint32_t> tinted(const std::vector<std::uint32_t>& rgba, SDL_Color tint) {
    const std::uint32_t factors[4] = {tint.r, tint.g, tint.b, tint.a};
    std::vector<std::uint32_t> out(rgba.size());
    std::transform(rgba.begin(), rgba.end(), out.begin(), [&](std::uint32_t p) {
        std::uint32_t q = 0;
        for (int i = 0; i < 4; ++i) {
            // Red sits in the top byte and alpha in the lowest, matching the order of the factors.
            // The division rounds down: 200 tinted by 128 gives 25600 / 255 = 100, and a factor of
            // 255 changes nothing.
            int shift = 24 - 8 * i;
            q |= ((p >> shift & 0xff) * factors[i] / 255) << shift;
        }
        return q;
    });
    return out;
}

// Mirrors the 32-bit surface's pixels in place, by the SDL_RendererFlip bits.
void mirror(SDL_Surface& surface, int flip) {
    auto row = [&](int y) {
        return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) +
                                                static_cast<std::ptrdiff_t>(y) * surface.pitch);
    };
    if (flip & SDL_FLIP_HORIZONTAL)
        for (int y = 0; y < surface.h; ++y)
            std::reverse(row(y), row(y) + surface.w);
    // Rows swap from the outside in, and with an odd height the middle one stays: of 5 rows, 0 and
    // 4 swap, then 1 and 3.
    if (flip & SDL_FLIP_VERTICAL)
        for (int top = 0, bottom = surface.h - 1; top < bottom; ++top, --bottom)
            std::swap_ranges(row(top), row(top) + surface.w, row(bottom));
}
} // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, CopyKind copies)
    : m_renderer(renderer), m_kind(copies), m_format(nativeFormat(renderer)),
      m_prescale(isSoftwareRenderer(renderer)) {}

std::size_t SpriteTextures::copyCount() const {
    std::size_t n = 0;
    // Ways that were noted but have no copy yet are not counted.
    for (const auto& [sprite, entry] : m_entries)
        n += std::count_if(entry.copies.begin(), entry.copies.end(), [](const Copy& c) { return c.made(); });
    return n;
}

SpriteTextures::Drawn SpriteTextures::get(const SpriteRef& sprite, Sprites& sprites, const Way& way,
                                          Scale scale) {
    if (!sprite)
        return {};
    Entry& entry = entryFor(sprite, sprites);
    if (!entry.texture)
        return {};
    Drawn own{entry.texture.get(), nullptr, entry.opaque};
    if (way.width == 0 && way.height == 0)
        return own;
    // This compares the size alone; a flipped or tinted draw at natural size still goes on to look
    // for a copy.
    bool natural = way.width == entry.pixels->width && way.height == entry.pixels->height;
    own.clipsExactly = natural;
    if (!m_prescale)
        return own;
    // With nothing but the size set, the sprite's own texture already holds what a copy would.
    if (natural && way == Way{way.width, way.height}) {
        own.exact = true;
        return own;
    }
    const Copy* copy = copyFor(entry, way, scale);
    // Until a copy exists, the renderer stretches and tints the own texture as it draws.
    if (!copy)
        return own;
    if (copy->picture)
        return {entry.texture.get(), copy->picture.get(), entry.opaque, true, true};
    return {copy->texture.get(), nullptr, entry.opaque, true, true};
}

// No sprite, or one without a texture, has no see-through pixels to show and counts as opaque.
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
        // The copies' pixels are given back before the entry goes, or the budget would shrink for
        // good.
        for (const Copy& c : it->second.copies)
            forget(c);
        m_entries.erase(it);
    }
    // A sprite with unusable pixels is stored too, with a null texture, so its pixels are not
    // asked for again at each draw.
    Entry entry{sprite, sprites.pixels(*sprite), nullptr, false, {}};
    if (usable(entry.pixels.get())) {
        entry.texture = makeTexture(makeSurface(*entry.pixels, {}, m_format));
        // Alpha is the low byte; a single pixel below 255 makes the whole sprite not opaque.
        entry.opaque = std::all_of(entry.pixels->rgba.begin(), entry.pixels->rgba.end(),
                                   [](std::uint32_t p) { return (p & 0xff) == 0xff; });
    }
    return m_entries.emplace(sprite.get(), std::move(entry)).first->second;
}

// Unless the scale is Now, a way gets its copy when it is drawn again in the same or the next
// frame. First drawn in frame 10 it is just noted; drawn in frame 11 it is copied; drawn next in
// frame 13 it has to wait again. A size that changes with each frame thus costs no copies.
const SpriteTextures::Copy* SpriteTextures::copyFor(Entry& entry, const Way& way, Scale scale) {
    if (way.width <= 0 || way.height <= 0)
        return nullptr;
    auto it =
        std::find_if(entry.copies.begin(), entry.copies.end(), [&](const Copy& c) { return c.way == way; });
    bool seen = it != entry.copies.end();
    if (!seen)
        it = entry.copies.insert(entry.copies.end(), {way, nullptr, nullptr, m_frame});
    bool wanted = scale == Scale::Now || (seen && it->lastDrawn + 1 >= m_frame);
    // Set after the test above, which needs the previous value.
    it->lastDrawn = m_frame;
    // The budget is 8388608 pixels, room for eight copies of 1024 by 1024. A copy that fails to be
    // made adds nothing to the total and is tried again later.
    if (!it->made() && wanted && m_copyPixels + area(way.width, way.height) <= copyPixelBudget) {
        makeCopy(*entry.pixels, *it);
        if (it->made())
            m_copyPixels += area(way.width, way.height);
    }
    return it->made() ? &*it : nullptr;
}

// Tints, converts, stretches, then mirrors. A width or height of 0 means the sprite's own, so an
// empty way gives the plain picture. Any failed step returns null.
sdl::Surface SpriteTextures::makeSurface(const SpritePixels& pixels, const Way& way, Uint32 format) const {
    int width = way.width > 0 ? way.width : pixels.width,
        height = way.height > 0 ? way.height : pixels.height;
    // Declared out here because the source surface points into it until the conversion has copied
    // the pixels.
    std::vector<std::uint32_t> tintedPixels;
    const std::uint32_t* rgba = pixels.rgba.data();
    if (!isUntinted(way.tint)) {
        tintedPixels = tinted(pixels.rgba, way.tint);
        rgba = tintedPixels.data();
    }
    // The surface only reads the pixels.
    sdl::Surface source(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(rgba), pixels.width,
                                                           pixels.height, 32, pixels.width * 4,
                                                           SDL_PIXELFORMAT_RGBA8888));
    sdl::Surface native(source ? SDL_ConvertSurfaceFormat(source.get(), format, 0) : nullptr);
    if (native && (width != pixels.width || height != pixels.height)) {
        // The stretch needs both surfaces in the same 32-bit format, so it comes after the
        // conversion.
        sdl::Surface scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
        if (!scaled || SDL_SoftStretchLinear(native.get(), nullptr, scaled.get(), nullptr) != 0)
            return nullptr;
        native = std::move(scaled);
    }
    if (native && way.flip != SDL_FLIP_NONE)
        mirror(*native, way.flip);
    return native;
}

sdl::Texture SpriteTextures::makeTexture(const sdl::Surface& surface) const {
    sdl::Texture texture(surface ? SDL_CreateTextureFromSurface(m_renderer, surface.get()) : nullptr);
    if (texture) {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    return texture;
}

void SpriteTextures::makeCopy(const SpritePixels& pixels, Copy& copy) const {
    if (m_kind == CopyKind::Textures) {
        copy.texture = makeTexture(makeSurface(pixels, copy.way, m_format));
        return;
    }
    // Pictures use ARGB8888 whatever the renderer prefers, as that is the layout SoftwareTarget
    // blends into. premultiply() is given no pitch, so rows with padding are refused and the copy
    // stays unmade.
    sdl::Surface surface = makeSurface(pixels, copy.way, SDL_PIXELFORMAT_ARGB8888);
    if (surface && surface->pitch == surface->w * 4)
        copy.picture = std::make_unique<PremultipliedPicture>(
            premultiply(static_cast<const std::uint32_t*>(surface->pixels), surface->w, surface->h));
}

// Undoes what copyFor() added, so it must be called once for a copy that is about to be erased.
void SpriteTextures::forget(const Copy& copy) {
    if (copy.made())
        m_copyPixels -= area(copy.way.width, copy.way.height);
}

void SpriteTextures::clear() {
    m_entries.clear();
    m_copyPixels = 0;
}

void SpriteTextures::endFrame() {
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        bool gone = it->second.sprite.expired();
        std::erase_if(it->second.copies, [&](const Copy& c) {
            // A copy last drawn in frame 10 survives the end of frame 130 and goes at the end of
            // frame 131. Ways noted without a copy age out the same way.
            bool drop = gone || c.lastDrawn + keepFrames < m_frame;
            if (drop)
                forget(c);
            return drop;
        });
        it = gone ? m_entries.erase(it) : std::next(it);
    }
    // Advanced last, so the ages above are measured against the frame just drawn.
    ++m_frame;
}

} // namespace engine
