#include "engine/media/AudioMixer.h"
#include "engine/ui/Text.h"
#include "tests/game/services/AdvertFixture.h"

#include <string>

namespace {

// On the title, so that no battle adds to the pool meanwhile.
class Reward : public AdvertFixture {
protected:
    Reward() : AdvertFixture(Start::AudioOnly) {
        store->setString("EXP", "1000");
        gm().houchiExp = 1500;
        find("CanvasHouchiExp").setActive(true);
    }

    // The dialog's buttons, clicked as a player's click is routed.
    void pressButton(std::string_view button) { press("CanvasHouchiExp/ImageFrame/" + std::string(button)); }
    std::string exp() { return store->getString("EXP", "?"); }
    bool offerState() {
        return shown("CanvasHouchiExp/ImageFrame/ButtonRtn") &&
               shown("CanvasHouchiExp/ImageFrame/ButtonReward") &&
               !shown("CanvasHouchiExp/ImageFrame/ButtonConfirm");
    }
    void expectPaid() {
        EXPECT_EQ(exp(), "4000");
        EXPECT_EQ(text("CanvasHouchiExp/ImageFrame/ImageExp/TextExp"), "3,000");
        EXPECT_EQ(text("PanelGame/ImageHeader/ImageExp/TextExp"), "4,000");
        auto& message = *find("CanvasHouchiExp/ImageFrame/TextMessage").getComponent<engine::Text>();
        EXPECT_EQ(message.text(), "経験値を２倍 獲得しました！！");
        EXPECT_EQ(message.alignment(), engine::TextAnchor::LowerCenter);
        EXPECT_TRUE(shown("CanvasHouchiExp/ImageFrame/TextElapsedTime"));
        EXPECT_TRUE(shown("CanvasHouchiExp/ImageFrame/ImageExp"));
        EXPECT_FALSE(shown("CanvasHouchiExp/ImageFrame/ButtonRtn"));
        EXPECT_FALSE(shown("CanvasHouchiExp/ImageFrame/ButtonReward"));
        EXPECT_TRUE(shown("CanvasHouchiExp/ImageFrame/ButtonConfirm"));
        EXPECT_FALSE(shown("ImageLoadingPanel"));
    }
    void noVideoAtAll() {
        ads().plan().load = {0, false, "No fill"};
        reward().RequestRewardBasedVideo();
        frames(2);
    }
};

TEST_F(Reward, AVideoWatchedToTheEndPaysTwiceTheIdleAmount) {
    store->setFloat("VOL_BGM", -12.0f);
    setVolumes(0.2f);
    engine::AudioMixer::of(engine()).setFloat("BGMVol", -12.0f);
    pressButton("ButtonReward");
    // Already loaded: the loading panel came and went, the video is on.
    EXPECT_FALSE(shown("ImageLoadingPanel"));
    ASSERT_NE(ads().shown(), nullptr);
    EXPECT_EQ(ads().shown()->kind(), Kind::Video);
    frames(2);
    EXPECT_EQ(volumes(), kSilent);
    EXPECT_EQ(exp(), "1000");
    EXPECT_TRUE(offerState());
    frames(60);
    expectPaid();
    EXPECT_EQ(volumes(), kAfterAdvert);
    EXPECT_EQ(engine::AudioMixer::of(engine()).getFloat("BGMVol"), -12.0f);
    EXPECT_TRUE(
        engine::Log::instance().contains("HandleRewardBasedVideoRewarded event received for 1 reward"));
    EXPECT_TRUE(reward().rewardBasedVideo->isLoaded()); // the next one, asked for at the close
}

TEST_F(Reward, WithNoVideoWithinTenRealSecondsItPaysWithoutOne) {
    noVideoAtAll();
    reward().show();
    EXPECT_TRUE(shown("ImageLoadingPanel"));
    realSeconds(9.9);
    EXPECT_EQ(exp(), "1000");
    EXPECT_TRUE(shown("ImageLoadingPanel"));
    realSeconds(0.2);
    expectPaid();
    EXPECT_EQ(ads().shows(Kind::Video), 0);
}

TEST_F(Reward, APressWhileTheWaitRunsIsIgnored) {
    noVideoAtAll();
    reward().show();
    realSeconds(5);
    reward().show();
    realSeconds(5.2);
    expectPaid();
    realSeconds(6);
    EXPECT_EQ(exp(), "4000");
}

TEST_F(Reward, AVideoClosedEarlyPaysNothingAndLeavesTheOffer) {
    ads().plan().ending = Ending::ClosedEarly;
    reward().show();
    frames(70);
    EXPECT_EQ(exp(), "1000");
    EXPECT_TRUE(offerState());
    EXPECT_EQ(volumes(), kAfterAdvert);
    // The offer stands: a second video, watched, pays.
    ads().plan().ending = Ending::Watched;
    reward().show();
    frames(70);
    expectPaid();
}

TEST_F(Reward, ARewardAfterTheCloseStillPaysOnce) {
    ads().plan().ending = Ending::WatchedClosedFirst;
    reward().show();
    frames(70);
    expectPaid();
    EXPECT_EQ(volumes(), kAfterAdvert);
    reward().rewardBasedVideo->onAdRewarded.raise(1, "reward"); // a stray repeat
    frames(2);
    EXPECT_EQ(exp(), "4000");
}

// The plain button pays the single amount and closes the dialog; a video
// reward that comes later pays nothing more. A dialog hidden by other means
// ends the payout all the same.
TEST_F(Reward, ARewardAfterTheDialogHasClosedPaysNothing) {
    ads().plan().ending = Ending::Held;
    pressButton("ButtonReward");
    frames(2);
    pressButton("ButtonRtn");
    ads().endShown(Ending::Watched);
    frames(2);
    EXPECT_EQ(exp(), "2500");
    EXPECT_FALSE(reward().payoutPending());

    find("CanvasHouchiExp").setActive(true);
    frames(2);
    pressButton("ButtonReward");
    frames(2);
    find("CanvasHouchiExp").setActive(false);
    ads().endShown(Ending::Watched);
    frames(2);
    EXPECT_EQ(exp(), "2500");
    EXPECT_FALSE(reward().payoutPending());
}

TEST_F(Reward, AfterASceneReloadOneSetOfAdvertsIsLiveAndPaysOnce) {
    ads().plan().ending = Ending::Held;
    reward().show(); // a video of the old scene is on screen
    frames(2);
    engine().requestReload();
    frames(3);
    EXPECT_EQ(ads().units(Kind::Banner).size(), 1u);
    EXPECT_EQ(ads().units(Kind::Interstitial).size(), 1u);
    EXPECT_EQ(reward().rewardBasedVideo->onAdRewarded.subscribers(), 1u);
    EXPECT_EQ(reward().rewardBasedVideo->onAdClosed.subscribers(), 1u);

    // The old scene's video ends: nobody here asked for it.
    gm().houchiExp = 1500;
    find("CanvasHouchiExp").setActive(true);
    ads().endShown(Ending::Watched);
    frames(2);
    EXPECT_EQ(exp(), "1000");

    ads().plan().ending = Ending::Watched;
    reward().show();
    frames(70);
    EXPECT_EQ(exp(), "4000");
    EXPECT_EQ(text("CanvasHouchiExp/ImageFrame/ImageExp/TextExp"), "3,000");
}

} // namespace
