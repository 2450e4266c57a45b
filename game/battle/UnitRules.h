#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class Image;
} // namespace engine

class GameManager;

// Rules and small scene operations that the character and monster units
// share. Stat arithmetic is signed 32-bit with wrap-around, as the unit
// numbers are stored.
namespace UnitRules {

// The running search of nearestUnit: the first unit strictly nearer than
// every earlier one (|dx| + |dy|, below 99999).
class Nearest {
public:
    explicit Nearest(const engine::GameObject& from) : m_at(from.localPosition()) {}
    void consider(engine::GameObject& unit) {
        engine::Vec3 p = unit.localPosition();
        float distance = std::abs(p.x - m_at.x) + std::abs(p.y - m_at.y);
        if (distance < m_best) {
            m_best = distance;
            m_nearest = &unit;
        }
    }
    engine::GameObject* found() const { return m_nearest; }

private:
    engine::Vec3 m_at;
    float m_best = 99999.0f;
    engine::GameObject* m_nearest = nullptr;
};

inline constexpr std::string_view kCharaUnit = "CharaObject(Clone)";
inline constexpr std::string_view kMonsterUnit = "MonsterObject(Clone)";

// a + b, wrapped to 32 bits.
std::int32_t wrapAdd(std::int32_t a, std::int64_t b);
// attack × 4 − defence × 2, wrapped to 32 bits.
std::int32_t hitBase(std::int32_t attack, std::int32_t defence);
// percent / 100 × base in single precision, truncated toward zero; a result
// of 1 or less becomes 1.
std::int32_t percentDamage(int percent, std::int32_t base);
// The attack-up item's ×1.5, truncated toward zero.
std::int32_t boostedAttack(std::int32_t attack);
// The boss-battle shortening of attack timers from stage 600 on.
float bossTimerFactor(std::int32_t stage);

// The unit's controller; a failure naming the unit when it is not set.
GameManager& controllerOf(const engine::Handle<GameManager>& gameManager, const engine::GameObject& unit);

// A re-armed attack timer: an integer drawn from [lo, hi) of the shared
// generator, divided by perSecond, shortened in boss battles by the stage.
float drawAttackTimer(int lo, int hi, float perSecond, const GameManager& gameManager);

// A boss battle with "PanelGame" / "ToggleFastBattle" of canvasGame on.
bool isFastBattle(const GameManager& gameManager, const engine::GameObject& canvasGame);

// The first direct child of field with that name whose |dx| + |dy| to from
// is strictly below every earlier one and below 99999; null when none.
engine::GameObject* nearestUnit(const engine::GameObject& field, std::string_view name,
                                const engine::GameObject& from);
// The same over the units of a list kept in the field's child order: those
// whose object is a child of field. Every unit is a copy of its template,
// so it bears the template's name.
template <class Unit>
engine::GameObject* nearestOf(const std::vector<engine::Handle<Unit>>& units, const engine::GameObject& field,
                              const engine::GameObject& from) {
    Nearest nearest(from);
    for (const auto& handle : units)
        if (const Unit* unit = handle.get())
            if (engine::GameObject& o = unit->gameObject(); o.parent() == &field)
                nearest.consider(o);
    return nearest.found();
}

// hitPoint / hitPointMax as the gauge's fill; an empty gauge when the
// maximum is not positive.
void setGauge(engine::Image* gauge, std::int32_t hitPoint, std::int32_t hitPointMax);

// A copy of the template under parent, destroyed after the given seconds.
engine::GameObject& spawnFor(const engine::TemplateRef& t, engine::GameObject& parent, double seconds);
// The damage in decimal on the struck unit, for 1.5 s; it keeps the
// template's own placement.
engine::GameObject& spawnDamageNumber(const engine::TemplateRef& t, engine::GameObject& struck,
                                      std::int32_t damage);
// A hit effect on the struck unit for 1 s, at x and y each drawn from
// [-spread, spread) of the shared generator, x first.
void spawnHitEffect(const engine::TemplateRef& t, engine::GameObject& struck, int spread);

} // namespace UnitRules
