/*
 * Drives a monster through one fixed sequence per frame: timer, life gauge, defeat, walking,
 * strike. The timer sets canAttack and a strike spends it, so the two steps meet only through that
 * flag. Strikes lower the hit points held by CharaManager, while hitPoint here decides the
 * monster's own defeat. A defeat is paid into the stored values once, guarded by isDead, and the
 * object is removed after a short delay.
 */
#include "game/battle/MonsterManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneList.h"
#include "engine/services/PrefStore.h"
#include "engine/ui/Image.h"
#include "game/battle/CharaManager.h"
#include "game/battle/GameManager.h"
#include "game/battle/SceneLookup.h"
#include "game/battle/StoredExp.h"
#include "game/battle/UnitRules.h"
#include "game/data/CmnChara.h"
#include "game/data/CmnMonster.h"
#include "game/data/StoredValues.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

using Common::CmnChara;
using Common::CmnMonster;

namespace {

constexpr float kWalkStep = 3;
// Measured on each axis separately, so the reach is a square: a character 300 away on both axes is
// still hit.
constexpr float kReach = 300;
constexpr int kFastHits = 5; // the boss's fast-battle strike deals at least this many
constexpr double kDeathDelay = 0.5;
constexpr double kDropLife = 2.0;
constexpr double kIdleLimitSeconds = 3600; // from here a defeat pays 1 EXP
constexpr engine::Color kStrikeRed{1, 0, 0, 1};

} // namespace

// Pairs with onAttach; without it the scene's list would keep the address of a destroyed monster.
MonsterManager::~MonsterManager() { engine::SceneList<MonsterManager>::leave(scene(), *this); }

void MonsterManager::onAttach() { engine::SceneList<MonsterManager>::of(scene()).add(*this); }

// The order matters: the timer runs before the strike, so a monster armed in this frame can use it
// at once, and walking comes before the strike, so reach is measured from the new position.
void MonsterManager::update() {
    stepTimer();
    stepGauge();
    stepDefeat();
    stepMove();
    stepStrike();
}

void MonsterManager::stepTimer() {
    // With its starting value of 0 the timer runs out in the first update. A new draw replaces the
    // remainder instead of adding to it, so any overshoot is dropped.
    timeleft -= static_cast<float>(engine().time().frameTime);
    if (timeleft > 0)
        return;
    GameManager& gm = UnitRules::controllerOf(gameManager, gameObject());
    timeleft = UnitRules::drawAttackTimer(50, 100, 100, gm);
    // Only a boss-battle re-arm grants a strike, so ordinary monsters never strike.
    if (gm.isBossBattle)
        canAttack = true;
}

void MonsterManager::stepGauge() { UnitRules::setGauge(imageGaugeLife.get(), hitPoint, hitPointMax); }

void MonsterManager::stepDefeat() {
    if (hitPoint > 0)
        return;
    if (!isDead)
        payDefeat();
    // Repeats every frame until gone; the first removal request decides.
    scene::trigger(scene::deref(image, "image"), "Died");
    scene().destroyAfter(gameObject(), kDeathDelay);
}

void MonsterManager::payDefeat() {
    GameManager& gm = UnitRules::controllerOf(gameManager, gameObject());
    // Marked first, so that a failure part-way through never pays twice.
    isDead = true;
    gm.defeatCnt = UnitRules::wrapAdd(gm.defeatCnt, 1);
    // While timeElapsedExp is above 0 the EXP doubles, so 30 becomes 60. This changes the member
    // itself, which is why it must run only once. From one hour of timeSpan on, the payment below
    // is 1 whatever this gives.
    if (gm.timeElapsedExp > 0)
        exp = UnitRules::wrapAdd(exp, exp);
    (void)StoredExp::add(gm.timeSpan.totalSeconds() < kIdleLimitSeconds ? exp : 1);
    rollDrops();
    // Counted before the header refresh, so that a broken header cannot lose it.
    StoredValues::addInt(CmnMonster::KEY_ALL_DEFEAT_CNT, 1);
    gm.dispExp();
    gm.dispTicket();
}

// Three independent rolls, so one defeat can drop several things or nothing.
void MonsterManager::rollDrops() {
    dropPopup(popupTicketPrefab, {}, CmnChara::KEY_TICKET);
    dropPopup(popupItemAttackPrefab, "Images/ItemAttack", CmnChara::KEY_ITEM_ATTACK_CNT);
    dropPopup(popupItemExpPrefab, "Images/ItemExp", CmnChara::KEY_ITEM_EXP_CNT);
}

// One roll of 2 in 100; it is drawn whether or not magic has hit.
void MonsterManager::dropPopup(const engine::TemplateRef& popup, std::string_view sprite,
                               std::string_view key) {
    bool won = engine::randomRange(0, 100) <= 1;
    if (!won || !isMagicked)
        return;
    engine::GameObject& panel = scene::child(scene::deref(canvasGame, "canvasGame"), "PanelGame");
    // The popup hangs under the panel and not under the monster, because the monster is removed
    // after 0.5 seconds and the popup stays for 2.
    engine::GameObject& anchor = scene().createObject("DropAnchor", &panel);
    engine::Vec3 at = gameObject().position();
    anchor.setPosition({at.x, at.y, 0});
    // Removing the anchor takes the popup below it along, so the copy needs no timer of its own.
    scene().destroyAfter(anchor, kDropLife);
    engine::GameObject& copy = scene().instantiate(popup, &anchor);
    // An empty sprite name, as the ticket passes, keeps the picture the template already has.
    if (!sprite.empty())
        scene::setSprite(copy, sprite);
    // Stored last, so an exception while building the popup leaves the count unchanged.
    StoredValues::addInt(key, 1);
}

void MonsterManager::stepMove() {
    engine::Vec3 p = gameObject().localPosition();
    if (p.x < 0) {
        // The step is per frame, not per second. From x = -10 the monster goes to -7, -4, -1 and
        // 2, then stops, so it passes 0 by less than one step.
        p.x += kWalkStep;
        gameObject().setLocalPosition(p);
    }
}

void MonsterManager::stepStrike() {
    GameManager& gm = UnitRules::controllerOf(gameManager, gameObject());
    if (UnitRules::isFastBattle(gm, scene::deref(canvasGame, "canvasGame"))) {
        // Spent even with nobody in reach.
        if (canAttack) {
            procBattle5(gameObject());
            canAttack = false;
        }
        return;
    }
    // Only a re-armed monster strikes, so the search waits until it can.
    if (!canAttack)
        return;
    engine::GameObject* target = searchNearObject(gameObject());
    if (!target)
        return;
    engine::Vec3 p = gameObject().localPosition();
    engine::Vec3 c = target->localPosition();
    // When the nearest character is out of reach, canAttack stays set and the search runs again
    // next frame.
    if (std::abs(p.x - c.x) <= kReach && std::abs(p.y - c.y) <= kReach) {
        procBattle(gameObject(), *target);
        canAttack = false;
    }
}

engine::GameObject* MonsterManager::searchNearObject(const engine::GameObject& mainObject) const {
    return UnitRules::nearestUnit(scene::deref(canvasField, "canvasField"), UnitRules::kCharaUnit,
                                  mainObject);
}

std::vector<MonsterManager::Target>
MonsterManager::searchAllObject(const engine::GameObject& mainObject) const {
    // Distances use local positions, which compare correctly only if mainObject shares the
    // characters' parent. Handles are stored instead of pointers because a target may disappear
    // before its hit.
    std::vector<Target> out;
    engine::Vec3 at = mainObject.localPosition();
    for (const auto& c : scene::deref(canvasField, "canvasField").children()) {
        if (c->name() != UnitRules::kCharaUnit)
            continue;
        engine::Vec3 p = c->localPosition();
        float dx = std::abs(p.x - at.x);
        float dy = std::abs(p.y - at.y);
        if (dx <= kReach && dy <= kReach)
            out.push_back({engine::Handle<engine::GameObject>(c.get()), static_cast<int>(dx + dy)});
    }
    return out;
}

void MonsterManager::triggerAttackAnimation() {
    scene::trigger(scene::deref(image, "image"),
                   CmnChara::random().range(0, 100) < 70 ? "Attack" : "Attack2");
}

void MonsterManager::procBattle(engine::GameObject& monster, engine::GameObject& chara) {
    // Acts for the monster passed in, which need not be this one; procBattle5 does the same.
    auto& self = scene::component<MonsterManager>(monster, "MonsterManager");
    self.triggerAttackAnimation();
    self.hitChara(chara);
}

void MonsterManager::procBattle5(engine::GameObject& monster) {
    auto& self = scene::component<MonsterManager>(monster, "MonsterManager");
    std::vector<Target> targets = self.searchAllObject(monster);
    std::stable_sort(targets.begin(), targets.end(),
                     [](const Target& a, const Target& b) { return a.distance < b.distance; });
    self.triggerAttackAnimation();
    int hits = 0;
    int hitsThisPass = 0;
    // The limit is tested only between passes, so everyone in reach is hit equally often: two
    // targets take three passes and 6 hits, seven targets take one pass and 7 hits. The second
    // condition ends the loop when no target is left, which would otherwise never reach the limit.
    do {
        hitsThisPass = 0;
        for (const Target& t : targets) {
            engine::GameObject* chara = t.chara.get();
            if (!chara)
                continue;
            std::int32_t damage = self.hitChara(*chara);
            engine::logDebug("キャラ" + std::to_string(hits) + "へのdagame=" + std::to_string(damage));
            ++hits;
            ++hitsThisPass;
        }
    } while (hits < kFastHits && hitsThisPass > 0);
}

// One hit on a character: the damage, its red number and the hit effect.
std::int32_t MonsterManager::hitChara(engine::GameObject& chara) {
    auto& target = scene::component<CharaManager>(chara, "CharaManager");
    std::int32_t base = UnitRules::hitBase(attack, target.defence);
    std::int32_t damage = UnitRules::percentDamage(CmnChara::random().range(95, 106), base);
    // The damage is widened to 64 bits before the minus sign, since negating the lowest 32-bit
    // value would overflow.
    target.hitPoint = UnitRules::wrapAdd(target.hitPoint, -std::int64_t{damage});
    const engine::TemplateRef& look =
        CmnChara::random().range(0, 2) == 1 ? popupDamagePrefab2 : popupDamagePrefab;
    scene::setColor(UnitRules::spawnDamageNumber(look, chara, damage), kStrikeRed);
    UnitRules::spawnHitEffect(effectCharaDamagePrefab, chara, 10);
    return damage;
}
