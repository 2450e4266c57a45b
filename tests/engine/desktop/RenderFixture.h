#pragma once

// The scene renderer drawing into a surface, and small sprites for it.
#include "engine/core/Engine.h"
#include "engine/desktop/FontLookup.h"
#include "engine/desktop/SceneRenderer.h"
#include "engine/media/Media.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace render_test {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

struct Rgb {
    int r, g, b;
};

// How the software renderer's frames reach their surface: through the
// renderer's own copies, or with texts and sprite copies blended straight
// into the surface, as a window without a GPU draws.
enum class DrawPath { RendererCopies, DirectBlends };

inline const char* nameOf(DrawPath path) {
    return path == DrawPath::RendererCopies ? "RendererCopies" : "DirectBlends";
}
inline void PrintTo(DrawPath path, std::ostream* os) { *os << nameOf(path); }
inline std::string pathName(const ::testing::TestParamInfo<DrawPath>& info) { return nameOf(info.param); }

// A scene drawn by the software renderer into a surface: no display needed.
class Drawing {
public:
    void open(int w, int h, DrawPath path, Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
        ASSERT_EQ(TTF_Init(), 0);
        m_surface.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
        m_sdl.reset(SDL_CreateSoftwareRenderer(m_surface.get()));
        ASSERT_TRUE(m_sdl);
        SDL_SetRenderDrawBlendMode(m_sdl.get(), SDL_BLENDMODE_BLEND);
        m_engine = std::make_unique<engine::Engine>(
            engine::EngineConfig{std::make_unique<engine::ManualClock>(), 50});
        engine::installMedia(*m_engine);
        m_engine->loadScene(nullptr);
        engine::SoftwareTarget::Surface target;
        if (path == DrawPath::DirectBlends)
            target = [this] { return m_surface.get(); };
        m_renderer = std::make_unique<engine::SceneRenderer>(m_sdl.get(), engine::findFont(), target);
        m_canvas = &engine::createCanvas(m_engine->scene(), "Canvas");
    }
    void close() {
        m_renderer.reset();
        m_engine.reset();
        m_sdl.reset();
        m_surface.reset();
        TTF_Quit();
    }

    // A UI object of that size at an anchored position from the canvas centre.
    GameObject& box(Vec2 size, Vec2 at, GameObject* parent = nullptr) {
        GameObject& o = m_engine->scene().createObject("Box", parent ? parent : m_canvas);
        o.enableRect();
        o.setSizeDelta(size);
        o.setAnchoredPosition(at);
        return o;
    }
    engine::Image& image(Vec2 size, Vec2 at, Color colour, GameObject* parent = nullptr) {
        auto& img = box(size, at, parent).addComponent<engine::Image>();
        img.setColor(colour);
        return img;
    }

    void draw() { m_renderer->draw(*m_engine); }

    // The pixel at a logical point (origin bottom-left, y up).
    Rgb at(Vec2 logical) const { return pixel(m_renderer->letterbox().toWindow(logical)); }
    Rgb pixel(Vec2 window) const {
        auto x = static_cast<int>(window.x), y = static_cast<int>(window.y);
        const SDL_PixelFormat* format = m_surface->format;
        auto* at = static_cast<const std::uint8_t*>(m_surface->pixels) + y * m_surface->pitch +
                   x * format->BytesPerPixel;
        std::uint32_t v = 0;
        if (format->BytesPerPixel == 2)
            v = *reinterpret_cast<const std::uint16_t*>(at);
        else
            v = *reinterpret_cast<const std::uint32_t*>(at);
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(v, format, &r, &g, &b);
        return {r, g, b};
    }

    engine::sdl::Surface m_surface;
    engine::sdl::Renderer m_sdl;
    std::unique_ptr<engine::Engine> m_engine;
    std::unique_ptr<engine::SceneRenderer> m_renderer;
    GameObject* m_canvas = nullptr;
};

// Each test runs for both paths; 270 × 480 is the logical screen at a quarter.
class RenderFixture : public ::testing::TestWithParam<DrawPath>, protected Drawing {
protected:
    void SetUp() override { open(270, 480); }
    void TearDown() override { close(); }
    void open(int w, int h) { Drawing::open(w, h, GetParam()); }
};

inline constexpr Vec2 centre{540, 960};

inline void expectColour(Rgb got, Rgb want, const char* where) {
    EXPECT_NEAR(got.r, want.r, 12) << where;
    EXPECT_NEAR(got.g, want.g, 12) << where;
    EXPECT_NEAR(got.b, want.b, 12) << where;
}

// A sprite of w × h pixels, 0xRRGGBBAA each, row by row from the top.
inline engine::SpriteRef spriteOf(int w, int h, std::vector<std::uint32_t> rgba) {
    auto sprite = std::make_shared<engine::Sprite>();
    auto pixels = std::make_shared<engine::SpritePixels>();
    pixels->width = w;
    pixels->height = h;
    pixels->rgba = std::move(rgba);
    sprite->pixels = pixels;
    sprite->width = w;
    sprite->height = h;
    return sprite;
}

inline engine::SpriteRef solid(std::uint32_t rgba) {
    return spriteOf(2, 2, std::vector<std::uint32_t>(4, rgba));
}

} // namespace render_test
