/*
 * Computes damage and attack timing for units and does the small scene work around a hit: finding
 * a target, filling a gauge, showing numbers and effects. Plain stat sums go through wrap32, while
 * the scaled results pass through floating point and are clamped to the int range before
 * conversion. Timers and effect offsets draw from the one generator in CmnChara, so adding or
 * reordering a draw changes what later draws give.
 */
#include "game/battle/UnitRules.h"

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/battle/GameManager.h"
#include "game/battle/SceneLookup.h"
#include "game/data/CmnChara.h"

#include <cmath>
#include <limits>
#include <string>

namespace UnitRules {

namespace {

// The step through unsigned drops the high bits modulo 2^32 without signed overflow: 2147483647 +
// 1 comes out as -2147483648.
std::int32_t wrap32(std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); }

} // namespace

std::int32_t wrapAdd(std::int32_t a, std::int64_t b) { return wrap32(std::int64_t{a} + b); }

std::int32_t hitBase(std::int32_t attack, std::int32_t defence) {
    // Both products are formed in 64 bits, so wrapping happens once, at the end. Attack 10 against
    // defence 8 gives 40 - 16 = 24; a defence above twice the attack gives a negative base.
    return wrap32(std::int64_t{attack} * 4 - std::int64_t{defence} * 2);
}

std::int32_t boostedAttack(std::int32_t attack) {
    // A double holds any 32-bit value times 1.5 exactly, so 15 gives 22.5 and then 22. Results out
    // of range are clamped here, not wrapped as in hitBase.
    double boosted = std::trunc(static_cast<double>(attack) * 1.5);
    if (boosted >= std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (boosted <= std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(boosted);
}

std::int32_t percentDamage(int percent, std::int32_t base) {
    float p = static_cast<float>(percent) / 100.0f;
    // The int maximum becomes 2147483648 as a float, so the >= below also stops a product of
    // exactly that value. 25 percent of 10 is 2.5, hence 2.
    float product = std::trunc(p * static_cast<float>(base));
    // Far past any reachable stat, but a float beyond int range must not be
    // converted unchecked.
    if (product >= static_cast<float>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    // Negative products take the 1 as well, so one below the int range is never converted.
    return product > 1.0f ? static_cast<std::int32_t>(product) : 1;
}

float bossTimerFactor(std::int32_t stage) {
    // The thresholds must be tested from the highest down, since the first match returns: stage
    // 850 passes the first two and stops at 0.7.
    if (stage >= 1000)
        return 0.5f;
    if (stage >= 900)
        return 0.6f;
    if (stage >= 800)
        return 0.7f;
    if (stage >= 700)
        return 0.8f;
    if (stage >= 600)
        return 0.9f;
    return 1.0f;
}

GameManager& controllerOf(const engine::Handle<GameManager>& gameManager, const engine::GameObject& unit) {
    if (GameManager* g = gameManager.get())
        return *g;
    throw scene::MissingObject("no gameManager on " + unit.path());
}

float drawAttackTimer(int lo, int hi, float perSecond, const GameManager& gameManager) {
    // A draw of 15 with perSecond 10 is 1.5 s; in a boss battle at stage 800 it shrinks to about
    // 1.05 s. perSecond must not be zero.
    float seconds = static_cast<float>(Common::CmnChara::random().range(lo, hi)) / perSecond;
    if (gameManager.isBossBattle)
        seconds *= bossTimerFactor(gameManager.stage);
    return seconds;
}

bool isFastBattle(const GameManager& gameManager, const engine::GameObject& canvasGame) {
    // Returning first means the toggle is looked up only during a boss battle.
    if (!gameManager.isBossBattle)
        return false;
    return scene::toggle(scene::child(canvasGame, "PanelGame/ToggleFastBattle")).isOn();
}

engine::GameObject* nearestUnit(const engine::GameObject& field, std::string_view name,
                                const engine::GameObject& from) {
    // Ties keep the earlier child. Distances compare local positions, so from should share the
    // field's coordinate space; from itself is not skipped if it is a child with the wanted name.
    Nearest nearest(from);
    for (const auto& c : field.children())
        if (c->name() == name)
            nearest.consider(*c);
    return nearest.found();
}

void setGauge(engine::Image* gauge, std::int32_t hitPoint, std::int32_t hitPointMax) {
    if (!gauge)
        return;
    // The casts keep the fraction, so 30 of 100 gives 0.3 and not 0. The ratio is passed on
    // unclamped.
    float fill = hitPointMax > 0 ? static_cast<float>(hitPoint) / static_cast<float>(hitPointMax) : 0.0f;
    gauge->setFillAmount(fill);
}

engine::GameObject& spawnFor(const engine::TemplateRef& t, engine::GameObject& parent, double seconds) {
    engine::Scene& s = parent.scene();
    engine::GameObject& copy = s.instantiate(t, &parent);
    s.destroyAfter(copy, seconds);
    return copy;
}

engine::GameObject& spawnDamageNumber(const engine::TemplateRef& t, engine::GameObject& struck,
                                      std::int32_t damage) {
    engine::GameObject& popup = spawnFor(t, struck, 1.5);
    scene::setText(popup, std::to_string(damage));
    return popup;
}

void spawnHitEffect(const engine::TemplateRef& t, engine::GameObject& struck, int spread) {
    float i = static_cast<float>(Common::CmnChara::random().range(-spread, spread));
    float j = static_cast<float>(Common::CmnChara::random().range(-spread, spread));
    spawnFor(t, struck, 1.0).setLocalPosition({i, j, 0});
}

} // namespace UnitRules
