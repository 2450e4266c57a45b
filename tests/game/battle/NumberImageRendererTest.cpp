/*
 * Runs a NumberImageRenderer inside a real engine with a manual clock and placeholder sprites, and
 * checks which digit images it makes, where they sit and what they show. The fixture's constructor
 * builds a canvas with one holder object, and tests then call Render directly or let a Sample
 * component drive it while frames run. Results are read from createList, from the holder's
 * children and from the digit and oldDigit counters. Images survive from one Render to the next
 * within a test, and the cases with shorter and longer numbers depend on that.
 */
#include "game/battle/NumberImageRenderer.h"
#include "content/SampleNumber.h"
#include "content/placeholder/PlaceholderArt.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/media/Media.h"
#include "engine/media/PlaceholderSpriteProvider.h"
#include "engine/ui/Image.h"
#include "game/battle/Sample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {
constexpr const char* kSheet = "Images/number";
constexpr const char* kPartialSheet = "Images/partial"; // "1" and "2" only
// Together with kJustification this gives a step of 50 - 10 = 40 between neighbouring digits.
constexpr Vec2 kDigitSize{50, 70};
constexpr float kJustification = 10;
} // namespace

// A canvas with a holder rect that carries the renderer; the digit images hang
// under the holder and take its size.
class NumberImageRendererTest : public ::testing::Test {
protected:
    // The sheets must be defined before the provider is moved into installMedia, since the local
    // pointer is null afterwards. The scene is loaded last, and build() has filled the three
    // object pointers by the time the constructor returns.
    NumberImageRendererTest() {
        engine::EngineConfig config;
        config.clock = std::make_unique<engine::ManualClock>();
        m_engine = std::make_unique<engine::Engine>(std::move(config));
        auto provider = std::make_unique<engine::PlaceholderSpriteProvider>();
        provider->defineSheet(kSheet, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "-"});
        provider->defineSheet(kPartialSheet, {"1", "2"});
        // Two sprites are enough here: the scene's own sample draws just a "1" from this sheet.
        provider->defineSheet(std::string(placeholder::PlaceholderArt::digitSheet), {"0", "1"});
        engine::installMedia(*m_engine, {std::move(provider), nullptr});
        m_engine->loadScene([this](engine::Scene& s) { build(s); });
    }

    void frames(int n = 1) { m_engine->runFrames(n); }

    // Sprite names of the digit images, in position order.
    std::vector<std::string> shown() const {
        // A position whose image is gone or has no sprite yields an empty string, so the result
        // stays as long as createList and its indexes still match.
        std::vector<std::string> out;
        for (const auto& made : renderer->createList) {
            const engine::Image* image = made.image.get();
            out.push_back(image && image->sprite() ? image->sprite()->name : "");
        }
        return out;
    }

    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& child : holder->children())
            out.push_back(child->name());
        return out;
    }

    engine::Scene& scene() { return m_engine->scene(); }

    // Plain pointers into the scene, set by build(). The scene owns the objects, so these are good
    // as long as m_engine lives and no other scene is loaded.
    GameObject* canvas = nullptr;
    GameObject* holder = nullptr;
    NumberImageRenderer* renderer = nullptr;

private:
    void build(engine::Scene& s) {
        canvas = &s.createObject("Canvas");
        canvas->enableRect();
        canvas->setSizeDelta({1080, 1920});
        holder = &s.createObject("Score", canvas);
        holder->enableRect();
        holder->setSizeDelta(kDigitSize);
        // Placed away from the canvas centre, so digits found at x = 0, 40, 80 must be measured
        // from the holder and not from the canvas.
        holder->setAnchoredPosition({-200, 300});
        renderer = &holder->addComponent<NumberImageRenderer>();
        // Filled in while the scene is built, because most tests call Render without running a
        // frame first.
        renderer->data =
            NumberImageRenderer::TextNumRenderData(kSheet, *holder, Color{1, 1, 1, 1}, kJustification);
    }

    std::unique_ptr<engine::Engine> m_engine;
};

TEST_F(NumberImageRendererTest, SampleMakesOneImageAndReusesItEveryFrame) {
    // No Render call appears in this test: the component added here makes the renderer draw as
    // frames pass.
    holder->addComponent<Sample>();
    frames();
    ASSERT_EQ(renderer->createList.size(), 1u);
    EXPECT_EQ(names(), std::vector<std::string>{"Images/number_1"});
    EXPECT_EQ(shown(), std::vector<std::string>{"1"});
    // Kept to show that later frames reuse the same object; an equal child count alone would also
    // fit an image that was destroyed and made again.
    auto first = renderer->createList[0].rectTrans;
    frames(5);
    EXPECT_EQ(holder->childCount(), 1u);
    ASSERT_EQ(renderer->createList.size(), 1u);
    EXPECT_EQ(renderer->createList[0].rectTrans, first);
    // digit is back at 0 once a draw is over, while oldDigit keeps the number of images made so
    // far.
    EXPECT_EQ(renderer->digit, 0);
    EXPECT_EQ(renderer->oldDigit, 1);
}

TEST_F(NumberImageRendererTest, TheSceneSampleDrawsOneFromTheDigitSheet) {
    content::buildSampleNumber(scene(), *canvas);
    frames(3);
    GameObject* sample = canvas->find("Sample");
    ASSERT_NE(sample, nullptr);
    ASSERT_EQ(sample->childCount(), 1u);
    EXPECT_EQ(sample->child(0)->name(), std::string(placeholder::PlaceholderArt::digitSheet) + "_1");
    EXPECT_EQ(sample->child(0)->rectSize(), sample->rectSize());
}

// For 120 the three images sit at x = 0, 40 and 80: 50 wide with an overlap of 10.
TEST_F(NumberImageRendererTest, DigitImagesAreSizedLikeTheParentAndSpacedByWidthLessJustification) {
    renderer->Render(120);
    ASSERT_EQ(renderer->createList.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const GameObject& digit = *renderer->createList[static_cast<std::size_t>(i)].rectTrans;
        EXPECT_EQ(digit.parent(), holder);
        EXPECT_EQ(digit.rectSize(), kDigitSize);
        EXPECT_EQ(digit.localScale(), (engine::Vec3{1, 1, 1}));
        EXPECT_EQ(digit.anchoredPosition(),
                  (Vec2{(kDigitSize.x - kJustification) * static_cast<float>(i), 0}));
    }
}

TEST_F(NumberImageRendererTest, AShorterNumberReusesLeadingImagesAndLeavesTheRest) {
    renderer->Render(120);
    std::vector<Vec2> placed;
    for (const auto& made : renderer->createList)
        placed.push_back(made.rectTrans->anchoredPosition());
    // Only position 0 is redrawn. The images for "2" and "0" keep sprite, name and place, so the
    // row now reads 7, 2, 0.
    renderer->Render(7);
    EXPECT_EQ(shown(), (std::vector<std::string>{"7", "2", "0"}));
    EXPECT_EQ(names(), (std::vector<std::string>{"Images/number_7", "Images/number_2", "Images/number_0"}));
    for (std::size_t i = 0; i < placed.size(); ++i)
        EXPECT_EQ(renderer->createList[i].rectTrans->anchoredPosition(), placed[i]);
    EXPECT_EQ(renderer->digit, 0);
    // Still 3 after drawing a single digit: this counts the images that exist, not the length of
    // the latest number.
    EXPECT_EQ(renderer->oldDigit, 3);
    // A longer one then adds only the missing position.
    renderer->Render(4567);
    // Three images are reused for 4, 5 and 6, and a fourth is made for 7.
    EXPECT_EQ(shown(), (std::vector<std::string>{"4", "5", "6", "7"}));
    EXPECT_EQ(holder->childCount(), 4u);
}

TEST_F(NumberImageRendererTest, OutOfRangeScoresChangeNothing) {
    // Something has to be on show first, or "changed nothing" could not be told from "drew
    // nothing".
    renderer->Render(12);
    // The function pointer lets one table cover both the integer and the floating-point form of
    // Render. NaN needs its own row because it compares false with everything, so a plain "less
    // than zero" test lets it through.
    struct Case {
        const char* what;
        void (*draw)(NumberImageRenderer&);
    };
    const Case cases[] = {
        {"int -5", [](NumberImageRenderer& r) { r.Render(-5); }},
        {"int min", [](NumberImageRenderer& r) { r.Render(std::numeric_limits<std::int32_t>::min()); }},
        {"double -1", [](NumberImageRenderer& r) { r.Render(-1.0); }},
        {"double -7.25", [](NumberImageRenderer& r) { r.Render(-7.25); }},
        {"NaN", [](NumberImageRenderer& r) { r.Render(std::nan("")); }},
        {"infinity", [](NumberImageRenderer& r) { r.Render(std::numeric_limits<double>::infinity()); }},
    };
    for (const Case& c : cases) {
        c.draw(*renderer);
        EXPECT_EQ(shown(), (std::vector<std::string>{"1", "2"})) << c.what;
        EXPECT_EQ(holder->childCount(), 2u) << c.what;
    }
}

// The score is rejected before the sheet is loaded, so a refused first draw leaves no sprites
// behind as well as no images.
TEST_F(NumberImageRendererTest, NegativeScoreBeforeAnyDrawingLeavesTheSheetUnloaded) {
    renderer->Render(-5);
    renderer->Render(-1.0);
    EXPECT_TRUE(renderer->sprites.empty());
    EXPECT_EQ(holder->childCount(), 0u);
}

TEST_F(NumberImageRendererTest, FractionalFormDrawsTwoDecimalsWithAPoint) {
    // 3.5 becomes the text "3.50", and its four characters take one image each, the point
    // included.
    renderer->Render(3.5);
    EXPECT_EQ(shown(), (std::vector<std::string>{"3", ".", "5", "0"}));
    EXPECT_EQ(names()[1], "Images/number_.");
}

TEST(NumberImageRendererFormat, FixedTwoDecimals) {
    // Covers rounding (-0.999 gives -1.00), a kept minus sign, and 2147483648, one more than a
    // 32-bit int can hold. Negative values are formatted here even though Render refuses to draw
    // them.
    struct Case {
        double value;
        const char* text;
    } const cases[] = {
        {3.5, "3.50"},     {0, "0.00"},           {-0.5, "-0.50"},
        {-0.999, "-1.00"}, {1234.567, "1234.57"}, {2147483648.0, "2147483648.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberImageRenderer::formatFixed2(c.value), c.text) << c.value;
}

TEST_F(NumberImageRendererTest, ChnageColorRecoloursMadeImagesAndLaterOnes) {
    const Color red{1, 0, 0, 1};
    renderer->Render(12);
    renderer->ChnageColor(red);
    EXPECT_EQ(renderer->data.color, red);
    // Two images exist from the 12 and the third is made now, so it must take its colour from
    // data.color.
    renderer->Render(345);
    ASSERT_EQ(renderer->createList.size(), 3u);
    for (const auto& made : renderer->createList)
        EXPECT_EQ(made.image->color(), red);
}

TEST_F(NumberImageRendererTest, ACharacterWithoutSpriteKeepsItsPlaceButDrawsNothing) {
    // The name can still be swapped because nothing has been drawn and the sheet is not loaded
    // yet.
    renderer->data.fileName = kPartialSheet;
    renderer->Render(151);
    ASSERT_EQ(renderer->createList.size(), 3u);
    // "5" is not in the sheet. Its image is made but disabled, and the last "1" still stands two
    // steps along at x = 80, so the gap stays visible.
    const engine::Image& middle = *renderer->createList[1].image;
    EXPECT_FALSE(middle.enabled());
    EXPECT_EQ(middle.sprite(), nullptr);
    EXPECT_TRUE(renderer->createList[2].image->enabled());
    EXPECT_EQ(renderer->createList[2].rectTrans->anchoredPosition().x, 2 * (kDigitSize.x - kJustification));
    // Position 1 now has a sprite again and must be re-enabled; position 2 keeps its old "1".
    renderer->Render(22);
    EXPECT_EQ(shown(), (std::vector<std::string>{"2", "2", "1"}));
    EXPECT_TRUE(renderer->createList[1].image->enabled());
}

TEST_F(NumberImageRendererTest, DrawingWithoutAParentDoesNothing) {
    // With no parent to hang images under, Render must leave before counting, so both counters
    // stay at 0.
    renderer->data.parentTrasform.reset();
    renderer->Render(42);
    EXPECT_TRUE(renderer->createList.empty());
    EXPECT_EQ(renderer->digit, 0);
    EXPECT_EQ(renderer->oldDigit, 0);
}
