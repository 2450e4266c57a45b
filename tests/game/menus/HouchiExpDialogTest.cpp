#include "MenuFixture.h"

namespace {

class HouchiDialog : public MenuFixture {
protected:
    // The dialog in its offer state, as the controller opens it.
    void offer(std::int32_t amount) {
        gm().houchiExp = amount;
        find("CanvasHouchiExp").setActive(true);
    }
    static constexpr const char* kFrame = "CanvasHouchiExp/ImageFrame/";
};

// The pool is 64-bit: a sum past 32 bits is kept exactly.
TEST_F(HouchiDialog, PlainButtonAddsTheAmountOnceAndCloses) {
    store->setString("EXP", "5000000000");
    offer(1234);
    ASSERT_TRUE(click(std::string(kFrame) + "ButtonRtn"));
    EXPECT_EQ(store->getString("EXP"), "5000001234");
    EXPECT_FALSE(shown("CanvasHouchiExp"));
}

// The video button starts the rewarded video; the dialog waits for its
// payout (the adverts' tests follow it from there).
TEST_F(HouchiDialog, VideoButtonStartsTheRewardedVideo) {
    store->setString("EXP", "10");
    offer(500);
    frames(2); // the first video has loaded
    ASSERT_TRUE(click(std::string(kFrame) + "ButtonReward"));
    ASSERT_NE(services.adverts->shown(), nullptr);
    EXPECT_EQ(services.adverts->shown()->kind(), engine::SimulatedAdverts::Kind::Video);
    EXPECT_EQ(store->getString("EXP"), "10");
    EXPECT_TRUE(shown("CanvasHouchiExp"));
}

TEST_F(HouchiDialog, ConfirmOnlyCloses) {
    store->setString("EXP", "10");
    offer(500);
    find(std::string(kFrame) + "ButtonConfirm").setActive(true); // the paid state
    ASSERT_TRUE(click(std::string(kFrame) + "ButtonConfirm"));
    EXPECT_FALSE(shown("CanvasHouchiExp"));
    EXPECT_EQ(store->getString("EXP"), "10");
}

} // namespace
