/*
 * Defines the templates for the presentation of a gacha result and sets them on CanvasGacha.
 * Simple pictures use imageTemplate, while pieces with children, stretched anchors or a click have
 * a function of their own. Nothing is shown here: each lambda runs on the root object of its
 * template. The share controller is the one object from outside that a template refers to, and it
 * is held through a handle.
 */
#include "content/GachaTemplates.h"

#include "content/Bind.h"
#include "content/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/gacha/CanvasGacha.h"
#include "game/gacha/ImageInvisibleGachatouch.h"
#include "game/services/SNSCtrl.h"

#include <string>

namespace content {

namespace {

// The capsule drops from the machine's outlet, under "ImageFrame".
constexpr engine::Vec2 kOutlet{130, 40};

// Stretched over the parent; its copy covers the whole screen.
engine::TemplateRef fullScreenTemplate(std::string name, engine::Color color, std::string sprite) {
    // The sprite name is moved into the lambda, which must own it because the template is used
    // after this function returns.
    return engine::makeTemplate(std::move(name),
                                [color, sprite = std::move(sprite)](engine::GameObject& root) {
                                    root.enableRect();
                                    // Anchors at the parent's corners with a size delta of zero
                                    // give exactly the parent's size, whatever the screen's
                                    // proportions.
                                    root.setAnchors({0, 0}, {1, 1});
                                    root.setSizeDelta({0, 0});
                                    addImage(root, color, sprite);
                                });
}

// Ten pictures named "ImageChara0" to "ImageChara9", numbered from 0 unlike the roster's cells,
// each with an empty caption "TextCnt" under it.
engine::TemplateRef capChara10Template() {
    return engine::makeTemplate("CapChara10", [](engine::GameObject& root) {
        root.enableRect();
        root.setSizeDelta({1000, 800});
        root.setLocalPosition({0, 260, 0});
        // Two rows of five, with room between them for the share button.
        for (int i = 0; i < 10; ++i) {
            // The column is i % 5 and the row changes at i = 5: i = 0 gives (-390, 260), i = 7
            // gives (0, -260). Columns stand 195 apart, which leaves 15 between pictures 180 wide.
            engine::Vec2 at{static_cast<float>((i % 5) * 195 - 390), i < 5 ? 260.0f : -260.0f};
            engine::GameObject& chara =
                image(root, "ImageChara" + std::to_string(i), {180, 180}, at, colors::white);
            // The caption is a child of its picture, so it moves and hides with it.
            text(chara, "TextCnt", {190, 60}, {0, -125}, "", 34, Backdrop::Field);
        }
    });
}

// The count with its unit picture, and "New!" centred across both; as the last child, that text is
// drawn over them.
engine::TemplateRef objectCharaCntTemplate() {
    return engine::makeTemplate("ObjectCharaCnt", [](engine::GameObject& root) {
        root.enableRect();
        root.setSizeDelta({600, 140});
        root.setLocalPosition({0, 60, 0});
        text(root, "TextCharaCnt", {260, 120}, {-80, 0}, "", 96, Backdrop::Field);
        image(root, "ImageNinme", {160, 100}, {140, 0}, colors::white, "Images/ninme");
        engine::GameObject& isNew = text(root, "TextNew", {500, 120}, {}, "New!", 96, Backdrop::Field);
        // The text helper is given no colour, so the accent is set on the component afterwards.
        isNew.getComponent<engine::Text>()->setColor(colors::accent);
    });
}

// An invisible full-screen button: each copy binds its own click to its
// own component.
engine::TemplateRef touchLayerTemplate() {
    return engine::makeTemplate("ImageInvisibleGachaTouch", [](engine::GameObject& root) {
        root.enableRect();
        root.setAnchors({0, 0}, {1, 1});
        root.setSizeDelta({0, 0});
        // A button needs something that takes taps; the clear image provides it without hiding the
        // result beneath.
        addImage(root, colors::clear, {}, Taps::Take);
        auto& touch = root.addComponent<ImageInvisibleGachatouch>();
        // The component is added in the lambda, so the click goes to the same object and not to
        // one shared by the copies.
        onClick(root.addComponent<engine::Button>(), touch, &ImageInvisibleGachatouch::TouchScreen);
    });
}

// The share controller is outside the template: each copy binds to it.
engine::TemplateRef tweetButtonTemplate(SNSCtrl& share) {
    // A handle is captured instead of the reference, so the lambda can find out whether the
    // controller is still there.
    return engine::makeTemplate("TweetButton",
                                [target = engine::Handle<SNSCtrl>(share)](engine::GameObject& root) {
                                    root.enableRect();
                                    root.setSizeDelta({240, 96});
                                    addImage(root, colors::white, "Images/btn_tweet", Taps::Take);
                                    auto& button = root.addComponent<engine::Button>();
                                    // Without a share controller the button is still made and
                                    // still takes taps, but has no click bound.
                                    if (SNSCtrl* sns = target.get())
                                        onClick(button, *sns, &SNSCtrl::TweetGacha);
                                });
}

} // namespace

// share must be the scene's own controller, since the button template keeps a handle to it. Both
// capsules start at the same outlet and differ in size and sprite; the single character is made
// without a sprite.
void setGachaTemplates(CanvasGacha& gacha, SNSCtrl& share) {
    gacha.capsulePrefab = imageTemplate("Capsule", {120, 120}, colors::white, "Images/capsule_blue", kOutlet);
    gacha.capsulePrefab10 =
        imageTemplate("Capsule10", {160, 160}, colors::white, "Images/capsule_gold", kOutlet);
    gacha.capCharaPrefab = imageTemplate("CapChara", {520, 520}, colors::white, {}, {0, 560});
    gacha.capCharaPrefab10 = capChara10Template();
    gacha.imageWhiteOutPrefab = fullScreenTemplate("ImageWhiteOut", {1, 1, 1, 0.85f}, "Images/UI/white");
    gacha.imageGachaBackPrefab = fullScreenTemplate("ImageGachaBack", colors::white, "Images/gacha_back");
    gacha.objectCharaCntPrefab = objectCharaCntTemplate();
    gacha.logoMagicUpPrefab =
        imageTemplate("logoMagicUp", {600, 180}, colors::white, "Images/logo_magic_up", {0, -200});
    gacha.imageInvisibleGachaTouchPrefab = touchLayerTemplate();
    gacha.tweetButtonPrefab = tweetButtonTemplate(share);
}

} // namespace content
