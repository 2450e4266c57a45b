#include "content/TitleScreen.h"

#include "content/Bind.h"
#include "content/Widgets.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/media/Animator.h"
#include "engine/media/AudioClip.h"
#include "engine/services/Advertising.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "game/menus/CanvasTitle.h"

#include <algorithm>

namespace content {

namespace {

constexpr const char* kTitleAnime = "TitleAnime";
constexpr double kTitleAnimeSeconds = 3.0;

// Poses the logo and the caption from the title animation's time: the logo
// drops in and grows, then the caption fades in; a skip shows the last pose.
class TitleAnimePose final : public engine::Component {
public:
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::GameObject> logo;
    engine::Handle<engine::GameObject> caption;

    void update() override {
        engine::Animator* a = animator.get();
        if (!a)
            return;
        float t = a->currentState() == kTitleAnime ? static_cast<float>(a->normalizedTime()) : 1.0f;
        float eased = 1 - (1 - t) * (1 - t);
        if (engine::GameObject* o = logo.get()) {
            o->setAnchoredPosition({0, 1250 - 900 * eased});
            float scale = 0.4f + 0.6f * eased;
            o->setLocalScale({scale, scale, 1});
        }
        if (engine::GameObject* o = caption.get())
            if (auto* text = o->getComponent<engine::Text>())
                text->setColor({1, 1, 1, std::clamp((t - 0.6f) / 0.4f, 0.0f, 1.0f)});
    }
};

// "TitleAnimeObject" with its animation, already playing at load, and the
// skip button that the title's ButtonSkip hides.
engine::GameObject& buildTitleAnime(engine::GameObject& back, CanvasTitle& title) {
    engine::GameObject& anime = stretched(back, "TitleAnimeObject");
    auto& animator = anime.addComponent<engine::Animator>();
    animator.addState({kTitleAnime, kTitleAnimeSeconds, engine::AtStateEnd::Hold});
    animator.play(kTitleAnime);
    auto& pose = anime.addComponent<TitleAnimePose>();
    pose.animator = animator;
    pose.logo = image(anime, "ImageLogo", {900, 500}, {0, 1250}, colors::white, "Images/title_logo");
    pose.caption = text(anime, "TextCaption", {900, 80}, {0, 60}, "放置で進む冒険RPG", 48);
    // Just below the banner strip, which covers the top once it loads.
    constexpr float kSkipY = engine::Screen::height / 2 - engine::kBannerStripHeight - 75;
    onClick(button(anime, "ButtonSkip", {200, 90}, {400, kSkipY}, "Skip"), title, &CanvasTitle::ButtonSkip);
    return anime;
}

} // namespace

TitleScreen buildTitleScreen(engine::Scene& scene, engine::GameObject& gameManager,
                             engine::GameObject& canvasGame) {
    engine::GameObject& title = engine::createCanvas(scene, "CanvasTitle");
    addImage(title, {0.1f, 0.12f, 0.25f, 1}, {}, Taps::Take);
    auto& component = title.addComponent<CanvasTitle>();
    buildTitleAnime(stretched(title, "ImageTitleBack"), component);
    component.gameManager = gameManager;
    component.canvasTitle = title;
    component.canvasGame = canvasGame;
    component.bgm_opening = engine::AudioClips::of(scene.engine()).get("bgm_opening");
    onClick(button(title, "ButtonStart", {480, 160}, {0, -500}, "スタート"), component,
            &CanvasTitle::ButtonStart);
    return {&title, &component};
}

} // namespace content
