#include "MenuFixture.h"

#include "engine/media/Animator.h"
#include "engine/media/AudioSource.h"
#include "engine/services/Advertising.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/Screen.h"
#include "game/menus/CanvasTitle.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Title = MenuFixture;

constexpr const char* kAnime = "CanvasTitle/ImageTitleBack/TitleAnimeObject";

// A start whose Init fails leaves the title up (two fingers lifted in one
// frame both click it): a second press must not run Init again.
TEST_F(Title, StartRunsInitOnce) {
    store->setString("CHARA_STATUS", "not a table!");
    ASSERT_TRUE(click("CanvasTitle/ButtonStart"));
    EXPECT_TRUE(shown("CanvasTitle"));
    ASSERT_TRUE(click("CanvasTitle/ButtonStart"));
    EXPECT_EQ(store->getInt("STARTUP_CNT"), 1);
    EXPECT_EQ(played("bgm_main"), 1);
    EXPECT_TRUE(engine::Log::instance().contains("the game has already started"));
}

TEST_F(Title, FewerThanThreeAudioSourcesFailTheStartNamingTheObject) {
    engine().loadScene([](engine::Scene& scene) {
        engine::GameObject& owner = scene.createObject("Owner");
        owner.addComponent<engine::AudioSource>();
        owner.addComponent<engine::AudioSource>();
        engine::GameObject& panel = scene.createObject("Title");
        auto& title = panel.addComponent<CanvasTitle>();
        title.gameManager = owner;
        title.canvasTitle = panel;
    });
    frames(1);
    EXPECT_TRUE(engine::Log::instance().contains("Owner needs three audio sources"));
    EXPECT_TRUE(find("Title").getComponent<CanvasTitle>()->audioSources.empty());
}

// The animation plays for a few seconds from the load; the skip puts it at
// its end (also once it has ended by itself) and goes.
TEST_F(Title, SkipPutsTheAnimationAtItsEnd) {
    for (double before : {1.0, 4.0}) {
        SCOPED_TRACE(before);
        engine().loadScene(content::buildGameScene);
        frames(1);
        auto& animator = component<engine::Animator>(kAnime);
        EXPECT_LT(animator.normalizedTime(), 0.1);
        seconds(before);
        EXPECT_EQ(animator.normalizedTime() < 1, before < 3);
        ASSERT_TRUE(click(std::string(kAnime) + "/ButtonSkip"));
        EXPECT_EQ(animator.normalizedTime(), 1);
        EXPECT_FALSE(shown(std::string(kAnime) + "/ButtonSkip"));
        frames(1);
        EXPECT_EQ(animator.normalizedTime(), 1) << "it stays at its end";
        EXPECT_EQ(find(std::string(kAnime) + "/ImageLogo").anchoredPosition(), (engine::Vec2{0, 350}));
    }
}

// The banner strip covers the top of the screen once it loads: a tap on
// the middle of any shown control of the title, or of the main screen
// after it, must not land on the strip.
TEST_F(Title, NoShownControlIsCentredUnderTheBannerStrip) {
    const float stripBottom = engine::Screen::height - engine::kBannerStripHeight;
    std::vector<std::string> covered;
    std::function<void(const engine::GameObject&)> visit = [&](const engine::GameObject& o) {
        if (!o.activeInHierarchy())
            return;
        if (o.getComponent<engine::Button>() && engine::worldBounds(o).center().y > stripBottom)
            covered.push_back(o.name());
        for (const auto& child : o.children())
            visit(*child);
    };
    visit(find("CanvasTitle"));
    startLaterGame();
    visit(find("PanelGame"));
    std::string names;
    for (const std::string& name : covered)
        names += name + " ";
    EXPECT_EQ(names, "");
}

} // namespace
