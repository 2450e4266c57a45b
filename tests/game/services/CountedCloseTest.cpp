#include "game/services/CountedClose.h"
#include "tests/game/services/AdvertFixture.h"

#include <vector>

namespace {

class CountedClose : public AdvertFixture {
protected:
    CountedClose() { ads().plan().showSeconds = 0; }

    // The closes from here on that showed an interstitial, by their count.
    std::vector<int> closes(int from, int to) {
        std::vector<int> shown;
        for (int close = from; close <= to; ++close) {
            int before = ads().shows(Kind::Interstitial);
            countedScreenClose(gm());
            frames(2); // the interstitial closes; the next one loads
            if (ads().shows(Kind::Interstitial) > before)
                shown.push_back(close);
        }
        return shown;
    }
};

TEST_F(CountedClose, EverySeventhCloseShowsTheInterstitial) {
    EXPECT_EQ(closes(1, 21), (std::vector<int>{7, 14, 21}));
    EXPECT_EQ(store->getInt(GameManager::KEY_ADMOB_ITSTL_CNT, 0), 21);
}

TEST_F(CountedClose, TheCountCarriesOverFromEarlierRuns) {
    // Six closes in an earlier run: the first close of this one is the seventh.
    store->setInt(GameManager::KEY_ADMOB_ITSTL_CNT, 6);
    EXPECT_EQ(closes(7, 8), std::vector<int>{7});
}

TEST_F(CountedClose, AnInterstitialNotYetLoadedIsSkippedAndTheCountGoesOn) {
    store->setInt(GameManager::KEY_ADMOB_ITSTL_CNT, 6);
    ads().plan().load = {30, true, {}};
    interstitial().RequestInterstitial();
    EXPECT_TRUE(closes(7, 7).empty());
    realSeconds(30);
    EXPECT_EQ(closes(8, 14), std::vector<int>{14});
    EXPECT_EQ(store->getInt(GameManager::KEY_ADMOB_ITSTL_CNT, 0), 14);
}

} // namespace

namespace {

// The returns that count, pressed as a player does, on the built scene.
class CountedReturns : public AdvertFixture {
protected:
    CountedReturns() { ads().plan().showSeconds = 0; }
    void openAndReturn(std::string_view opener, std::string_view back) {
        for (std::string_view target : {opener, back}) {
            press(target);
            frames(2);
        }
    }
};

// The four returns that count; another screen's return does not.
TEST_F(CountedReturns, OnlyTheFourCountedReturnsBringTheInterstitialNearer) {
    store->setInt(GameManager::KEY_ADMOB_ITSTL_CNT, 2);
    openAndReturn("ImageFooter/ButtonGacha", "CanvasGacha/ImageFrame/ButtonRtn");
    openAndReturn("ImageFooter/ButtonChara", "CanvasChara/ButtonRtn");
    openAndReturn("PanelGame/ButtonMap", "CanvasMap/ButtonRtn");
    openAndReturn("PanelGame/ButtonConfig", "CanvasConfig/ButtonRtn");
    openAndReturn("ImageFooter/ButtonItem", "CanvasItem/ButtonCancel");
    EXPECT_EQ(store->getInt(GameManager::KEY_ADMOB_ITSTL_CNT, 0), 6);
    EXPECT_EQ(ads().shows(Kind::Interstitial), 0);
    openAndReturn("PanelGame/ButtonConfig", "CanvasConfig/ButtonRtn");
    EXPECT_EQ(ads().shows(Kind::Interstitial), 1);
    EXPECT_EQ(store->getInt(GameManager::KEY_ADMOB_ITSTL_CNT, 0), 7);
}

} // namespace
