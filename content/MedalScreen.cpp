/*
 * Builds the medal panel from a board of counts at the top, a scrolling list below it and a return
 * button. The panel carries CanvasJisseki, which handles the return button, while the list's
 * content object carries ScrollControllerJisseki. The controller is given the game manager, the
 * panel and a row template; no rows are made here.
 */
#include "content/MedalScreen.h"

#include "content/Bind.h"
#include "content/Widgets.h"
#include "engine/core/Template.h"
#include "game/battle/GameManager.h"
#include "game/menus/CanvasJisseki.h"
#include "game/menus/ScrollControllerJisseki.h"

namespace content {

namespace {

// A row: the medal at the left, the text, and the "clear" mark whose image
// the list turns on for a row reached.
engine::TemplateRef medalRowTemplate() {
    // The function describes one row and holds no data of its own: the text is empty and the medal
    // shows its disabled picture, so whoever makes a row has to fill it in.
    return engine::makeTemplate("NodeJisseki", [](engine::GameObject& row) {
        row.enableRect();
        row.setSizeDelta({900, 130});
        addImage(row, colors::white, "Images/UI/frame");
        image(row, "ImageMedal", {100, 100}, {-370, 0}, colors::white, "Images/medal_disable");
        inkText(row, "Text", {620, 110}, {10, 0}, "", 36);
        image(row, "ImageClear", {120, 70}, {370, 0}, colors::white, "Images/medal_clear");
    });
}

void board(engine::GameObject& panel) {
    engine::GameObject& b =
        image(panel, "ImageBoard", {960, 260}, {0, 740}, colors::white, "Images/UI/frame_dark");
    // The counts are placeholders until they are written from outside this file.
    text(b, "TextMedalCnt", {880, 90}, {0, 60}, "0 / 0", 56);
    text(b, "TextLoginCnt", {430, 70}, {-220, -60}, "", 36);
    text(b, "TextItemUsedCnt", {430, 70}, {220, -60}, "", 36);
}

} // namespace

MedalScreen buildMedalScreen(engine::Scene& scene, GameManager& gameManager) {
    engine::GameObject& panel = dialog(scene, "CanvasJisseki");
    auto& component = panel.addComponent<CanvasJisseki>();
    board(panel);
    // Shares its centre with the list and is 40 larger each way, which leaves a border of 20
    // around the rows.
    image(panel, "ImageList", {960, 1300}, {0, -40}, colors::panel);
    // The list must be the panel's own "ScrollView" / "Content".
    engine::GameObject& content = scrollList(panel, {920, 1260}, {0, -40}, 12);
    auto& controller = content.addComponent<ScrollControllerJisseki>();
    onClick(button(panel, "ButtonRtn", {300, 110}, {0, -800}, "戻る"), component, &CanvasJisseki::ButtonRtn);

    component.canvasJisseki = panel;
    controller.gameManager = gameManager;
    controller.canvasJisseki = panel;
    controller.prefab = medalRowTemplate();
    return {&panel, &component, &controller};
}

} // namespace content
