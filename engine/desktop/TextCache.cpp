/*
 * Renders a text once and hands out the same picture on later frames. get turns a request into a
 * normalised key and looks it up; on a miss, render draws the coverage of the glyphs and, if
 * wanted, of the rim through SDL_ttf, and composeText merges both. Each get stamps its entry with
 * the current frame, and endFrame goes by the stamps to drop old entries once a bound is passed.
 * The pointers in a returned Entry belong to the cache and hold at least until the next endFrame.
 */
#include "engine/desktop/TextCache.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
// Bounds on what stays cached after its frame: a screenful of texts many
// times over, and 4 MB of pixels (two screens of text).
constexpr std::size_t maxEntries = 256;
constexpr std::size_t maxPixels = 1 << 20;

// Only the horizontal part of the anchor shapes the picture, so the same text at UpperCenter and
// at LowerCenter gets one key and shares one entry.
int wrappedAlign(TextAnchor anchor) {
    switch (anchor) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
        return TTF_WRAPPED_ALIGN_CENTER;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
        return TTF_WRAPPED_ALIGN_RIGHT;
    default:
        return TTF_WRAPPED_ALIGN_LEFT;
    }
}

// Texts written for phones carry "\r\n"; the renderer breaks on "\n" only.
std::string withoutCarriageReturns(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(out), [](char c) { return c != '\r'; });
    return out;
}
} // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::optional<FontFace> face, CopyKind kind)
    : m_renderer(renderer), m_kind(kind), m_face(std::move(face)) {
    if (!m_face)
        logError("No font found; texts will not be drawn.");
}

TTF_Font* TextCache::font(Face& face, int pixelSize, int outline) {
    // Opened on first use, at the size then needed. One failure sets m_fontFailed for both faces,
    // so opening is not tried again for every text; a face already open keeps working.
    if (!face.font && m_face && !m_fontFailed) {
        face.font.reset(TTF_OpenFontIndex(m_face->file.string().c_str(), pixelSize, m_face->index));
        m_fontFailed = !face.font;
        if (m_fontFailed)
            logError(std::string("Cannot open the font: ") + TTF_GetError());
        face.size = pixelSize;
    }
    if (!face.font)
        return nullptr;
    if (face.size != pixelSize) {
        if (TTF_SetFontSize(face.font.get(), pixelSize) != 0) {
            logError(std::string("Cannot size the font: ") + TTF_GetError());
            return nullptr;
        }
        face.size = pixelSize;
    }
    if (face.outline != outline) {
        TTF_SetFontOutline(face.font.get(), outline);
        face.outline = outline;
    }
    return face.font.get();
}

sdl::Surface TextCache::renderCoverage(const Key& key, int outline) {
    TTF_Font* f = font(outline > 0 ? m_rims : m_glyphs, key.pixelSize, outline);
    if (!f)
        return nullptr;
    TTF_SetFontWrappedAlign(f, key.align);
    // The rims' lines break where the glyphs' do: each line is wider by the outline on both sides.
    Uint32 wrap = key.wrapWidth > 0 ? static_cast<Uint32>(key.wrapWidth + 2 * outline) : 0;
    sdl::Surface rendered(TTF_RenderUTF8_Blended_Wrapped(f, withoutCarriageReturns(key.text).c_str(),
                                                         {255, 255, 255, 255}, wrap));
    // composeText reads coverage from the top 8 bits of each 32-bit pixel, so another format is
    // converted first. A failed render passes on as null.
    if (!rendered || rendered->format->format == SDL_PIXELFORMAT_ARGB8888)
        return rendered;
    return sdl::Surface(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

TextCache::Cached TextCache::render(const Key& key) {
    Cached cached;
    sdl::Surface glyphs = renderCoverage(key, 0);
    sdl::Surface rim = key.look.outline > 0 && glyphs ? renderCoverage(key, key.look.outline) : nullptr;
    if (!glyphs)
        return cached;
    auto coverage = [](const SDL_Surface& s) {
        return Coverage{static_cast<const std::uint32_t*>(s.pixels), s.w, s.h, s.pitch / 4};
    };
    Coverage rimCoverage = rim ? coverage(*rim) : Coverage{};
    bool premultiplied = m_kind == CopyKind::Premultiplied;
    TextPicture picture =
        composeText(premultiplied ? Alpha::Premultiplied : Alpha::Straight, coverage(*glyphs),
                    key.look.colour, rim ? &rimCoverage : nullptr, key.look.rimColour, key.look.outline);
    if (picture.argb.empty())
        return cached;
    if (premultiplied) {
        cached.picture = std::make_unique<PremultipliedPicture>(
            PremultipliedPicture{picture.width, picture.height, std::move(picture.argb)});
    } else {
        // The surface borrows picture.argb instead of copying it, so the vector must outlive the
        // surface. The texture gets its own copy of the pixels and needs neither afterwards.
        sdl::Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(picture.argb.data(), picture.width,
                                                                picture.height, 32, picture.width * 4,
                                                                SDL_PIXELFORMAT_ARGB8888));
        cached.texture.reset(surface ? SDL_CreateTextureFromSurface(m_renderer, surface.get()) : nullptr);
        if (cached.texture)
            SDL_SetTextureBlendMode(cached.texture.get(), SDL_BLENDMODE_BLEND);
    }
    if (!cached.texture && !cached.picture)
        return cached;
    // Width and height are the glyph block's, without the rim. Left and top can be negative: a rim
    // of 2 pixels showing from its block's first column gives left = 0 - 2 = -2.
    cached.entry = {cached.texture.get(), cached.picture.get(), glyphs->w,     glyphs->h,
                    picture.left,         picture.top,          picture.width, picture.height};
    m_pixels += static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
    return cached;
}

TextCache::Entry TextCache::get(const std::string& text, int pixelSize, int wrapWidth, TextAnchor anchor,
                                const TextLook& look) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    TextLook clamped = look;
    clamped.colour.a = 255; // applied when drawn
    clamped.outline = std::clamp(look.outline, 0, pixelSize);
    // Without an outline the rim colour changes nothing, so it is reset to let such texts share
    // one key.
    if (clamped.outline == 0)
        clamped.rimColour = {};
    Key key{text, pixelSize, std::max(0, wrapWidth), wrappedAlign(anchor), clamped};
    auto it = m_entries.find(key);
    if (it == m_entries.end()) {
        Cached cached = text.empty() ? Cached{} : render(key);
        // Moving a Cached hands over ownership but leaves the texture or picture where it is, so
        // the raw pointers in its entry still hold. Empty and failed texts are stored too, and are
        // not rendered again while they stay.
        it = m_entries.emplace(std::move(key), std::move(cached)).first;
    }
    it->second.lastUsed = m_frame;
    return it->second.entry;
}

void TextCache::endFrame() {
    // Eviction runs before the counter moves on, so entries drawn this frame still have lastUsed
    // equal to m_frame and are spared.
    if (m_entries.size() > maxEntries || m_pixels > maxPixels)
        evict();
    ++m_frame;
}

void TextCache::evict() {
    // Oldest first; what this frame drew stays, even past the bounds.
    std::vector<std::map<Key, Cached>::iterator> old;
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
        if (it->second.lastUsed < m_frame)
            old.push_back(it);
    std::sort(old.begin(), old.end(), [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
    for (auto it : old) {
        if (m_entries.size() <= maxEntries && m_pixels <= maxPixels)
            break;
        // Takes off what render added; an entry without a picture has size 0. Erasing from a
        // std::map leaves the other collected iterators valid.
        m_pixels -= static_cast<std::size_t>(it->second.entry.textureWidth) *
                    static_cast<std::size_t>(it->second.entry.textureHeight);
        m_entries.erase(it);
    }
}

} // namespace engine
