// The first start's tutorial, played headless from the title on a fresh
// store through the runner's commands: the overview card, the boss hint, the
// boss battle and the gacha hint, each taken down by its screen's button.
#include "ScriptFixture.h"

#include <string>
#include <string_view>

namespace {

class TutorialScenario : public ScriptFixture {
protected:
    TutorialScenario() : ScriptFixture("21", "4") {}
};

TEST_F(TutorialScenario, FromTheOverviewCardToTheGachaHint) {
    std::string out = run("press ButtonStart\n"
                          "wait 2\n"
                          "pref STARTUP_CNT\n"
                          "active CanvasTutorial\n"
                          "text CanvasTutorial/ImageTutorialScreen/ImageMsgBox(Clone)/Text\n"
                          "text TextRemaining\n"
                          "press ClickTutorialScreen\n"
                          "active CanvasTutorial\n"
                          "tap 540 1300\n"
                          "wait 90\n"
                          "text TextRemaining\n"
                          "text PanelGame/ImageMsgBox(Clone)/Text\n"
                          "press ToggleBossBattle\n"
                          "wait 20\n"
                          "pref STAGE\n"
                          "text PanelGame/ImageFooter/ButtonGacha/ImageMsgBox(Clone)/Text\n");
    EXPECT_TRUE(has(out, "STARTUP_CNT = 1")) << out;
    EXPECT_TRUE(has(out,
                    "CanvasTutorial = true\nCanvasTutorial/ImageTutorialScreen/ImageMsgBox(Clone)/Text = "
                    "\"自動で敵に攻撃をします。\\nボスを倒して次のステージへ。\""))
        << out;
    EXPECT_TRUE(has(out, "TextRemaining = \"\"")) << out; // the frame loop waits behind the card
    EXPECT_TRUE(has(out, "CanvasTutorial = false")) << out;
    EXPECT_TRUE(has(out, "TextRemaining = \"挑戦OK!!\"")) << out;
    EXPECT_TRUE(has(out, "PanelGame/ImageMsgBox(Clone)/Text = \"ザコを倒すと\\nボスに挑戦できます。\""))
        << out;
    EXPECT_EQ(out.find("STAGE = (absent)"), std::string::npos) << out;
    EXPECT_TRUE(has(out, "PanelGame/ImageFooter/ButtonGacha/ImageMsgBox(Clone)/Text = "
                         "\"チケットでガチャを回し、\\nキャラをゲットできます。\""))
        << out;
    EXPECT_EQ(out.find("error"), std::string::npos) << out;

    // The boss hint went with the switch; the gacha button takes its own
    // down. A target would find the gacha hint below the panel, so the
    // panel's own child is looked up directly.
    EXPECT_EQ(m_engine->scene().findTarget("PanelGame")->find("ImageMsgBox(Clone)"), nullptr);
    out = run("press ButtonGacha\n"
              "wait 1\n"
              "active PanelGame/ImageFooter/ButtonGacha/ImageMsgBox(Clone)\n");
    EXPECT_EQ(out.find("ButtonGacha/ImageMsgBox(Clone) = true"), std::string::npos) << out;
}

} // namespace
