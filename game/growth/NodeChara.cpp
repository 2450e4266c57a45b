#include "game/growth/NodeChara.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/battle/GameManager.h"
#include "game/battle/SceneLookup.h"
#include "game/battle/StoredExp.h"
#include "game/data/CmnChara.h"
#include "game/data/PlayerPrefsUtility.h"
#include "game/growth/LevelRules.h"
#include "game/growth/ScrollControllerChara.h"

#include <string>

using Common::CmnChara;

// The spend, the raise and the save come first and together, so an effect
// that fails afterwards never leaves EXP spent on a table that is not
// stored. A press whose step has no cost (it would pass level 9999), whose
// record's level is below 1, or that the pool cannot pay ends without
// change.
void NodeChara::ButtonLevelUp() {
    engine::logDebug("LevelUp Button click!");
    std::int64_t pool = StoredExp::pool();
    GameManager& gm = scene::deref(gameManager, "gameManager");
    engine::GameObject& cell = *gameObject().parent();
    const std::string& shortName =
        scene::component<engine::Text>(scene::child(cell, "TextName"), "Text").text();
    const std::string* id = CmnChara::mapId().find(shortName);
    CharaEntity* record = id ? gm.dicCharaEntity.find(*id) : nullptr;
    if (!record) {
        engine::logWarning("level-up: no owned character in " + cell.path());
        return;
    }
    engine::GameObject& screen = scene::deref(canvasChara, "canvasChara");
    std::int32_t steps = LevelRules::stepSize(
        scene::component<engine::Text>(scene::child(screen, "ButtonPow/Text"), "Text").text());
    std::optional<std::int64_t> cost = LevelRules::levelUpCost(record->level, steps);
    if (!cost || pool < *cost)
        return;
    LevelRules::Stats reached = LevelRules::statsAt(record->level + steps);

    (void)StoredExp::add(-*cost);
    record->level += steps;
    record->attack = reached.attack;
    record->defence = reached.defence;
    record->hitPointMax = reached.hitPointMax;
    PlayerPrefsUtility::SaveDict(CmnChara::KEY_CHARA_STATUS, gm.dicCharaEntity);

    celebrate(cell, steps);
    scene::component<ScrollControllerChara>(scene::deref(scrollControllerChara, "scrollControllerChara"),
                                            "ScrollControllerChara")
        .dispAllCharaStatus();
    gm.dispExp();
}

// Steps of 1 and 100 share a sound; 10 has its own.
void NodeChara::celebrate(engine::GameObject& cell, std::int32_t steps) {
    if (engine::AudioSource* gacha = GameManager::audioSourceGacha.get()) {
        gacha->stop();
        gacha->playOneShot(steps == 10 ? sound_LevelUp10 : sound_LevelUp);
    }
    engine::GameObject& effect = scene().instantiate(effectLevelUpPrefab, &cell);
    effect.setLocalPosition({0, 0, 0});
    scene().destroyAfter(effect, 1.0);
    scene::trigger(scene::child(cell, "ButtonImage"), "isLevelUp");
}
