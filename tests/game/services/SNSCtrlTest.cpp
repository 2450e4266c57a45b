/*
 * Presses the game's share buttons and checks the text, store link and screenshot path that reach
 * the scripted share sheet. The fixture puts the link and a data folder into the engine settings,
 * and the tests expect values that match those two. Two tests let 1.2 seconds pass for a share to
 * come through; the last one provides its own capture and completes it by hand, which holds a
 * share open for as long as the test needs.
 */
#include "game/services/SNSCtrl.h"
#include "engine/ui/UiSystem.h"
#include "tests/game/gacha/GachaFixture.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>

namespace {

// A capture that is written only when the test says so, as a slow disk
// might; or never, when it fails.
class SlowCapture final : public engine::ScreenCapture {
public:
    std::shared_ptr<engine::CaptureRequest> capture(std::filesystem::path file) override {
        // The request is owned jointly with the caller, so finish() can later complete the very
        // object the game is waiting on.
        requests.push_back(std::make_shared<engine::CaptureRequest>(engine::CaptureRequest{std::move(file)}));
        return requests.back();
    }
    // Completes the newest request, so one must have been made: back() on an empty list is
    // undefined.
    void finish(bool ok) {
        auto& r = *requests.back();
        if (ok)
            std::ofstream(r.file) << "png";
        r.ok = ok;
        r.done = true;
    }
    std::vector<std::shared_ptr<engine::CaptureRequest>> requests;
};

// The game started with the gacha screen open, a data folder to share from
// and a store link.
class Share : public GachaFixture {
protected:
    // The process id keeps test programs that run side by side out of each other's folder.
    Share()
        : m_dir(std::filesystem::temp_directory_path() / ("vantrek-share-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(m_dir);
        engine::settings().set("engine.data_dir", m_dir.string());
        engine::settings().set("share.store_link", "https://store.example/vantrek");
    }
    ~Share() override {
        // The settings outlive the fixture, so both are blanked for whichever test comes next.
        engine::settings().set("engine.data_dir", "");
        engine::settings().set("share.store_link", "");
        std::filesystem::remove_all(m_dir);
    }

    SNSCtrl& sns() { return *find("SNSCtrl").getComponent<SNSCtrl>(); }
    const std::vector<engine::ScriptedShareSheet::Shared>& shared() { return services.share->shared(); }
    std::filesystem::path image() const { return m_dir / "ZQ_ScreenShot.png"; }

private:
    std::filesystem::path m_dir;
};

TEST_F(Share, TheMainScreensButtonSharesTheProgressText) {
    struct Case {
        std::optional<int> stage, maxBoss;
        const char* text;
    } cases[] = {
        {1234, std::nullopt, "ステージ1234まで進撃中！\n#Sorvekan #Lumeria #LumeriaProject"},
        {std::nullopt, std::nullopt, "ステージ1まで進撃中！\n#Sorvekan #Lumeria #LumeriaProject"},
        {5000, 3, "最終ステージボス3体を討伐！！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The store lasts through the loop: without this the second case, which expects stage 1
        // with no STAGE stored, would still read 1234.
        store->deleteKey("STAGE");
        store->deleteKey("MAXBOSS_CNT");
        if (c.stage)
            store->setInt("STAGE", *c.stage);
        if (c.maxBoss)
            store->setInt("MAXBOSS_CNT", *c.maxBoss);
        std::size_t before = shared().size();
        press("TweetMainScreen");
        seconds(1.2);
        ASSERT_EQ(shared().size(), before + 1);
        EXPECT_EQ(shared().back().item.text, c.text);
        EXPECT_EQ(shared().back().item.link, "\n【Android】https://store.example/vantrek");
        EXPECT_EQ(shared().back().item.image, image());
    }
}

TEST_F(Share, TheGachaResultsButtonSharesTheGachaText) {
    store->setInt("TICKET", 1);
    frames(1);
    pressSingle();
    seconds(5.1);
    press("CanvasGacha/TweetButton(Clone)");
    seconds(1.2);
    ASSERT_EQ(shared().size(), 1u);
    EXPECT_EQ(shared().back().item.text, "ガチャ結果！\n#Sorvekan #Lumeria #LumeriaProject");
    EXPECT_EQ(shared().back().item.link, "\n【Android】https://store.example/vantrek");
}

TEST_F(Share, TheSheetOpensOnlyOnceTheCaptureIsWrittenAndOneShareAtATime) {
    auto capture = std::make_shared<SlowCapture>();
    engine().provide<engine::ScreenCapture>(capture);
    // A stale picture under the name the new one will get; left in place, it would make
    // imageExisted true whatever the capture did.
    std::ofstream(image()) << "last time's";
    sns().TweetMainScreen();
    EXPECT_FALSE(std::filesystem::exists(image())); // the old one is gone first
    seconds(3);
    sns().TweetMainScreen(); // while this one is being prepared: ignored
    EXPECT_TRUE(shared().empty());
    capture->finish(true);
    frames(2);
    ASSERT_EQ(shared().size(), 1u);
    EXPECT_TRUE(shared().front().imageExisted);
    EXPECT_EQ(capture->requests.size(), 1u);

    // Done: the next press shares again. A capture that fails shares the
    // text without the picture.
    sns().TweetGacha();
    seconds(1.2);
    // finish() acts on the newest request, so the second share must have asked for its capture by
    // now, or the first would be completed again.
    capture->finish(false);
    frames(2);
    ASSERT_EQ(shared().size(), 2u);
    EXPECT_TRUE(shared().back().item.image.empty());
    EXPECT_TRUE(engine::Log::instance().contains("the screenshot could not be written"));
}

} // namespace
