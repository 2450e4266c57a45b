// A ten draw played headless from the title through the runner's commands,
// on a store with tickets: the draw, the touch, the return, and the line-up
// on the field grows. With the gacha seed set, a run repeats exactly.
#include "ScriptFixture.h"

#include "engine/core/Random.h"
#include "game/data/CmnChara.h"
#include "game/data/PlayerPrefsUtility.h"
#include "game/gacha/CanvasGacha.h"

#include <string>

using Common::CmnChara;

namespace {

// Adds a third fixed seed, for the gacha, to the controller and battle seeds that the base takes
// as "3" and "8".
class GachaScenario : public ScriptFixture {
protected:
    // The base constructor has already loaded the scene when this body runs, so the streams are
    // restarted to make the gacha seed count from here on.
    GachaScenario() : ScriptFixture("3", "8") {
        engine::settings().set("random.gacha.seed", "77");
        engine::Random::restartStreams();
    }
    // Settings and streams are shared by the whole process, so the seed set above must not stay
    // behind for the next test. The body runs before the base destructor takes the engine down.
    ~GachaScenario() override {
        engine::settings().set("random.gacha.seed", "");
        engine::Random::restartStreams();
    }

    // A later start (no tutorial) with tickets and `owned` characters.
    void prepareStore(std::size_t owned) {
        m_store->setInt("STARTUP_CNT", 1);
        // A ten draw takes ten of these, which leaves the 2 that the first test looks for.
        m_store->setInt("TICKET", 12);
        CharaEntityMap table;
        // The first number cycles through 1 to 7: i = 6 gives 7 and i = 7 gives 1 again. `owned`
        // must not exceed the ids that CmnChara::id() holds.
        for (std::size_t i = 0; i < owned; ++i)
            table.insertOrAssign(CmnChara::id()[i],
                                 CharaEntity(static_cast<std::int32_t>(i % 7) + 1, 100, 100, 10, 8, 1, 100));
        // This goes to whichever store is installed, so m_store has to be the installed one by
        // now.
        PlayerPrefsUtility::SaveDict("CHARA_STATUS", table);
    }
    // Counts by exact name, so other children of the panel are left out. The panel must exist, as
    // the lookup is not checked.
    std::size_t fieldedUnits() {
        std::size_t n = 0;
        for (const auto& c : m_engine->scene().findTarget("PanelGame/PanelField")->children())
            n += c->name() == "CharaObject(Clone)";
        return n;
    }
    // Hides the base's helper of the same name: a change made there does not reach these tests.
    static bool has(const std::string& out, std::string_view line) {
        return out.find(std::string(line) + "\n") != std::string::npos;
    }
};

TEST_F(GachaScenario, TenDrawTouchAndReturnGrowTheLineUp) {
    prepareStore(2);
    // The ticket text is read before the draw and the TICKET pref right after the press, so 12 and
    // then 2 show that the tickets are taken at once, not when the draw has played out.
    std::string out = run("press ButtonStart\n"
                          "wait 1\n"
                          "press PanelGame/ImageFooter/ButtonGacha\n"
                          "wait 0.5\n"
                          "text CanvasGacha/ImageFrame/ImageTicket/TextTicket\n"
                          "active CanvasGacha/ImageFrame/ImageFlaverPanel\n"
                          "press CanvasGacha/ImageFrame/ButtonGacha10\n"
                          "pref TICKET\n"
                          "wait 7.2\n"
                          "active CanvasGacha/ImageFrame/ImageBtnGuard\n"
                          "active CanvasGacha/CapChara10(Clone)\n");
    EXPECT_TRUE(has(out, "CanvasGacha/ImageFrame/ImageTicket/TextTicket = \"12\"")) << out;
    EXPECT_TRUE(has(out, "CanvasGacha/ImageFrame/ImageFlaverPanel = false")) << out;
    EXPECT_TRUE(has(out, "TICKET = 2")) << out;
    EXPECT_TRUE(has(out, "CanvasGacha/ImageFrame/ImageBtnGuard = false")) << out;
    EXPECT_TRUE(has(out, "CanvasGacha/CapChara10(Clone) = true")) << out;
    // Taken after the draw but before the return: the field still has just the two prepared
    // characters.
    std::size_t before = fieldedUnits();
    EXPECT_EQ(before, 2u);

    out = run("press CanvasGacha/ImageInvisibleGachaTouch(Clone)\n"
              "wait 0.1\n"
              "active CanvasGacha/CapChara10(Clone)\n"
              "press CanvasGacha/ImageFrame/ButtonRtn\n"
              "wait 0.5\n"
              "active CanvasGacha\n"
              "pref ADMOB_ITSTL_CNT\n");
    // The error line is the wanted answer here: the touch has removed the capsule, so its name
    // finds nothing.
    EXPECT_TRUE(has(out, "error: no object CanvasGacha/CapChara10(Clone)")) << out;
    EXPECT_TRUE(has(out, "CanvasGacha = false")) << out;
    EXPECT_TRUE(has(out, "ADMOB_ITSTL_CNT = 1")) << out;
    CharaEntityMap stored;
    ASSERT_TRUE(PlayerPrefsUtility::LoadDict("CHARA_STATUS", stored));
    // The table is keyed by character id and a draw may repeat one, so growth is checked, not ten
    // new entries.
    EXPECT_GT(stored.size(), 2u);
    // The field takes at most 20: a table of 5 would field 5, one of 25 would field 20.
    EXPECT_EQ(fieldedUnits(), std::min<std::size_t>(stored.size(), 20));
}

// The flavour sliders set by script, then the same script on the same store
// again: the draws, and so the stored table, are the same.
TEST_F(GachaScenario, ASeededRunWithFlavourRepeatsExactly) {
    const char* script = "press ButtonStart\n"
                         "wait 1\n"
                         "press PanelGame/ImageFooter/ButtonGacha\n"
                         "wait 0.5\n"
                         "slide CanvasGacha/ImageFrame/ImageFlaverPanel/SliderLevel 3\n"
                         "slide CanvasGacha/ImageFrame/ImageFlaverPanel/SliderMagic -9\n"
                         "press CanvasGacha/ImageFrame/ButtonGacha10\n"
                         "wait 7.2\n"
                         "press CanvasGacha/ImageInvisibleGachaTouch(Clone)\n"
                         "press CanvasGacha/ImageFrame/ButtonRtn\n";
    std::string tables[2];
    // Both rounds share one engine and runner, so each sets up its own start: a new store,
    // restarted streams, a reloaded scene.
    for (std::string& table : tables) {
        m_store = std::make_shared<engine::MemoryPrefStore>();
        // Must come before prepareStore, whose SaveDict writes to the installed store.
        engine::installPrefs(m_store);
        engine::Random::restartStreams();
        prepareStore(25);
        // Loaded after the store is filled, so that the new scene starts from these characters and
        // tickets.
        m_engine->loadScene(content::buildGameScene);
        std::string out = run(script);
        EXPECT_EQ(out.find("error"), std::string::npos) << out;
        table = m_store->getString("CHARA_STATUS");
    }
    EXPECT_EQ(tables[0], tables[1]);
    // The sliders were set as a drag sets them: clamped into -3..3.
    auto* gacha = m_engine->scene().findTarget("CanvasGacha")->getComponent<CanvasGacha>();
    EXPECT_EQ(gacha->flavorLevel, 3);
    EXPECT_EQ(gacha->flavorMagic, -3);
}

} // namespace
