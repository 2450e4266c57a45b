#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

class GameManager;

// One fielded character. Each frame it re-arms its attack timer, shows the
// attack-up aura, closes in on the nearest monster, strikes it and, once its
// hit points are spent, asks to be removed. The line-up fills the stats and
// scene references; the template sets the inner references and templates.
class CharaManager final : public engine::Component {
public:
    float timeleftAttack = 0; // seconds until the next re-arm
    engine::Handle<engine::GameObject> patEffectAttackUp;
    std::string i_chara;
    std::int32_t level = 0;
    std::int32_t hitPoint = 0; // may go below 0 and above hitPointMax
    std::int32_t hitPointMax = 0;
    std::int32_t attack = 0;
    std::int32_t defence = 0;
    std::int32_t magic = 0;
    engine::Handle<engine::GameObject> canvasGame;
    engine::Handle<engine::GameObject> canvasField;
    engine::Handle<engine::GameObject> image; // the child "ImageChara"
    engine::Handle<engine::Image> imageGaugeLife;
    engine::Handle<engine::GameObject> textLevel;
    bool canAttack = false;
    engine::TemplateRef popupDamagePrefab2;
    engine::TemplateRef effectMonsDamagePrefab;
    engine::TemplateRef effectMonsDamagePrefab2;
    engine::TemplateRef effectAttackUpPrefab;
    engine::Handle<GameManager> gameManager;

    void start() override {}
    void update() override;

    // The monster unit nearest to mainObject (|dx| + |dy|), or null.
    engine::GameObject* searchNearObject(const engine::GameObject& mainObject) const;
    void procBattle(engine::GameObject& chara, engine::GameObject& monster);
    void procFastBattle(engine::GameObject& chara, engine::GameObject& monster);

private:
    void stepTimer();
    void stepAttackUpAura();
    void stepMove();
    void stepStrike();
    void stepGauge();
    void stepDeath();
    std::int32_t attackNow() const;
    bool attackUpRunning() const;
    void showHit(engine::GameObject& chara, engine::GameObject& monster, std::int32_t damage);
    void showLevel();

    // The level line as last written, and the text it went to: rewritten
    // only when it would read otherwise.
    engine::Handle<engine::Text> m_levelText;
    std::optional<std::int32_t> m_levelShown;
    std::string m_levelLine;
};
