/*
 * Drives the settings screen of the built scene by clicks and slider moves, then reads the results
 * from the store, the mixer, the log and a scripted system service. A slider move goes through its
 * handler to both the mixer and the stored volume. The screen's start, which takes over the stored
 * volumes and the version text, runs only at the first opening. Values meant for it must therefore
 * be stored before that, and a test that needs another start rebuilds the scene.
 */
#include "MenuFixture.h"

#include "engine/services/SystemService.h"
#include "engine/ui/Slider.h"
#include "game/menus/CanvasConfig.h"

#include <optional>

namespace {

class Config : public MenuFixture {
protected:
    // The scripted service has to be in place before the screen first opens, because the start
    // takes the version text from it.
    Config() {
        system = std::make_shared<engine::ScriptedSystemService>("1.2.3");
        engine().provide<engine::SystemService>(system);
    }
    // The policy site is a setting outside the fixture's own members, so each test puts back one
    // fixed value for those that follow.
    ~Config() override {
        engine::settings().set(std::string(CanvasConfig::kPolicySiteSetting), "https://vantrek.example");
    }
    // A failed assertion here ends only this helper; the calling test runs on.
    void open() {
        ASSERT_TRUE(click("PanelGame/ButtonConfig"));
        frames(1); // the start runs at the first opening
    }
    engine::Slider& slider(const char* name) {
        return component<engine::Slider>(std::string("CanvasConfig/ImageFrame/") + name);
    }
    CanvasConfig& config() { return component<CanvasConfig>("CanvasConfig"); }

    // Kept so that tests can read which pages were opened.
    std::shared_ptr<engine::ScriptedSystemService> system;
};

// The sliders are 0 dB in the scene. A stored volume that differs reaches
// its handler at the first opening; SetSE's first call plays no sample.
TEST_F(Config, FirstOpeningCallsAHandlerOnlyForAStoredVolumeThatDiffers) {
    struct Case {
        const char* name;
        // An empty value leaves the key out of the store, which must act like the scene's 0 dB.
        std::optional<float> bgm, se;
        bool seCalled; // at the opening
    };
    const Case cases[] = {
        {"nothing stored", std::nullopt, std::nullopt, false},
        {"stored equals the scene", 0.0f, 0.0f, false},
        {"both differ", -20.0f, -12.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes the cases independent of their order. Each one ends with -31 in VOL_SE, and the
        // VOL_GACHA check below means something only if that key starts out absent.
        for (const char* key : {"VOL_BGM", "VOL_SE", "VOL_GACHA", "STARTUP_CNT"})
            store->deleteKey(key);
        if (c.bgm)
            store->setFloat("VOL_BGM", *c.bgm);
        if (c.se)
            store->setFloat("VOL_SE", *c.se);
        // A newly built scene makes this case's opening a first one again, with the sliders back
        // at 0 dB.
        engine().loadScene(content::buildGameScene);
        frames(1);
        startLaterGame();
        // Plays add up over the cases, so the checks below count from here.
        int samples = played("sound_MagicShot");
        open();
        EXPECT_FLOAT_EQ(slider("SliderBGM").value(), c.bgm.value_or(0));
        EXPECT_FLOAT_EQ(slider("SliderSE").value(), c.se.value_or(0));
        // The test itself does not store VOL_GACHA, so the key's presence shows that the music
        // handler ran. A stored 0 equals the slider and leaves the key absent.
        EXPECT_EQ(store->hasKey("VOL_GACHA"), c.bgm.value_or(0) != 0) << "SetBGM ran";
        EXPECT_EQ(config().flgSE, c.seCalled);
        EXPECT_FLOAT_EQ(mixer("GachaVol"), c.bgm.value_or(0));
        EXPECT_EQ(played("sound_MagicShot"), samples) << "no sample at the opening";

        // The player's first move is silent unless the opening made the first call.
        slider("SliderSE").setValue(-30);
        EXPECT_EQ(played("sound_MagicShot"), samples + (c.seCalled ? 1 : 0));
        slider("SliderSE").setValue(-31);
        // With nothing stored, the two moves bring the count to 0 and then 1. With -12.5 stored,
        // the opening has used up the silent first call, so they bring it to 1 and then 2.
        EXPECT_EQ(played("sound_MagicShot"), samples + (c.seCalled ? 2 : 1));
        EXPECT_FLOAT_EQ(store->getFloat("VOL_SE"), -31);
        EXPECT_FLOAT_EQ(mixer("SEVol"), -31);
    }
}

TEST_F(Config, MusicSliderSetsMusicAndGachaTogether) {
    startLaterGame();
    open();
    // One move has to reach four places: the music and gacha volumes, each in the mixer and in the
    // store.
    slider("SliderBGM").setValue(-33);
    EXPECT_FLOAT_EQ(mixer("BGMVol"), -33);
    EXPECT_FLOAT_EQ(mixer("GachaVol"), -33);
    EXPECT_FLOAT_EQ(store->getFloat("VOL_BGM"), -33);
    EXPECT_FLOAT_EQ(store->getFloat("VOL_GACHA"), -33);
    EXPECT_FLOAT_EQ(mixer("SEVol"), 0) << "the effects keep theirs";
}

// The return counts toward the interstitial even when nothing changed; the
// next opening does not run the start again.
TEST_F(Config, ReturnCountsAndALaterOpeningKeepsWhatWasLeft) {
    startLaterGame();
    open();
    EXPECT_EQ(text("CanvasConfig/ImageFrame/TextVersion"), "Ver.1.2.3");
    slider("SliderBGM").setValue(-8);
    ASSERT_TRUE(click("CanvasConfig/ImageFrame/ButtonRtn"));
    EXPECT_FALSE(shown("CanvasConfig"));
    EXPECT_EQ(store->getInt("ADMOB_ITSTL_CNT"), 1);
    // The -50 and the blanked version text are markers: a second start would move the slider to
    // -50 and write the version again. The slider staying at -8 and the text staying empty show
    // that it did not run.
    store->setFloat("VOL_BGM", -50);
    find("CanvasConfig/ImageFrame/TextVersion").getComponent<engine::Text>()->setText("");
    open();
    EXPECT_FLOAT_EQ(slider("SliderBGM").value(), -8);
    EXPECT_EQ(text("CanvasConfig/ImageFrame/TextVersion"), "");
    ASSERT_TRUE(click("CanvasConfig/ImageFrame/ButtonRtn"));
    EXPECT_EQ(store->getInt("ADMOB_ITSTL_CNT"), 2);
}

// The page is the fixed path on the site of the setting; only web
// addresses go to the browser, and anything else is refused and said.
TEST_F(Config, PrivacyPolicyOpensItsPageOnTheSiteOfItsSetting) {
    struct Case {
        const char* site;
        bool opened;
        const char* logged;
    };
    // A site that is only a slash counts as not set, while a file address is set but refused for
    // its kind. The two accepted sites differ only in the closing slash.
    const Case cases[] = {
        {"https://policy.test", true, nullptr},
        {"file:///etc", false, "not a web address"},
        {"/", false, "no privacy-policy site is set"},
        {"https://policy.test/", true, nullptr},
    };
    startLaterGame();
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.site);
        engine::settings().set(std::string(CanvasConfig::kPolicySiteSetting), c.site);
        // The list of opened pages grows through the loop, so each case compares with the count
        // just before its click.
        std::size_t before = system->opened().size();
        ASSERT_TRUE(click("CanvasConfig/ImageFrame/ButtonPolicy"));
        EXPECT_EQ(system->opened().size(), before + (c.opened ? 1 : 0));
        if (c.logged) {
            EXPECT_TRUE(engine::Log::instance().contains(c.logged));
        }
    }
    // The last case's site ends in a slash, yet the joined address has just one slash before the
    // path.
    EXPECT_EQ(system->opened().back(), "https://policy.test/policy/policy_vantrek.html");
}

TEST_F(Config, DialogsOpenOverTheSettingsAndCloseBackToThem) {
    startLaterGame();
    open();
    // Button and panel names share this word, so ButtonThanks opens CanvasThanks. The settings
    // stay active beneath the dialog, and closing it leaves them shown.
    for (const char* name : {"HowToPlay", "Thanks"}) {
        SCOPED_TRACE(name);
        std::string panel = std::string("Canvas") + name;
        ASSERT_TRUE(click(std::string("CanvasConfig/ImageFrame/Button") + name));
        EXPECT_TRUE(shown(panel));
        EXPECT_TRUE(shown("CanvasConfig"));
        ASSERT_TRUE(click(panel + "/ImageFrame/ButtonRtn"));
        EXPECT_FALSE(shown(panel));
        EXPECT_TRUE(shown("CanvasConfig"));
    }
    // So do the cloud screens, whose back button is their box's cancel.
    for (const char* name : {"Backup", "Restore"}) {
        SCOPED_TRACE(name);
        std::string panel = std::string("Canvas") + name;
        ASSERT_TRUE(click(std::string("CanvasConfig/ImageFrame/Button") + name));
        EXPECT_TRUE(shown(panel));
        ASSERT_TRUE(click(panel + "/ImageMsgBox/ButtonCancel"));
        EXPECT_FALSE(shown(panel));
        EXPECT_TRUE(shown("CanvasConfig"));
    }
}

} // namespace
