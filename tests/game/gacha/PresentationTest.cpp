// The result's presentation on the built scene: each piece at its time and
// sibling place, the touch that takes everything down, the share button,
// the return, and presentations that outlive their screen or overlap.
#include "GachaFixture.h"

#include "engine/media/Animator.h"
#include "engine/ui/Image.h"

#include <functional>

using Common::CmnChara;

namespace {

class Presentation : public GachaFixture {
protected:
    Presentation() {
        store->setInt("TICKET", 30);
        frames(1);
    }

    struct Moment {
        double seconds; // after the press
        const char* what;
        std::function<bool()> happened;
    };
    // Each moment has not happened one frame before its time and has at it.
    void expectTimeline(const std::vector<Moment>& moments) {
        int frame = 0;
        for (const Moment& m : moments) {
            SCOPED_TRACE(std::to_string(m.seconds) + " s: " + m.what);
            int due = static_cast<int>(m.seconds * 60 + 0.5);
            frames(due - 1 - frame);
            EXPECT_FALSE(m.happened());
            frames(1);
            EXPECT_TRUE(m.happened());
            frame = due;
        }
    }
    // The screen's children from the third on: what the pieces added.
    std::vector<std::string> pieces() {
        std::vector<std::string> all = children();
        return {all.begin() + 2, all.end()};
    }
    std::function<bool()> piecesAre(std::vector<std::string> expected) {
        return [this, expected] { return pieces() == expected; };
    }
    std::function<bool()> played(const char* clip, int times) {
        return [this, clip, times] { return audio().playCount(clip) == times; };
    }
    // Owns every roster character at that magic, so any draw repeats.
    void ownAll(std::int32_t magic) {
        GameManager::CharaTable table;
        for (const std::string& id : CmnChara::id())
            table.insertOrAssign(id, record(1, magic));
        setTable(table);
    }
    void expectAllTakenDown() {
        EXPECT_EQ(pieces(), std::vector<std::string>{});
        EXPECT_FALSE(guard().activeSelf());
    }
};

TEST_F(Presentation, SingleDrawOfARepeatUnfoldsOnItsTimeline) {
    ownAll(4);
    audio().clearEvents();
    pressSingle();
    engine::GameObject* capsule = gacha().capsule.get();
    ASSERT_NE(capsule, nullptr);
    EXPECT_EQ(capsule->parent(), screen().find("ImageFrame"));
    std::string colour = capsule->getComponent<engine::Image>()->sprite()->path;
    EXPECT_TRUE(colour == "Images/capsule_blue" || colour == "Images/capsule_orange" ||
                colour == "Images/capsule_red")
        << colour;
    EXPECT_TRUE(
        find("CanvasGacha/ImageFrame/ImageGacha").getComponent<engine::Animator>()->wasTriggered("isShake"));
    EXPECT_EQ(audio().playCount("sound_gacha"), 1);
    EXPECT_TRUE(guard().activeSelf());
    EXPECT_EQ(pieces(), std::vector<std::string>{});

    const std::string magic = "ObjectCharaCnt(Clone)";
    expectTimeline({
        {1.5, "the fan on the gacha source", played("sound_gacha_fan", 1)},
        {2.0, "the character over the white-out", piecesAre({"ImageWhiteOut(Clone)", "CapChara(Clone)"})},
        {2.2, "the capsule gone", [this] { return !gacha().capsule; }},
        {3.0, "the backdrop beneath both",
         piecesAre({"ImageGachaBack(Clone)", "ImageWhiteOut(Clone)", "CapChara(Clone)"})},
        {4.0, "the count panel last",
         piecesAre({"ImageGachaBack(Clone)", "ImageWhiteOut(Clone)", "CapChara(Clone)", magic})},
        {4.5, "the magic-up logo last",
         piecesAre({"ImageGachaBack(Clone)", "ImageWhiteOut(Clone)", "CapChara(Clone)", magic,
                    "logoMagicUp(Clone)"})},
        {5.0, "the touch layer, then the share button above it",
         piecesAre({"ImageGachaBack(Clone)", "ImageWhiteOut(Clone)", "CapChara(Clone)", magic,
                    "logoMagicUp(Clone)", "ImageInvisibleGachaTouch(Clone)", "TweetButton(Clone)"})},
        {5.1, "the guard gone", [this] { return !guard().activeSelf(); }},
    });
    // The count panel shows the new magic with its "人目" image.
    engine::GameObject& panel = *screen().find(magic);
    EXPECT_EQ(panel.find("TextCharaCnt")->getComponent<engine::Text>()->text(), "5");
    EXPECT_TRUE(panel.find("TextCharaCnt")->activeSelf());
    EXPECT_TRUE(panel.find("ImageNinme")->activeSelf());
    EXPECT_FALSE(panel.find("TextNew")->activeSelf());
    // The drawn character's picture.
    std::string sprite = screen().find("CapChara(Clone)")->getComponent<engine::Image>()->sprite()->path;
    EXPECT_EQ(sprite.rfind("Images/SD/sd_", 0), 0u) << sprite;
    EXPECT_NE(sprite, "Images/SD/sd_");

    // The share button does not end it; the touch does, at the frame's end.
    pointerClick("CanvasGacha/TweetButton(Clone)");
    frames(1);
    EXPECT_TRUE(hasChild("ImageInvisibleGachaTouch(Clone)"));
    touch();
    frames(1);
    expectAllTakenDown();
}

TEST_F(Presentation, ANewCharacterShowsNewAndNoLogo) {
    setTable({});
    pressSingle();
    seconds(5.0);
    frames(1); // the layer's start, before the first touch can reach it
    engine::GameObject& panel = *screen().find("ObjectCharaCnt(Clone)");
    EXPECT_FALSE(panel.find("TextCharaCnt")->activeSelf());
    EXPECT_FALSE(panel.find("ImageNinme")->activeSelf());
    EXPECT_TRUE(panel.find("TextNew")->activeSelf());
    EXPECT_FALSE(hasChild("logoMagicUp(Clone)"));
    touch();
    frames(1);
    expectAllTakenDown();
}

TEST_F(Presentation, ACharacterAtTheCapCountsNineThousandNineHundredNinetyNine) {
    ownAll(9999);
    pressSingle();
    seconds(4.5);
    EXPECT_EQ(text("CanvasGacha/ObjectCharaCnt(Clone)/TextCharaCnt"), "9999");
    EXPECT_TRUE(hasChild("logoMagicUp(Clone)"));
}

TEST_F(Presentation, TenDrawUnfoldsOnItsTimeline) {
    audio().clearEvents();
    pressTen();
    EXPECT_EQ(audio().playCount("sound_gacha"), 3);
    EXPECT_TRUE(
        find("CanvasGacha/ImageFrame/ImageGacha").getComponent<engine::Animator>()->wasTriggered("isShake"));
    engine::GameObject* capsule = gacha().capsule.get();
    ASSERT_NE(capsule, nullptr);
    EXPECT_EQ(capsule->parent(), screen().find("ImageFrame"));
    expectTimeline({
        {1.0, "the ten-draw fan on the gacha source", played("sound_gacha_fan10", 1)},
        {2.0, "the ten over the white-out", piecesAre({"ImageWhiteOut(Clone)", "CapChara10(Clone)"})},
        {3.0, "the capsule gone, the backdrop beneath",
         [this] {
             return !gacha().capsule &&
                    pieces() == std::vector<std::string>{"ImageGachaBack(Clone)", "ImageWhiteOut(Clone)",
                                                         "CapChara10(Clone)"};
         }},
        {7.0, "the touch layer and the share button",
         piecesAre({"ImageGachaBack(Clone)", "ImageWhiteOut(Clone)", "CapChara10(Clone)",
                    "ImageInvisibleGachaTouch(Clone)", "TweetButton(Clone)"})},
        {7.1, "the guard gone", [this] { return !guard().activeSelf(); }},
    });
    touch();
    frames(1);
    expectAllTakenDown();
}

// A touch before the guard-off step ends the presentation at once; the step
// still runs, and then hides the guard a new press has shown.
TEST_F(Presentation, TheGuardOffStepRunsWhateverCameBefore) {
    pressSingle();
    seconds(5.0);
    frames(1);
    touch();
    frames(1);
    expectAllTakenDown();
    pressSingle();
    EXPECT_TRUE(guard().activeSelf());
    frames(3);
    EXPECT_TRUE(guard().activeSelf());
    frames(1); // 5.1 s after the first press
    EXPECT_FALSE(guard().activeSelf());
}

// Presentations overlap when an earlier press's guard-off step lets a new
// press through. Each touch takes one of each piece, one touch layer and one
// share button, so two touches leave nothing behind.
TEST_F(Presentation, OverlappingPresentationsLeaveNothingBehind) {
    pressSingle();
    seconds(5.0);
    frames(1);
    touch();
    frames(1);
    pressSingle(); // its guard goes with the first press's step, 0.1 s on
    frames(4);
    pressSingle();
    seconds(5.1);
    std::vector<std::string> now = children();
    ASSERT_EQ(std::count(now.begin(), now.end(), "TweetButton(Clone)"), 2);
    ASSERT_EQ(std::count(now.begin(), now.end(), "ImageInvisibleGachaTouch(Clone)"), 2);
    touch();
    frames(1);
    touch();
    frames(1);
    expectAllTakenDown();
}

// Closed before its touch layer shows, a presentation runs on under the
// hidden screen: nothing reaches the main screen, and the next opening shows
// the pieces with the layer that takes them down.
TEST_F(Presentation, ClosedMidwayItWaitsForTheNextOpening) {
    std::size_t mainScreenObjects = find("CanvasGame").childCount();
    pressSingle();
    seconds(1.0);
    gacha().ButtonRtn(); // as a return the guard did not cover would
    EXPECT_FALSE(screen().activeSelf());
    seconds(6.0);
    EXPECT_EQ(find("CanvasGame").childCount(), mainScreenObjects);
    EXPECT_TRUE(hasChild("ImageInvisibleGachaTouch(Clone)"));
    EXPECT_FALSE(guard().activeSelf());
    pointerClick("PanelGame/ImageFooter/ButtonGacha");
    frames(1);
    EXPECT_TRUE(screen().find("ImageInvisibleGachaTouch(Clone)")->activeInHierarchy());
    touch();
    frames(1);
    expectAllTakenDown();
}

} // namespace
