#include "engine/desktop/TextCache.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

namespace {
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

TTF_Font* TextCache::font(int pixelSize) {
    auto it = m_fonts.find(pixelSize);
    if (it != m_fonts.end())
        return it->second.get();
    sdl::Font opened;
    if (m_face)
        opened.reset(TTF_OpenFontIndex(m_face->file.string().c_str(), pixelSize, m_face->index));
    if (!opened)
        logError(std::string("Cannot open the font: ") + TTF_GetError());
    return m_fonts.emplace(pixelSize, std::move(opened)).first->second.get();
}

TextCache::Entry TextCache::get(const std::string& text, int pixelSize, int wrapWidth, TextAnchor anchor) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    Key key{text, pixelSize, std::max(wrapWidth, 0), wrappedAlign(anchor)};
    if (auto it = m_entries.find(key); it != m_entries.end()) {
        it->second.used = true;
        return {it->second.texture.get(), it->second.width, it->second.height};
    }
    Cached cached;
    TTF_Font* f = text.empty() ? nullptr : font(pixelSize);
    if (f) {
        TTF_SetFontWrappedAlign(f, key.align);
        std::string clean = withoutCarriageReturns(text);
        sdl::Surface surface(TTF_RenderUTF8_Blended_Wrapped(f, clean.c_str(), {255, 255, 255, 255},
                                                            static_cast<Uint32>(key.wrapWidth)));
        if (surface) {
            cached.texture.reset(SDL_CreateTextureFromSurface(m_renderer, surface.get()));
            cached.width = surface->w;
            cached.height = surface->h;
        }
    }
    Entry entry{cached.texture.get(), cached.width, cached.height};
    m_entries.emplace(std::move(key), std::move(cached));
    return entry;
}

void TextCache::endFrame() {
    std::erase_if(m_entries, [](const auto& e) { return !e.second.used; });
    for (auto& [key, cached] : m_entries)
        cached.used = false;
}

} // namespace engine
