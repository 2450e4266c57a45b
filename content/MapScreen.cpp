/*
 * Builds the stage map panel under one "ImageMap" object: chapter markers along the top, then road
 * pieces, then eleven stage cells. The layout is fixed here, while the chapter title and the cell
 * captions start empty. buildMapScreen then gives CanvasMap its references and the battle token
 * template, and returns the panel with the component.
 */
#include "content/MapScreen.h"

#include "content/Bind.h"
#include "content/Widgets.h"
#include "game/battle/GameManager.h"
#include "game/menus/CanvasMap.h"

#include <string>

namespace content {

namespace {

// The cells wind down the map in three rows: left to right, back, and on.
engine::Vec2 cellAt(int i) {
    // Takes 0 to 10, as cells passes it; an index past 11 would read beyond xs.
    constexpr float xs[] = {-330, -110, 110, 330};
    if (i < 4)
        return {xs[i], 380};
    // The middle row runs backwards: cell 4 gets xs[3] = 330, right below cell 3, and cell 7 gets
    // xs[0] = -330, right above cell 8.
    if (i < 8)
        return {xs[7 - i], 80};
    return {xs[i - 8], -220};
}

void roads(engine::GameObject& map) {
    // The path between the cells, drawn beneath them.
    for (float y : {380.0f, 80.0f})
        image(map, "ImageRoad", {700, 40}, {0, y}, colors::white, "Images/road");
    // The upright pieces join the rows where the path turns: 230 is halfway between 380 and 80,
    // and -70 halfway between 80 and -220.
    image(map, "ImageRoad", {40, 300}, {330, 230}, colors::white, "Images/road");
    image(map, "ImageRoad", {40, 300}, {-330, -70}, colors::white, "Images/road");
    image(map, "ImageRoad", {220, 40}, {-220, -220}, colors::white, "Images/road");
    // On to the next chapter from cell 9, or on to the last cell in the last chapter.
    image(map, "ImageRoadTo", {300, 40}, {100, -220}, colors::white, "Images/road_to");
    // Reaches from x -110 to 110, which is cell 9 to cell 10. It starts hidden, while
    // "ImageRoadTo" over the same stretch starts shown.
    image(map, "ImageRoad10", {220, 40}, {0, -220}, colors::white, "Images/road").setActive(false);
}

void markers(engine::GameObject& map) {
    for (int chapter = 1; chapter <= 5; ++chapter) {
        // The markers stand 160 apart and centred: chapter 1 at -320, chapter 3 at 0, chapter 5 at
        // 320.
        engine::GameObject& marker =
            image(map, "ImagePos_" + std::to_string(chapter), {90, 90},
                  {-320.0f + 160.0f * static_cast<float>(chapter - 1), 560}, colors::white,
                  chapter == 1 ? "Images/03_green" : "Images/03_white");
        inkText(marker, "Text", {90, 90}, {}, std::to_string(chapter), 40);
    }
}

void cells(engine::GameObject& map) {
    for (int i = 0; i <= 10; ++i) {
        engine::GameObject& cell = image(map, "ImageStage_" + std::to_string(i), {180, 180}, cellAt(i),
                                         colors::white, "Images/vgnt_plain");
        inkText(cell, "Text", {200, 50}, {0, -115}, "", 32);
    }
}

} // namespace

MapScreen buildMapScreen(engine::Scene& scene, GameManager& gameManager) {
    engine::GameObject& panel = dialog(scene, "CanvasMap");
    auto& component = panel.addComponent<CanvasMap>();
    engine::GameObject& map =
        image(panel, "ImageMap", {1000, 1560}, {0, 80}, colors::white, "Images/map_back");
    inkText(map, "TextChapter", {900, 100}, {0, 680}, "", 52);
    markers(map);
    roads(map);
    // Comes after roads so that the cells are drawn over the path.
    cells(map);
    onClick(button(panel, "ButtonRtn", {300, 110}, {0, -820}, "戻る"), component, &CanvasMap::ButtonRtn);

    component.gameManager = gameManager;
    component.canvasMap = panel;
    component.battleTokenPrefab =
        imageTemplate("BattleToken", {120, 120}, colors::white, "Images/battle_token");
    return {&panel, &component};
}

} // namespace content
