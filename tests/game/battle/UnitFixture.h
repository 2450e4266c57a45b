/*
 * Builds a battle scene just large enough for unit tests. The constructor starts an engine on a
 * manual clock, installs an in-memory pref store and loads a scene whose objects build() creates.
 * Tests then put units on the field with addChara() and addMonster(), which both go through
 * place(), and move time on with frames(). The raw pointers are set by build() and point into the
 * engine's scene, so they must not be used once m_engine is gone.
 */
#pragma once

#include "content/UnitTemplates.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/media/Animator.h"
#include "engine/services/MemoryPrefStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/battle/CharaManager.h"
#include "game/battle/GameManager.h"
#include "game/battle/MonsterManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

// The least of the main screen the units reach: "PanelGame" with the header
// texts the defeat refresh writes, the fast-battle toggle and the field
// panel, plus a controller that is never started (so its loop stays idle).
class UnitFixture : public ::testing::Test {
protected:
    UnitFixture() {
        engine::EngineConfig config;
        config.clock = std::make_unique<engine::ManualClock>();
        m_engine = std::make_unique<engine::Engine>(std::move(config));
        store = std::make_shared<engine::MemoryPrefStore>();
        // The store is installed before the scene loads, so prefs read while the scene is built
        // come from this test's own store.
        engine::installPrefs(store);
        m_engine->loadScene([this](engine::Scene& s) { build(s); });
    }
    // This body runs before the members are destroyed, so the engine and its scene are taken down
    // with the store already uninstalled.
    ~UnitFixture() override { engine::installPrefs(nullptr); }

    engine::Scene& scene() { return m_engine->scene(); }
    void frames(int n = 1) { m_engine->runFrames(n); }

    CharaManager& addChara(engine::Vec3 at, std::int32_t attack = 10, std::int32_t defence = 0,
                           std::int32_t hitPoint = 1000) {
        auto& chara = place<CharaManager>(content::charaObjectTemplate(), at, attack, defence, hitPoint);
        chara.level = 7;
        return chara;
    }

    MonsterManager& addMonster(engine::Vec3 at, std::int32_t attack = 10, std::int32_t defence = 0,
                               std::int32_t hitPoint = 1000) {
        return place<MonsterManager>(content::monsterObjectTemplate(), at, attack, defence, hitPoint);
    }

    // The boss battle flag and the toggle move together here; a test that needs them to differ has
    // to set gm or fastToggle itself.
    void setFastBattle(bool on) {
        gm->isBossBattle = on;
        fastToggle->setIsOn(on);
    }

    // Takes every unit off the field, between the rows of a table.
    void clearField() {
        // Walks the field's children while destroying them, so it counts on that list staying
        // intact until the frame run after the loop.
        for (const auto& unit : field->children())
            scene().destroy(*unit);
        frames();
    }

    // Copies of a template ("PopupDamage2(Clone)") directly under an object.
    static int countChildren(const engine::GameObject& parent, std::string_view name) {
        int n = 0;
        for (const auto& c : parent.children())
            n += c->name() == name ? 1 : 0;
        return n;
    }

    std::shared_ptr<engine::MemoryPrefStore> store;
    GameManager* gm = nullptr;
    engine::GameObject* canvasGame = nullptr;
    engine::GameObject* panel = nullptr;
    engine::GameObject* field = nullptr;
    engine::Toggle* fastToggle = nullptr;

private:
    // A unit from its template, filled as the spawners fill it.
    template <class Unit>
    Unit& place(const engine::TemplateRef& t, engine::Vec3 at, std::int32_t attack, std::int32_t defence,
                std::int32_t hitPoint) {
        engine::GameObject& object = scene().instantiate(t, field);
        // The component is dereferenced unchecked, so the template must carry one of the requested
        // type.
        auto& unit = *object.getComponent<Unit>();
        unit.gameManager = engine::Handle<GameManager>(gm);
        unit.canvasGame = canvasGame;
        unit.canvasField = field;
        unit.attack = attack;
        unit.defence = defence;
        // Both values start equal, so a unit enters the field with full hit points.
        unit.hitPoint = unit.hitPointMax = hitPoint;
        object.setLocalPosition(at);
        return unit;
    }

    void build(engine::Scene& s) {
        canvasGame = &s.createObject("CanvasGame");
        panel = &s.createObject("PanelGame", canvasGame);
        engine::GameObject& header = s.createObject("ImageHeader", panel);
        engine::GameObject& textExp = s.createObject("TextExp", &s.createObject("ImageExp", &header));
        textExp.addComponent<engine::Text>();
        textExp.addComponent<engine::Animator>();
        s.createObject("TextTicket", &s.createObject("ImageTicket", &header)).addComponent<engine::Text>();
        fastToggle = &s.createObject("ToggleFastBattle", panel).addComponent<engine::Toggle>();
        field = &s.createObject("PanelField", panel);
        gm = &s.createObject("GameController").addComponent<GameManager>();
        gm->canvasGame = canvasGame;
        gm->panelGame = panel;
        gm->canvasField = field;
        gm->stage = 1;
    }

    // Declared last and therefore destroyed first among the members, while the fixture still holds
    // store.
    std::unique_ptr<engine::Engine> m_engine;
};
