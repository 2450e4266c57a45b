#include "game/growth/CanvasChara.h"

#include "engine/services/PrefStore.h"
#include "engine/ui/Text.h"
#include "game/battle/CharaManager.h"
#include "game/battle/CharaOrder.h"
#include "game/battle/GameManager.h"
#include "game/battle/SceneLookup.h"
#include "game/battle/SharedAudio.h"
#include "game/battle/UnitRules.h"
#include "game/data/CmnChara.h"
#include "game/data/StoredValues.h"
#include "game/growth/LevelRules.h"
#include "game/growth/ScrollControllerChara.h"
#include "game/services/CountedClose.h"

#include <string>

using Common::CmnChara;

engine::GameObject& CanvasChara::screen() const { return scene::deref(canvasChara, "canvasChara"); }

void CanvasChara::ButtonRtn() {
    GameManager& gm = scene::deref(gameManager, "gameManager");
    countedScreenClose(gm);
    copyStatsToFieldedUnits(gm);
    SharedAudio::endMusicDucking(engine());
    screen().setActive(false);
    gm.passTutorial(GameManager::Tutorial::PostChara, GameManager::Tutorial::PreItem);
}

// Every unit lives on the field panel. The records are only looked up: a
// unit whose character the table does not hold keeps its numbers, and the
// table gains no record for it. Level, hit points and magic stay.
void CanvasChara::copyStatsToFieldedUnits(const GameManager& gm) {
    engine::GameObject& field = scene::child(scene::deref(canvasGame, "canvasGame"), "PanelGame/PanelField");
    for (const auto& child : field.children()) {
        if (child->name() != UnitRules::kCharaUnit)
            continue;
        auto& unit = scene::component<CharaManager>(*child, "CharaManager");
        const CharaEntity* record = gm.dicCharaEntity.find(unit.i_chara);
        if (!record)
            continue;
        unit.hitPointMax = record->hitPointMax;
        unit.attack = record->attack;
        unit.defence = record->defence;
    }
}

// The list first, then the button's sprite and the label, then the stored
// order; any other stored text leaves everything as it was.
void CanvasChara::ButtonOrder() {
    const CharaOrderLook* current = storedCharaOrderLook();
    if (!current)
        return;
    const CharaOrderLook& next = nextCharaOrder(*current);
    engine::GameObject& chara = screen();
    scene::component<ScrollControllerChara>(scene::child(chara, "ScrollView/Content"),
                                            "ScrollControllerChara")
        .createScroll(next.order);
    scene::setSprite(scene::child(chara, "ButtonOrder"), next.buttonSprite);
    scene::setText(scene::child(chara, "TextOrder"), next.label);
    StoredValues::store().setString(CmnChara::KEY_CHARA_ORDER, next.stored);
}

// The step lives only in the button's text; any other text stays.
void CanvasChara::ButtonPow() {
    engine::GameObject& label = scene::child(screen(), "ButtonPow/Text");
    auto& text = scene::component<engine::Text>(label, "Text");
    if (std::optional<std::string_view> next = LevelRules::nextStepText(text.text()))
        text.setText(std::string(*next));
}
