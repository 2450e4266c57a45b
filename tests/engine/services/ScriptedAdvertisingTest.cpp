/*
 * Loads, shows and ends scripted adverts on a frame loop that the tests step by hand, and compares
 * the exact order of events heard with what was planned. A test sets the plan before the load or
 * show it should govern, then steps frames, because events reach their handlers through the main
 * loop and not inside the call that causes them. One listener, subscribed to the video from the
 * start, keeps the record that most comparisons use.
 */
#include "engine/services/ScriptedAdvertising.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using engine::ScriptedAdvertising;
using Ending = ScriptedAdvertising::Ending;
using Kind = engine::SimulatedAdverts::Kind;
using Events = std::vector<std::string>;

// Hears every event of the video and of one interstitial, in order, and
// notes the thread each handler ran on.
class Listener final : public engine::Component {
public:
    void listen(engine::RewardedVideoAd& v) {
        // The returned handler holds its own copy of the text, so it can run after listen has
        // returned.
        auto note = [this](std::string what) { return [this, what] { heard(what); }; };
        subs.push_back(v.onAdLoaded.subscribe(*this, note("loaded")));
        subs.push_back(
            v.onAdFailedToLoad.subscribe(*this, [this](const std::string& m) { heard("failed " + m); }));
        subs.push_back(v.onAdOpening.subscribe(*this, note("opening")));
        subs.push_back(v.onAdStarted.subscribe(*this, note("started")));
        subs.push_back(v.onAdRewarded.subscribe(*this, [this](double amount, const std::string& type) {
            heard("rewarded " + type + " " + std::to_string(int(amount)));
        }));
        subs.push_back(v.onAdClosed.subscribe(*this, note("closed")));
        subs.push_back(v.onAdLeftApplication.subscribe(*this, note("left")));
    }
    void listen(engine::InterstitialAd& ad) {
        subs.push_back(ad.onAdOpening.subscribe(*this, [this] { heard("opening"); }));
        subs.push_back(ad.onAdClosed.subscribe(*this, [this] { heard("closed"); }));
    }
    void heard(std::string what) {
        if (sink)
            sink->push_back(what);
        events.push_back(std::move(what));
        threads.push_back(std::this_thread::get_id());
    }
    Events events;
    Events* sink = nullptr; // also heard here, for a listener that goes
    std::vector<std::thread::id> threads;
    std::vector<engine::AdSubscription> subs;
};

class Adverts : public enginetest::EngineFixture {
protected:
    Adverts() : ads(ScriptedAdvertising::install(eng())) {
        listener = &scene().createObject("Listener").addComponent<Listener>();
        video = ads->rewardedVideo();
        listener->listen(*video);
    }
    // Lets go of the service ahead of the video, which as the later member would otherwise be
    // released first.
    ~Adverts() override { ads.reset(); }

    // One frame, with the real clock moving as much as game time.
    void frame() {
        clock().advance(1.0 / 60);
        // The wait comes before the frame so that work promised by another thread is queued in
        // time to run in this frame.
        eng().queue().waitForExpected(std::chrono::seconds(10));
        frames(1);
    }
    // Rounds to whole frames: seconds(1.9) is 114 frames, even if the product falls just below 114
    // in floating point.
    void seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i)
            frame();
    }
    // Leaves the video loaded and the record empty, so that a later comparison starts at the
    // opening event. It relies on a plan whose load succeeds without latency.
    void loadVideo() {
        video->load({{"device-1"}}, "unit-v");
        frame(); // completes
        frame(); // heard
        listener->events.clear();
    }

    std::shared_ptr<ScriptedAdvertising> ads;
    std::shared_ptr<engine::RewardedVideoAd> video;
    Listener* listener = nullptr;
};

TEST_F(Adverts, LoadsAnswerAfterTheirLatencyWithAnAdvertOrWithout) {
    ads->plan().load = {2.0, true, {}};
    auto banner = ads->createBanner("unit-b", engine::AdSize::Banner, engine::AdPosition::Top);
    banner->load({{"device-1"}});
    video->load({{"device-1"}}, "unit-v");
    // 114 frames stop short of the two seconds; the 12 further down bring it to 2.1, which leaves
    // about six frames for the event to be delivered.
    seconds(1.9);
    EXPECT_FALSE(video->isLoaded());
    EXPECT_TRUE(ads->units(Kind::Banner).front()->loading());
    seconds(0.2);
    EXPECT_TRUE(video->isLoaded());
    EXPECT_TRUE(ads->units(Kind::Banner).front()->loaded());
    EXPECT_EQ(ads->units(Kind::Banner).front()->lastRequest().testDevices,
              std::vector<std::string>{"device-1"});
    EXPECT_EQ(listener->events, Events{"loaded"});

    ads->plan().load = {0, false, "No fill"};
    // The video is still loaded at this point, and the failing load leaves it unloaded.
    video->load({}, "unit-v");
    seconds(0.1);
    EXPECT_FALSE(video->isLoaded());
    EXPECT_EQ(listener->events, (Events{"loaded", "failed No fill"}));
}

TEST_F(Adverts, AShownVideoEndsAsPlanned) {
    struct Case {
        Ending ending;
        Events events;
    } cases[] = {
        {Ending::Watched, {"opening", "started", "rewarded reward 1", "closed"}},
        {Ending::WatchedClosedFirst, {"opening", "started", "closed", "rewarded reward 1"}},
        {Ending::ClosedEarly, {"opening", "started", "closed"}},
    };
    // Each round loads the same video again, since a show uses up its load; the count of shows
    // after the loop runs across all three rounds.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ending));
        loadVideo();
        ads->plan().ending = c.ending;
        ads->plan().showSeconds = 1;
        video->show();
        EXPECT_FALSE(video->isLoaded()); // a load shows once
        // With a show of one second, this check falls before the ending and the one at 1.1 seconds
        // after it.
        seconds(0.5);
        EXPECT_EQ(listener->events, (Events{"opening", "started"}));
        EXPECT_EQ(ads->shown()->kind(), Kind::Video);
        seconds(0.6);
        EXPECT_EQ(listener->events, c.events);
        EXPECT_EQ(ads->shown(), nullptr);
    }
    EXPECT_EQ(ads->shows(Kind::Video), 3);
}

TEST_F(Adverts, AHeldVideoWaitsForTheScriptAndCanSendThePlayerAway) {
    loadVideo();
    ads->plan().ending = Ending::Held;
    video->show();
    seconds(30);
    EXPECT_TRUE(ads->leaveApplication());
    EXPECT_TRUE(ads->endShown(Ending::Watched));
    // Leaving and ending were both raised between frames; a single frame delivers their events in
    // the order raised.
    frame();
    EXPECT_EQ(listener->events, (Events{"opening", "started", "left", "rewarded reward 1", "closed"}));
    EXPECT_FALSE(ads->endShown(Ending::Watched));
    EXPECT_FALSE(ads->leaveApplication());
}

TEST_F(Adverts, AnAdvertThatHasNotLoadedShowsNothing) {
    auto ad = ads->createInterstitial("unit-i");
    listener->listen(*ad);
    ad->show();
    video->show();
    seconds(2);
    EXPECT_TRUE(listener->events.empty());
    EXPECT_EQ(ads->shown(), nullptr);
    EXPECT_TRUE(logged("interstitial unit-i has not loaded"));
}

TEST_F(Adverts, EventsFromTheWorkerThreadRunOnTheMainLoopInOrder) {
    ads->plan().fromWorker = true;
    // A show of no length lets the whole sequence fit into the six frames stepped after it.
    ads->plan().showSeconds = 0;
    video->load({}, "unit-v");
    frame();
    // The runner waits for the worker's promise before the next frame.
    ASSERT_TRUE(eng().queue().waitForExpected(std::chrono::seconds(10)));
    frame();
    video->show();
    seconds(0.1);
    EXPECT_EQ(listener->events, (Events{"loaded", "opening", "started", "rewarded reward 1", "closed"}));
    for (std::thread::id id : listener->threads)
        EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(Adverts, HandlersGoWithTheirSubscriptionOrTheirComponent) {
    loadVideo();
    ads->plan().ending = Ending::Held;
    video->show();
    frame();
    // Dropping the handles unsubscribes at once, with no frame in between, so this listener's
    // record stops at the two events it already has.
    listener->subs.clear();
    EXPECT_EQ(video->onAdClosed.subscribers(), 0u);
    auto& late = scene().createObject("Late").addComponent<Listener>();
    late.listen(*video);
    // Kept outside the component, whose own record is destroyed with it.
    Events lateHeard;
    late.sink = &lateHeard;
    // Raised while the listener is still there, drained once it is gone.
    auto& probe = scene().createObject("Probe").addComponent<enginetest::Probe>();
    probe.onUpdate = [&] {
        // Succeeds on one update and returns false on later ones, which keeps the destroyed object
        // from being used again.
        if (!ads->endShown(Ending::Watched))
            return;
        scene().destroy(late.gameObject());
    };
    seconds(1);
    EXPECT_TRUE(lateHeard.empty());
    EXPECT_EQ(video->onAdClosed.subscribers(), 0u);
    EXPECT_EQ(listener->events, (Events{"opening", "started"}));
}

TEST_F(Adverts, DestroyingAnAdvertTakesItOffTheListAndTheScreen) {
    ads->plan().ending = Ending::Held;
    auto ad = ads->createInterstitial("unit-i");
    ad->load({});
    frame();
    ASSERT_TRUE(ad->isLoaded());
    ad->show();
    EXPECT_EQ(ads->shown()->kind(), Kind::Interstitial);
    // Takes effect without a frame: the advert leaves the screen and the list, while the count of
    // shows keeps the one that began.
    ad.reset();
    EXPECT_EQ(ads->shown(), nullptr);
    EXPECT_TRUE(ads->units(Kind::Interstitial).empty());
    EXPECT_EQ(ads->shows(Kind::Interstitial), 1);
}

} // namespace
