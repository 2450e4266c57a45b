#include "engine/desktop/SceneRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/desktop/ImageGeometry.h"
#include "engine/desktop/ProcessClock.h"
#include "engine/media/Sprites.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr SDL_Color letterboxColour{0, 0, 0, 255};
constexpr SDL_Color screenColour{24, 24, 32, 255};

Uint8 toByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }

SDL_Color toSdl(Color c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

Rgba8 toRgba8(Color c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

std::optional<Rect> intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a)
        return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
           outer.y + outer.h >= inner.y + inner.h;
}

ImageFill fillOf(const Image& image) {
    return {image.type(), image.fillMethod(), image.fillOrigin(), image.fillClockwise(), image.fillAmount()};
}

// Where the text's block sits in its box, by the anchor's row and column.
SDL_FRect placeText(const SDL_FRect& box, float w, float h, TextAnchor anchor) {
    int index = static_cast<int>(anchor);
    float fx = (index % 3) / 2.0f; // 0 left, 0.5 centre, 1 right
    float fy = (index / 3) / 2.0f; // 0 upper, 0.5 middle, 1 lower
    return {box.x + (box.w - w) * fx, box.y + (box.h - h) * fy, w, h};
}
} // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::optional<FontFace> font,
                             SoftwareTarget::Surface target)
    : m_renderer(renderer), m_target(SoftwareTarget::of(renderer, std::move(target))),
      m_text(renderer, std::move(font), m_target ? CopyKind::Premultiplied : CopyKind::Textures),
      m_spriteTextures(renderer, m_target ? CopyKind::Premultiplied : CopyKind::Textures) {}

SceneRenderer::~SceneRenderer() = default;

InputField* SceneRenderer::focusedField() const { return m_focused.get(); }

void SceneRenderer::requestCapture(std::filesystem::path file) { m_captureFile = std::move(file); }

void SceneRenderer::render(Engine& engine) {
    m_drewThisFrame = false;
    if (!m_drawing)
        return;
    draw(engine);
    m_drewThisFrame = true;
}

void SceneRenderer::afterFrame(Engine&) {
    if (!m_drewThisFrame)
        return;
    if (m_captureFile) {
        m_captureOk = capture(*m_captureFile);
        m_captureFile.reset();
    }
    if (!m_presenting)
        return;
    SDL_RenderPresent(m_renderer);
    if (!m_presentedOnce) {
        m_presentedOnce = true;
        if (auto seconds = secondsSinceProcessStart())
            logInfo("First frame on screen " + std::to_string(std::lround(*seconds * 1000)) +
                    " ms after the start.");
    }
}

void SceneRenderer::draw(Engine& engine) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    m_box = fitLetterbox(w, h, Screen::width, Screen::height);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    clearBars(w, h);
    m_camera = Camera::main(engine.scene());
    m_sprites = &Sprites::of(engine);
    m_focused.reset();
    // Nothing draws into the bars: the whole scene is clipped to the screen.
    collect(engine.scene().root(), Screen::fullScreen());
    auto cover = lastCover();
    if (!cover) {
        SDL_FRect screen{m_box.offsetX, m_box.offsetY, m_box.width, m_box.height};
        fillRect(screen, screenColour);
    }
    drawItems(cover.value_or(0));
    m_items.clear();
    SDL_RenderSetClipRect(m_renderer, nullptr);
    m_text.endFrame();
    m_spriteTextures.endFrame();
    m_camera = nullptr;
}

void SceneRenderer::collect(const GameObject& object, std::optional<Rect> clip) {
    if (!object.activeSelf())
        return;
    for (auto& component : object.components()) {
        if (auto* field = GameObject::as<InputField>(*component); field && field->isFocused())
            m_focused = field;
        if (auto* graphic = GameObject::as<const Graphic>(*component); graphic && graphic->enabled())
            m_items.push_back({graphic, clip});
    }
    // A scroll list's viewport clips everything below it.
    if (object.getComponent<ScrollRect>())
        clip = intersect(clip, worldBounds(object));
    for (auto& child : object.children())
        collect(*child, clip);
}

void SceneRenderer::drawItems(std::size_t first) {
    m_drawn = 0;
    for (std::size_t i = first; i < m_items.size(); ++i) {
        const DrawItem& item = m_items[i];
        if (!applyClip(item.clip))
            continue;
        if (auto* image = GameObject::as<Image>(*item.graphic))
            drawImage(*image);
        else if (auto* text = GameObject::as<Text>(*item.graphic))
            drawText(*text);
        ++m_drawn;
    }
}

std::optional<std::size_t> SceneRenderer::lastCover() {
    for (std::size_t i = m_items.size(); i-- > 0;)
        if (hidesBelow(m_items[i]))
            return i;
    return std::nullopt;
}

bool SceneRenderer::hidesBelow(const DrawItem& item) {
    auto* image = GameObject::as<Image>(*item.graphic);
    if (!image || toByte(image->color().a) < 255 || !m_spriteTextures.opaque(image->sprite(), *m_sprites))
        return false;
    // A flat image's pixels replace what is below only when they are not added or multiplied.
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(m_renderer, &mode);
    if (!image->sprite() && mode != SDL_BLENDMODE_NONE && mode != SDL_BLENDMODE_BLEND)
        return false;
    // It must cover the whole screen, so an image filling a scroll list's
    // viewport hides nothing outside it.
    auto screen = clipPixels(Screen::fullScreen());
    auto clip = clipPixels(item.clip);
    auto upright = uprightImage(pixelCorners(*image), fillOf(*image));
    if (!screen || !clip || !upright || !(upright->shown == upright->whole))
        return false;
    const PixelRect& r = upright->shown;
    return contains(*clip, *screen) && contains({r.x, r.y, r.w, r.h}, *screen);
}

std::optional<SDL_Rect> SceneRenderer::clipPixels(const std::optional<Rect>& clip) const {
    if (!clip)
        return std::nullopt;
    Vec2 a = toPixels({clip->x, clip->yMax()}), b = toPixels({clip->xMax(), clip->y});
    SDL_Rect r{static_cast<int>(std::floor(std::min(a.x, b.x))),
               static_cast<int>(std::floor(std::min(a.y, b.y))), 0, 0};
    r.w = static_cast<int>(std::ceil(std::max(a.x, b.x))) - r.x;
    r.h = static_cast<int>(std::ceil(std::max(a.y, b.y))) - r.y;
    return r;
}

bool SceneRenderer::applyClip(const std::optional<Rect>& clip) {
    m_clip = clipPixels(clip);
    if (m_clip && (m_clip->w <= 0 || m_clip->h <= 0))
        return false;
    SDL_RenderSetClipRect(m_renderer, m_clip ? &*m_clip : nullptr);
    return true;
}

// Pixels are cast to int later: a position that is not finite or far off
// screen is pinned well outside the window, where it is clipped away.
Vec2 SceneRenderer::toPixels(Vec2 world) const {
    Vec2 screen = m_camera ? m_camera->worldToScreen(Vec3(world)) : world;
    Vec2 p = m_box.toWindow(screen);
    static constexpr float kFar = 1e7f;
    auto pin = [](float v) { return std::isnan(v) ? -kFar : std::clamp(v, -kFar, kFar); };
    return {pin(p.x), pin(p.y)};
}

std::array<Vec2, 4> SceneRenderer::pixelCorners(const Image& image) const {
    auto corners = worldCorners(image.gameObject());
    for (auto& c : corners)
        c = toPixels(c);
    return corners;
}

void SceneRenderer::drawImage(const Image& image) {
    Color colour = image.color();
    if (colour.a <= 0)
        return;
    auto corners = pixelCorners(image);
    ImageFill fill = fillOf(image);
    SDL_Color tint = toSdl(colour);
    // Rasterising triangles costs many times a rectangle copy on the
    // software renderer, so only rotated images and pies take that path.
    if (auto upright = uprightImage(corners, fill); upright && drawUpright(*upright, image.sprite(), tint))
        return;
    drawTriangles(imageTriangles(corners, fill), m_spriteTextures.get(image.sprite(), *m_sprites, {}).texture,
                  tint);
}

bool SceneRenderer::drawUpright(const UprightImage& image, const SpriteRef& sprite, SDL_Color tint) {
    const PixelRect& shown = image.shown;
    if (shown.empty())
        return true;
    SDL_Rect part{shown.x, shown.y, shown.w, shown.h};
    SDL_Rect whole{image.whole.x, image.whole.y, image.whole.w, image.whole.h};
    // A fill cuts the copy with the clip, so the sprite keeps its full size.
    bool cut = !(shown == image.whole);
    bool clipped = cut || (m_clip && !contains(*m_clip, whole));
    int flip = (image.mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (image.mirrorY ? SDL_FLIP_VERTICAL : 0);
    auto texture =
        m_spriteTextures.get(sprite, *m_sprites, {whole.w, whole.h, tint, flip},
                             clipped ? SpriteTextures::Scale::Now : SpriteTextures::Scale::WhenSteady);
    // Without a sprite (or its pixels) an image is a flat rectangle of its colour.
    if (!texture.texture) {
        fillRect({static_cast<float>(part.x), static_cast<float>(part.y), static_cast<float>(part.w),
                  static_cast<float>(part.h)},
                 tint);
        return true;
    }
    if (clipped && !texture.clipsExactly)
        return false;
    std::optional<SDL_Rect> clip = m_clip;
    if (cut) {
        clip = part;
        if (m_clip && !SDL_IntersectRect(&*m_clip, &part, &*clip))
            return true;
    }
    // Pictures are made only for the target, whose blend is the only right
    // way to draw them: the texture is the sprite's own, not the way's.
    if (texture.picture) {
        m_target->blend(*texture.picture, whole.x, whole.y, clip, 255);
        return true;
    }
    if (cut)
        SDL_RenderSetClipRect(m_renderer, &*clip);
    SDL_Texture* t = texture.texture;
    SDL_Color mod = texture.exact ? SpriteTextures::untinted : tint;
    SDL_SetTextureColorMod(t, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(t, mod.a);
    // An opaque copy can overwrite: blending it would give the same pixels, slower.
    SDL_SetTextureBlendMode(t, texture.opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (flip && !texture.exact)
        SDL_RenderCopyEx(m_renderer, t, nullptr, &whole, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    else
        SDL_RenderCopy(m_renderer, t, nullptr, &whole);
    if (cut)
        SDL_RenderSetClipRect(m_renderer, m_clip ? &*m_clip : nullptr);
    return true;
}

// The bars around the logical screen; the screen itself is covered by its
// backdrop or by the image that hides it, so clearing the whole output
// first would write every pixel twice. Each bar reaches a pixel into the
// screen, which is drawn after it, so no rounding leaves a seam.
void SceneRenderer::clearBars(int w, int h) {
    int x0 = static_cast<int>(std::floor(m_box.offsetX));
    int y0 = static_cast<int>(std::floor(m_box.offsetY));
    int x1 = static_cast<int>(std::ceil(m_box.offsetX + m_box.width));
    int y1 = static_cast<int>(std::ceil(m_box.offsetY + m_box.height));
    const SDL_Rect bars[] = {
        {0, 0, x0 + 1, h}, {x1 - 1, 0, w - x1 + 1, h}, {0, 0, w, y0 + 1}, {0, y1 - 1, w, h - y1 + 1}};
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0)
            fillRect({static_cast<float>(bar.x), static_cast<float>(bar.y), static_cast<float>(bar.w),
                      static_cast<float>(bar.h)},
                     letterboxColour);
}

// An opaque colour overwrites: blending it gives the same pixels, and the
// software renderer blends every pixel of a full-screen backdrop each frame.
void SceneRenderer::fillRect(const SDL_FRect& rect, SDL_Color colour) {
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(m_renderer, &mode);
    bool overwrite = colour.a == 255 && mode == SDL_BLENDMODE_BLEND;
    if (overwrite)
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRectF(m_renderer, &rect);
    if (overwrite)
        SDL_SetRenderDrawBlendMode(m_renderer, mode);
}

void SceneRenderer::drawTriangles(const std::vector<ImageVertex>& triangles, SDL_Texture* texture,
                                  SDL_Color tint) {
    if (triangles.empty())
        return;
    m_vertices.clear();
    for (const ImageVertex& v : triangles)
        m_vertices.push_back({{v.position.x, v.position.y}, tint, {v.uv.x, v.uv.y}});
    if (texture)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(m_renderer, texture, m_vertices.data(), static_cast<int>(m_vertices.size()), nullptr,
                       0);
}

void SceneRenderer::drawText(const Text& text) {
    Color colour = text.color();
    std::string content = text.text();
    // The IME's unfinished composition shows after the focused field's text.
    if (const InputField* field = m_focused.get();
        field && !m_composition.empty() &&
        (&text.gameObject() == &field->gameObject() || text.gameObject().isChildOf(field->gameObject())))
        content += m_composition;
    if (colour.a <= 0 || content.empty())
        return;
    const GameObject& object = text.gameObject();
    Rect bounds = worldBounds(object);
    Vec2 a = toPixels({bounds.x, bounds.yMax()}), b = toPixels({bounds.xMax(), bounds.y});
    SDL_FRect box{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    float scale = std::fabs(object.lossyScale().y) * m_box.scale;
    int pixelSize = static_cast<int>(std::lround(text.fontSize() * scale));
    if (pixelSize < 1)
        return;
    TextLook look{toRgba8(colour)};
    // The rim reaches out by the outline on every side of the glyphs.
    if (text.outlineWidth() > 0) {
        look.outline = std::max(1, static_cast<int>(std::lround(text.outlineWidth() * scale)));
        look.rimColour = toRgba8(text.outlineColor());
    }
    auto entry = m_text.get(content, pixelSize, static_cast<int>(box.w), text.alignment(), look);
    SDL_FRect lines =
        placeText(box, static_cast<float>(entry.width), static_cast<float>(entry.height), text.alignment());
    SDL_FRect dst{lines.x + static_cast<float>(entry.left), lines.y + static_cast<float>(entry.top),
                  static_cast<float>(entry.textureWidth), static_cast<float>(entry.textureHeight)};
    if (entry.picture) {
        // Whole pixels as the renderer's own copy takes them.
        m_target->blend(*entry.picture, static_cast<int>(dst.x), static_cast<int>(dst.y), m_clip,
                        toByte(colour.a));
    } else if (entry.texture) {
        SDL_SetTextureAlphaMod(entry.texture, toByte(colour.a));
        SDL_RenderCopyF(m_renderer, entry.texture, nullptr, &dst);
    }
}

bool SceneRenderer::capture(const std::filesystem::path& file) {
    SDL_Rect area{static_cast<int>(std::lround(m_box.offsetX)), static_cast<int>(std::lround(m_box.offsetY)),
                  static_cast<int>(std::lround(m_box.width)), static_cast<int>(std::lround(m_box.height))};
    if (area.w <= 0 || area.h <= 0)
        return false;
    SDL_RenderSetClipRect(m_renderer, nullptr);
    sdl::Surface surface(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ABGR8888));
    if (!surface || SDL_RenderReadPixels(m_renderer, &area, SDL_PIXELFORMAT_ABGR8888, surface->pixels,
                                         surface->pitch) != 0) {
        logError(std::string("Cannot read the frame: ") + SDL_GetError());
        return false;
    }
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        logError("Cannot write " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

} // namespace engine
