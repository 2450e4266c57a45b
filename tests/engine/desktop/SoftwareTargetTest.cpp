#include "engine/desktop/SoftwareTarget.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/desktop/RenderFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using namespace render_test;

TEST(SoftwareTarget, BlendsOnlyIntoPixelsOfItsLayout) {
    struct Case {
        Uint32 format;
        bool fits;
    } cases[] = {
        {SDL_PIXELFORMAT_ARGB8888, true},  {SDL_PIXELFORMAT_RGB888, true},  {SDL_PIXELFORMAT_ABGR8888, false},
        {SDL_PIXELFORMAT_BGRA8888, false}, {SDL_PIXELFORMAT_RGB565, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetPixelFormatName(c.format));
        engine::sdl::Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, c.format));
        ASSERT_TRUE(surface);
        EXPECT_EQ(engine::SoftwareTarget::fits(*surface), c.fits);
    }
}

// What the renderer was asked to draw before lies beneath; the clip and
// the surface's edges cut the picture.
TEST(SoftwareTarget, BlendsAfterTheRenderersQueuedDrawsWithinTheClip) {
    engine::sdl::Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGB888));
    engine::sdl::Renderer renderer(SDL_CreateSoftwareRenderer(surface.get()));
    engine::SoftwareTarget target(renderer.get(), [&] { return surface.get(); });
    SDL_SetRenderDrawColor(renderer.get(), 255, 0, 0, 255);
    SDL_RenderFillRect(renderer.get(), nullptr);
    // Half-alpha green, 4 × 4, reaching off the top left.
    engine::PremultipliedPicture green{4, 4, std::vector<std::uint32_t>(16, 0x80008000u)};
    EXPECT_TRUE(target.blend(green, -2, -2, SDL_Rect{0, 0, 1, 8}, 255));
    auto at = [&](int x, int y) {
        return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                      y * surface->pitch)[x] &
               0xffffff;
    };
    EXPECT_EQ(at(0, 0), 0x7f8000u) << "green over the red filled before";
    EXPECT_EQ(at(0, 1), 0x7f8000u);
    EXPECT_EQ(at(1, 0), 0xff0000u) << "outside the clip";
    EXPECT_EQ(at(0, 2), 0xff0000u) << "past the picture";
}

// A window's surface is made anew when the window is resized (SDL's dummy
// video driver has one too): blends go into the one the renderer draws
// into now, never a freed or stale one.
TEST(SoftwareTarget, BlendsIntoTheWindowsSurfaceOfEachSize) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        engine::sdl::Window window(SDL_CreateWindow("", 0, 0, 40, 30, SDL_WINDOW_RESIZABLE));
        ASSERT_TRUE(window) << SDL_GetError();
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        engine::sdl::Renderer renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
        ASSERT_TRUE(renderer) << SDL_GetError();
        SDL_Window* w = window.get();
        auto target = engine::SoftwareTarget::of(renderer.get(), [w] { return SDL_GetWindowSurface(w); });
        ASSERT_TRUE(target) << "the dummy window's surface is XRGB8888";
        engine::PremultipliedPicture green{1, 1, {0xff00ff00u}, true};
        for (auto [width, height] : {std::pair{40, 30}, std::pair{120, 90}, std::pair{20, 10}}) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
            SDL_SetWindowSize(w, width, height);
            SDL_PumpEvents();
            SDL_SetRenderDrawColor(renderer.get(), 255, 0, 0, 255);
            SDL_RenderFillRect(renderer.get(), nullptr);
            // The bottom right pixel lies outside a surface of another size.
            EXPECT_TRUE(target->blend(green, width - 1, height - 1, std::nullopt, 255));
            SDL_Surface* surface = SDL_GetWindowSurface(w);
            ASSERT_EQ(surface->w, width);
            auto at = [&](int x, int y) {
                return reinterpret_cast<const std::uint32_t*>(
                           static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch)[x] &
                       0xffffff;
            };
            EXPECT_EQ(at(width - 1, height - 1), 0x00ff00u);
            EXPECT_EQ(at(0, 0), 0xff0000u) << "the renderer's fill, in the same surface";
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Sprites tinted, see-through, mirrored, filled and clipped by a scroll
// list, and texts with and without rims, faded and clipped.
void mixedScene(Drawing& d, const engine::SpriteRef& sprite) {
    d.image({1080, 1920}, {0, 0}, {0.3f, 0.5f, 0.7f, 1}); // the field
    d.image({300, 200}, {-300, 500}, {1, 1, 1, 1}).setSprite(sprite);
    d.image({300, 200}, {100, 500}, {1, 0.6f, 0.2f, 0.8f}).setSprite(sprite); // tinted, see-through
    auto& mirrored = d.image({300, 200}, {-300, 200}, {1, 1, 1, 1});
    mirrored.setSprite(sprite);
    mirrored.gameObject().setLocalScale({-1, 1, 1});
    auto& filled = d.image({300, 200}, {100, 200}, {0.5f, 1, 1, 1});
    filled.setSprite(sprite);
    filled.setType(engine::ImageType::Filled);
    filled.setFillMethod(engine::FillMethod::Horizontal);
    filled.setFillAmount(0.6f);
    GameObject& viewport = d.box({400, 300}, {0, -300});
    viewport.addComponent<engine::ScrollRect>();
    d.image({600, 600}, {0, 0}, {1, 1, 1, 1}, &viewport).setSprite(sprite);
    struct Line {
        const char* text;
        Vec2 at;
        Color colour;
        float outline;
    } lines[] = {{"12345", {0, -700}, {1, 1, 1, 1}, 8},
                 {"残り1体", {0, 800}, {1, 0.9f, 0.2f, 1}, 0},
                 {"67890", {0, -500}, {1, 1, 1, 0.5f}, 8},
                 {"68", {200, 0}, {0.9f, 0.3f, 0.3f, 1}, 6}}; // half past the scroll list's right edge
    for (const Line& l : lines) {
        auto& t = d.box({700, 160}, l.at, l.outline == 6 ? &viewport : nullptr).addComponent<engine::Text>();
        t.setText(l.text);
        t.setFontSize(110);
        t.setAlignment(engine::TextAnchor::MiddleCenter);
        t.setColor(l.colour);
        if (l.outline > 0)
            t.setOutline(l.outline);
    }
}

engine::SpriteRef mixedSprite() {
    return spriteOf(3, 2, {0xff0000ffu, 0x00ff0080u, 0x0000ffffu, 0xffffff00u, 0x808080ffu, 0x00000040u});
}

// How far apart two drawings' frames of 270 × 480 are: the largest
// difference of a channel, and how many pixels differ by more than 2.
struct Difference {
    int worst = 0;
    int differing = 0;
};

Difference difference(const Drawing& a, const Drawing& b) {
    Difference out;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 270; ++x) {
            Vec2 p{static_cast<float>(x), static_cast<float>(y)};
            Rgb pa = a.pixel(p), pb = b.pixel(p);
            int d = std::max({std::abs(pa.r - pb.r), std::abs(pa.g - pb.g), std::abs(pa.b - pb.b)});
            out.worst = std::max(out.worst, d);
            out.differing += d > 2;
        }
    return out;
}

// Texts and sprite copies blended straight into the surface give the
// frame the renderer's own copies give, to rounding: the renderer divides
// by 256 where a blend rounds its division by 255.
TEST(SoftwareTarget, DirectBlendsDrawTheFrameTheRendererDraws) {
    auto sprite = mixedSprite();
    Drawing copies, blends;
    copies.open(270, 480, DrawPath::RendererCopies);
    blends.open(270, 480, DrawPath::DirectBlends);
    mixedScene(copies, sprite);
    mixedScene(blends, sprite);
    for (int frame = 0; frame < 3; ++frame) { // the first frame, then the steady copies
        copies.draw();
        blends.draw();
        Difference d = difference(copies, blends);
        EXPECT_LE(d.worst, 3) << "frame " << frame;
        EXPECT_LT(d.differing, 270 * 480 / 100) << "frame " << frame;
    }
    copies.close();
    blends.close();
}

// A window surface whose pixels are laid out otherwise (another order of
// channels, 16 bits a pixel) is drawn by the renderer's own copies alone:
// no text or sprite copy is lost for want of a surface to blend it into.
TEST(SoftwareTarget, ASurfaceOfAnotherLayoutIsDrawnByTheRenderersCopies) {
    auto sprite = mixedSprite();
    for (Uint32 format : {SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_BGRA8888, SDL_PIXELFORMAT_RGB565}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        Drawing copies, offered;
        copies.open(270, 480, DrawPath::RendererCopies, format);
        offered.open(270, 480, DrawPath::DirectBlends, format);
        mixedScene(copies, sprite);
        mixedScene(offered, sprite);
        for (int frame = 0; frame < 2; ++frame) {
            copies.draw();
            offered.draw();
            EXPECT_EQ(difference(copies, offered).worst, 0) << "frame " << frame;
        }
        copies.close();
        offered.close();
    }
}

} // namespace
