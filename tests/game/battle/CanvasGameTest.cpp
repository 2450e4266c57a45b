#include "GameFixture.h"

#include "engine/core/Random.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/ParticleEffect.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "game/battle/CanvasGame.h"
#include "game/battle/CharaManager.h"
#include "game/data/CmnChara.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>

using Common::CmnChara;

namespace {

// The main screen with the title put away and the controller not started,
// so that only the units placed by the test are on the field. Their own
// behaviours are switched off: nothing draws from the shared generator but
// tap magic.
class TapMagic : public GameFixture {
protected:
    TapMagic() {
        find("CanvasTitle").setActive(false);
        frames(40); // past the first tap's spacing
    }

    CanvasGame& screen() { return *find("CanvasGame").getComponent<CanvasGame>(); }

    engine::GameObject& addChara(engine::Vec3 at, std::int32_t magic) {
        engine::GameObject& unit = scene().instantiate(gm().charaObjectPrefab, &field());
        unit.setLocalPosition(at);
        auto* c = unit.getComponent<CharaManager>();
        c->magic = magic;
        c->canvasField = field();
        c->setEnabled(false);
        return unit;
    }
    engine::GameObject& addMonster(engine::Vec3 at) {
        engine::GameObject& unit = scene().instantiate(gm().monsterObjectPrefab, &field());
        unit.setLocalPosition(at);
        auto* m = unit.getComponent<MonsterManager>();
        m->hitPoint = m->hitPointMax = 1'000'000;
        m->setEnabled(false);
        return unit;
    }
    static MonsterManager& monsterOf(engine::GameObject& o) { return *o.getComponent<MonsterManager>(); }
    static std::int32_t lost(engine::GameObject& o) { return 1'000'000 - monsterOf(o).hitPoint; }

    // A tap on the field: down in one frame, up and the click in the next.
    void tapField(engine::Vec2 at = kTapPoint) {
        engine::Input::of(engine()).queueTap(at);
        frames(2);
    }
    // The next tap's click lands this many seconds after the previous one's.
    void tapAfter(double s) {
        frames(static_cast<int>(std::lround(s * 60)) - 2);
        tapField();
    }
    void clickWithoutTouch() { pointerClick("ClickInvisibleScreen"); }

    static std::vector<engine::GameObject*> childrenNamed(engine::GameObject& o, std::string_view name) {
        std::vector<engine::GameObject*> out;
        for (auto& c : o.children())
            if (c->name() == name)
                out.push_back(c.get());
        return out;
    }
    static engine::GameObject* magicPopup(engine::GameObject& monster) {
        for (const char* name : {"PopupMagicDamage(Clone)", "PopupMagicDamage2(Clone)"})
            if (engine::GameObject* p = monster.find(name))
                return p;
        return nullptr;
    }

    // Screen (700, 1200) is field-local (160, 240): the canvas centre sits
    // at world (540, 960), and the camera maps screen to world one to one.
    static constexpr engine::Vec2 kTapPoint{700, 1200};
};

std::int32_t expectedDamage(int percent, std::int32_t power) {
    auto d = static_cast<std::int32_t>(static_cast<float>(percent) / 100.0f * static_cast<float>(power));
    return std::max(d, 1);
}

TEST(MagicPower, TableUpToAThousandThenTenAPoint) {
    const auto& table = CmnChara::magicPower();
    struct Case {
        std::int32_t magic;
        std::int64_t power;
    };
    for (Case c : {Case{1, 2}, Case{2, table[2]}, Case{1000, table[1000]}, Case{1001, table[1000] + 10},
                   Case{1500, table[1000] + 5000}, Case{0, table[0]},
                   // A damaged record never reads outside the table or wraps.
                   Case{-3, table[0]},
                   Case{std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()}})
        EXPECT_EQ(CanvasGame::magicPower(c.magic), c.power) << "magic " << c.magic;
}

TEST_F(TapMagic, SpacingRefusesATapBeforeHalfASecondAndAcceptsOneAtIt) {
    struct Case {
        double after;
        bool accepted;
    };
    for (Case c : {Case{0.4, false}, Case{0.5, true}}) {
        engine::GameObject& monster = addMonster({-300, 0, 0});
        addChara({-150, 0, 0}, 1);
        tapField();
        std::int32_t afterFirst = lost(monster);
        ASSERT_GT(afterFirst, 0);
        tapAfter(c.after);
        EXPECT_EQ(lost(monster) > afterFirst, c.accepted) << c.after << " s";
        // A refused tap leaves the spacing running; an accepted one restarts it.
        if (c.accepted)
            EXPECT_LT(screen().timeElapsed, 0.01f);
        else
            EXPECT_GT(screen().timeElapsed, 0.39f);
        for (auto& u : field().children())
            scene().destroy(*u);
        frames(60);
    }
}

TEST_F(TapMagic, AnAcceptedTapWithNoMonsterStillRestartsTheSpacing) {
    addChara({-150, 0, 0}, 1);
    tapField();
    EXPECT_LT(screen().timeElapsed, 0.01f);
    EXPECT_TRUE(childrenNamed(field(), "EffectTab(Clone)").empty());
    tapAfter(0.4);
    EXPECT_GT(screen().timeElapsed, 0.39f);
}

// Each character casts at its own nearest monster; the draws come as
// damage factor and delay per character, then each popup's look as its wait
// ends, then the explosion's factor.
TEST_F(TapMagic, CharactersCastAtTheirNearestMonstersInTheGivenDrawOrder) {
    engine::GameObject& m1 = addMonster({-300, 300, 0});
    engine::GameObject& m2 = addMonster({-300, -300, 0});
    engine::GameObject& a = addChara({-150, 300, 0}, 1001);
    engine::GameObject& b = addChara({-150, -300, 0}, 500);
    gm().dicCharaEntity.insertOrAssign("TAVUNI", CharaEntity(1, 100, 100, 10, 8, 1001, 100));
    gm().dicCharaEntity.insertOrAssign("ORLEVA", CharaEntity(1, 100, 100, 10, 8, 500, 100));
    gm().dicCharaEntity.insertOrAssign("KESTRO", CharaEntity(1, 100, 100, 10, 8, 3, 100)); // not fielded

    CmnChara::random() = engine::Random(7);
    engine::Random replay(7);
    int ra = replay.range(95, 106), wa = replay.range(0, 50);
    int rb = replay.range(95, 106), wb = replay.range(0, 50);

    engine::Input::of(engine()).queueTap(kTapPoint);
    frames(2);
    std::int32_t da = expectedDamage(ra, CanvasGame::magicPower(1001));
    std::int32_t db = expectedDamage(rb, CanvasGame::magicPower(500));
    EXPECT_EQ(lost(m2), db);
    EXPECT_TRUE(monsterOf(m1).isMagicked);
    EXPECT_TRUE(monsterOf(m2).isMagicked);

    // The aura: last child of each caster, lifetime up to 0.5 + magic / 1000.
    for (auto [unit, magic] : {std::pair{&a, 1001}, std::pair{&b, 500}}) {
        engine::GameObject* aura = unit->child(unit->childCount() - 1);
        ASSERT_EQ(aura->name(), "EffectAura(Clone)");
        auto* particles = aura->find("Shock/par1")->getComponent<engine::ParticleEffect>();
        EXPECT_DOUBLE_EQ(particles->startLifetimeMin(), 0.5);
        EXPECT_NEAR(particles->startLifetimeMax(), 0.5 + magic * 0.001, 1e-9);
    }

    // Note the frame each popup shows; the one that shows first drew first.
    std::map<engine::GameObject*, int> shownAt;
    for (int frame = 1; frame <= 40 && shownAt.size() < 2; ++frame) {
        frames(1);
        for (engine::GameObject* m : {&m1, &m2})
            if (!shownAt.count(m) && magicPopup(*m))
                shownAt[m] = frame;
    }
    ASSERT_EQ(shownAt.size(), 2u);
    // w / 100 seconds after the click; a wait of 0 still takes a frame.
    auto dueFrame = [](int w) { return std::max(1.0, std::ceil(w * 0.6)); };
    EXPECT_NEAR(shownAt[&m1], dueFrame(wa), 1);
    EXPECT_NEAR(shownAt[&m2], dueFrame(wb), 1);
    std::vector<engine::GameObject*> order{&m1, &m2}; // start order breaks a tie
    std::stable_sort(order.begin(), order.end(), [&](auto* x, auto* y) { return shownAt[x] < shownAt[y]; });
    for (engine::GameObject* m : order) {
        const char* look = replay.range(0, 2) == 1 ? "PopupMagicDamage2(Clone)" : "PopupMagicDamage(Clone)";
        engine::GameObject* popup = magicPopup(*m);
        EXPECT_EQ(popup->name(), look);
        EXPECT_EQ(popup->getComponent<engine::Text>()->text(), std::to_string(m == &m1 ? da : db));
        EXPECT_EQ(popup->getComponent<engine::Text>()->color(), (engine::Color{0, 1, 1, 1}));
    }

    // The explosion, 0.5 s after the tap, hits the first monster with half
    // the summed power of all three owned characters.
    frames(31 - std::max(shownAt[&m1], shownAt[&m2]));
    std::int32_t half =
        (CanvasGame::magicPower(1001) + CanvasGame::magicPower(500) + CanvasGame::magicPower(3)) / 2;
    int re = replay.range(90, 111);
    EXPECT_EQ(lost(m1), da + expectedDamage(re, half));
    EXPECT_EQ(lost(m2), db);
    EXPECT_EQ(CmnChara::random().range(0, 1'000'000), replay.range(0, 1'000'000)); // nothing else drew
}

TEST_F(TapMagic, ShotFliesToTheFirstMonsterAndExplodesWhereItStoodAtTheTap) {
    engine::GameObject& first = addMonster({-300, -200, 0});
    engine::GameObject& second = addMonster({-100, 100, 0});
    addChara({-50, 100, 0}, 5); // nearest to the second monster only
    tapField();
    std::vector<engine::GameObject*> shots = childrenNamed(field(), "EffectTab(Clone)");
    ASSERT_EQ(shots.size(), 1u);
    engine::Handle<engine::GameObject> shot(*shots[0]);
    EXPECT_NEAR(shot->localPosition().x, 160, 1);
    EXPECT_NEAR(shot->localPosition().y, 240, 1);
    EXPECT_EQ(screen().monsterObject.get(), &first);

    first.setLocalPosition({-200, 0, 0}); // it walks on before the shot lands
    frames(30);
    EXPECT_NEAR(shot->localPosition().x, -300, 0.01);
    EXPECT_NEAR(shot->localPosition().y, -200, 0.01);
    std::vector<engine::GameObject*> booms = childrenNamed(field(), "EffectExplode(Clone)");
    ASSERT_EQ(booms.size(), 1u);
    EXPECT_EQ(booms[0]->localPosition(), (engine::Vec3{-300, -200, 0}));
    EXPECT_EQ(field().child(field().childCount() - 1), booms[0]);
    engine::GameObject* total = first.find("PopupTotalMagicDamage(Clone)");
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->getComponent<engine::Text>()->text(), std::to_string(lost(first)));
    EXPECT_GT(lost(first), 0);
    // The explosion does not open the drops.
    EXPECT_FALSE(monsterOf(first).isMagicked);
    EXPECT_TRUE(monsterOf(second).isMagicked);
    EXPECT_EQ(second.find("PopupTotalMagicDamage(Clone)"), nullptr);
    frames(31);
    EXPECT_FALSE(shot); // gone a second after it was made
}

TEST_F(TapMagic, ExplosionDrawsItsFactorEvenWhenTheTargetIsGone) {
    engine::GameObject& target = addMonster({-300, 0, 0});
    tapField();
    scene().destroy(target);
    frames(1);
    CmnChara::random() = engine::Random(3);
    engine::Random replay(3);
    frames(29);
    EXPECT_TRUE(childrenNamed(field(), "EffectExplode(Clone)").empty());
    replay.range(90, 111);
    EXPECT_EQ(CmnChara::random().range(0, 1'000'000), replay.range(0, 1'000'000));
}

TEST_F(TapMagic, EndTimeIsWrittenOnlyWithALiftedFingerWhileTheIdleClockRuns) {
    struct Case {
        bool idleClock;
        bool touch;
        bool written;
    };
    addMonster({-300, 0, 0});
    engine::GameObject& chara = addChara({-150, 0, 0}, 1);
    for (Case c : {Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
        store->deleteKey("GAME_END_TIME");
        gm().flgHouchiExp = c.idleClock;
        std::size_t auras = chara.childCount();
        frames(31);
        if (c.touch)
            tapField();
        else
            clickWithoutTouch();
        EXPECT_EQ(store->hasKey("GAME_END_TIME"), c.written) << c.idleClock << c.touch;
        // Without a lifted finger there is no shot, but the characters still cast.
        EXPECT_EQ(childrenNamed(field(), "EffectTab(Clone)").size(), c.touch ? 1u : 0u);
        EXPECT_EQ(chara.childCount(), auras + 1);
        frames(61);
    }
}

// --- The openers -----------------------------------------------------------

class Openers : public TapMagic {
protected:
    float bgmVol() { return *engine::AudioMixer::of(engine()).getFloat("BGMVol"); }
};

// Only a screen that is there lowers the music: its return raises it again,
// and a missing screen has no return.
TEST_F(Openers, MusicIsLoweredOnlyForAScreenThatIsThere) {
    store->setFloat("VOL_BGM", -4.0f);
    using Screen = engine::Handle<engine::GameObject> CanvasGame::*;
    struct Case {
        const char* opener;
        Screen screen;
        engine::Handle<engine::GameObject> there;
    };
    const Case cases[] = {
        {"ImageFooter/ButtonChara", &CanvasGame::canvasChara, screen().canvasChara},
        {"ImageFooter/ButtonGacha", &CanvasGame::canvasGacha, screen().canvasGacha},
        {"ImageFooter/ButtonItem", &CanvasGame::canvasItem, screen().canvasItem},
    };
    for (const Case& c : cases) {
        for (bool there : {false, true}) {
            screen().*c.screen = there ? c.there : engine::Handle<engine::GameObject>();
            (void)engine::AudioMixer::of(engine()).setFloat("BGMVol", 0);
            pointerClick(c.opener);
            EXPECT_FLOAT_EQ(bgmVol(), there ? -14.0f : 0.0f) << c.opener << (there ? " there" : " missing");
        }
    }
    for (const char* opener : {"ButtonJisseki", "ButtonMap", "ButtonConfig"})
        pointerClick(opener);
    EXPECT_FLOAT_EQ(bgmVol(), -14.0f); // these never lower it
    EXPECT_TRUE(engine::Log::instance().contains("Chara Button click!"));
    EXPECT_TRUE(engine::Log::instance().contains("Gacha Button click!"));
}

TEST_F(Openers, GachaOpensWithTheStoredTicketsAndTheFlavourPanelFromTwentyOwned) {
    engine::GameObject& gacha = find("CanvasGacha");
    for (std::size_t owned : {19u, 20u}) {
        gm().dicCharaEntity = {};
        for (std::size_t i = 0; i < owned; ++i)
            gm().dicCharaEntity.insertOrAssign(CmnChara::id()[i], CharaEntity(1, 100, 100, 10, 8, 1, 100));
        store->setInt("TICKET", static_cast<std::int32_t>(owned) - 10);
        gacha.setActive(false);
        pointerClick("ImageFooter/ButtonGacha");
        EXPECT_TRUE(gacha.activeSelf());
        EXPECT_EQ(gacha.find("ImageFrame/ImageFlaverPanel")->activeSelf(), owned >= 20) << owned;
        // Ticket text and draw buttons are up to date before the first frame.
        EXPECT_EQ(text("CanvasGacha/ImageFrame/ImageTicket/TextTicket"), std::to_string(owned - 10));
        EXPECT_EQ(find("CanvasGacha/ImageFrame/ButtonGacha10").getComponent<engine::Button>()->interactable(),
                  owned - 10 > 9);
    }
}

TEST_F(Openers, CharaButtonShowsTheStoredOrderAndBuildsTheList) {
    engine::GameObject& chara = find("CanvasChara");
    gm().dicCharaEntity.insertOrAssign(CmnChara::id()[5], CharaEntity(7, 100, 100, 10, 8, 1, 100));
    gm().dicCharaEntity.insertOrAssign(CmnChara::id()[3], CharaEntity(1, 100, 100, 10, 8, 9, 100));
    const std::string sixth = *CmnChara::shortNameOf(CmnChara::id()[5]);
    const std::string fourth = *CmnChara::shortNameOf(CmnChara::id()[3]);
    const std::string first = *CmnChara::shortNameOf(CmnChara::id()[0]);
    struct Case {
        const char* stored;
        const char* sprite;
        const char* label;
        std::string firstCell;
    };
    for (const Case& c : {Case{"ORDER_LEVEL", "Images/btn_order_magic", "レベル順", sixth},
                          Case{"ORDER_MAGIC", "Images/btn_order_standard", "魔力順", fourth},
                          Case{"ORDER_STANDARD", "Images/btn_order_level", "標準", first},
                          Case{"ORDER_BOGUS", "Images/btn_order_level", "標準", first}}) { // as before
        store->setString("CHARA_ORDER", c.stored);
        pointerClick("ImageFooter/ButtonChara");
        frames(1); // the rows of the list before are gone at the end of the frame
        EXPECT_TRUE(chara.activeSelf());
        EXPECT_EQ(chara.find("ButtonOrder")->getComponent<engine::Image>()->sprite()->path, c.sprite)
            << c.stored;
        EXPECT_EQ(chara.find("TextOrder")->getComponent<engine::Text>()->text(), c.label) << c.stored;
        engine::GameObject& content = *chara.find("ScrollView/Content");
        ASSERT_EQ(content.childCount(), 21u) << c.stored;
        EXPECT_EQ(content.child(0)->find("ImageFrame1/TextName")->getComponent<engine::Text>()->text(),
                  c.firstCell)
            << c.stored;
    }
}

// The toggle's handler stores its state, and the next start restores it.
TEST_F(Openers, FastBattleToggleIsFoundAsItWasLeftAfterARestart) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        toggle("ToggleFastBattle").setIsOn(!on);
        toggle("ToggleFastBattle").setIsOn(on);
        EXPECT_EQ(store->getInt("FAST_BATTLE", -1), on ? 1 : 0);
        engine().loadScene(content::buildGameScene);
        frames(1);
        startLaterGame();
        EXPECT_EQ(toggle("ToggleFastBattle").isOn(), on);
        EXPECT_EQ(store->getInt("FAST_BATTLE", -1), on ? 1 : 0);
    }
}

} // namespace
