#pragma once

#include "engine/core/Engine.h"
#include "engine/media/Media.h"

#include <gtest/gtest.h>

#include <memory>

// An engine on a manual clock with media installed headless, and an empty
// scene to build in.
class MediaFixture : public ::testing::Test {
protected:
    MediaFixture() : engine(makeConfig()) {
        engine.loadScene({});
        engine::installMedia(engine);
    }

    static engine::EngineConfig makeConfig() {
        engine::EngineConfig config;
        config.clock = std::make_unique<engine::ManualClock>();
        return config;
    }

    engine::Scene& scene() { return engine.scene(); }
    engine::GameObject& make(const char* name, engine::GameObject* parent = nullptr) {
        return scene().createObject(name, parent);
    }

    engine::Engine engine;
};
