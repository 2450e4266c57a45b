/*
 * Builds the full-screen canvases that lie over the main screen: the defeat message, the tutorial,
 * the login bonus, the idle reward, the error screen and the title. The title stays active, and
 * the others are switched off before they are returned. Buttons handled here reach their target
 * through a handle that is checked at each click. The callers get the canvases back as references
 * or pointers and decide when to show them.
 */
#include "content/Overlays.h"

#include "content/Widgets.h"
#include "engine/core/Engine.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/Canvas.h"
#include "game/menus/CanvasTitle.h"

namespace content {

namespace {

// The canvas itself carries the dark backdrop Image, and buildErrorScreen relies on finding it
// there.
engine::GameObject& dialog(engine::Scene& scene, std::string name) {
    engine::GameObject& canvas = engine::createCanvas(scene, std::move(name));
    addImage(canvas, {0, 0, 0, 0.6f}, {}, Taps::Take);
    canvas.setActive(false);
    return canvas;
}

engine::GameObject& buildLose(engine::Scene& scene) {
    engine::GameObject& lose = dialog(scene, "CanvasLose");
    engine::GameObject& frame = image(lose, "ImageFrame", {860, 560}, {}, colors::panel);
    text(frame, "TextMessage", {800, 300}, {0, 80}, "ボスに負けてしまった…\nキャラを育てて再挑戦しよう！",
         44);
    // The click closure outlives this function, so it holds the dialog by handle and not by the
    // local reference.
    engine::Handle<engine::GameObject> self(lose);
    // Closing only hides the dialog.
    button(frame, "ButtonRtn", {300, 110}, {0, -180}, "戻る").onClick.add([self] {
        if (engine::GameObject* o = self.get())
            o->setActive(false);
    });
    return lose;
}

engine::GameObject& buildTutorial(engine::Scene& scene) {
    engine::GameObject& tutorial = engine::createCanvas(scene, "CanvasTutorial");
    stretched(tutorial, "ImageTutorialScreen");
    // Stays a direct child of the canvas under this name, because wireCanvasGame looks it up by
    // that path to bind the tap. It gets no handler here.
    engine::GameObject& click = stretched(tutorial, "ClickTutorialScreen");
    addImage(click, {0, 0, 0, 0.4f}, {}, Taps::Take);
    click.addComponent<engine::Button>();
    // Moves the button beneath "ImageTutorialScreen", which was made first; otherwise its dark
    // backdrop would be drawn over the card.
    click.setSiblingIndex(0);
    tutorial.setActive(false);
    return tutorial;
}

engine::GameObject& buildLoginBonus(engine::Scene& scene) {
    engine::GameObject& card = dialog(scene, "CanvasLoginBonus");
    engine::GameObject& frame = image(card, "ImageFrame", {960, 900}, {}, colors::panel);
    for (int day = 1; day <= 7; ++day) {
        // Four cells to a row, 220 apart: day 1 is at -330 and day 4 at 330, then day 5 starts the
        // second row at -330 and day 7 ends it at 110.
        float x = static_cast<float>(((day - 1) % 4) * 220 - 330);
        float y = day <= 4 ? 150.0f : -150.0f;
        engine::GameObject& cell =
            image(frame, "ButtonBonus_day" + std::to_string(day), {200, 260}, {x, y}, colors::frame);
        // The stamp is present in all seven cells from the start, in colors::clear, so marking a
        // day is a matter of colour and not of adding an object.
        image(cell, "ImageStamp", {160, 160}, {}, colors::clear, "Images/stamp_sumi");
    }
    return card;
}

engine::GameObject& buildHouchiExp(engine::Scene& scene) {
    engine::GameObject& dialogObject = dialog(scene, "CanvasHouchiExp");
    engine::GameObject& frame = image(dialogObject, "ImageFrame", {900, 800}, {}, colors::panel);
    text(frame, "TextElapsedTime", {840, 80}, {0, 280}, "", 40);
    engine::GameObject& exp = image(frame, "ImageExp", {600, 120}, {0, 140}, colors::frame);
    text(exp, "TextExp", {580, 100}, {}, "0", 52);
    text(frame, "TextMessage", {840, 120}, {0, 0}, "", 38);
    button(frame, "ButtonRtn", {300, 110}, {-180, -250}, "受け取る");
    button(frame, "ButtonReward", {300, 110}, {180, -250}, "動画で２倍");
    // Sits midway between the other two buttons and overlaps both, so it starts hidden and is
    // meant to be shown in their place.
    button(frame, "ButtonConfirm", {300, 110}, {0, -250}, "OK").gameObject().setActive(false);
    return dialogObject;
}

} // namespace

// The builders return references, so every pointer in the result is set.
Overlays buildOverlays(engine::Scene& scene) {
    Overlays out;
    out.canvasLose = &buildLose(scene);
    out.canvasTutorial = &buildTutorial(scene);
    out.canvasLoginBonus = &buildLoginBonus(scene);
    out.canvasHouchiExp = &buildHouchiExp(scene);
    return out;
}

engine::GameObject& buildErrorScreen(engine::Scene& scene) {
    engine::GameObject& error = dialog(scene, "CanvasError");
    // Darkens the backdrop from the 0.6 alpha that dialog gives to 0.85. The Image needs no null
    // check because dialog has just added it.
    error.getComponent<engine::Image>()->setColor({0, 0, 0, 0.85f});
    text(error, "TextError", {1000, 300}, {}, "エラーが発生しました。\nアプリを再起動してください。", 52);
    return error;
}

engine::GameObject& buildTitle(engine::Scene& scene, engine::GameObject& gameManager,
                               engine::GameObject& canvasGame) {
    engine::GameObject& title = engine::createCanvas(scene, "CanvasTitle");
    // Alpha 1 makes the title opaque, so the main screen does not show through while it is up.
    addImage(title, {0.1f, 0.12f, 0.25f, 1}, {}, Taps::Take);
    engine::GameObject& back = stretched(title, "ImageTitleBack");
    engine::GameObject& anime =
        image(back, "TitleAnimeObject", {900, 500}, {0, 350}, colors::accent, "Images/title_logo");
    addAnimator(anime, {});
    button(anime, "ButtonSkip", {200, 90}, {350, -300}, "Skip");
    auto& component = title.addComponent<CanvasTitle>();
    component.gameManager = gameManager;
    component.canvasTitle = title;
    component.canvasGame = canvasGame;
    component.bgm_opening = engine::AudioClips::of(scene.engine()).get("bgm_opening");
    engine::Handle<CanvasTitle> handler(component);
    button(title, "ButtonStart", {480, 160}, {0, -500}, "スタート").onClick.add([handler] {
        if (CanvasTitle* t = handler.get())
            t->ButtonStart();
    });
    return title;
}

} // namespace content
