#pragma once

#include "content/GameScene.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/RecordingAudioBackend.h"
#include "engine/services/MemoryPrefStore.h"
#include "engine/services/ScriptedServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/GameManager.h"
#include "game/battle/MonsterManager.h"
#include "game/data/CharaEntity.h"
#include "game/menus/CanvasTitle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The whole game scene in-process, on a manual clock, a memory store and
// seeded generators. Nothing runs until the test presses start.
class GameFixture : public ::testing::Test {
protected:
    GameFixture() {
        engine::settings().set("random.controller.seed", "7");
        engine::settings().set("random.battle.seed", "11");
        engine::Log::instance().setEchoToStderr(false);
        engine::Log::instance().setCapture(true);
        engine::Log::instance().clearCaptured();
        store = std::make_shared<engine::MemoryPrefStore>();
        engine::installPrefs(store);
        engine::EngineConfig config;
        auto clock = std::make_unique<engine::ManualClock>();
        m_clock = clock.get();
        config.clock = std::move(clock);
        m_engine = std::make_unique<engine::Engine>(std::move(config));
        services = engine::installScriptedServices(*m_engine);
        content::installGameSystems(*m_engine);
        m_engine->loadScene(content::buildGameScene);
        frames(1); // start operations
    }
    ~GameFixture() override {
        services = {};
        m_engine.reset();
        engine::installPrefs(nullptr);
        engine::Log::instance().setCapture(false);
        engine::Log::instance().setEchoToStderr(true);
    }

    engine::Scene& scene() { return m_engine->scene(); }
    engine::Engine& engine() { return *m_engine; }
    // Real time: it moves only when told.
    engine::ManualClock& clock() { return *m_clock; }
    void frames(int n = 1) { m_engine->runFrames(n); }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

    engine::GameObject& find(std::string_view target) {
        engine::GameObject* o = scene().findTarget(target);
        if (!o)
            throw std::runtime_error("no " + std::string(target));
        return *o;
    }
    GameManager& gm() { return *find("GameManager").getComponent<GameManager>(); }
    std::string text(std::string_view target) { return find(target).getComponent<engine::Text>()->text(); }
    engine::Toggle& toggle(std::string_view name) { return *find(name).getComponent<engine::Toggle>(); }
    bool shown(std::string_view target) { return find(target).activeInHierarchy(); }
    engine::GameObject& field() { return find("PanelGame/PanelField"); }

    // As the button's click calls it, past the router's checks: a failure
    // stays inside the handler.
    void pointerClick(std::string_view target) {
        find(target).getComponent<engine::Button>()->pointerClick({});
    }
    void pressStart() { pointerClick("CanvasTitle/ButtonStart"); }
    // A click routed as a player's: shown and interactable are checked, and
    // a refusal comes back with its reason.
    engine::Status click(std::string_view target) {
        auto* control = find(target).getComponent<engine::Selectable>();
        if (!control)
            return engine::Status::failure(std::string(target) + " is no control");
        return engine::UiSystem::of(engine()).router().click(*control);
    }
    // A routed click that must go through.
    void press(std::string_view target) {
        engine::Status s = click(target);
        ASSERT_TRUE(s) << target << ": " << s.reason;
    }
    void bossSwitch(bool on) { toggle("ToggleBossBattle").setIsOn(on); }

    // What the mixer has played and plays.
    engine::RecordingAudioBackend& audio() {
        return dynamic_cast<engine::RecordingAudioBackend&>(engine::AudioMixer::of(engine()).backend());
    }
    // A record of that level and magic, its other numbers fixed.
    static CharaEntity record(std::int32_t level, std::int32_t magic) {
        return CharaEntity(level, 100, 100, 10, 8, magic, 100);
    }

    std::vector<engine::GameObject*> units(std::string_view name) {
        std::vector<engine::GameObject*> out;
        for (auto& c : field().children())
            if (c->name() == name)
                out.push_back(c.get());
        return out;
    }
    std::vector<engine::GameObject*> monsters() { return units("MonsterObject(Clone)"); }
    std::vector<engine::GameObject*> charas() { return units("CharaObject(Clone)"); }

    // Every monster on the field falls this frame, as to a killing blow.
    void defeatMonsters() {
        for (engine::GameObject* m : monsters())
            m->getComponent<MonsterManager>()->hitPoint = 0;
    }
    // Starts the game and waits until the line-up has taken the field.
    void startGame() {
        pressStart();
        frames(2);
    }
    // A start after the first: no tutorial, 15 monsters a stage.
    void startLaterGame() {
        store->setInt("STARTUP_CNT", 1);
        startGame();
    }

    std::shared_ptr<engine::MemoryPrefStore> store;
    engine::ScriptedServices services; // adverts, share sheet, capture, system

private:
    engine::ManualClock* m_clock = nullptr; // the engine's
    std::unique_ptr<engine::Engine> m_engine;
};
