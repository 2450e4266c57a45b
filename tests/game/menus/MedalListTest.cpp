/*
 * Opens the medal screen from the main screen and checks its 44 rows and the totals on its board
 * against progress written to the store. A test sets its progress first and then calls open(),
 * which starts the game if needed, so values stored after that call come too late for the list it
 * reads. Rows are addressed by their index in the scroll content, with a constant for the start of
 * each group; a change in the size of one group shifts the constants of the groups after it.
 */
#include "MenuFixture.h"

#include "game/data/CmnChara.h"
#include "game/data/PlayerPrefsUtility.h"
#include "game/menus/ScrollControllerJisseki.h"

#include <limits>

using Common::CmnChara;

namespace {

class MedalList : public MenuFixture {
protected:
    void open() {
        // A test that has already started the game itself, as the new-game test does for a first
        // start, keeps that start.
        if (!gm().isStartPushed)
            startLaterGame();
        ASSERT_TRUE(click("PanelGame/ButtonJisseki"));
        frames(1); // the first showing builds once more; the old rows go at the frame's end
    }
    // The pointers are borrowed from the content object and go stale when the list is rebuilt, so
    // the helpers fetch them anew on each call instead of keeping them.
    std::vector<engine::GameObject*> rows() {
        std::vector<engine::GameObject*> out;
        for (const auto& row : find("CanvasJisseki/ScrollView/Content").children())
            out.push_back(row.get());
        return out;
    }
    std::string rowText(std::size_t i) {
        return rows().at(i)->find("Text")->getComponent<engine::Text>()->text();
    }
    // A reached row shows it twice, by the medal sprite and by the enabled clear mark. Both are
    // compared here, so a row where they disagree fails in whichever test asks. The medal image
    // must have a sprite, since its path is read without a null check.
    bool lit(std::size_t i) {
        engine::GameObject& row = *rows().at(i);
        bool medal = row.find("ImageMedal")->getComponent<engine::Image>()->sprite()->path == "Images/medal";
        bool clear = row.find("ImageClear")->getComponent<engine::Image>()->enabled();
        EXPECT_EQ(medal, clear) << "row " << i;
        return medal;
    }
    std::string board(const char* name) { return text(std::string("CanvasJisseki/ImageBoard/") + name); }

    // Where each group's rows begin.
    static constexpr std::size_t kStage = 0, kLogin = 8, kChara20 = 13, kCharaAll = 21, kMagic4 = 27,
                                 kMagicAll = 35, kItems = 41;
};

// Every group's first row shows its text, every later one "？？？".
TEST_F(MedalList, NewGameShowsTheFirstRowOfEachGroupAndNoMedal) {
    store->deleteKey("STARTUP_CNT");
    startGame();
    open();
    // The groups hold 8 + 5 + 8 + 6 + 8 + 6 + 3 rows. Asserted before the loop, because at()
    // throws on a missing row.
    ASSERT_EQ(rows().size(), 44u);
    const std::pair<std::size_t, const char*> firsts[] = {
        {kStage, "Stage.10まで到達"},
        {kLogin, "通算 10日 ログインする"},
        {kChara20, "キャラ20人を Lv.10 にする"},
        {kCharaAll, "全キャラを Lv.1 にする"},
        {kMagic4, "キャラ4人を 魔力10 にする"},
        {kMagicAll, "全キャラを 魔力1 にする"},
        {kItems, "アイテムを 10回 使用する"},
    };
    for (std::size_t i = 0; i < 44; ++i) {
        bool first = std::any_of(std::begin(firsts), std::end(firsts), [i](auto& f) { return f.first == i; });
        if (!first) {
            EXPECT_EQ(rowText(i), "？？？") << "row " << i;
        }
        EXPECT_FALSE(lit(i)) << "row " << i;
    }
    for (auto [i, shownText] : firsts)
        EXPECT_EQ(rowText(i), shownText);
    EXPECT_EQ(board("TextMedalCnt"), "0 / 44");
    EXPECT_EQ(board("TextLoginCnt"), "通算ログイン：0日");
    EXPECT_EQ(board("TextItemUsedCnt"), "アイテム使用：0回");
}

// Within a group the text is shown up to and including the first row not yet reached: stage 300
// passes rows 0 to 2, row 3 wants 500 and is readable but unlit, and rows 4 to 7 stay hidden.
TEST_F(MedalList, StageThreeHundredLightsThreeAndShowsTheNext) {
    store->setInt("STAGE", 300);
    open();
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(lit(kStage + i));
    EXPECT_EQ(rowText(kStage + 3), "Stage.500まで到達");
    EXPECT_FALSE(lit(kStage + 3));
    for (std::size_t i = 4; i < 8; ++i)
        EXPECT_EQ(rowText(kStage + i), "？？？");
    EXPECT_EQ(board("TextMedalCnt"), "3 / 44");
}

TEST_F(MedalList, ItemsUsedOfBothKindsCountTogether) {
    store->setInt("ITEM_USED_ATTACK_CNT", 10);
    store->setInt("ITEM_USED_EXP_CNT", 5);
    open();
    EXPECT_TRUE(lit(kItems));
    EXPECT_EQ(rowText(kItems + 1), "アイテムを 100回 使用する");
    EXPECT_FALSE(lit(kItems + 1));
    EXPECT_EQ(rowText(kItems + 2), "？？？");
    // The 10 attack items alone would light the first row too; it is the 15 here that proves both
    // kinds are added.
    EXPECT_EQ(board("TextItemUsedCnt"), "アイテム使用：15回");
}

// Everything at its end: the 9999 stage row shows but can never be reached
// (the stage stops at 5000), the two 32-bit use totals add up in 64 bits,
// and the board never counts more rows than there are.
TEST_F(MedalList, EverythingReachedButStage9999) {
    CharaEntityMap all;
    // One identical entry for every character id, so the groups that want a number of characters
    // and those that want all of them are both complete.
    for (const auto& id : CmnChara::id())
        all.insertOrAssign(id, CharaEntity(9999, 100, 100, 10, 8, 9999, 100));
    PlayerPrefsUtility::SaveDict(CmnChara::KEY_CHARA_STATUS, all);
    store->setInt("STAGE", 5000);
    store->setInt("LOGIN_DAYS", 1000);
    store->setInt("ITEM_USED_ATTACK_CNT", std::numeric_limits<std::int32_t>::max());
    store->setInt("ITEM_USED_EXP_CNT", std::numeric_limits<std::int32_t>::max());
    open();
    EXPECT_EQ(rowText(kStage + 7), "Stage.9999まで到達");
    EXPECT_FALSE(lit(kStage + 7));
    EXPECT_EQ(board("TextMedalCnt"), "43 / 44");
    // 2 x 2147483647 = 4294967294, which a signed 32-bit sum could not hold.
    EXPECT_EQ(board("TextItemUsedCnt"), "アイテム使用：4294967294回");
    EXPECT_EQ(board("TextLoginCnt"), "通算ログイン：1000日");
    ASSERT_TRUE(click("CanvasJisseki/ButtonRtn"));
    EXPECT_FALSE(shown("CanvasJisseki"));
    EXPECT_FALSE(store->hasKey("ADMOB_ITSTL_CNT")) << "no counted close";
}

} // namespace
