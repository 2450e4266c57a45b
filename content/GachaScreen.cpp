/*
 * Builds the gacha screen: background, frame, draw buttons, flavour sliders and the guard that
 * blocks taps. One CanvasGacha receives the clicks and slider values, so it is added before
 * buildFrame binds them. Siblings draw in order of creation, which makes the order of the calls
 * part of the layout. The references, the templates for the result and the sounds are set last.
 */
#include "content/GachaScreen.h"

#include "content/Bind.h"
#include "content/GachaTemplates.h"
#include "content/Widgets.h"
#include "engine/core/Engine.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/Slider.h"
#include "game/battle/GameManager.h"
#include "game/gacha/CanvasGacha.h"

namespace content {

namespace {

// A whole-number slider from -3 to 3 at 0, with its label above it.
engine::Slider& flavourSlider(engine::GameObject& panel, std::string name, float y, std::string label) {
    // Built from name before the move below, which leaves that string unspecified; "SliderLevel"
    // gives "TextSliderLevel".
    text(panel, "Text" + name, {700, 50}, {0, y + 55}, std::move(label), 34);
    engine::GameObject& o = rect(panel, std::move(name), {700, 40}, {0, y});
    // The track takes the taps, so the slider can be touched along its full length and not just on
    // the handle.
    addImage(o, colors::frame, {}, Taps::Take);
    engine::GameObject& fill = image(o, "Fill", {0, 0}, {}, colors::accent);
    // Half the width matches the starting value: 0 in the range -3 to 3 is (0 + 3) / 6 = 0.5.
    fill.setAnchors({0, 0}, {0.5f, 1});
    engine::GameObject& handle = image(o, "Handle", {50, 70}, {}, colors::white);
    auto& slider = o.addComponent<engine::Slider>();
    slider.setRange(-3, 3);
    slider.setWholeNumbers(true);
    // No listener hears of this start value; the handlers are bound only after the slider is
    // returned.
    slider.setValueWithoutNotify(0);
    slider.setFillRect(&fill);
    slider.setHandleRect(&handle);
    return slider;
}

// Two sliders, each with its own handler, in a panel that is shown or hidden as one.
void buildFlavourPanel(engine::GameObject& frame, CanvasGacha& gacha) {
    engine::GameObject& panel = image(frame, "ImageFlaverPanel", {900, 300}, {0, -520}, colors::panel);
    onValueChanged(flavourSlider(panel, "SliderLevel", 40, "レベル  少 ← → 多"), gacha,
                   &CanvasGacha::GetFlavorLevel);
    onValueChanged(flavourSlider(panel, "SliderMagic", -100, "魔力  少 ← → 多"), gacha,
                   &CanvasGacha::GetFlavorMagic);
    panel.setActive(false); // the opener shows it with 20 characters owned
}

void buildFrame(engine::GameObject& screen, CanvasGacha& gacha) {
    // The visible controls are children of this one object, so they can be handled together, apart
    // from the background.
    engine::GameObject& frame = stretched(screen, "ImageFrame");
    engine::GameObject& ticket = image(frame, "ImageTicket", {360, 120}, {0, 800}, colors::frame);
    image(ticket, "ImageIcon", {90, 90}, {-120, 0}, colors::white, "Images/UI/ticket");
    text(ticket, "TextTicket", {240, 100}, {50, 0}, "0", 56);
    // The machine's picture carries the animator, with the isShake entry that drives it.
    addAnimator(image(frame, "ImageGacha", {480, 600}, {0, 300}, colors::white, "Images/gacha_machine"),
                {"isShake"});
    onClick(button(frame, "ButtonGacha", {380, 150}, {-220, -230}, "1回ガチャ"), gacha,
            &CanvasGacha::ButtonGacha);
    onClick(button(frame, "ButtonGacha10", {380, 150}, {220, -230}, "10連ガチャ"), gacha,
            &CanvasGacha::ButtonGacha10);
    buildFlavourPanel(frame, gacha);
    onClick(button(frame, "ButtonRtn", {300, 120}, {0, -800}, "戻る"), gacha, &CanvasGacha::ButtonRtn);
    // Last in the frame: while it shows, it takes every tap meant for the
    // draw buttons, the sliders and the return.
    engine::GameObject& guard = stretched(frame, "ImageBtnGuard");
    // The image is fully clear but still takes taps, so the guard blocks input without being seen.
    addImage(guard, colors::clear, {}, Taps::Take);
    // Starts off, or the screen's buttons could not be pressed.
    guard.setActive(false);
}

} // namespace

GachaScreen buildGachaScreen(engine::Scene& scene, GameManager& gameManager, engine::GameObject& canvasGame,
                             SNSCtrl& share) {
    engine::GameObject& screen = dialog(scene, "CanvasGacha");
    // Created before the frame, so it is the first child and lies behind everything else.
    addImage(stretched(screen, "ImageBack"), {0.2f, 0.16f, 0.3f, 1});
    auto& gacha = screen.addComponent<CanvasGacha>();
    buildFrame(screen, gacha);
    gacha.gameManager = gameManager;
    gacha.canvasGame = canvasGame;
    gacha.canvasGacha = screen;
    setGachaTemplates(gacha, share);
    engine::AudioClips& clips = engine::AudioClips::of(scene.engine());
    gacha.sound_gacha = clips.get("sound_gacha");
    gacha.sound_gacha_fan = clips.get("sound_gacha_fan");
    gacha.sound_gacha_fan10 = clips.get("sound_gacha_fan10");
    return {&screen, &gacha};
}

} // namespace content
