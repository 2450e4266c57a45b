// Every picture the gacha and character screens load, played through on
// the built scene, has generated placeholder art: none falls back to the
// engine's blank stand-in.
#include "tests/game/battle/GameFixture.h"

#include "content/placeholder/PlaceholderArt.h"
#include "engine/media/Sprites.h"
#include "game/growth/NodeChara.h"

namespace {

class PlaceholderCoverage : public GameFixture {
protected:
    PlaceholderCoverage() {
        engine::Sprites::of(engine()).setProvider(std::make_unique<placeholder::PlaceholderArt>());
        engine().loadScene(content::buildGameScene);
        frames(1);
        engine::Log::instance().clearCaptured();
    }
    void click(std::string_view target) {
        find(target).getComponent<engine::Button>()->pointerClick({});
        frames(1);
    }
};

TEST_F(PlaceholderCoverage, GachaAndCharacterScreensLoadOnlyPicturesThatHaveArt) {
    store->setInt("TICKET", 11);
    store->setString("EXP", "1000000");
    startLaterGame();
    click("PanelGame/ImageFooter/ButtonGacha");
    click("CanvasGacha/ImageFrame/ButtonGacha10");
    seconds(7.2);
    click("CanvasGacha/ImageInvisibleGachaTouch(Clone)");
    click("CanvasGacha/ImageFrame/ButtonGacha");
    seconds(5.2);
    click("CanvasGacha/ImageInvisibleGachaTouch(Clone)");
    click("CanvasGacha/ImageFrame/ButtonRtn");
    click("PanelGame/ImageFooter/ButtonChara");
    for (int i = 0; i < 3; ++i)
        click("CanvasChara/ButtonOrder");
    find("CanvasChara/ScrollView/Content").getComponentInChildren<NodeChara>()->ButtonLevelUp();
    frames(1);
    for (const auto& line : engine::Log::instance().captured())
        EXPECT_EQ(line.text.find("not found"), std::string::npos) << line.text;
}

} // namespace
