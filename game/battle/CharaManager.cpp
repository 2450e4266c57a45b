/*
 * Runs one fielded character frame by frame, from its timer to its removal. The order in update
 * carries the logic: a timer that runs out arms the unit for a strike in the same frame, and reach
 * is measured from where the move has just put it. Strikes write straight into the target
 * monster's hit points, while this unit's own are healed here and tested last. The attack-up state
 * is read from the controller whenever it is needed, so aura, damage and hit effect follow the
 * same countdown.
 */
#include "game/battle/CharaManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/battle/GameManager.h"
#include "game/battle/MonsterManager.h"
#include "game/battle/SceneLookup.h"
#include "game/battle/UnitRules.h"
#include "game/data/CmnChara.h"

#include <cmath>
#include <string>

using Common::CmnChara;

namespace {

// Both steps are whole amounts per frame, not scaled by frame time, so walking speed follows the
// frame rate.
constexpr float kStepSideways = 3;
constexpr float kStepUpDown = 5;
constexpr float kHoldRight = 150; // the unit settles this far right of its target
constexpr float kReachX = 270;
constexpr float kReachY = 300;
constexpr int kFastStrikes = 3;
constexpr double kDeathDelay = 1.5;

} // namespace

void CharaManager::update() {
    stepTimer();
    stepAttackUpAura();
    stepMove();
    gameObject().setAsLastSibling(); // drawn over the other units
    stepStrike();
    stepGauge();
    stepDeath();
}

// Arming does not add up: a unit that has not struck by the next expiry still holds one strike.
// The heal comes before stepDeath looks, so a unit brought to -2 since its last update goes on at
// 1 if its timer runs out now.
void CharaManager::stepTimer() {
    timeleftAttack -= static_cast<float>(engine().time().frameTime);
    if (timeleftAttack > 0)
        return;
    timeleftAttack =
        UnitRules::drawAttackTimer(9, 12, 10, UnitRules::controllerOf(gameManager, gameObject()));
    canAttack = true;
    hitPoint = UnitRules::wrapAdd(hitPoint, 3); // no cap: may pass hitPointMax
}

bool CharaManager::attackUpRunning() const {
    return UnitRules::controllerOf(gameManager, gameObject()).timeElapsedAttack > 0;
}

// The handle keeps it to one aura at a time; the aura is a child of the unit and so moves with it.
void CharaManager::stepAttackUpAura() {
    if (attackUpRunning()) {
        if (patEffectAttackUp)
            return;
        engine::logDebug("攻撃力アップエフェクト");
        engine::GameObject& aura = scene().instantiate(effectAttackUpPrefab, &gameObject());
        aura.setLocalPosition({0, 0, 0});
        aura.setAsLastSibling();
        patEffectAttackUp = aura;
        return;
    }
    if (engine::GameObject* aura = patEffectAttackUp.get())
        scene().destroy(*aura);
    patEffectAttackUp.reset();
}

void CharaManager::stepMove() {
    engine::GameObject* target = searchNearObject(gameObject());
    if (!target)
        return;
    engine::Vec3 p = gameObject().localPosition();
    engine::Vec3 t = target->localPosition();
    // Integer division first, as the bound is defined on whole screen units.
    float leftBound = static_cast<float>(static_cast<int>(engine::Screen::width) / -20);
    // With the target at x 100, a unit beyond 250 walks left and any other walks right, so it
    // hovers around 250. A screen 1080 wide gives a left bound of -54, which stops only the walk
    // to the left.
    if (t.x < p.x - kHoldRight) {
        if (p.x > leftBound)
            p.x -= kStepSideways;
    } else {
        p.x += kStepSideways;
    }
    if (p.y != t.y)
        p.y += p.y > t.y ? -kStepUpDown : kStepUpDown;
    gameObject().setLocalPosition(p);
}

// canAttack is spent only by a strike. Without a target, or out of reach, the unit stays armed and
// strikes on the first frame that allows it.
void CharaManager::stepStrike() {
    // Only a re-armed unit strikes, so the search waits until it can.
    if (!canAttack)
        return;
    engine::GameObject* target = searchNearObject(gameObject());
    if (!target)
        return;
    GameManager& gm = UnitRules::controllerOf(gameManager, gameObject());
    // Fast battle skips the reach test, so the strike lands at any distance.
    if (UnitRules::isFastBattle(gm, scene::deref(canvasGame, "canvasGame"))) {
        procFastBattle(gameObject(), *target);
        canAttack = false;
        return;
    }
    engine::Vec3 p = gameObject().localPosition();
    engine::Vec3 t = target->localPosition();
    if (std::abs(p.x - t.x) <= kReachX && std::abs(p.y - t.y) <= kReachY) {
        procBattle(gameObject(), *target);
        canAttack = false;
    }
}

void CharaManager::stepGauge() {
    UnitRules::setGauge(imageGaugeLife.get(), hitPoint, hitPointMax);
    showLevel();
}

void CharaManager::showLevel() {
    engine::GameObject& object = scene::deref(textLevel, "textLevel");
    engine::Text* text = m_levelText.get();
    // The text is looked up again when textLevel points to another object.
    if (!text || &text->gameObject() != &object) {
        text = &scene::component<engine::Text>(object, "Text");
        m_levelText = text;
    }
    if (m_levelShown == level && text->text() == m_levelLine)
        return;
    m_levelLine = "Lv." + std::to_string(level);
    m_levelShown = level;
    text->setText(m_levelLine);
}

void CharaManager::stepDeath() {
    if (hitPoint > 0)
        return;
    // Repeats every frame while spent; the first removal request decides.
    scene::trigger(scene::deref(image, "image"), "isDied");
    // A later heal can lift the hit points above 0 again, but nothing here withdraws the removal.
    scene().destroyAfter(gameObject(), kDeathDelay);
    UnitRules::controllerOf(gameManager, gameObject()).RebornChara(true);
}

// The monsters are the scene's list of them rather than the field's
// children: monsters are never reordered, so the list is in child order.
engine::GameObject* CharaManager::searchNearObject(const engine::GameObject& mainObject) const {
    const engine::GameObject& field = scene::deref(canvasField, "canvasField");
    return UnitRules::nearestOf(engine::SceneList<MonsterManager>::of(scene()).items(), field, mainObject);
}

std::int32_t CharaManager::attackNow() const {
    return attackUpRunning() ? UnitRules::boostedAttack(attack) : attack;
}

// Stats come from the unit passed in, not from this object.
void CharaManager::procBattle(engine::GameObject& chara, engine::GameObject& monster) {
    auto& self = scene::component<CharaManager>(chara, "CharaManager");
    auto& target = scene::component<MonsterManager>(monster, "MonsterManager");
    std::int32_t base = UnitRules::hitBase(self.attackNow(), target.defence);
    std::int32_t damage = UnitRules::percentDamage(CmnChara::random().range(80, 121), base);
    // Widened before the minus sign, because the lowest 32-bit value cannot be negated in 32 bits.
    target.hitPoint = UnitRules::wrapAdd(target.hitPoint, -std::int64_t{damage});
    chara.setAsLastSibling();
    scene::trigger(scene::child(chara, "ImageChara"), "isAttack");
    showHit(chara, monster, damage);
}

// Each strike draws its own percentage, but the player sees one number: 40, 41 and 39 show as 120.
void CharaManager::procFastBattle(engine::GameObject& chara, engine::GameObject& monster) {
    auto& self = scene::component<CharaManager>(chara, "CharaManager");
    auto& target = scene::component<MonsterManager>(monster, "MonsterManager");
    std::int32_t a = self.attackNow();
    chara.setAsLastSibling();
    std::int32_t total = 0;
    for (int i = 0; i < kFastStrikes; ++i) {
        std::int32_t damage =
            UnitRules::percentDamage(CmnChara::random().range(79, 81), UnitRules::hitBase(a, target.defence));
        target.hitPoint = UnitRules::wrapAdd(target.hitPoint, -std::int64_t{damage});
        total = UnitRules::wrapAdd(total, damage);
    }
    scene::trigger(scene::child(chara, "ImageChara"), "isAttack");
    showHit(chara, monster, total);
}

// The damage number and the hit effect on the struck monster.
void CharaManager::showHit(engine::GameObject& chara, engine::GameObject& monster, std::int32_t damage) {
    auto& self = scene::component<CharaManager>(chara, "CharaManager");
    UnitRules::spawnDamageNumber(self.popupDamagePrefab2, monster, damage);
    UnitRules::spawnHitEffect(
        self.attackUpRunning() ? self.effectMonsDamagePrefab2 : self.effectMonsDamagePrefab, monster, 20);
}
