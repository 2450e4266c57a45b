// The character screen on the built scene: the list's rows, orders and
// cells, the order and step buttons, and the return.
#include "CharaFixture.h"

#include "engine/media/AudioMixer.h"
#include "game/battle/CharaManager.h"

using Common::CmnChara;

namespace {

using CharaScreen = CharaFixture;

constexpr engine::Color kOpaque{1, 1, 1, 1};
constexpr engine::Color kDimmed{1, 1, 1, 0.15686275f};
constexpr engine::Color kClear{0, 0, 0, 0};

engine::Color colourOf(engine::GameObject& cell, std::string_view part) {
    return cell.find(part)->getComponent<engine::Graphic>()->color();
}

// 83 characters and a blank 84th cell that no refresh visits.
TEST_F(CharaScreen, TwentyOneRowsOfFourAndABlankLastCell) {
    own({{0, 12, 3}});
    open();
    ASSERT_EQ(content().childCount(), 21u);
    engine::GameObject& blank = cell(83);
    EXPECT_EQ(cellText(83, "TextName"), "");
    for (const char* part : {"TextLv", "TextHP", "TextAttack", "TextDefence", "TextMagic"})
        EXPECT_EQ(cellText(83, part), "-") << part;
    EXPECT_EQ(colourOf(blank, "ButtonImage"), kDimmed);
    EXPECT_EQ(colourOf(blank, "ImageMagic"), kClear);
    EXPECT_EQ(colourOf(blank, "TextX"), kClear);
    EXPECT_FALSE(levelUpEnabled(83));
    EXPECT_EQ(blank.find("ButtonLvUp")->getComponent<engine::Image>()->sprite()->path, "Images/SD/sd_");
    EXPECT_FALSE(blank.find("ImageStamen")->activeSelf());
    ASSERT_EQ(list().imageFrame.size(), 83u);
    for (std::size_t i = 0; i < 83; ++i)
        EXPECT_EQ(list().imageFrame[i].get(), &cell(i)) << i;

    // An owned cell shows its numbers, a cell not owned is dimmed with "-".
    EXPECT_EQ(cellText(0, "TextName"), shortName(0));
    EXPECT_EQ(cellText(0, "TextLv"), "12");
    EXPECT_EQ(cellText(0, "TextMagic"), "3");
    EXPECT_EQ(colourOf(cell(0), "ButtonImage"), kOpaque);
    EXPECT_EQ(colourOf(cell(0), "TextX"), kOpaque);
    EXPECT_EQ(cell(0).find("ButtonImage")->getComponent<engine::Image>()->sprite()->path,
              *CmnChara::mapImage().find(shortName(0)));
    EXPECT_EQ(cellText(1, "TextLv"), "-");
    EXPECT_EQ(colourOf(cell(1), "ButtonImage"), kDimmed);
    EXPECT_FALSE(levelUpEnabled(1));
}

// A build shows a stored "LEVEL_" value until the first refresh.
TEST_F(CharaScreen, ABuildShowsTheStoredLevelUntilItsFirstRefresh) {
    own({});
    store->setInt("LEVEL_" + CmnChara::id()[4], 42);
    list().CreateScrollCharaStandardOrder();
    EXPECT_EQ(cellText(4, "TextLv"), "42");
    EXPECT_EQ(cellText(5, "TextLv"), "");
    find("CanvasChara").setActive(true);
    frames(1);
    EXPECT_EQ(cellText(4, "TextLv"), "-");
}

// Highest first; ties and the characters not owned stay in roster order.
TEST_F(CharaScreen, LevelAndMagicOrdersAreStableWithTheUnownedLast) {
    own({{5, 7, 1}, {40, 2, 3}, {2, 7, 3}});
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < 83; ++i)
        if (i != 2 && i != 5 && i != 40)
            rest.push_back(shortName(i));
    auto expected = [&](std::initializer_list<std::size_t> first) {
        std::vector<std::string> out;
        for (std::size_t i : first)
            out.push_back(shortName(i));
        out.insert(out.end(), rest.begin(), rest.end());
        return out;
    };
    open();
    list().CreateScrollCharaLevelOrder();
    frames(1);
    EXPECT_EQ(names(), expected({2, 5, 40}));
    list().CreateScrollCharaMagicOrder();
    frames(1);
    EXPECT_EQ(names(), expected({2, 40, 5}));
}

// Three presses come back to the first order, sprite and label; each press
// builds the list, then shows the order and stores it.
TEST_F(CharaScreen, OrderButtonWalksTheThreeOrders) {
    own({{6, 50, 1}, {9, 1, 80}});
    open();
    struct Step {
        const char* stored;
        const char* sprite;
        const char* label;
        std::size_t first;
    };
    for (Step s : {Step{"ORDER_LEVEL", "Images/btn_order_magic", "レベル順", 6},
                   Step{"ORDER_MAGIC", "Images/btn_order_standard", "魔力順", 9},
                   Step{"ORDER_STANDARD", "Images/btn_order_level", "標準", 0}}) {
        press("CanvasChara/ButtonOrder");
        frames(1);
        EXPECT_EQ(store->getString("CHARA_ORDER"), s.stored);
        EXPECT_EQ(find("CanvasChara/ButtonOrder").getComponent<engine::Image>()->sprite()->path, s.sprite);
        EXPECT_EQ(text("CanvasChara/TextOrder"), s.label);
        EXPECT_EQ(cellText(0, "TextName"), shortName(s.first)) << s.stored;
    }
    store->setString("CHARA_ORDER", "ORDER_SIDEWAYS");
    press("CanvasChara/ButtonOrder");
    EXPECT_EQ(store->getString("CHARA_ORDER"), "ORDER_SIDEWAYS");
    EXPECT_EQ(text("CanvasChara/TextOrder"), "標準");
}

TEST_F(CharaScreen, StepButtonCyclesItsTextAndLeavesAnyOther) {
    open();
    EXPECT_EQ(text("CanvasChara/ButtonPow/Text"), "x1");
    for (const char* next : {"x10", "x100", "x1"}) {
        press("CanvasChara/ButtonPow");
        EXPECT_EQ(text("CanvasChara/ButtonPow/Text"), next);
    }
    setStep("x5");
    press("CanvasChara/ButtonPow");
    EXPECT_EQ(text("CanvasChara/ButtonPow/Text"), "x5");
}

// The cost of the screen's step, "-" where it would pass 9999; the button
// only when the pool pays it.
TEST_F(CharaScreen, CostAndLevelUpButtonFollowThePoolAndTheCap) {
    struct Case {
        std::int32_t level;
        const char* step;
        const char* pool;
        const char* cost;
        bool enabled;
    };
    const Case cases[] = {
        {1, "x1", "100", "100", true}, // cost = pool
        {1, "x1", "99", "100", false}, // cost = pool + 1
        {1, "x5", "100", "100", true}, // another text is a step of 1
        {9989, "x10", "99999999999", "20,937,542,400", true},
        {9989, "x100", "99999999999", "-", false},
        {9999, "x1", "99999999999", "-", false},
    };
    own({{0, 1, 1}});
    open();
    for (const Case& c : cases) {
        gm().dicCharaEntity.find(CmnChara::id()[0])->level = c.level;
        store->setString("EXP", c.pool);
        setStep(c.step);
        frames(1);
        EXPECT_EQ(cellText(0, "ButtonLvUp/TextExp"), c.cost) << c.level << " " << c.step << " " << c.pool;
        EXPECT_EQ(levelUpEnabled(0), c.enabled) << c.level << " " << c.step << " " << c.pool;
    }
    EXPECT_EQ(text("CanvasChara/ImageExp/TextExp"), "99,999,999,999");
}

// The mark follows the line-up's ranking: the first 20 owned by level, ties
// in roster order.
TEST_F(CharaScreen, FieldedMarkIsTheLineUpRanking) {
    gm().dicCharaEntity = {};
    for (std::size_t i = 0; i < 30; ++i) // levels 1 to 6, in reverse roster places
        gm().dicCharaEntity.insertOrAssign(CmnChara::id()[29 - i],
                                           record(static_cast<std::int32_t>(i % 6) + 1, 1));
    open();
    int marked = 0;
    for (std::size_t i = 0; i < 83; ++i) {
        bool shown = cell(i).find("ImageStamen")->activeSelf();
        EXPECT_EQ(shown, gm().isCharaStamen(CmnChara::id()[i])) << i;
        marked += shown;
    }
    EXPECT_EQ(marked, 20);
}

// The fielded units take the records' maximum hit points, attack and
// defence; level and hit points stay. A unit whose character the table
// does not hold keeps its numbers, and the table gains no record for it.
TEST_F(CharaScreen, ReturnCopiesThreeStatsOntoTheFieldedUnits) {
    store->setFloat("VOL_BGM", -3.0f);
    open();
    ASSERT_FALSE(charas().empty());
    engine::GameObject& stray = scene().instantiate(gm().charaObjectPrefab, &field());
    auto& strayUnit = *stray.getComponent<CharaManager>();
    strayUnit.i_chara = "NOBODY";
    strayUnit.attack = 77;
    auto& fielded = *charas().front()->getComponent<CharaManager>();
    CharaEntity& grown = *gm().dicCharaEntity.find(fielded.i_chara);
    grown = CharaEntity(30, 5, 900, 90, 70, 4, 100);
    std::int32_t level = fielded.level;
    std::int32_t hitPoint = fielded.hitPoint;
    std::size_t owned = gm().dicCharaEntity.size();
    frames(1);
    EXPECT_EQ(fielded.hitPointMax, 100); // nothing before the return

    press("CanvasChara/ButtonRtn");
    EXPECT_EQ(fielded.hitPointMax, 900);
    EXPECT_EQ(fielded.attack, 90);
    EXPECT_EQ(fielded.defence, 70);
    EXPECT_EQ(fielded.level, level);
    EXPECT_EQ(fielded.hitPoint, hitPoint);
    EXPECT_EQ(strayUnit.attack, 77);
    EXPECT_EQ(gm().dicCharaEntity.size(), owned);
    EXPECT_FALSE(gm().dicCharaEntity.contains("NOBODY"));
    EXPECT_EQ(store->getInt("ADMOB_ITSTL_CNT", 0), 1);
    EXPECT_FLOAT_EQ(*engine::AudioMixer::of(engine()).getFloat("BGMVol"), -3.0f);
    EXPECT_FALSE(find("CanvasChara").activeSelf());
}

TEST_F(CharaScreen, ReturnMovesTheTutorialOnOnlyFromTheCharacterHintOfTheFirstStart) {
    using T = GameManager::Tutorial;
    struct Case {
        std::int32_t startupCnt;
        T before;
        T after;
    };
    for (Case c : {Case{1, T::PostChara, T::PreItem}, Case{1, T::PostGacha, T::PostGacha},
                   Case{2, T::PostChara, T::PostChara}}) {
        gm().startupCnt = c.startupCnt;
        gm().tutorialFlg = c.before;
        chara().ButtonRtn();
        EXPECT_EQ(gm().tutorialFlg, c.after) << c.startupCnt << " " << static_cast<int>(c.before);
    }
}

} // namespace
