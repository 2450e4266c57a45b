#include "game/battle/GameManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/PrefStore.h"
#include "engine/ui/Text.h"
#include "game/battle/HouchiRules.h"
#include "game/battle/NumberFormat.h"
#include "game/battle/SceneLookup.h"
#include "game/data/CmnChara.h"
#include "game/data/StoredValues.h"

using Common::CmnChara;

namespace {

constexpr std::string_view kNoDate = "20000101";
constexpr std::int64_t kResumeTicks = 300 * TimeSpan::TicksPerSecond;

std::int64_t storedDate(std::string_view key) {
    return HouchiRules::dateNumber(StoredValues::store().getString(key, kNoDate));
}

} // namespace

void GameManager::storeGameEndTime() {
    StoredValues::store().setString(KEY_GAME_END_TIME, HouchiRules::gameEndTimeText(networkNow()));
}

// Step 2: a new network date counts one login day.
void GameManager::stepLoginDays() {
    if (!isNetworkTimeKnown())
        return;
    std::int64_t date = today();
    if (storedDate(CmnChara::KEY_LOGIN_DATE) >= date)
        return;
    StoredValues::addInt(CmnChara::KEY_LOGIN_DAYS, 1);
    StoredValues::store().setString(CmnChara::KEY_LOGIN_DATE, std::to_string(date));
}

// Step 6: from the second start on, opens the card when a bonus is due;
// otherwise the login-bonus step of this run is done.
void GameManager::stepLoginBonus() {
    if (gainLoginBonus)
        return;
    engine::PrefStore& store = StoredValues::store();
    if (!isNetworkTimeKnown() || store.getInt(KEY_STARTUP_CNT, 0) <= 1)
        return;
    std::int64_t date = today();
    if (storedDate(CmnChara::KEY_LOGIN_BONUS_DATE) >= date) {
        isDisplayedLoginBonus = true;
        return;
    }
    store.setString(CmnChara::KEY_LOGIN_BONUS_DATE, std::to_string(date));
    store.setInt(CmnChara::KEY_LOGIN_BONUS_DAYS,
                 HouchiRules::nextLoginBonusDay(store.getInt(CmnChara::KEY_LOGIN_BONUS_DAYS, 0)));
    scene::deref(canvasLoginBonus, "canvasLoginBonus").setActive(true);
}

// Step 7: the idle span, the idle-EXP dialog and the idle warning.
void GameManager::stepHouchiExp() {
    engine::PrefStore& store = StoredValues::store();
    if (!store.hasKey(KEY_GAME_END_TIME)) {
        flgHouchiExp = true;
    } else {
        timeSpan = networkNow() - HouchiRules::parseGameEndTime(store.getString(KEY_GAME_END_TIME));
        bool firstOpening = !flgHouchiExp && isNetworkTimeKnown();
        bool longResume = flgResume && timeSpan.ticks >= kResumeTicks;
        if (isDisplayedLoginBonus && (firstOpening || longResume))
            openHouchiExp();
        flgResume = false;
        if (!flgHouchiExp)
            return;
    }
    if (timeSpan.ticks >= WARN_EXP_SEC * TimeSpan::TicksPerSecond)
        scene::child(scene::deref(canvasGame, "canvasGame"), "PanelGame/PanelWarnExp").setActive(true);
}

// Pays for the time away, up to 24 hours, and restarts the idle clock.
void GameManager::openHouchiExp() {
    engine::logDebug("Get Houchi exp!!");
    storeGameEndTime();
    timeSpan = HouchiRules::clampSpan(timeSpan);
    engine::GameObject& frame = scene::child(scene::deref(canvasHouchiExp, "canvasHouchiExp"), "ImageFrame");
    for (const char* shown : {"TextElapsedTime", "ImageExp", "ButtonRtn", "ButtonReward", "TextMessage"})
        scene::child(frame, shown).setActive(true);
    scene::child(frame, "ButtonConfirm").setActive(false);
    scene::component<engine::Text>(scene::child(frame, "TextMessage"), "text")
        .setAlignment(engine::TextAnchor::LowerCenter);
    houchiExp = HouchiRules::amount(stage, timeSpan);
    scene::setText(scene::child(frame, "TextElapsedTime"), HouchiRules::elapsedTimeText(timeSpan));
    // So the warning never shows in the frame that opened the dialog.
    timeSpan = {};
    scene::setText(scene::child(frame, "ImageExp/TextExp"), formatThousands(houchiExp));
    flgHouchiExp = true;
    canvasHouchiExp->setActive(true);
}

void GameManager::onApplicationPause(bool paused) {
    if (!paused) {
        engine::logDebug("resumed");
        flgResume = true;
        return;
    }
    engine::PrefStore& store = StoredValues::store();
    engine::logDebug("idle clock " + std::string(flgHouchiExp ? "running" : "not started"));
    // The end time goes out with the flush: a process killed while paused
    // must not leave an older one behind to be paid from.
    if (flgHouchiExp) {
        storeGameEndTime();
        engine::logDebug("GAME_END_TIME = " + store.getString(KEY_GAME_END_TIME));
    }
    (void)store.flush(); // a failed flush logs itself and keeps the changes
    engine::logDebug("paused: the store is flushed");
}
