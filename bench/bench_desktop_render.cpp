// CPU time to draw one frame of a main-screen-like scene: a background,
// header and footer with texts, 25 units with bars and level texts, and
// damage popups whose numbers change every frame. Software renderer into a
// 540 × 960 surface, the default window size.
#include "content/placeholder/PlaceholderArt.h"
#include "engine/core/Engine.h"
#include "engine/desktop/FontLookup.h"
#include "engine/desktop/SceneRenderer.h"
#include "engine/media/Media.h"
#include "engine/media/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vec2;

// Builds a fixed scene once and times how long drawing it takes. Bench owns the surface, the SDL
// renderer, the engine and the scene renderer, and its constructor calls build(), which fills the
// canvas through object(), image() and text(). build() keeps pointers to the popup texts, and the
// benchmark loop rewrites those before each draw. The member order matters: destruction runs
// backwards, so the scene renderer goes before the SDL renderer it draws with, and that goes
// before its surface.
struct Bench {
    engine::sdl::Surface surface{SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888)};
    engine::sdl::Renderer sdl{SDL_CreateSoftwareRenderer(surface.get())};
    engine::Engine engine{{std::make_unique<engine::ManualClock>(), 50}};
    std::unique_ptr<engine::SceneRenderer> renderer;
    std::vector<engine::Text*> popups;
    GameObject* canvas = nullptr;

    Bench() {
        // Media goes in before build() runs, because image() loads its pictures through
        // Sprites::of(engine).
        engine::installMedia(engine, {std::make_unique<placeholder::PlaceholderArt>(), nullptr});
        engine.loadScene(nullptr);
        renderer = std::make_unique<engine::SceneRenderer>(sdl.get(), engine::findFont());
        canvas = &engine::createCanvas(engine.scene(), "CanvasGame");
        build();
    }

    GameObject& object(GameObject& parent, Vec2 size, Vec2 at) {
        GameObject& o = engine.scene().createObject("O", &parent);
        o.enableRect();
        o.setSizeDelta(size);
        o.setAnchoredPosition(at);
        return o;
    }
    void image(GameObject& parent, Vec2 size, Vec2 at, const char* path) {
        auto& img = object(parent, size, at).addComponent<engine::Image>();
        // With a null path the Image keeps no sprite, as for the bar of each unit.
        if (path)
            img.setSprite(engine::Sprites::of(engine).load(path));
    }
    engine::Text& text(GameObject& parent, Vec2 size, Vec2 at, std::string content, int fontSize) {
        auto& t = object(parent, size, at).addComponent<engine::Text>();
        t.setText(std::move(content));
        t.setFontSize(fontSize);
        t.setAlignment(engine::TextAnchor::MiddleCenter);
        return t;
    }

    void build() {
        GameObject& panel = object(*canvas, {1080, 1920}, {0, 0});
        image(panel, {1080, 1920}, {0, 0}, "Images/back_plain");
        for (int i = 0; i < 3; ++i) {
            image(panel, {300, 120}, {-360.0f + i * 360, 880}, "Images/UI/frame_dark");
            text(panel, {300, 120}, {-360.0f + i * 360, 880}, std::to_string(12345 * (i + 1)), 50);
        }
        text(panel, {600, 80}, {0, 750}, "残り6体", 50);
        // Five columns 200 apart and five rows 160 apart: i = 7 is column 2, row 1, so it sits at
        // (0, -240).
        for (int i = 0; i < 25; ++i) {
            GameObject& unit = object(panel, {200, 200}, {-400.0f + (i % 5) * 200, -400.0f + (i / 5) * 160});
            // The last column (i = 4, 9, 14, 19, 24) takes character pictures. The others cycle
            // through nine monster pictures, so i = 10 loads mon_01_002.
            bool chara = i % 5 == 4;
            std::string path = chara ? "Images/SD/sd_chara" + std::to_string(i)
                                     : "Images/Monster/Normal/mon_01_00" + std::to_string(i % 9 + 1);
            image(unit, {200, 200}, {0, 0}, path.c_str());
            image(unit, {120, 14}, {0, -110}, nullptr);
            text(unit, {200, 50}, {0, 120}, "Lv." + std::to_string(i + 1), 30);
        }
        for (int i = 0; i < 10; ++i)
            popups.push_back(&text(panel, {200, 80}, {-300.0f + i * 60, 100.0f + (i % 3) * 60}, "0", 56));
        for (int i = 0; i < 3; ++i) {
            image(panel, {320, 160}, {-350.0f + i * 350, -860}, "Images/UI/button_blue");
            text(panel, {320, 160}, {-350.0f + i * 350, -860},
                 i == 0   ? "ガチャ"
                 : i == 1 ? "キャラ"
                          : "アイテム",
                 50);
        }
    }
};

void BM_RenderMainScreen(benchmark::State& state) {
    TTF_Init();
    {
        // The inner scope destroys Bench, with whatever its renderer holds from SDL_ttf, before
        // TTF_Quit runs.
        Bench bench;
        bench.renderer->draw(bench.engine); // pictures and glyphs made once, as in play
        long long n = 0;
        for (auto _ : state) {
            // Each number moves on by 7 modulo 999 per frame, so no popup shows the same text
            // twice running: at n = 3, popup 2 shows 21 + 26 = 47. The timed part is these texts
            // and the draw; no engine frame runs.
            for (std::size_t i = 0; i < bench.popups.size(); ++i)
                bench.popups[i]->setText(std::to_string((n * 7 + static_cast<long long>(i) * 13) % 999));
            bench.renderer->draw(bench.engine);
            ++n;
        }
    }
    TTF_Quit();
}
BENCHMARK(BM_RenderMainScreen)->Unit(benchmark::kMillisecond);

} // namespace
