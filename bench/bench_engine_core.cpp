// Frame cost of the engine core: per-frame steps and timed steps of many
// objects, and the churn of instantiating and destroying templates.
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

class Mover final : public Component {
public:
    void update() override { gameObject().setLocalPosition(gameObject().localPosition() + Vec3{1, 0, 0}); }
};

class Idle final : public Component {};

Step moveEachFrame(GameObject* o) {
    for (;;) {
        co_await nextFrame();
        o->setLocalPosition(o->localPosition() + Vec3{1, 0, 0});
    }
}

std::unique_ptr<Engine> makeEngine() {
    Log::instance().setEchoToStderr(false);
    return std::make_unique<Engine>(EngineConfig{std::make_unique<ManualClock>(), 50});
}

// Objects under a few panels, as units sit under the field.
template <class Setup> void buildField(Scene& scene, int count, Setup&& setup) {
    GameObject& field = scene.createObject("PanelGame");
    for (int i = 0; i < count; ++i)
        setup(scene.createObject("Unit", &scene.createObject("Slot", &field)));
}

// Seconds per unit of work, shown with an SI prefix ("45n" is 45 ns).
void reportPer(benchmark::State& state, const char* name, int units) {
    state.counters[name] = benchmark::Counter(static_cast<double>(state.iterations()) * units,
                                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Frames of a field of objects, each given its work by setup.
template <class Setup> void runField(benchmark::State& state, Setup&& setup) {
    const int objects = static_cast<int>(state.range(0));
    auto engine = makeEngine();
    buildField(engine->scene(), objects, setup);
    engine->runFrame(); // starts
    for (auto _ : state)
        engine->runFrame();
    reportPer(state, "per_object_frame", objects);
}

void BM_FrameOfUpdates(benchmark::State& state) {
    runField(state, [](GameObject& o) { o.addComponent<Mover>(); });
}
BENCHMARK(BM_FrameOfUpdates)->Arg(1000);

void BM_FrameOfTimedSteps(benchmark::State& state) {
    runField(state, [](GameObject& o) { o.addComponent<Idle>().startStep(moveEachFrame(&o)); });
}
BENCHMARK(BM_FrameOfTimedSteps)->Arg(1000);

// A popup-sized template: a root with a component and a timed step, two
// children, one with a component of its own.
void BM_TemplateChurn(benchmark::State& state) {
    const int perFrame = static_cast<int>(state.range(0));
    auto engine = makeEngine();
    Scene& scene = engine->scene();
    TemplateRef popup = makeTemplate("PopupDamage", [](GameObject& root) {
        root.addComponent<Idle>().startStep(moveEachFrame(&root));
        GameObject& text = root.scene().createObject("Text", &root);
        text.addComponent<Mover>();
        root.scene().createObject("Shadow", &root);
    });
    GameObject& parent = scene.createObject("PanelGame");
    std::vector<GameObject*> made;
    made.reserve(static_cast<std::size_t>(perFrame));
    for (auto _ : state) {
        made.clear();
        for (int i = 0; i < perFrame; ++i)
            made.push_back(&scene.instantiate(popup, &parent));
        engine->runFrame();
        for (GameObject* o : made)
            scene.destroy(*o);
        engine->runFrame();
    }
    reportPer(state, "per_instance", perFrame);
}
BENCHMARK(BM_TemplateChurn)->Arg(10)->Arg(100)->Arg(1000);

} // namespace
