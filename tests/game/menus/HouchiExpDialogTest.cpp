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

// Until the adverts are built the video pays nothing and leaves the offer.
TEST_F(HouchiDialog, VideoButtonWithoutAdvertsPaysNothing) {
    store->setString("EXP", "10");
    offer(500);
    ASSERT_TRUE(click(std::string(kFrame) + "ButtonReward"));
    EXPECT_EQ(store->getString("EXP"), "10");
    EXPECT_TRUE(shown("CanvasHouchiExp"));
    EXPECT_TRUE(engine::Log::instance().contains("nothing is paid"));
    ASSERT_TRUE(click(std::string(kFrame) + "ButtonRtn"));
    EXPECT_EQ(store->getString("EXP"), "510");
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
