// Adverts and sharing played headless through the runner's commands: the
// scripted advert service driven by "ads", and each share printed.
#include "ScriptFixture.h"
#include "game/battle/GameManager.h"
#include "tests/scenarios/VantrekProcess.h"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

class AdvertScenario : public ScriptFixture {
protected:
    AdvertScenario() : ScriptFixture("5", "6") {}
};

// The script runs against the fixture's own service, so the plan that the commands wrote can be
// read back afterwards. Load, show and thread only set the plan; end and leave act on an advert
// that is on screen, and here there is none.
TEST_F(AdvertScenario, TheAdsCommandSetsLoadsAndShowsAndReportsThem) {
    std::string out = run("ads status\n"
                          "wait 0.1\n"
                          "ads status\n"
                          "ads load 2 nofill\n"
                          "ads show 3 held\n"
                          "ads thread on\n"
                          "ads end watched\n"
                          "ads leave 60\n"
                          "ads load soon fill\n"
                          "ads\n");
    // The first status comes before any time has passed, when no banner or interstitial has been
    // asked for; 0.1 s later one of each is asked for and loaded, hence 1/1.
    EXPECT_TRUE(has(out, "ads = banners 0/0 loaded, interstitials 0/0 loaded, video not loaded, shown 0 "
                         "interstitials 0 videos, on screen none"))
        << out;
    EXPECT_TRUE(has(out, "ads = banners 1/1 loaded, interstitials 1/1 loaded, video loaded, shown 0 "
                         "interstitials 0 videos, on screen none"))
        << out;
    EXPECT_TRUE(has(out, "error: ads end: no advert is on screen")) << out;
    EXPECT_TRUE(has(out, "error: ads leave: no video is on screen")) << out;
    // The values read here are those of the accepted commands: the malformed "ads load soon fill"
    // came later and left the 2 seconds without a fill as they were.
    auto& plan = m_services.adverts->plan();
    EXPECT_EQ(plan.load.seconds, 2);
    EXPECT_FALSE(plan.load.filled);
    EXPECT_EQ(plan.showSeconds, 3);
    EXPECT_EQ(plan.ending, engine::ScriptedAdvertising::Ending::Held);
    EXPECT_TRUE(plan.fromWorker);
    // Two status lines, two errors and the usage lines make 6; the accepted settings and the wait
    // print nothing.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 6) << out; // two usage lines
}

// The video button with its video held on screen; the video sends the
// player away for ten minutes (pause, absence, resume) and is then watched
// to its end: the reward, raised on the worker thread, pays once.
TEST_F(AdvertScenario, AVideoThatSendsThePlayerAwayStillPaysOnceOnItsEnd) {
    engine::Log::instance().setCapture(true);
    // The log is one for the whole process: lines captured in an earlier test could satisfy the
    // contains() checks below.
    engine::Log::instance().clearCaptured();
    // The thread and the held ending have to be in the plan before the reward button starts the
    // video.
    std::string out = run("ads thread on\n"
                          "ads show 1 held\n"
                          "press ButtonStart\n"
                          "wait 1\n");
    // The dialog is set up by hand instead of through a real absence: 100 EXP in the store and
    // 1500 on offer, with the game already started.
    m_store->setString("EXP", "100");
    GameManager& gm = *m_engine->scene().findTarget("GameManager")->getComponent<GameManager>();
    gm.houchiExp = 1500;
    m_engine->scene().findTarget("CanvasHouchiExp")->setActive(true);
    // The wait after "ads end watched" gives the game frames in which to take up the reward raised
    // on the worker thread; EXP is read only after it.
    out = run("press CanvasHouchiExp/ImageFrame/ButtonReward\n"
              "wait 0.5\n"
              "ads status\n"
              "ads leave 600\n"
              "ads end watched\n"
              "wait 0.1\n"
              "pref EXP\n"
              "text CanvasHouchiExp/ImageFrame/ImageExp/TextExp\n"
              "active CanvasHouchiExp/ImageFrame/ButtonConfirm\n"
              "press CanvasHouchiExp/ImageFrame/ButtonConfirm\n"
              "active CanvasHouchiExp\n");
    // A video on screen already counts as shown and no longer as loaded.
    EXPECT_TRUE(has(out, "ads = banners 1/1 loaded, interstitials 1/1 loaded, video not loaded, shown 0 "
                         "interstitials 1 videos, on screen video"))
        << out;
    // The video doubles the offer: 1500 becomes 3000, and 100 + 3000 = 3100. A second payment
    // before the read would have raised the figure beyond that.
    EXPECT_TRUE(has(out, "EXP = \"3100\"")) << out;
    EXPECT_TRUE(has(out, "CanvasHouchiExp/ImageFrame/ImageExp/TextExp = \"3,000\"")) << out;
    EXPECT_TRUE(has(out, "CanvasHouchiExp/ImageFrame/ButtonConfirm = true")) << out;
    EXPECT_TRUE(has(out, "CanvasHouchiExp = false")) << out;
    // With no error printed, the confirm button could be pressed and the video was still on screen
    // when the leave and end commands came.
    EXPECT_EQ(out.find("error"), std::string::npos) << out;
    EXPECT_TRUE(engine::Log::instance().contains("HandleRewardBasedVideoLeftApplication event received"));
    EXPECT_TRUE(engine::Log::instance().contains("paused: the store is flushed"));
    engine::Log::instance().setCapture(false);
}

TEST_F(AdvertScenario, TheMainScreensShareIsPrinted) {
    auto dir = std::filesystem::temp_directory_path() / ("vantrek-scenario-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::settings().set("engine.data_dir", dir.string());
    std::string out = run("press ButtonStart\n"
                          "wait 1\n"
                          "press TweetMainScreen\n"
                          "wait 1.5\n");
    // The setting is undone as soon as the run is over; from here on dir serves only as text in
    // the expected line.
    engine::settings().set("engine.data_dir", "");
    std::filesystem::remove_all(dir);
    // The line was printed while the folder still existed, so image_exists false means that no
    // picture was there when the share went out, not that the cleanup removed it. The share is
    // printed as JSON, with each line break as a backslash and an n.
    EXPECT_TRUE(has(out, "share = {\"text\":\"ステージ1まで進撃中！\\n#Sorvekan #Lumeria #LumeriaProject\","
                         "\"link\":\"\\n【Android】https://vantrek.example/\",\"image\":\"" +
                             (dir / "ZQ_ScreenShot.png").string() + "\",\"image_exists\":false}"))
        << out;
}

} // namespace

namespace {

// The binary itself: its headless run has the scripted adverts, their
// command and the printed shares, the events coming from a worker thread.
TEST(AdvertRun, TheBuiltBinaryDrivesTheScriptedAdvertsAndPrintsItsShares) {
    ASSERT_BINARY_BUILT();
    Scratch scratch;
    // The load time is set before the first wait, ahead of the first loads. At 0.5 s a load, the
    // status at 0.4 s finds them under way and the one at 0.6 s finds them done.
    scratch.write("ads.txt", "ads thread on\n"
                             "ads load 0.5 fill\n"
                             "wait 0.4\n"
                             "ads status\n"
                             "wait 0.2\n"
                             "ads status\n"
                             "press ButtonStart\n"
                             "wait 1\n"
                             "press TweetMainScreen\n"
                             "wait 1.5\n");
    RunResult r = runVantrek(scratch, "--set share.store_link=https://store.example/v --script " +
                                          scratch.quoted("ads.txt"));
    EXPECT_EQ(r.exitCode, 0) << r.out;
    // Only the start of the status line is matched, so the counts of shown adverts are left open
    // here.
    EXPECT_NE(r.out.find("ads = banners 0/1 loaded, interstitials 0/1 loaded, video loading"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("ads = banners 1/1 loaded, interstitials 1/1 loaded, video loaded"),
              std::string::npos)
        << r.out;
    // The script sets no data folder of its own, so the path expected is in the run's "data"
    // folder under the scratch directory.
    std::string image = (scratch.dir() / "data" / "ZQ_ScreenShot.png").string();
    EXPECT_NE(r.out.find("share = {\"text\":\"ステージ1まで進撃中！\\n#Sorvekan #Lumeria #LumeriaProject\","
                         "\"link\":\"\\n【Android】https://store.example/v\",\"image\":\"" +
                         image + "\",\"image_exists\":false}\n"),
              std::string::npos)
        << r.out;
}

} // namespace
