// The UI layout pass: its cost follows the layout components of the scene,
// not its objects; and a frame's cost does not grow with objects whose
// components take no part in it.
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayout.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

std::unique_ptr<Engine> makeEngine() {
    Log::instance().setEchoToStderr(false);
    auto engine = std::make_unique<Engine>(EngineConfig{std::make_unique<ManualClock>(), 50});
    UiSystem::of(*engine);
    return engine;
}

GameObject& rectObject(Scene& scene, GameObject* parent, Vec2 size) {
    GameObject& o = scene.createObject("Rect", parent);
    o.enableRect();
    o.setSizeDelta(size);
    return o;
}

// Objects with an image each under a few panels, and some lists of eight
// rows among them.
void buildScreen(Scene& scene, int objects, int lists) {
    GameObject& canvas = rectObject(scene, nullptr, {1080, 1920});
    for (int i = 0; i < objects; ++i)
        rectObject(scene, &rectObject(scene, &canvas, {200, 200}), {100, 100}).addComponent<Image>();
    for (int i = 0; i < lists; ++i) {
        GameObject& list = rectObject(scene, &canvas, {600, 0});
        list.addComponent<VerticalLayout>().setSpacing(10);
        for (int row = 0; row < 8; ++row)
            rectObject(scene, &list, {500, 100}).addComponent<Image>();
    }
}

void BM_LayoutPass(benchmark::State& state) {
    auto engine = makeEngine();
    buildScreen(engine->scene(), static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state)
        UiSystem::layout(engine->scene());
    state.counters["objects"] = static_cast<double>(state.range(0));
    state.counters["lists"] = static_cast<double>(state.range(1));
}
// Ten times the objects at the same lists costs the same; more lists cost more.
BENCHMARK(BM_LayoutPass)->Args({1000, 4})->Args({10000, 4})->Args({10000, 64});

// A whole frame of a screen whose images do nothing per frame.
void BM_FrameOfAStillScreen(benchmark::State& state) {
    auto engine = makeEngine();
    buildScreen(engine->scene(), static_cast<int>(state.range(0)), 4);
    engine->runFrame(); // starts
    for (auto _ : state)
        engine->runFrame();
    state.counters["objects"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_FrameOfAStillScreen)->Arg(1000)->Arg(10000);

} // namespace
