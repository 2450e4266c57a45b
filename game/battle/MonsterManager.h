#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class Image;
} // namespace engine

class GameManager;

// One monster on the field, ordinary or boss. It walks in from the left to
// the field's centre line, strikes characters during boss battles and, when
// defeated, pays its EXP and drops once, then asks to be removed.
class MonsterManager final : public engine::Component {
public:
    // A character in reach with its |dx| + |dy|, truncated.
    struct Target {
        engine::Handle<engine::GameObject> chara;
        int distance = 0;
    };

    float timeleft = 0;  // seconds until the next re-arm
    bool isDead = false; // the defeat has been paid out
    std::int32_t hitPointMax = 0;
    std::int32_t hitPoint = 0; // may go below 0
    std::int32_t attack = 0;
    std::int32_t defence = 0;
    std::int32_t exp = 0;
    bool isMagicked = false; // tap magic has hit; drops need it
    engine::Handle<engine::GameObject> canvasGame;
    engine::Handle<engine::GameObject> canvasField;
    engine::Handle<engine::GameObject> image;
    engine::Handle<engine::Image> imageGaugeLife;
    bool canAttack = false;
    engine::TemplateRef popupDamagePrefab;
    engine::TemplateRef popupDamagePrefab2;
    engine::TemplateRef effectCharaDamagePrefab;
    engine::TemplateRef popupTicketPrefab;
    engine::TemplateRef popupItemAttackPrefab;
    engine::TemplateRef popupItemExpPrefab;
    engine::Handle<GameManager> gameManager;

    ~MonsterManager() override;

    void start() override {}
    void update() override;

    // The character unit nearest to mainObject (|dx| + |dy|), or null.
    engine::GameObject* searchNearObject(const engine::GameObject& mainObject) const;
    // Every character within 300 on both axes, in child order.
    std::vector<Target> searchAllObject(const engine::GameObject& mainObject) const;
    void procBattle(engine::GameObject& monster, engine::GameObject& chara);
    // The boss's fast-battle strike: passes over every target until 5 hits.
    void procBattle5(engine::GameObject& monster);

protected:
    // Keeps the scene's list of monsters (SceneList), which the characters
    // search for their targets.
    void onAttach() override;

private:
    void stepTimer();
    void stepGauge();
    void stepDefeat();
    void payDefeat();
    void rollDrops();
    void dropPopup(const engine::TemplateRef& popup, std::string_view sprite, std::string_view key);
    void stepMove();
    void stepStrike();
    void triggerAttackAnimation();
    std::int32_t hitChara(engine::GameObject& chara);
};
