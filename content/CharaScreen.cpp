/*
 * Builds the character screen and the template its roster rows are copied from. buildCharaScreen
 * lays out the panel, binds its buttons to one CanvasChara and has buildList add the scrolling
 * list, whose component receives the row template. A row holds four cells, and each cell has its
 * own NodeChara behind its level-up button. The cells' numbers start as dashes, and the two
 * components get the controller and the panel once everything is in place.
 */
#include "content/CharaScreen.h"

#include "content/Bind.h"
#include "content/Widgets.h"
#include "engine/core/Engine.h"
#include "engine/media/AudioClip.h"
#include "engine/media/Sprites.h"
#include "engine/ui/Image.h"
#include "game/battle/GameManager.h"
#include "game/growth/CanvasChara.h"
#include "game/growth/NodeChara.h"
#include "game/growth/ScrollControllerChara.h"

#include <string>

namespace content {

namespace {

// Cells stand 260 apart in a row, so a width of 250 leaves a gap of 10; the height is also the
// row's height.
constexpr engine::Vec2 kCellSize{250, 430};

// A number's label on the left, its value (written by the list) on the right.
void numberLine(engine::GameObject& cell, const char* label, const char* value, float y) {
    // The label object's name is made from its text, as in "LabelHP"; the value object's name is
    // passed in, as in "TextHP".
    text(cell, std::string("Label") + label, {90, 34}, {-70, y}, label, 26);
    text(cell, value, {150, 34}, {40, y}, "-", 28);
}

void buildCell(engine::GameObject& cell, const engine::TemplateRef& effect,
               const engine::AudioClipRef& levelUp, const engine::AudioClipRef& levelUp10) {
    addAnimator(image(cell, "ButtonImage", {150, 150}, {0, 120}, colors::white), {"isLevelUp"});
    text(cell, "TextName", {240, 40}, {0, 25}, "", 28);
    numberLine(cell, "Lv", "TextLv", -12);
    numberLine(cell, "HP", "TextHP", -46);
    numberLine(cell, "ATK", "TextAttack", -80);
    numberLine(cell, "DEF", "TextDefence", -114);
    image(cell, "ImageMagic", {40, 40}, {-85, -150}, colors::white);
    text(cell, "TextX", {40, 34}, {-50, -150}, "×", 28);
    text(cell, "TextMagic", {150, 34}, {40, -150}, "-", 28);
    // Starts hidden, so a new copy shows no mark until something switches it on.
    image(cell, "ImageStamen", {96, 40}, {70, 185}, colors::white, "Images/mark_fielded").setActive(false);
    engine::GameObject& button = rect(cell, "ButtonLvUp", {230, 56}, {0, -192});
    addImage(button, colors::white, "Images/UI/button_green", Taps::Take);
    text(button, "TextExp", {220, 50}, {}, "-", 28);
    // The node sits on the cell's own button, so a click reaches this cell's NodeChara and not a
    // neighbour's.
    auto& node = button.addComponent<NodeChara>();
    node.effectLevelUpPrefab = effect;
    node.sound_LevelUp = levelUp;
    node.sound_LevelUp10 = levelUp10;
    onClick(button.addComponent<engine::Button>(), node, &NodeChara::ButtonLevelUp);
}

// A row of four cells "ImageFrame1" … "ImageFrame4".
engine::TemplateRef charaRowTemplate(engine::AudioClips& clips) {
    // The effect and the clips are fetched once and captured by value: the lambda is kept in the
    // template and outlives this function, so it must not refer to locals.
    engine::TemplateRef effect =
        imageTemplate("EffectLevelUp", {240, 240}, colors::white, "Images/effect_levelup");
    engine::AudioClipRef levelUp = clips.get("sound_LevelUp");
    engine::AudioClipRef levelUp10 = clips.get("sound_LevelUp10");
    return engine::makeTemplate("CharaRow", [=](engine::GameObject& root) {
        root.enableRect();
        root.setSizeDelta({1040, kCellSize.y});
        for (int k = 0; k < 4; ++k) {
            // For k from 0 to 3 the centres are -390, -130, 130 and 390, symmetric about the row's
            // middle; the outer edges at 515 either side fit the row's 1040. Names count from 1.
            engine::GameObject& cell = image(root, "ImageFrame" + std::to_string(k + 1), kCellSize,
                                             {static_cast<float>(k * 260 - 390), 0}, colors::frame);
            buildCell(cell, effect, levelUp, levelUp10);
        }
    });
}

ScrollControllerChara& buildList(engine::GameObject& screen) {
    engine::GameObject& content = scrollList(screen, {1040, 1330}, {0, -60}, 10);
    auto& list = content.addComponent<ScrollControllerChara>();
    list.prefab = charaRowTemplate(engine::AudioClips::of(screen.scene().engine()));
    return list;
}

} // namespace

CharaScreen buildCharaScreen(engine::Scene& scene, GameManager& gameManager, engine::GameObject& canvasGame) {
    engine::GameObject& screen = dialog(scene, "CanvasChara");
    addImage(stretched(screen, "ImageBack"), {0.08f, 0.09f, 0.14f, 1});
    auto& chara = screen.addComponent<CanvasChara>();
    engine::GameObject& exp = image(screen, "ImageExp", {560, 110}, {0, 820}, colors::frame);
    text(exp, "TextExp", {540, 100}, {}, "0", 52);
    engine::Button& order = button(screen, "ButtonOrder", {220, 90}, {-380, 700}, "");
    // The label is empty because the sprite is the button's face, and white leaves the sprite
    // untinted. Both calls rely on the button helper having put an Image on the object.
    order.gameObject().getComponent<engine::Image>()->setSprite(
        engine::Sprites::of(scene.engine()).load("Images/btn_order_level"));
    order.gameObject().getComponent<engine::Image>()->setColor(colors::white);
    onClick(order, chara, &CanvasChara::ButtonOrder);
    text(screen, "TextOrder", {240, 80}, {-150, 700}, "標準", 40);
    onClick(button(screen, "ButtonPow", {200, 90}, {380, 700}, "x1"), chara, &CanvasChara::ButtonPow);
    ScrollControllerChara& list = buildList(screen);
    onClick(button(screen, "ButtonRtn", {300, 120}, {0, -830}, "戻る"), chara, &CanvasChara::ButtonRtn);

    chara.gameManager = gameManager;
    chara.canvasGame = canvasGame;
    chara.canvasChara = screen;
    list.gameManager = gameManager;
    list.canvasChara = screen;
    return {&screen, &chara, &list};
}

} // namespace content
