// The gacha screen on the built scene: ticket buttons, what a press stores
// and shows, and the seeded generator of each press.
#include "GachaFixture.h"

#include "engine/media/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/data/PlayerPrefsUtility.h"

using Common::CmnChara;

namespace {

using Draws = GachaFixture;

TEST_F(Draws, TicketButtonsFollowTheStoredCountEveryFrame) {
    struct Case {
        std::int32_t tickets;
        bool single;
        bool ten;
    };
    for (Case c : {Case{0, false, false}, Case{1, true, false}, Case{9, true, false}, Case{10, true, true},
                   Case{12345, true, true}}) {
        store->setInt("TICKET", c.tickets);
        frames(1);
        EXPECT_EQ(find("CanvasGacha/ImageFrame/ButtonGacha").getComponent<engine::Button>()->interactable(),
                  c.single)
            << c.tickets;
        EXPECT_EQ(find("CanvasGacha/ImageFrame/ButtonGacha10").getComponent<engine::Button>()->interactable(),
                  c.ten)
            << c.tickets;
        EXPECT_EQ(text("CanvasGacha/ImageFrame/ImageTicket/TextTicket"), std::to_string(c.tickets));
    }
}

// The table is saved whole, the tickets taken, both ticket texts and the
// buttons refreshed and the guard shown, all within the press.
TEST_F(Draws, APressStoresTheGrownTableAndTakesItsTickets) {
    store->setInt("TICKET", 10);
    frames(1);
    pressTen();
    EXPECT_EQ(store->getInt("TICKET", -1), 0);
    EXPECT_EQ(text("PanelGame/ImageHeader/ImageTicket/TextTicket"), "0");
    EXPECT_EQ(text("CanvasGacha/ImageFrame/ImageTicket/TextTicket"), "0");
    EXPECT_FALSE(find("CanvasGacha/ImageFrame/ButtonGacha").getComponent<engine::Button>()->interactable());
    EXPECT_TRUE(guard().activeSelf());
    std::int32_t magic = 0;
    for (const auto& [id, e] : gm().dicCharaEntity)
        magic += e.magic;
    EXPECT_EQ(magic, 2 + 10); // the two starting characters, and one copy a draw
    CharaEntityMap stored;
    ASSERT_TRUE(PlayerPrefsUtility::LoadDict("CHARA_STATUS", stored));
    EXPECT_TRUE(
        std::equal(stored.begin(), stored.end(), gm().dicCharaEntity.begin(), gm().dicCharaEntity.end()));
}

// With the seed setting, press k of the run draws from seed + k; with both
// sliders at 0 that is the roster entry of the generator's first number.
TEST_F(Draws, EachPressDrawsFromItsOwnSeededGenerator) {
    store->setInt("TICKET", 5);
    frames(1);
    for (std::uint64_t k = 0; k < 3; ++k) {
        std::size_t before = gm().dicCharaEntity.size();
        std::string expected = CmnChara::id()[static_cast<std::size_t>(engine::Random(300 + k).next(83))];
        bool owned = gm().dicCharaEntity.contains(expected);
        pressSingle();
        EXPECT_TRUE(gm().dicCharaEntity.contains(expected)) << k;
        EXPECT_EQ(gm().dicCharaEntity.size(), before + (owned ? 0 : 1));
        seconds(5.2);
        touch();
        frames(1);
    }
}

// The slider's value truncated toward zero, kept while the panel is hidden.
TEST_F(Draws, FlavourFieldsTakeTheSlidersTruncated) {
    auto& level = *find("CanvasGacha/ImageFrame/ImageFlaverPanel/SliderLevel").getComponent<engine::Slider>();
    auto& magic = *find("CanvasGacha/ImageFrame/ImageFlaverPanel/SliderMagic").getComponent<engine::Slider>();
    level.setValue(3);
    magic.setValue(-2);
    EXPECT_EQ(gacha().flavorLevel, 3);
    EXPECT_EQ(gacha().flavorMagic, -2);
    level.setWholeNumbers(false);
    level.setValue(-0.9f);
    EXPECT_EQ(gacha().flavorLevel, 0);
    level.setValue(-2.7f);
    EXPECT_EQ(gacha().flavorLevel, -2);
}

// Two copies of a character first drawn in this press count 1 then 2, and
// the table has it once, with magic 2. The seeds are searched for such a
// press; a character owned before counts its magic after the draw.
TEST_F(Draws, TenDrawCountsNewThenRepeatsInDrawOrder) {
    bool sawRepeatOfNew = false;
    for (int attempt = 0; attempt < 40 && !sawRepeatOfNew; ++attempt) {
        GameManager::CharaTable before = gm().dicCharaEntity;
        store->setInt("TICKET", 10);
        frames(1);
        pressTen();
        seconds(2.0);
        engine::GameObject* panel = screen().find("CapChara10(Clone)");
        ASSERT_NE(panel, nullptr);
        std::map<std::string, std::int32_t> magicSoFar;
        for (const auto& [id, e] : before)
            magicSoFar[id] = e.magic;
        for (std::size_t i = 0; i < 10; ++i) {
            engine::GameObject& cell = *panel->find("ImageChara" + std::to_string(i));
            std::string path = cell.getComponent<engine::Image>()->sprite()->path;
            const std::string* id = nullptr;
            for (const auto& [shortName, sprite] : CmnChara::mapImage())
                if (sprite == path)
                    id = CmnChara::mapId().find(shortName);
            ASSERT_NE(id, nullptr) << path;
            bool isNew = !magicSoFar.contains(*id);
            std::int32_t count = isNew ? 1 : std::min(magicSoFar[*id] + 1, 9999);
            sawRepeatOfNew |= !isNew && !before.contains(*id);
            magicSoFar[*id] = count;
            EXPECT_EQ(gacha().charaCnt[i], count) << i;
            EXPECT_EQ(cell.find("TextCnt")->getComponent<engine::Text>()->text(),
                      count == 1 ? std::string("New!") : std::to_string(count) + "人目!");
        }
        for (const auto& [id, magic] : magicSoFar)
            EXPECT_EQ(gm().dicCharaEntity.find(id)->magic, magic) << id;
        EXPECT_EQ(gm().dicCharaEntity.size(), magicSoFar.size());
        seconds(5.2);
        touch();
        frames(1);
    }
    EXPECT_TRUE(sawRepeatOfNew);
}

// The return counts the close, fields the grown table without refilling
// anyone, raises the music back to the stored volume and hides the screen.
TEST_F(Draws, ReturnCountsTheCloseRebuildsTheLineUpAndRaisesTheMusic) {
    store->setFloat("VOL_BGM", -6.0f);
    store->setInt("ADMOB_ITSTL_CNT", 4);
    store->setInt("TICKET", 10);
    frames(1);
    std::size_t fielded = charas().size();
    pressTen();
    seconds(7.2);
    touch();
    frames(1);
    EXPECT_EQ(charas().size(), fielded); // the press leaves the field alone
    press("CanvasGacha/ImageFrame/ButtonRtn");
    EXPECT_EQ(charas().size(), std::min<std::size_t>(gm().dicCharaEntity.size(), 20));
    EXPECT_GT(charas().size(), fielded);
    EXPECT_EQ(store->getInt("ADMOB_ITSTL_CNT", 0), 5);
    EXPECT_FLOAT_EQ(*engine::AudioMixer::of(engine()).getFloat("BGMVol"), -6.0f);
    EXPECT_FALSE(screen().activeSelf());
}

TEST_F(Draws, ReturnMovesTheTutorialOnOnlyFromTheGachaHintOfTheFirstStart) {
    using T = GameManager::Tutorial;
    struct Case {
        std::int32_t startupCnt;
        T before;
        T after;
    };
    for (Case c : {Case{1, T::PostGacha, T::PreChara}, Case{1, T::PostBoss, T::PostBoss},
                   Case{1, T::PreGacha, T::PreGacha}, Case{2, T::PostGacha, T::PostGacha}}) {
        gm().startupCnt = c.startupCnt;
        gm().tutorialFlg = c.before;
        screen().setActive(true);
        gacha().ButtonRtn();
        EXPECT_EQ(gm().tutorialFlg, c.after) << c.startupCnt << " " << static_cast<int>(c.before);
    }
}

} // namespace
