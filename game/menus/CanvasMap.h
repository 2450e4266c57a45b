#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/battle/OpenedScreens.h"

#include <array>
#include <cstdint>
#include <string_view>

class GameManager;

// The stage map: five chapters of 1000 stages, each drawn as 11 cells of
// 100 stages with a vignette and a label, a battle token on the cell of the
// current stage, and markers for the chapters reached. The main screen's map
// button shows it and draws it; it is not drawn again while it stays open.
class CanvasMap final : public CanvasMapBase {
public:
    static constexpr std::int32_t kChapters = 5;
    static constexpr std::int32_t kStagesPerChapter = 1000;
    static constexpr std::array<std::string_view, kChapters> kChapterTitles = {
        "第１章 旅の始まり", "第２章 溶岩を越えて", "第３章 嵐の大地", "第４章 洞穴の先へ",
        "第５章 決戦のとき"};

    engine::Handle<GameManager> gameManager;
    engine::Handle<engine::GameObject> canvasMap;
    engine::TemplateRef battleTokenPrefab;
    engine::Handle<engine::GameObject> battleToken; // the one on the map, if any

    void DisplayVgnt() override;
    // Draws chapter pos (0 to 4); any other pos is logged and draws nothing.
    void DisplayVgnt(std::int32_t pos);
    void ButtonRtn();

    // 0 below stage 1000, …, 4 from stage 4000 on.
    static std::int32_t chapterOf(std::int32_t stage);

private:
    engine::GameObject& mapImage() const;
    void placeToken(engine::GameObject& cell);
    void destroyToken();
};
