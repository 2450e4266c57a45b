/*
 * Builds a whole game in the test's process and plays it through text scripts. The constructor
 * sets seeds, store, engine, services and scene in that order, then gives the runner its commands;
 * run() feeds it a script and returns the printed text. Scene, store and clock carry over from one
 * run() to the next within a test.
 */
#pragma once

// The game scene in process, driven by the headless runner's commands on a
// manual clock, a fresh memory store and seeded generators.
#include "content/GameScene.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/headless/AdCommands.h"
#include "engine/headless/PrefCommands.h"
#include "engine/headless/ScriptRunner.h"
#include "engine/headless/UiCommands.h"
#include "engine/services/MemoryPrefStore.h"
#include "engine/services/ScriptedServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <string_view>

class ScriptFixture : public ::testing::Test {
protected:
    // Seeds and store come before the scene is loaded, so that nothing in it starts without them.
    ScriptFixture(std::string_view controllerSeed, std::string_view battleSeed) {
        engine::settings().set("random.controller.seed", std::string(controllerSeed));
        engine::settings().set("random.battle.seed", std::string(battleSeed));
        engine::Log::instance().setEchoToStderr(false);
        engine::installPrefs(m_store);
        auto clock = std::make_unique<engine::ManualClock>();
        // Taken before the clock moves into the engine, which owns it from then on.
        m_clock = clock.get();
        m_engine = std::make_unique<engine::Engine>(engine::EngineConfig{std::move(clock)});
        m_services = engine::installScriptedServices(*m_engine);
        content::installGameSystems(*m_engine);
        m_engine->loadScene(content::buildGameScene);
        m_runner = std::make_unique<engine::ScriptRunner>(*m_engine, *m_clock, m_out);
        engine::addUiCommands(*m_runner);
        engine::addPrefCommands(*m_runner);
        engine::addAdCommands(*m_runner);
        engine::addShareCommands(*m_runner);
    }
    // The runner refers to the engine and clock, so it goes first; the store is uninstalled after
    // the engine has gone.
    ~ScriptFixture() override {
        m_runner.reset();
        m_services = {};
        m_engine.reset();
        engine::installPrefs(nullptr);
        engine::Log::instance().setEchoToStderr(true);
    }

    // Whether the output has that whole line.
    static bool has(const std::string& out, std::string_view line) {
        return out.find(std::string(line) + "\n") != std::string::npos;
    }

    // What the script printed.
    std::string run(std::string_view script) {
        // Emptied first, so the result holds this script's text alone.
        m_out.str({});
        // A command that finds no target prints an error line and still passes here, so tests
        // search the text for "error".
        EXPECT_TRUE(m_runner->runText(script));
        return m_out.str();
    }

    // Shared, so a test can put a new store here and install it in place of this one.
    std::shared_ptr<engine::MemoryPrefStore> m_store = std::make_shared<engine::MemoryPrefStore>();
    engine::ManualClock* m_clock = nullptr;
    std::unique_ptr<engine::Engine> m_engine;
    engine::ScriptedServices m_services;
    std::ostringstream m_out;
    std::unique_ptr<engine::ScriptRunner> m_runner;
};
