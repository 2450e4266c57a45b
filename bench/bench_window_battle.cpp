// One frame of the late game's boss battle (stage 4000, 20 fielded) in a
// window with no GPU: the game's frame and SDL's software renderer drawing
// it into a window-sized surface of an X window's pixel format. The
// argument is the fast-battle toggle.
#include "GameRun.h"
#include "LateGame.h"

#include "content/placeholder/PlaceholderArt.h"
#include "engine/desktop/FontLookup.h"
#include "engine/desktop/SceneRenderer.h"
#include "game/data/CmnChara.h"

#include <benchmark/benchmark.h>

namespace {

void BM_WindowLateBossBattleFrame(benchmark::State& state) {
    TTF_Init();
    {
        engine::sdl::Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888));
        engine::sdl::Renderer sdl(SDL_CreateSoftwareRenderer(surface.get()));
        SDL_SetRenderDrawBlendMode(sdl.get(), SDL_BLENDMODE_BLEND);
        bool fast = state.range(0) != 0;
        bench::GameRun run(
            [fast](engine::MemoryPrefStore& store) {
                bench::writeLateGame();
                store.setInt(Common::CmnChara::KEY_FAST_BATTLE, fast ? 1 : 0);
            },
            {std::make_unique<placeholder::PlaceholderArt>(), nullptr});
        auto owned = std::make_unique<engine::SceneRenderer>(sdl.get(), engine::findFont(),
                                                             [&surface] { return surface.get(); });
        engine::SceneRenderer& renderer = *owned;
        run.engine().addSystem(std::move(owned));
        run.startWithBossSwitch();
        // Ten seconds in, the field is full of units, hits and damage numbers.
        renderer.setDrawing(false);
        run.engine().runFrames(600);
        renderer.setDrawing(true);
        for (auto _ : state)
            run.engine().runFrame();
        state.counters["graphics"] = static_cast<double>(renderer.drawnGraphics());
    }
    TTF_Quit();
}
// Ten seconds of play, so that each figure holds stages begun, fought and won.
BENCHMARK(BM_WindowLateBossBattleFrame)->Arg(0)->Arg(1)->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace
