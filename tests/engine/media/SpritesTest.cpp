/*
 * Checks how the sprite service stands between its callers and a replaceable provider: it caches
 * what it loads, fills in a placeholder for a missing sprite and logs a missing path once. One
 * provider used here makes placeholders, the other knows a single sprite and counts requests,
 * which shows which calls were answered from the cache. Log lines are captured for each test and
 * searched for the path.
 */
#include "MediaFixture.h"

#include "engine/core/Log.h"
#include "engine/media/PlaceholderSpriteProvider.h"
#include "engine/media/Sprites.h"

using namespace engine;

namespace {

// A provider that knows one sprite, and counts what it was asked.
class OneSpriteProvider final : public SpriteProvider {
public:
    int loads = 0;
    int pixelRequests = 0;
    SpriteRef load(std::string_view path) override {
        ++loads;
        if (path != "Images/medal")
            return nullptr;
        return std::make_shared<Sprite>(Sprite{"medal", "Images/medal", 64, 32, nullptr});
    }
    // A sheet with one null entry, which the service has to leave out of its result.
    std::vector<SpriteRef> loadSheet(std::string_view) override { return {nullptr}; }
    std::shared_ptr<const SpritePixels> pixels(const Sprite& s) override {
        ++pixelRequests;
        return std::make_shared<SpritePixels>(SpritePixels{s.width, s.height, {}});
    }
};

int logLinesWith(std::string_view fragment) {
    int n = 0;
    for (const auto& line : Log::instance().captured())
        n += line.text.find(fragment) != std::string::npos;
    return n;
}

} // namespace

class SpritesTest : public MediaFixture {
protected:
    SpritesTest() {
        // The log is shared by the whole process: lines left by earlier tests are cleared here,
        // and the destructor ends the capture.
        Log::instance().setCapture(true);
        Log::instance().clearCaptured();
    }
    ~SpritesTest() override { Log::instance().setCapture(false); }
    Sprites& sprites() { return Sprites::of(engine); }
};

TEST_F(SpritesTest, PlaceholdersAreNamedAfterTheirPathAndCached) {
    SpriteRef a = sprites().load("Images/SD/sd_tavuni");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->name, "sd_tavuni");
    EXPECT_EQ(a->path, "Images/SD/sd_tavuni");
    EXPECT_EQ(a->width, PlaceholderSpriteProvider::defaultSize);
    EXPECT_EQ(sprites().load("Images/SD/sd_tavuni"), a);
    // The empty map cell and the blank list cell load too.
    EXPECT_EQ(sprites().load("Images/")->name, "");
    EXPECT_EQ(sprites().load("Images/SD/sd_")->name, "sd_");
    // A placeholder has no pixels, so null is a regular answer that callers must expect.
    EXPECT_EQ(sprites().pixels(*a), nullptr);
}

TEST_F(SpritesTest, SheetsGiveTheirNamedSpritesInOrder) {
    auto provider = std::make_unique<PlaceholderSpriteProvider>();
    // The sheet is defined before the move below, which leaves the local pointer null.
    provider->defineSheet("Images/number", {"0", "1", "2", ".", "-"});
    sprites().setProvider(std::move(provider));
    auto sheet = sprites().loadAll("Images/number");
    ASSERT_EQ(sheet.size(), 5u);
    EXPECT_EQ(sheet[1]->name, "1");
    EXPECT_EQ(sheet[3]->name, ".");
    EXPECT_TRUE(sprites().loadAll("Images/none").empty());
    EXPECT_TRUE(sprites().loadAll("Images/none").empty());
    EXPECT_EQ(logLinesWith("Images/none"), 1);
}

TEST_F(SpritesTest, MissingSpriteFromAProviderBecomesAPlaceholderLoggedOnce) {
    auto owned = std::make_unique<OneSpriteProvider>();
    // Ownership moves to the service; this reference remains for reading the counters and is valid
    // while the service keeps the provider.
    OneSpriteProvider& provider = *owned;
    sprites().setProvider(std::move(owned));
    EXPECT_EQ(sprites().load("Images/medal")->width, 64);
    for (int i = 0; i < 3; ++i) {
        SpriteRef missing = sprites().load("Images/medal_disable");
        ASSERT_TRUE(missing);
        EXPECT_EQ(missing->name, "medal_disable");
    }
    // One load for medal and one for medal_disable: the placeholder for a miss is cached too, so
    // the later rounds do not ask the provider again.
    EXPECT_EQ(provider.loads, 2);
    EXPECT_EQ(logLinesWith("Images/medal_disable"), 1);
    EXPECT_TRUE(sprites().loadAll("Images/sheet").empty()) << "null entries are dropped";

    SpriteRef medal = sprites().load("Images/medal");
    ASSERT_TRUE(sprites().pixels(*medal));
    sprites().pixels(*medal);
    // Pixels were requested twice, but the second request must not reach the provider.
    EXPECT_EQ(provider.pixelRequests, 1);
}
