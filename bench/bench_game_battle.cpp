// One frame of the game scene in a fast boss battle with a full line-up.
#include "content/GameScene.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/services/MemoryPrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/battle/CharaManager.h"
#include "game/battle/GameManager.h"
#include "game/battle/MonsterManager.h"
#include "game/data/CmnChara.h"
#include "game/data/PlayerPrefsUtility.h"

#include <benchmark/benchmark.h>

#include <limits>

namespace {

void keepBattleGoing(GameManager& gm, engine::GameObject& field) {
    constexpr std::int32_t plenty = std::numeric_limits<std::int32_t>::max() / 2;
    if (auto* boss = gm.bossObject.get())
        boss->getComponent<MonsterManager>()->hitPoint = plenty;
    for (auto& child : field.children())
        if (auto* chara = child->getComponent<CharaManager>())
            chara->hitPoint = plenty;
}

void BM_FastBossBattleFrame(benchmark::State& state) {
    engine::Log::instance().setEchoToStderr(false);
    engine::settings().set("random.controller.seed", "1");
    engine::settings().set("random.battle.seed", "1");
    auto store = std::make_shared<engine::MemoryPrefStore>();
    engine::installPrefs(store);
    CharaEntityMap table;
    for (std::size_t i = 0; i < 20; ++i)
        table.insertOrAssign(Common::CmnChara::id()[i], CharaEntity(200, 100, 5000, 400, 200, 50, 100));
    PlayerPrefsUtility::SaveDict(Common::CmnChara::KEY_CHARA_STATUS, table);
    store->setInt("STAGE", 1200);
    store->setInt("FAST_BATTLE", 1);
    store->setInt("STARTUP_CNT", 1); // a later start: no tutorial

    engine::Engine engine({std::make_unique<engine::ManualClock>()});
    content::installGameSystems(engine);
    engine.loadScene(content::buildGameScene);
    engine.runFrame();
    engine.scene().findTarget("ButtonStart")->getComponent<engine::Button>()->pointerClick({});
    engine.runFrames(2);
    GameManager& gm = *engine.scene().findTarget("GameManager")->getComponent<GameManager>();
    engine::GameObject& field = *engine.scene().findTarget("PanelGame/PanelField");
    engine.scene().findTarget("ToggleBossBattle")->getComponent<engine::Toggle>()->setIsOn(true);
    gm.defeatCnt = gm.stageEnemyCnt;
    engine.runFrame();
    if (!gm.isBossBattle)
        state.SkipWithError("no boss battle");
    for (auto _ : state) {
        keepBattleGoing(gm, field);
        engine.runFrame();
    }
    state.counters["units"] = static_cast<double>(field.childCount());
    engine::installPrefs(nullptr);
}
BENCHMARK(BM_FastBossBattleFrame)->Unit(benchmark::kMicrosecond);

} // namespace
