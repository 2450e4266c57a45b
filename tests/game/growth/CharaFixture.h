#pragma once

#include "tests/game/battle/GameFixture.h"

#include "engine/ui/Image.h"
#include "game/data/CmnChara.h"
#include "game/growth/CanvasChara.h"
#include "game/growth/ScrollControllerChara.h"

#include <string>
#include <tuple>
#include <vector>

// A later start (no tutorial) with the character screen open on the
// controller's table as the test sets it.
class CharaFixture : public GameFixture {
protected:
    CharaFixture() { startLaterGame(); }

    void open() {
        press("PanelGame/ImageFooter/ButtonChara");
        frames(1);
    }
    // Owns these roster places, each with (level, magic).
    void own(std::initializer_list<std::tuple<std::size_t, std::int32_t, std::int32_t>> owned) {
        gm().dicCharaEntity = {};
        for (auto [place, level, magic] : owned)
            gm().dicCharaEntity.insertOrAssign(Common::CmnChara::id()[place], record(level, magic));
    }
    static std::string shortName(std::size_t place) {
        return *Common::CmnChara::shortNameOf(Common::CmnChara::id()[place]);
    }

    CanvasChara& chara() { return *find("CanvasChara").getComponent<CanvasChara>(); }
    ScrollControllerChara& list() { return *content().getComponent<ScrollControllerChara>(); }
    engine::GameObject& content() { return find("CanvasChara/ScrollView/Content"); }
    // Cell i of the list, row by row.
    engine::GameObject& cell(std::size_t i) {
        return *content().child(i / 4)->find("ImageFrame" + std::to_string(i % 4 + 1));
    }
    std::string cellText(std::size_t i, std::string_view part) {
        return cell(i).find(part)->getComponent<engine::Text>()->text();
    }
    bool levelUpEnabled(std::size_t i) {
        return cell(i).find("ButtonLvUp")->getComponent<engine::Button>()->interactable();
    }
    // The short names down the list.
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < 83; ++i)
            out.push_back(cellText(i, "TextName"));
        return out;
    }
    void setStep(std::string_view label) {
        find("CanvasChara/ButtonPow/Text").getComponent<engine::Text>()->setText(std::string(label));
    }
};
