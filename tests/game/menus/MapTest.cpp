#include "MenuFixture.h"

#include "game/data/CmnStage.h"
#include "game/menus/CanvasMap.h"

#include <climits>

using Common::CmnStage;

namespace {

class StageMap : public MenuFixture {
protected:
    // A later start at this stage, the map opened from the main screen.
    void openAt(std::int32_t stage) {
        store->setInt("STAGE", stage);
        startLaterGame();
        ASSERT_TRUE(click("PanelGame/ButtonMap"));
        frames(1); // tokens of earlier drawings go at the end of the frame
    }
    std::string cell(int i) { return "CanvasMap/ImageMap/ImageStage_" + std::to_string(i); }
    // Cells holding a live token, in order.
    std::vector<int> tokenCells() {
        std::vector<int> out;
        for (int i = 0; i <= 10; ++i)
            for (const auto& child : find(cell(i)).children())
                if (child->name() == "BattleToken(Clone)" && !child->markedForDestroy())
                    out.push_back(i);
        return out;
    }
    int greenMarkers() {
        int n = 0;
        for (int m = 2; m <= 5; ++m)
            n += sprite("CanvasMap/ImageMap/ImagePos_" + std::to_string(m)) == "Images/03_green";
        return n;
    }
    void expectCells(std::size_t row, const CmnStage::Grid& vignettes) {
        for (std::size_t i = 0; i < CmnStage::kColumns; ++i) {
            int c = static_cast<int>(i);
            EXPECT_EQ(sprite(cell(c)), "Images/" + vignettes[row][i]) << "cell " << i;
            EXPECT_EQ(text(cell(c) + "/Text"), CmnStage::stageText()[row][i]) << "cell " << i;
        }
    }
    CanvasMap& map() { return component<CanvasMap>("CanvasMap"); }
};

TEST_F(StageMap, OpeningDrawsTheChapterOfTheStage) {
    struct Case {
        std::int32_t stage;
        std::size_t chapter;
        int green;
        int token;
    };
    const Case cases[] = {{1, 0, 0, 0}, {999, 0, 0, 9}, {1000, 1, 1, 0}, {4150, 4, 4, 1}, {5000, 4, 4, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        engine().loadScene(content::buildGameScene);
        frames(1);
        openAt(c.stage);
        EXPECT_EQ(text("CanvasMap/ImageMap/TextChapter"), CanvasMap::kChapterTitles[c.chapter]);
        EXPECT_EQ(greenMarkers(), c.green);
        EXPECT_EQ(tokenCells(), std::vector<int>{c.token});
        expectCells(c.chapter, CmnStage::stageVgnt());
        bool last = c.chapter == 4;
        EXPECT_EQ(shown("CanvasMap/ImageMap/ImageRoad10"), last);
        EXPECT_EQ(shown("CanvasMap/ImageMap/ImageRoadTo"), !last);
        EXPECT_EQ(shown(cell(10)), last);
    }
    EXPECT_EQ(text("CanvasMap/ImageMap/TextChapter"), "第５章 決戦のとき");
}

// A chapter ahead shows its unreached vignettes, one passed its reached
// ones; neither has the token.
TEST_F(StageMap, OtherChaptersDrawWithoutAToken) {
    openAt(2500);
    map().DisplayVgnt(4);
    frames(1);
    expectCells(4, CmnStage::stageVgntNull());
    EXPECT_TRUE(tokenCells().empty());
    map().DisplayVgnt(0);
    frames(1);
    expectCells(0, CmnStage::stageVgnt());
    EXPECT_TRUE(tokenCells().empty());
    EXPECT_EQ(text("CanvasMap/ImageMap/TextChapter"), "第１章 旅の始まり");
}

TEST_F(StageMap, OpenReturnOpenLeavesOneToken) {
    openAt(1234);
    ASSERT_TRUE(click("CanvasMap/ButtonRtn"));
    EXPECT_FALSE(shown("CanvasMap"));
    ASSERT_TRUE(click("PanelGame/ButtonMap"));
    map().DisplayVgnt(); // drawn twice in one frame
    frames(1);
    EXPECT_EQ(tokenCells(), std::vector<int>{2});
}

// Only chapters 0 to 4 exist: any other is refused before a grid is read,
// and what is drawn stays.
TEST_F(StageMap, ChaptersOutsideTheGridsDrawNothing) {
    openAt(1);
    for (std::int32_t pos : {-1, 5, INT_MAX, INT_MIN}) {
        map().DisplayVgnt(pos);
        frames(1);
        EXPECT_EQ(tokenCells(), std::vector<int>{0}) << pos;
        EXPECT_EQ(text("CanvasMap/ImageMap/TextChapter"), "第１章 旅の始まり");
    }
    EXPECT_TRUE(engine::Log::instance().contains("the map has no chapter 5"));
}

} // namespace
