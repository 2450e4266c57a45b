// The stage flow of the controller: spawning ordinary monsters, and the boss
// battle's start, win and loss with their timed steps.
#include "game/battle/GameManager.h"

#include "engine/core/Engine.h"
#include "engine/media/Animator.h"
#include "engine/media/AudioSource.h"
#include "engine/services/PrefStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "game/battle/MonsterManager.h"
#include "game/battle/SceneLookup.h"
#include "game/battle/StageRules.h"
#include "game/battle/UnitRules.h"
#include "game/data/CmnChara.h"
#include "game/data/StoredValues.h"

#include <algorithm>
#include <stdexcept>

using Common::CmnChara;

namespace {

using StoredValues::store;

// Screen width / -3 in integer division: -360 on the tall screen.
float spawnX() { return static_cast<float>(static_cast<int>(engine::Screen::width) / -3); }

// Current and maximum hit points both start from the same table value, so a monster enters at full
// health.
void fillMonster(MonsterManager& unit, const MonsterStats& stats) {
    unit.hitPointMax = stats.hitPoint;
    unit.hitPoint = stats.hitPoint;
    unit.attack = stats.attack;
    unit.defence = stats.defence;
    unit.exp = stats.exp;
}

} // namespace

// --- Step 8: the boss battle -----------------------------------------------

void GameManager::stepBossBattle() {
    // While this is set, a battle is neither started nor decided.
    if (waitsForRestart)
        return;
    // Needs enough defeats, no battle already running, and the boss switch on. A battle started
    // here goes straight on to the checks below in the same frame, so a field without characters
    // loses it at once.
    if (defeatCnt >= stageEnemyCnt && !isBossBattle && bossSwitchOn())
        startBossBattle();
    if (!isBossBattle)
        return;
    // The win is tested first: if the boss and the last character are both gone in one frame, the
    // stage counts as won. The boss counts as beaten once its object is gone, not when its hit
    // points reach zero.
    if (!bossObject.alive())
        winBossBattle();
    else if (std::ranges::none_of(field().children(),
                                  [](const auto& c) { return c->name() == UnitRules::kCharaUnit; }))
        loseBossBattle();
}

// Adds an image under the game panel and returns it, leaving its lifetime to the caller: the
// battle titles pass it to destroyAfter, while the congratulations image is given no time limit
// here.
engine::GameObject& GameManager::addCreatedImage(const char* name, const char* sprite, engine::Vec2 size,
                                                 engine::Vec2 at) {
    engine::GameObject& object = scene().createObject(name, &panel());
    object.enableRect();
    object.setSizeDelta(size);
    object.setAnchoredPosition(at);
    auto& image = object.addComponent<engine::Image>();
    image.setSprite(scene::loadSprite(engine(), sprite));
    image.setRaycastTarget(false); // taps pass through to the controls beneath
    return object;
}

// Shared by bosses and ordinary monsters. Builds the unit under the field with its references,
// stats and picture set; position, scale and the handle that tracks it are left to the caller.
engine::GameObject& GameManager::newMonster(const MonsterStats& stats, const std::string& sprite) {
    engine::GameObject& unit = scene().instantiate(monsterObjectPrefab, &field());
    auto& monster = scene::component<MonsterManager>(unit, "MonsterManager");
    monster.canvasGame = canvasGame;
    monster.canvasField = canvasField;
    monster.gameManager = engine::Handle<GameManager>(this);
    fillMonster(monster, stats);
    scene::setSprite(scene::deref(monster.image, "MonsterManager.image"), sprite);
    return unit;
}

// Clears the field of ordinary monsters, then brings in the boss and marks its spot for the reward
// popups.
void GameManager::startBossBattle() {
    if (engine::AudioSource* music = audioSourceBGM.get())
        music->stop();
    playMusic(bgm_bossBattle);
    for (auto& slot : monsterObject)
        if (engine::GameObject* zako = slot.get())
            scene().destroy(*zako);
    // Keeps stepSpawn from refilling the slots just emptied. DelayCanDispZako turns spawning on
    // again after the battle.
    canDispZako = false;
    scene().destroyAfter(addCreatedImage("BossBattle", "Images/TitleBossBattle", {550, 140}, {0, 600}), 2.0);
    isBossBattle = true;
    engine::GameObject& boss = newMonster(bossStats(stage), bossSprite(stage, rng()));
    bossObject = boss;
    boss.setLocalScale({3, 3, 1});
    boss.setLocalPosition({spawnX(), 0, 0});
    engine::GameObject& base = scene().createObject("TicketBase", &panel());
    // Read only after the boss has been placed, since the base takes over its world position. The
    // base is a separate object under the panel, so it can still hold the win popups when the boss
    // is gone.
    engine::Vec3 at = boss.position();
    base.setPosition({at.x, at.y, 0});
    ticketBase = base;
}

// Advances the stage, or counts the win when the last stage is already reached, then resets the
// counters for the next round of ordinary monsters.
void GameManager::winBossBattle() {
    // Cleared first, so that the missing boss is not taken for another win on the next frame.
    isBossBattle = false;
    bool congratulated = false;
    if (stage < MAX_STAGE) {
        stage += 1;
        store().setInt(KEY_STAGE, stage);
        engine::GameObject& text = scene::child(panel(), "ImageHeader/ImageStage/TextStage");
        scene::setText(text, std::to_string(stage));
        scene::trigger(text, "isNextStage");
    } else {
        // At the last stage the stage number stays put and this count rises instead. Zero means
        // the last stage has not been cleared before: that first win opens the congratulations,
        // and later ones raise the medal count, for example from 1 to 2.
        if (store().getInt(KEY_MAXBOSS_CNT, 0) != 0) {
            StoredValues::addInt(KEY_MAXBOSS_CNT, 1);
            engine::GameObject& text = scene::child(panel(), "ImageBossMedal/Text");
            scene::setText(text, std::to_string(store().getInt(KEY_MAXBOSS_CNT, 0)));
            scene::trigger(text, "isNextStage");
        } else {
            openCongratulations();
            congratulated = true;
        }
    }
    // With the defeat count back at zero, stepBossBattle cannot start another boss until enough
    // monsters have fallen again.
    defeatCnt = 0;
    appearCnt = 0;
    // On the first clear of the last stage this is skipped, and with it the reward items and the
    // timed restart of spawning that giveWinRewards sets off.
    if (!congratulated)
        giveWinRewards();
    // The stage has already been raised above, so 2 here means that stage 1 was just won.
    if (startupCnt == 1 && stage == 2)
        tutorialFlg = Tutorial::PreGacha;
    stageEnemyCnt = 15;
}

// Storing 1 is what sends later wins at the last stage down the counting branch. The confirm
// button appears nine seconds later.
void GameManager::openCongratulations() {
    store().setInt(KEY_MAXBOSS_CNT, 1);
    addCreatedImage("Congratulations", "Images/TitleCongrats", {800, 600}, {0, 200});
    if (engine::AudioSource* music = audioSourceBGM.get())
        music->stop();
    playMusicOnce(sound_maxStageClear);
    startStep(DelayDispButtonMaxStageOK(9));
}

// Shows the win title and the three popups, adds the rewards to the store, and schedules spawning
// and the characters' return for three seconds later.
void GameManager::giveWinRewards() {
    scene().destroyAfter(addCreatedImage("WinLose", "Images/win", {400, 200}, {0, 400}), 2.5);
    // Null if the base is gone; the popups are then created with no parent, and the rewards are
    // stored all the same.
    engine::GameObject* base = ticketBase.get();
    scene().instantiate(popupTicketPrefab, base);
    StoredValues::addInt(CmnChara::KEY_TICKET, 1);
    scene().instantiate(popupItemAttackPrefab, base);
    StoredValues::addInt(CmnChara::KEY_ITEM_ATTACK_CNT, 1);
    scene().instantiate(popupItemExpPrefab, base);
    if (base)
        scene().destroyAfter(*base, 5.0);
    StoredValues::addInt(CmnChara::KEY_ITEM_EXP_CNT, 1);
    StoredValues::addInt(CmnChara::KEY_TICKET, 1); // two tickets per win, shown by one popup
    // Called after both ticket additions, so the count is complete by this point.
    dispTicket();
    dispBack();
    for (engine::GameObject* chara : fieldedCharas())
        scene::trigger(scene::child(*chara, "ImageChara"), "isWin");
    // Both fall due in the same frame, spawning first, so the rebuild runs.
    startStep(DelayCanDispZako(3));
    playMusicOnce(sound_bossWin);
    startStep(DelayRebornChara(3));
    playMusic(bgm_main);
}

// Ends the battle without touching the stage number, so the same stage is played again.
void GameManager::loseBossBattle() {
    // The boss stays in view for two more seconds. Its later removal is not read as a win, because
    // isBossBattle is already false by then.
    if (engine::GameObject* boss = bossObject.get())
        scene().destroyAfter(*boss, 2.0);
    defeatCnt = 0;
    appearCnt = 0;
    isBossBattle = false;
    // With the switch off, reaching the defeat count no longer starts a boss, and stepSpawn goes
    // on past its limit until the switch is turned on again.
    setBossSwitch(false);
    scene().destroyAfter(addCreatedImage("WinLose", "Images/lose", {400, 200}, {0, 400}), 2.5);
    // Two seconds later, in this order: line-up, spawning, the dialog.
    startStep(DispAllChara(2));
    startStep(DelayCanDispZako(2));
    playMusicOnce(sound_bossLose);
    stageEnemyCnt = 15;
    startStep(DelayActiveCanvasLose(2));
    playMusic(bgm_main);
}

// --- Step 10: spawning -----------------------------------------------------

void GameManager::stepSpawn() {
    if (!canDispZako)
        return;
    // Each empty slot is filled in the same frame, so several monsters can appear at once.
    for (std::size_t slot = 0; slot < ZAKO_SLOTS; ++slot) {
        // Slots exist once Init has run; without them this frame fails.
        if (monsterObject.at(slot).alive())
            continue;
        // With the switch on, no more monsters appear than the stage asks for: at 15, the
        // fifteenth spawns while the count is 14, and after that empty slots stay empty. With it
        // off there is no limit.
        if (appearCnt >= stageEnemyCnt && bossSwitchOn())
            continue;
        appearCnt += 1;
        spawnZako(slot);
    }
}

// The generator is used for the picture first and the height second; swapping the two changes what
// a given seed produces.
void GameManager::spawnZako(std::size_t slot) {
    std::string sprite = zakoSprite(stage, rng());
    engine::GameObject& unit = newMonster(zakoStats(stage), sprite);
    // castOn sets this flag when a character's magic hits the monster, so a new monster starts
    // without it.
    scene::component<MonsterManager>(unit, "MonsterManager").isMagicked = false;
    // A whole number from -400 to 399, as next leaves out its bound.
    float y = static_cast<float>(rng().next(800) - 400);
    unit.setLocalPosition({spawnX(), y, 0});
    // The slot's handle is what stepSpawn tests; the slot counts as taken until this object is
    // gone.
    monsterObject[slot] = unit;
}

// Throws when used before Init has made the generator, so a missing generator shows up as a
// failure with a clear message.
engine::Random& GameManager::rng() {
    if (!random)
        throw std::runtime_error("the controller's generator is made by Init");
    return *random;
}

// --- Timed steps -----------------------------------------------------------

engine::Step GameManager::DelayCanDispZako(float sec) {
    // The main screen runs this too, so the controller may be gone by then.
    engine::Handle<GameManager> self(this);
    co_await engine::waitSeconds(sec);
    // Members may be touched only after this test, because the wait can outlast the controller.
    if (self)
        canDispZako = true;
}

engine::Step GameManager::DelayRebornChara(float sec) {
    co_await engine::waitSeconds(sec);
    RebornChara(true);
}

engine::Step GameManager::DelayActiveCanvasLose(float waitSec) {
    co_await engine::waitSeconds(waitSec);
    // The reference is resolved after the wait, so it is the scene of that moment that counts; if
    // the dialog is not set or is gone, this throws.
    scene::deref(canvasLose, "canvasLose").setActive(true);
}

engine::Step GameManager::DelayDispButtonMaxStageOK(float sec) {
    co_await engine::waitSeconds(sec);
    // Looked up after the wait too, by path, so renaming the panel or the button in the scene
    // makes this throw.
    scene::child(scene::deref(canvasGame, "canvasGame"), "PanelGame/ButtonMaxStageOk").setActive(true);
}
