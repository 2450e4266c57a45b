// The gacha's ten draw with the flavour sliders set, and one frame of the
// character list's refresh, each with all 83 characters owned.
#include "content/GameScene.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/services/MemoryPrefStore.h"
#include "engine/ui/Button.h"
#include "game/battle/GameManager.h"
#include "game/data/CmnChara.h"
#include "game/data/PlayerPrefsUtility.h"
#include "game/gacha/CanvasGacha.h"
#include "game/gacha/GachaRules.h"
#include "game/growth/ScrollControllerChara.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

// Every allocation of the program is counted, so a benchmark can report
// how many one pass of its loop makes.
namespace {
std::atomic<std::size_t> g_allocations{0};
} // namespace

// Out of line, so the compiler pairs no call it sees with malloc or free.
[[gnu::noinline]] void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Common::CmnChara;

CharaEntityMap allOwned() {
    CharaEntityMap table;
    for (std::size_t i = 0; i < CmnChara::kRosterSize; ++i) {
        auto level = static_cast<std::int32_t>(1 + (i * 37) % 1500);
        auto magic = static_cast<std::int32_t>(1 + (i * 11) % 90);
        table.insertOrAssign(CmnChara::id()[i], CharaEntity(level, 100, 100, 10, 8, magic, 100));
    }
    return table;
}

// The game scene started on a store that owns every character.
class Game {
public:
    Game() : m_engine({std::make_unique<engine::ManualClock>()}) {
        engine::Log::instance().setEchoToStderr(false);
        engine::settings().set("random.controller.seed", "1");
        engine::settings().set("random.battle.seed", "1");
        engine::settings().set("random.gacha.seed", "1");
        engine::installPrefs(m_store);
        PlayerPrefsUtility::SaveDict(CmnChara::KEY_CHARA_STATUS, allOwned());
        m_store->setInt("STARTUP_CNT", 1); // a later start: no tutorial
        m_store->setString("EXP", "123456789012");
        content::installGameSystems(m_engine);
        m_engine.loadScene(content::buildGameScene);
        m_engine.runFrame();
        click("ButtonStart");
        m_engine.runFrames(2);
    }
    ~Game() { engine::installPrefs(nullptr); }

    void click(std::string_view target) {
        m_engine.scene().findTarget(target)->getComponent<engine::Button>()->pointerClick({});
    }
    engine::Engine& engine() { return m_engine; }
    engine::MemoryPrefStore& store() { return *m_store; }
    template <class T> T& component(std::string_view target) {
        return *m_engine.scene().findTarget(target)->getComponent<T>();
    }

private:
    std::shared_ptr<engine::MemoryPrefStore> m_store = std::make_shared<engine::MemoryPrefStore>();
    engine::Engine m_engine;
};

// The draws and their application to the table alone.
void BM_TenDrawRules(benchmark::State& state) {
    engine::Log::instance().setEchoToStderr(false);
    CharaEntityMap table = allOwned();
    GachaRules::Drawer drawer;
    engine::Random random(5);
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) {
            std::string id = drawer.draw(random, table, {3, -3});
            benchmark::DoNotOptimize(GachaRules::applyDraw(table, id));
        }
    }
}
BENCHMARK(BM_TenDrawRules)->Unit(benchmark::kMicrosecond);

// The whole press on the built scene: draws, the stored table, the ticket
// refresh and the presentation's start. Its steps are dropped after each.
void BM_TenDrawPress(benchmark::State& state) {
    Game game;
    game.click("PanelGame/ImageFooter/ButtonGacha");
    game.engine().runFrame();
    auto& gacha = game.component<CanvasGacha>("CanvasGacha");
    gacha.flavorLevel = 3;
    gacha.flavorMagic = -3;
    for (auto _ : state) {
        gacha.ButtonGacha10();
        state.PauseTiming();
        gacha.stopSteps();
        game.store().setInt("TICKET", 10);
        game.engine().runFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TenDrawPress)->Unit(benchmark::kMicrosecond);

// The list's per-frame step with the screen open: the pool, the pool's
// text and all 83 cells.
void BM_CharaListRefresh(benchmark::State& state) {
    Game game;
    game.click("PanelGame/ImageFooter/ButtonChara");
    game.engine().runFrames(2);
    auto& list = game.component<ScrollControllerChara>("CanvasChara/ScrollView/Content");
    list.update();
    std::size_t before = g_allocations.load();
    for (auto _ : state)
        list.update();
    state.counters["allocations_per_refresh"] = benchmark::Counter(
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_CharaListRefresh)->Unit(benchmark::kNanosecond);

// A whole frame of the game with the character screen open, for scale.
void BM_CharaScreenFrame(benchmark::State& state) {
    Game game;
    game.click("PanelGame/ImageFooter/ButtonChara");
    game.engine().runFrames(2);
    for (auto _ : state)
        game.engine().runFrame();
}
BENCHMARK(BM_CharaScreenFrame)->Unit(benchmark::kMicrosecond);

} // namespace
