#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace uitest {

// An engine on a manual clock with the UI system, a main camera and a root
// canvas; the log is kept in memory.
class UiFixture : public ::testing::Test {
public:
    UiFixture() {
        auto clock = std::make_unique<engine::ManualClock>();
        m_engine = std::make_unique<engine::Engine>(engine::EngineConfig{std::move(clock), 50});
        m_ui = &engine::UiSystem::of(*m_engine);
        engine::Log::instance().setEchoToStderr(false);
        engine::Log::instance().setCapture(true);
        engine::Log::instance().clearCaptured();
        engine::createMainCamera(scene());
        canvas = &engine::createCanvas(scene(), "Canvas");
    }
    ~UiFixture() override {
        m_engine.reset();
        engine::Screen::resetSafeArea();
        engine::Log::instance().setCapture(false);
        engine::Log::instance().setEchoToStderr(true);
    }

    engine::Engine& eng() { return *m_engine; }
    engine::Scene& scene() { return m_engine->scene(); }
    engine::Input& input() { return m_ui->input(); }
    void frames(int n) { m_engine->runFrames(n); }

    // A rect object under parent (the canvas by default), centred at pos
    // in the parent's local space.
    engine::GameObject& rectObject(std::string name, engine::Vec2 pos, engine::Vec2 size,
                                   engine::GameObject* parent = nullptr) {
        auto& o = scene().createObject(std::move(name), parent ? parent : canvas);
        o.enableRect();
        o.setSizeDelta(size);
        o.setAnchoredPosition(pos);
        return o;
    }
    engine::Image& image(std::string name, engine::Vec2 pos, engine::Vec2 size,
                         engine::GameObject* parent = nullptr) {
        return rectObject(std::move(name), pos, size, parent).addComponent<engine::Image>();
    }
    // A button that appends its name to `clicks` when clicked.
    engine::Button& button(std::string name, engine::Vec2 pos, engine::Vec2 size,
                           engine::GameObject* parent = nullptr) {
        auto& img = image(name, pos, size, parent);
        auto& b = img.gameObject().addComponent<engine::Button>();
        b.onClick.add([this, name] { clicks.push_back(name); });
        return b;
    }

    // Canvas-local position to screen position (the canvas centre is the
    // screen centre).
    static engine::Vec2 screenAt(engine::Vec2 canvasLocal) {
        return canvasLocal + engine::Vec2{engine::Screen::width / 2, engine::Screen::height / 2};
    }
    // Down in one frame, up in the next.
    void tap(engine::Vec2 canvasLocal) {
        input().queueTap(screenAt(canvasLocal));
        frames(2);
    }

    engine::GameObject* canvas = nullptr;
    std::vector<std::string> clicks;

private:
    std::unique_ptr<engine::Engine> m_engine;
    engine::UiSystem* m_ui = nullptr;
};

} // namespace uitest
