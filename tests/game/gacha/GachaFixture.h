#pragma once

#include "tests/game/battle/GameFixture.h"

#include "engine/core/Random.h"
#include "game/data/CmnChara.h"
#include "game/gacha/CanvasGacha.h"

#include <string>
#include <vector>

// A later start (no tutorial) with the gacha screen open, its draws seeded
// from "random.gacha.seed" counting from its first press.
class GachaFixture : public GameFixture {
protected:
    GachaFixture() {
        engine::settings().set("random.gacha.seed", "300");
        engine::Random::restartStreams();
        startLaterGame();
        press("ImageFooter/ButtonGacha");
        frames(1);
    }
    ~GachaFixture() override {
        engine::settings().set("random.gacha.seed", "");
        engine::Random::restartStreams();
    }

    CanvasGacha& gacha() { return *find("CanvasGacha").getComponent<CanvasGacha>(); }
    engine::GameObject& screen() { return find("CanvasGacha"); }
    engine::GameObject& guard() { return find("CanvasGacha/ImageFrame/ImageBtnGuard"); }

    void pressSingle() { press("CanvasGacha/ImageFrame/ButtonGacha"); }
    void pressTen() { press("CanvasGacha/ImageFrame/ButtonGacha10"); }
    // The touch layer's own click, as a tap on it gives.
    void touch() {
        engine::GameObject* layer = screen().find("ImageInvisibleGachaTouch(Clone)");
        ASSERT_NE(layer, nullptr);
        layer->getComponent<engine::Button>()->pointerClick({});
    }

    // The screen's direct children, in order.
    std::vector<std::string> children() {
        std::vector<std::string> names;
        for (const auto& c : screen().children())
            names.push_back(c->name());
        return names;
    }
    bool hasChild(std::string_view name) { return screen().find(name) != nullptr; }

    void setTable(const GameManager::CharaTable& table) { gm().dicCharaEntity = table; }
};
