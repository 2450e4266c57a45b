#include "game/services/CountedClose.h"
#include "engine/services/MemoryPrefStore.h"
#include "game/battle/GameManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class CountedClose : public ::testing::Test {
protected:
    CountedClose() {
        store = std::make_shared<engine::MemoryPrefStore>();
        engine::installPrefs(store);
    }
    ~CountedClose() override { engine::installPrefs(nullptr); }

    std::shared_ptr<engine::MemoryPrefStore> store;
    GameManager gm;
};

TEST_F(CountedClose, EverySeventhCloseAsksForTheInterstitial) {
    std::vector<int> asked;
    for (int close = 1; close <= 21; ++close)
        if (countedScreenClose(gm))
            asked.push_back(close);
    EXPECT_EQ(asked, (std::vector<int>{7, 14, 21}));
    EXPECT_EQ(store->getInt(GameManager::KEY_ADMOB_ITSTL_CNT, 0), 21);
}

TEST_F(CountedClose, TheCountCarriesOverFromEarlierRuns) {
    // Six closes in an earlier run: the first close of this one is the seventh.
    store->setInt(GameManager::KEY_ADMOB_ITSTL_CNT, 6);
    EXPECT_TRUE(countedScreenClose(gm));
    EXPECT_FALSE(countedScreenClose(gm));
}

} // namespace
