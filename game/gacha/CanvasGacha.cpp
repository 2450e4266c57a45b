/*
 * Runs a gacha press from the draw to the start of its presentation, and keeps the ticket text and
 * buttons in step with the stored count. A press draws against the game manager's live table,
 * applies the result to it, settles the press and only then starts the presentation. The ticket
 * count lives in the preference store and is read afresh each time, while the flavour values are
 * copies taken from the sliders.
 */
#include "game/gacha/CanvasGacha.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SettingRegistry.h"
#include "engine/services/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/battle/GameManager.h"
#include "game/battle/SceneLookup.h"
#include "game/data/CmnChara.h"
#include "game/data/PlayerPrefsUtility.h"
#include "game/data/StoredValues.h"

#include <algorithm>
#include <cmath>

using Common::CmnChara;

namespace {

// Read by engine::Random::create("gacha"); declared here for --help.
const engine::Setting kGachaSeed{"random.gacha.seed", engine::SettingType::Integer,
                                 "the k-th gacha press of a run draws from this seed + k (k = 0, 1, ...)"};

// A slider value as a whole number, truncated toward zero.
std::int32_t truncated(float value) {
    // The clamp keeps the float within what int32 can hold, since casting an out-of-range float is
    // undefined. For example, 3.9 gives 3 and 5e9 gives 1000000000.
    return static_cast<std::int32_t>(std::clamp(std::trunc(value), -1.0e9f, 1.0e9f));
}

} // namespace

GameManager& CanvasGacha::controller() const { return scene::deref(gameManager, "gameManager"); }

engine::GameObject& CanvasGacha::screen() const { return scene::deref(canvasGacha, "canvasGacha"); }
engine::GameObject& CanvasGacha::frame() const { return scene::child(screen(), "ImageFrame"); }

std::int32_t CanvasGacha::storedTickets() const {
    return StoredValues::store().getInt(CmnChara::KEY_TICKET, 0);
}

void CanvasGacha::start() { dispTicket(); }

// Reading the store on every update makes ticket changes from elsewhere appear without a
// notification.
void CanvasGacha::update() {
    procTicketButtonDisp();
    dispTicket();
}

void CanvasGacha::dispTicket() {
    scene::setText(scene::child(frame(), "ImageTicket/TextTicket"), std::to_string(storedTickets()));
}

// With 9 tickets the single button works and the ten button does not; with 10 both do. The press
// methods do no count check of their own and rely on this state.
void CanvasGacha::procTicketButtonDisp() {
    std::int32_t tickets = storedTickets();
    engine::GameObject& f = frame();
    scene::component<engine::Button>(scene::child(f, "ButtonGacha"), "Button").setInteractable(tickets > 0);
    scene::component<engine::Button>(scene::child(f, "ButtonGacha10"), "Button").setInteractable(tickets > 9);
}

// Draws use the stored field, not the slider, so a new slider position counts only once this has
// run.
void CanvasGacha::GetFlavorLevel() {
    auto& slider =
        scene::component<engine::Slider>(scene::child(frame(), "ImageFlaverPanel/SliderLevel"), "Slider");
    flavorLevel = truncated(slider.value());
}

void CanvasGacha::GetFlavorMagic() {
    auto& slider =
        scene::component<engine::Slider>(scene::child(frame(), "ImageFlaverPanel/SliderMagic"), "Slider");
    flavorMagic = truncated(slider.value());
}

// Each press has a generator of its own ("random.gacha.seed" + k for the
// k-th press of a run when that setting is set); the presentation takes the
// capsule's colour from it after the draws.
void CanvasGacha::ButtonGacha() {
    engine::Random random = engine::Random::create("gacha");
    // A reference, so applyDraw changes the very table that settlePress saves.
    GameManager::CharaTable& dicCharaRead = controller().dicCharaEntity;
    std::string drawn = m_drawer.draw(random, dicCharaRead, flavor());
    std::int32_t count = GachaRules::applyDraw(dicCharaRead, drawn);
    settlePress(1);
    presentSingle(drawn, count, random);
}

// All ten draws see the table as it was before the press.
void CanvasGacha::ButtonGacha10() {
    engine::Random random = engine::Random::create("gacha");
    GameManager::CharaTable& dicCharaRead = controller().dicCharaEntity;
    Ten drawn;
    for (std::string& id : drawn)
        id = m_drawer.draw(random, dicCharaRead, flavor());
    // Results are applied in draw order, which matters for duplicates: if a new character comes up
    // at draws 2 and 7, charaCnt[2] is 1 and charaCnt[7] is its magic after that draw.
    for (std::size_t i = 0; i < drawn.size(); ++i)
        charaCnt[i] = GachaRules::applyDraw(dicCharaRead, drawn[i]);
    settlePress(10);
    presentTen(drawn);
}

// Must follow applyDraw, or the saved table would lack the new results. The tickets are taken
// before the texts and buttons are refreshed because those read the stored count: a ten press from
// 12 leaves 2, so only the single button stays enabled.
void CanvasGacha::settlePress(std::int32_t tickets) {
    GameManager& gm = controller();
    PlayerPrefsUtility::SaveDict(CmnChara::KEY_CHARA_STATUS, gm.dicCharaEntity);
    StoredValues::addInt(CmnChara::KEY_TICKET, -tickets);
    gm.dispTicket();
    dispTicket();
    procTicketButtonDisp();
    scene::child(frame(), "ImageBtnGuard").setActive(true);
}
