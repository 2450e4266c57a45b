// The built scene and its screens, drawn from the placeholder art alone: a
// picture the scene or a screen loads that the art does not draw would show
// as a stand-in square in a window without assets.
#include "tests/game/battle/GameFixture.h"

#include "content/placeholder/PlaceholderArt.h"
#include "engine/media/Sprites.h"
#include "game/growth/NodeChara.h"
#include "game/menus/CanvasLoginBonus.h"
#include "game/menus/CanvasMap.h"

namespace {

class PlaceholderCoverage : public GameFixture {
protected:
    PlaceholderCoverage() {
        engine::Sprites::of(engine()).setProvider(std::make_unique<placeholder::PlaceholderArt>());
    }
    // The scene again, loading its pictures from the placeholder art.
    void reload() {
        engine().loadScene(content::buildGameScene);
        frames(1);
        engine::Log::instance().clearCaptured();
    }
    // The handler's click, and the frame it sets going.
    void clickAndFrame(std::string_view target) {
        pointerClick(target);
        frames(1);
    }
    std::vector<std::string> misses() {
        std::vector<std::string> out;
        for (const auto& line : engine::Log::instance().captured())
            // Cell 10 of the first four chapters loads "Images/" on purpose; it is hidden.
            if (line.text.starts_with("Sprite") && line.text.find("not found") != std::string::npos &&
                line.text.find("\"Images/\"") == std::string::npos)
                out.push_back(line.text);
        return out;
    }
};

TEST_F(PlaceholderCoverage, EverySpriteTheMenusLoadIsDrawn) {
    store->setInt("STAGE", 300);
    store->setInt("ITEM_USED_ATTACK_CNT", 10);
    reload();
    startLaterGame();
    // Every screen with what it loads as it is used: stamps, medals lit and
    // unlit, markers and every chapter's vignettes reached and not.
    store->setInt("LOGIN_BONUS_DAYS", 7);
    find("CanvasLoginBonus").setActive(true);
    for (const char* opener : {"PanelGame/ImageFooter/ButtonItem", "PanelGame/ButtonJisseki",
                               "PanelGame/ButtonMap", "PanelGame/ButtonConfig"})
        pointerClick(opener);
    frames(1);
    auto& map = *find("CanvasMap").getComponent<CanvasMap>();
    for (std::int32_t stage : {1, 2500, 5000}) {
        gm().stage = stage;
        map.DisplayVgnt();
        for (std::int32_t pos = 0; pos < CanvasMap::kChapters; ++pos)
            map.DisplayVgnt(pos);
    }
    frames(1);
    EXPECT_EQ(misses(), std::vector<std::string>{});
}

TEST_F(PlaceholderCoverage, GachaAndCharacterScreensLoadOnlyPicturesThatHaveArt) {
    reload();
    store->setInt("TICKET", 11);
    store->setString("EXP", "1000000");
    startLaterGame();
    clickAndFrame("PanelGame/ImageFooter/ButtonGacha");
    clickAndFrame("CanvasGacha/ImageFrame/ButtonGacha10");
    seconds(7.2);
    clickAndFrame("CanvasGacha/ImageInvisibleGachaTouch(Clone)");
    clickAndFrame("CanvasGacha/ImageFrame/ButtonGacha");
    seconds(5.2);
    clickAndFrame("CanvasGacha/ImageInvisibleGachaTouch(Clone)");
    clickAndFrame("CanvasGacha/ImageFrame/ButtonRtn");
    clickAndFrame("PanelGame/ImageFooter/ButtonChara");
    for (int i = 0; i < 3; ++i)
        clickAndFrame("CanvasChara/ButtonOrder");
    find("CanvasChara/ScrollView/Content").getComponentInChildren<NodeChara>()->ButtonLevelUp();
    frames(1);
    EXPECT_EQ(misses(), std::vector<std::string>{});
}

} // namespace
