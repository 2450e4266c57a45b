// Frames of the game scene: a fast boss battle with a full line-up held in
// place, and the early and late games as they play with the boss switch on;
// and the headless start-up up to the title's first frame.
#include "GameRun.h"
#include "LateGame.h"

#include "engine/core/Engine.h"
#include "game/battle/CharaManager.h"
#include "game/battle/GameManager.h"
#include "game/battle/MonsterManager.h"
#include "game/data/CmnChara.h"
#include "game/data/PlayerPrefsUtility.h"

#include <benchmark/benchmark.h>

#include <limits>

namespace {

using bench::GameRun;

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
