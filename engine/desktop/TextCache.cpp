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

TextCache::TextCache(SDL_Renderer* renderer, std::optional<FontFace> face)
    : m_renderer(renderer), m_face(std::move(face)) {
    if (!m_face)
        logError("No font found; texts will not be drawn.");
}

TTF_Font* TextCache::font(int pixelSize, int outline) {
    if (!m_font && m_face && !m_fontFailed) {
        m_font.reset(TTF_OpenFontIndex(m_face->file.string().c_str(), pixelSize, m_face->index));
        m_fontFailed = !m_font;
        if (m_fontFailed)
            logError(std::string("Cannot open the font: ") + TTF_GetError());
        m_fontSize = pixelSize;
    }
    if (!m_font)
        return nullptr;
    if (m_fontSize != pixelSize) {
        if (TTF_SetFontSize(m_font.get(), pixelSize) != 0) {
            logError(std::string("Cannot size the font: ") + TTF_GetError());
            return nullptr;
        }
        m_fontSize = pixelSize;
    }
    if (m_fontOutline != outline) {
        TTF_SetFontOutline(m_font.get(), outline);
        m_fontOutline = outline;
    }
    return m_font.get();
}

TextCache::Entry TextCache::get(const std::string& text, int pixelSize, int wrapWidth, TextAnchor anchor,
                                int outline) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    outline = std::clamp(outline, 0, pixelSize);
    // The rims' lines break where the text's do: each line is wider by the outline on both sides.
    wrapWidth = wrapWidth > 0 ? wrapWidth + 2 * outline : 0;
    Key key{text, pixelSize, wrapWidth, wrappedAlign(anchor), outline};
    if (auto it = m_entries.find(key); it != m_entries.end()) {
        it->second.lastUsed = m_frame;
        return {it->second.texture.get(), it->second.width, it->second.height};
    }
    Cached cached;
    cached.lastUsed = m_frame;
    TTF_Font* f = text.empty() ? nullptr : font(pixelSize, outline);
    if (f) {
        TTF_SetFontWrappedAlign(f, key.align);
        std::string clean = withoutCarriageReturns(text);
        sdl::Surface surface(TTF_RenderUTF8_Blended_Wrapped(f, clean.c_str(), {255, 255, 255, 255},
                                                            static_cast<Uint32>(key.wrapWidth)));
        if (surface) {
            cached.texture.reset(SDL_CreateTextureFromSurface(m_renderer, surface.get()));
            cached.width = surface->w;
            cached.height = surface->h;
            m_pixels += static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h);
        }
    }
    Entry entry{cached.texture.get(), cached.width, cached.height};
    m_entries.emplace(std::move(key), std::move(cached));
    return entry;
}

void TextCache::endFrame() {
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
        m_pixels -= static_cast<std::size_t>(it->second.width) * static_cast<std::size_t>(it->second.height);
        m_entries.erase(it);
    }
}

} // namespace engine
