/*
 * Shared base for the engine tests: a fixture that owns an engine driven frame by frame, and a
 * component that forwards its callbacks to lambdas. The log is one instance for the whole process,
 * so the fixture switches it to capture on entry and back on exit.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace enginetest {

// An engine on a manual clock whose log is kept in memory, not echoed.
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() {
        auto clock = std::make_unique<engine::ManualClock>();
        // The plain pointer is taken before the move below hands the clock to the engine;
        // afterwards the unique_ptr is empty.
        m_clock = clock.get();
        m_engine = std::make_unique<engine::Engine>(engine::EngineConfig{std::move(clock), 50});
        auto& log = engine::Log::instance();
        log.setEchoToStderr(false);
        log.setCapture(true);
        // Drops entries left by earlier tests, which logged() would otherwise find.
        log.clearCaptured();
    }
    ~EngineFixture() override {
        // The engine goes first, so whatever it logs while being destroyed is still captured and
        // not echoed.
        m_engine.reset();
        engine::Log::instance().setCapture(false);
        engine::Log::instance().setEchoToStderr(true);
    }

    engine::Engine& eng() { return *m_engine; }
    engine::Scene& scene() { return m_engine->scene(); }
    engine::ManualClock& clock() { return *m_clock; }
    void frames(int n) { m_engine->runFrames(n); }
    bool logged(std::string_view fragment) const { return engine::Log::instance().contains(fragment); }

    std::unique_ptr<engine::Engine> m_engine;
    // Not owned: valid only while m_engine lives.
    engine::ManualClock* m_clock = nullptr;
};

// A component whose callbacks are lambdas set by the test.
class Probe : public engine::Component {
public:
    // An unset callback is skipped, so a test sets just those it needs.
    std::function<void()> onStart, onUpdate, onTick;
    std::function<void(bool)> onPause;
    void start() override {
        if (onStart)
            onStart();
    }
    void update() override {
        if (onUpdate)
            onUpdate();
    }
    void fixedUpdate() override {
        if (onTick)
            onTick();
    }
    void onApplicationPause(bool paused) override {
        if (onPause)
            onPause(paused);
    }
};

} // namespace enginetest
