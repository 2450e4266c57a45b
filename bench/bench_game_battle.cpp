// Frames of the game scene: a fast boss battle with a full line-up held in
// place, and the early and late games as they play with the boss switch on;
// and the headless start-up up to the title's first frame.
#include "LateGame.h"

#include "content/GameScene.h"
#include "content/placeholder/PlaceholderSounds.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/media/AudioClip.h"
#include "engine/services/MemoryPrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/battle/CharaManager.h"
#include "game/battle/GameManager.h"
#include "game/battle/MonsterManager.h"
#include "game/data/CmnChara.h"
#include "game/data/PlayerPrefsUtility.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <limits>
#include <memory>

namespace {

// The game in process on a memory store and fixed seeds, as the headless
// runner starts it.
class GameRun {
public:
    explicit GameRun(const std::function<void(engine::MemoryPrefStore&)>& fill) {
        engine::Log::instance().setEchoToStderr(false);
        for (const char* stream : {"controller", "battle", "range", "particles"})
            engine::settings().set(std::string("random.") + stream + ".seed", "1");
        engine::installPrefs(m_store);
        fill(*m_store);
        m_engine =
            std::make_unique<engine::Engine>(engine::EngineConfig{std::make_unique<engine::ManualClock>()});
        content::installGameSystems(*m_engine);
        placeholder::installPlaceholderClips(engine::AudioClips::of(*m_engine));
        m_engine->loadScene(content::buildGameScene);
        m_engine->runFrame();
    }
    ~GameRun() {
        m_engine.reset();
        engine::installPrefs(nullptr);
    }

    engine::Engine& engine() { return *m_engine; }
    template <class T> T& component(std::string_view target) {
        return *m_engine->scene().findTarget(target)->getComponent<T>();
    }
    // The title's start, then the boss switch on.
    void startWithBossSwitch() {
        component<engine::Button>("ButtonStart").pointerClick({});
        m_engine->runFrames(2);
        component<engine::Toggle>("ToggleBossBattle").setIsOn(true);
    }

private:
    std::shared_ptr<engine::MemoryPrefStore> m_store = std::make_shared<engine::MemoryPrefStore>();
    std::unique_ptr<engine::Engine> m_engine;
};

void keepBattleGoing(GameManager& gm, engine::GameObject& field) {
    constexpr std::int32_t plenty = std::numeric_limits<std::int32_t>::max() / 2;
    if (auto* boss = gm.bossObject.get())
        boss->getComponent<MonsterManager>()->hitPoint = plenty;
    for (auto& child : field.children())
        if (auto* chara = child->getComponent<CharaManager>())
            chara->hitPoint = plenty;
}

void BM_FastBossBattleFrame(benchmark::State& state) {
    GameRun run([](engine::MemoryPrefStore& store) {
        CharaEntityMap table;
        for (std::size_t i = 0; i < 20; ++i)
            table.insertOrAssign(Common::CmnChara::id()[i], CharaEntity(200, 100, 5000, 400, 200, 50, 100));
        PlayerPrefsUtility::SaveDict(Common::CmnChara::KEY_CHARA_STATUS, table);
        store.setInt("STAGE", 1200);
        store.setInt("FAST_BATTLE", 1);
        store.setInt("STARTUP_CNT", 1); // a later start: no tutorial
    });
    run.startWithBossSwitch();
    GameManager& gm = run.component<GameManager>("GameManager");
    engine::GameObject& field = *run.engine().scene().findTarget("PanelGame/PanelField");
    gm.defeatCnt = gm.stageEnemyCnt;
    run.engine().runFrame();
    if (!gm.isBossBattle)
        state.SkipWithError("no boss battle");
    for (auto _ : state) {
        keepBattleGoing(gm, field);
        run.engine().runFrame();
    }
    state.counters["units"] = static_cast<double>(field.childCount());
}
BENCHMARK(BM_FastBossBattleFrame)->Unit(benchmark::kMicrosecond);

// Frames as the game plays them: stages won and lost, units dying and
// coming back. The first minute is left out, as start-up is not a frame.
void playFrames(benchmark::State& state, GameRun& run) {
    run.startWithBossSwitch();
    run.engine().runFrames(60 * 60);
    for (auto _ : state)
        run.engine().runFrame();
    state.counters["stage"] = run.component<GameManager>("GameManager").stage;
}

// The second start of a new player: two characters, the first stages.
void BM_EarlyGameFrame(benchmark::State& state) {
    GameRun run([](engine::MemoryPrefStore& store) { store.setInt("STARTUP_CNT", 1); });
    playFrames(state, run);
}
BENCHMARK(BM_EarlyGameFrame)->Unit(benchmark::kMicrosecond);

// Stage 4000 with 83 characters owned and 20 fielded.
void BM_LateGameFrame(benchmark::State& state) {
    GameRun run([](engine::MemoryPrefStore&) { bench::writeLateGame(); });
    playFrames(state, run);
}
BENCHMARK(BM_LateGameFrame)->Unit(benchmark::kMicrosecond);

// What a headless start costs before its first frame is done: the systems,
// the clips, the scene and the title's frame.
void BM_HeadlessStart(benchmark::State& state) {
    for (auto _ : state) {
        GameRun run([](engine::MemoryPrefStore&) {});
        benchmark::DoNotOptimize(run.engine().time().frameCount);
    }
}
BENCHMARK(BM_HeadlessStart)->Unit(benchmark::kMillisecond);

} // namespace
