/*
 * Runs the controller's start-up, its guarded frame loop and its header display. Init restores the
 * saved values and prepares the scene, and the frame steps then work on the state it left. Each
 * frame passes through update into frameBody, whose steps run in a fixed order and share the
 * public fields. An exception from a step sets errorFlg, which ends the loop for this controller.
 */
#include "game/battle/GameManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/media/AudioSource.h"
#include "engine/services/PrefStore.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Toggle.h"
#include "game/battle/NumberFormat.h"
#include "game/battle/SceneLookup.h"
#include "game/battle/SharedAudio.h"
#include "game/battle/StoredExp.h"
#include "game/data/CmnChara.h"
#include "game/data/CmnStage.h"
#include "game/data/PlayerPrefsUtility.h"
#include "game/data/StoredValues.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

using Common::CmnChara;

namespace {

constexpr const char* kErrorLine = "エラーが発生しました。アプリを再起動してください。";

using StoredValues::store;

// The fast-battle look: the five parts, the stage-100 badge, usable or not.
struct FastBattleLook {
    engine::Color parts;
    engine::Color badge;
    bool enabled;
};

// Below stage 100 the badge shows over greyed parts. From 100 on the badge is clear, and the
// toggle is usable only while the boss switch is on: stage 99 is locked either way, stage 100
// follows the switch.
FastBattleLook fastBattleLook(std::int32_t stage, bool bossSwitchOn) {
    constexpr engine::Color grey{1, 1, 1, 0.5019608f};
    constexpr engine::Color opaque{1, 1, 1, 1};
    constexpr engine::Color clear{0, 0, 0, 0};
    if (stage < 100)
        return {grey, opaque, false};
    return bossSwitchOn ? FastBattleLook{opaque, clear, true} : FastBattleLook{grey, clear, false};
}

} // namespace

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

// Without the hook the failure is only logged and admobInterstitial stays an empty handle, so
// users of it must expect that.
void GameManager::start() {
    if (attachInterstitial)
        admobInterstitial = attachInterstitial(gameObject());
    else
        engine::logError("GameManager: the scene gives no interstitial advert");
}

void GameManager::update() {
    if (!isStartPushed || errorFlg)
        return;
    // The guard surrounds the whole frame: a throw skips the remaining steps, and changes made by
    // the earlier ones stay.
    try {
        frameBody();
    } catch (const std::exception& e) {
        failFrame(e.what());
    } catch (...) {
        failFrame("unknown failure");
    }
}

void GameManager::failFrame(std::string_view why) {
    errorFlg = true;
    engine::logError(std::string("GameManager: ") + std::string(why));
    engine::logInfo(kErrorLine);
    // Uses get() with a null check, so that a missing error canvas still leaves the log lines and
    // the stopped loop.
    if (engine::GameObject* error = canvasError.get())
        error->setActive(true);
}

// The order matters. During the tutorial's Overview everything after the first step stands still,
// item timers included. stepLoginBonus comes before stepHouchiExp because the idle dialog opens
// only once isDisplayedLoginBonus is set.
void GameManager::frameBody() {
    stepTutorial();
    if (tutorialFlg == Tutorial::Overview)
        return;
    stepLoginDays();
    stepFastBattle();
    stepItemTimers();
    stepTapEffect();
    stepLoginBonus();
    stepHouchiExp();
    stepBossBattle();
    stepRemaining();
    stepSpawn();
}

engine::GameObject& GameManager::panel() const { return scene::deref(panelGame, "panelGame"); }
engine::GameObject& GameManager::field() const { return scene::deref(canvasField, "canvasField"); }

// The toggle itself holds the switch state; reading and writing go straight to it, so there is no
// second flag to keep in step.
bool GameManager::bossSwitchOn() const {
    return scene::toggle(scene::child(panel(), "ToggleBossBattle")).isOn();
}

void GameManager::setBossSwitch(bool on) {
    scene::toggle(scene::child(panel(), "ToggleBossBattle")).setIsOn(on);
}

void GameManager::stepFastBattle() {
    engine::GameObject& toggleObject = scene::child(panel(), "ToggleFastBattle");
    // Worked out anew each frame, so a stage change or a flip of the boss switch shows without any
    // notification.
    FastBattleLook look = fastBattleLook(stage, bossSwitchOn());
    for (const char* part : {"ImageBack", "Background", "Background/Checkmark", "Label", "ImageBoss"})
        scene::setColor(scene::child(toggleObject, part), look.parts);
    scene::setColor(scene::child(toggleObject, "ImageStage100"), look.badge);
    scene::toggle(toggleObject).setEnabled(look.enabled);
}

namespace {

// "mm:ss", each part truncated toward zero and at least two digits.
std::string timerText(float seconds) {
    // 125.9 seconds gives "02:05". A value just below zero, as the last countdown step can leave,
    // truncates to "00:00".
    int minutes = static_cast<int>(seconds / 60.0f);
    int rest = static_cast<int>(std::fmod(seconds, 60.0f));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", minutes, rest);
    return buffer;
}

} // namespace

void GameManager::stepItemTimers() {
    // Fast battle counts only during a boss battle; the item seconds then run down five times as
    // quickly, so a 0.02 second frame takes 0.1.
    bool fast = isBossBattle && scene::toggle(scene::child(panel(), "ToggleFastBattle")).isOn();
    float step = static_cast<float>(engine().time().frameTime) * (fast ? 5.0f : 1.0f);
    // The time comes in by reference, so the countdown changes the controller's field. With 0.01
    // left and a step of 0.1, this frame shows "00:00" at -0.09; the next resets the field to 0
    // and hides both objects.
    auto run = [step](float& time, engine::Handle<engine::GameObject>& label,
                      engine::Handle<engine::GameObject>& text) {
        engine::GameObject& labelObject = scene::deref(label, "item timer label");
        engine::GameObject& textObject = scene::deref(text, "item timer text");
        if (time > 0) {
            labelObject.setActive(true);
            textObject.setActive(true);
            time -= step;
            scene::setText(textObject, timerText(time));
        } else {
            time = 0;
            labelObject.setActive(false);
            textObject.setActive(false);
        }
    };
    run(timeElapsedAttack, textLabelAttack, textAttackTimeElapsed);
    run(timeElapsedExp, textLabelExp, textExpTimeElapsed);
}

void GameManager::stepTapEffect() {
    for (const engine::Touch& touch : engine::Input::of(engine()).touches()) {
        if (touch.phase != engine::TouchPhase::Began)
            continue;
        // Looked up only when a touch begins, so a missing camera goes unnoticed until the first
        // tap, which then stops the frame loop.
        engine::Camera* camera = engine::Camera::main(scene());
        if (!camera)
            throw std::runtime_error("the scene has no main camera");
        engine::Vec3 world = camera->screenToWorld(touch.position);
        engine::GameObject& effect = scene().instantiate(effectTapPrefab, &gameObject());
        effect.setPosition({world.x, world.y, 0});
        effect.setLocalRotation(0);
        scene().destroyAfter(effect, 1.0);
        // One effect per frame: further touches that began in the same frame are passed over.
        return;
    }
}

void GameManager::stepRemaining() {
    // defeatCnt includes the boss, so n can drop below zero. With 15 enemies, 14 defeats leave 1
    // to show, while 15 or 16 give the ready text.
    std::int32_t n = stageEnemyCnt - defeatCnt;
    std::string text = n < 1 ? std::string("挑戦OK!!") : "残り" + std::to_string(n) + "体";
    scene::setText(scene::deref(TextRemaining, "TextRemaining"), text);
}

// --- Init ------------------------------------------------------------------

void GameManager::Init() {
    hideTestButtons();
    fitSafeArea();
    restoreFastBattle();
    startNetworkTime();
    createStartingCharas();
    countStart();
    bindAudio();
    random = std::make_unique<engine::Random>(engine::Random::create("controller"));
    stage = store().getInt(KEY_STAGE, 1);
    // A throw here leaves the rest of Init undone, so monsterObject gets no slots, although the
    // start counter has already gone up.
    if (!loadCharaTable())
        throw std::runtime_error("the stored character table cannot be read; start-up stops here");
    startStep(DispAllChara(0));
    showHeader();
    for (auto* label : {&textLabelAttack, &textAttackTimeElapsed, &textLabelExp, &textExpTimeElapsed})
        scene::deref(*label, "item timer").setActive(false);
    showBossMedal();
    setUpTutorial();
    // Replaces any handles from before with ZAKO_SLOTS empty ones.
    monsterObject.assign(ZAKO_SLOTS, {});
}

void GameManager::hideTestButtons() {
    for (const char* name :
         {"ButtonTestStage", "ButtonTestLevel", "ButtonTestLevelTavuni", "ButtonHouchiExp"})
        scene::child(panel(), name).setActive(false);
}

void GameManager::fitSafeArea() {
    engine::Rect safe = engine::Screen::safeArea();
    constexpr float w = engine::Screen::width;
    constexpr float h = engine::Screen::height;
    // Anchors are fractions of the screen: a safe area starting 100 units up a 2000-unit height
    // puts the lower anchor at 0.05.
    panel().setAnchors({safe.x / w, safe.y / h}, {(safe.x + safe.width) / w, (safe.y + safe.height) / h});
}

void GameManager::restoreFastBattle() {
    bool on = store().getInt(CmnChara::KEY_FAST_BATTLE, 0) != 0;
    scene::toggle(scene::child(panel(), "ToggleFastBattle")).setIsOn(on);
}

void GameManager::createStartingCharas() {
    // An existing table is never replaced here, even one that cannot be read; loadCharaTable
    // reports that case later.
    if (store().hasKey(CmnChara::KEY_CHARA_STATUS))
        return;
    CharaTable table;
    table.insertOrAssign(std::string(CmnChara::I_TAVUNI), newCharaRecord());
    table.insertOrAssign(std::string(CmnChara::I_ORLEVA), newCharaRecord());
    PlayerPrefsUtility::SaveDict(CmnChara::KEY_CHARA_STATUS, table);
}

void GameManager::countStart() {
    // Added before it is read back, so the first start counts as 1; stepLoginBonus relies on this
    // to skip that start.
    StoredValues::addInt(KEY_STARTUP_CNT, 1);
    startupCnt = store().getInt(KEY_STARTUP_CNT, 0);
}

void GameManager::bindAudio() {
    // The sources must be taken first, because playMusic silently does nothing while
    // audioSourceBGM is empty.
    SharedAudio::take(gameObject(), *this);
    playMusic(bgm_main);
}

// Logs the reason and returns false on failure; Init turns that into an exception.
bool GameManager::loadCharaTable() {
    engine::logTrace("CHARA_STATUS: " + store().getString(CmnChara::KEY_CHARA_STATUS));
    if (auto loaded = PlayerPrefsUtility::LoadDict(CmnChara::KEY_CHARA_STATUS, dicCharaEntity); !loaded) {
        engine::logError("LoadDict failed: " + loaded.reason);
        return false;
    }
    for (const auto& [id, entity] : dicCharaEntity)
        engine::logDebug(id + " Lv." + std::to_string(entity.level));
    return true;
}

void GameManager::showHeader() {
    scene::setText(scene::child(panel(), "ImageHeader/ImageStage/TextStage"), std::to_string(stage));
    dispBack();
    dispExp();
    dispTicket();
}

void GameManager::showBossMedal() {
    std::int32_t count = store().getInt(KEY_MAXBOSS_CNT, 0);
    engine::GameObject& medal = scene::child(panel(), "ImageBossMedal");
    if (count != 0)
        scene::setText(scene::child(medal, "Text"), std::to_string(count));
    // A count of zero hides the medal and leaves its text as it was.
    medal.setActive(count != 0);
}

// Puts the clip on the music source and plays it; one-shots on it go on.
void GameManager::playMusic(const engine::AudioClipRef& clip) {
    if (engine::AudioSource* music = audioSourceBGM.get()) {
        music->setClip(clip);
        music->play();
    }
}

void GameManager::playMusicOnce(const engine::AudioClipRef& clip) {
    if (engine::AudioSource* music = audioSourceBGM.get())
        music->playOneShot(clip);
}

// --- Header ----------------------------------------------------------------

void GameManager::dispBack() {
    // The stage number selects a cell of the stage table, and that cell's text selects the
    // background, so stage must be set before the call.
    auto cell = Common::CmnStage::cellOf(stage);
    const std::string& vgnt = Common::CmnStage::stageVgnt()[cell.row][cell.column];
    scene::setSprite(scene::child(panel(), "ImageBack"), "Images/" + Common::CmnStage::GetImageBack(vgnt));
}

void GameManager::dispExp() {
    engine::GameObject& text = scene::child(panel(), "ImageHeader/ImageExp/TextExp");
    scene::setText(text, formatThousands(StoredExp::pool()));
    // Fires on each call while the EXP item runs, not just once at its start.
    if (timeElapsedExp > 0)
        scene::trigger(text, "isAttackUp");
}

void GameManager::dispTicket() {
    scene::setText(scene::child(panel(), "ImageHeader/ImageTicket/TextTicket"),
                   std::to_string(store().getInt(CmnChara::KEY_TICKET, 0)));
}

// Either object may be absent; each is destroyed only if its handle still leads to one.
void GameManager::DeleteMsgBox() {
    if (engine::GameObject* box = imageMsgBox.get())
        scene().destroy(*box);
    if (engine::GameObject* hand = handBase.get())
        scene().destroy(*hand);
}
