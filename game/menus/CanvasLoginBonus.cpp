/*
 * Pays the login bonus for the stored day as soon as the component starts, then stamps the days
 * and, after a wait, reveals a picture and the touch screen that closes the panel. The day is read
 * here and never written, so it must be stored before start runs. The payout does not depend on
 * the player closing the panel.
 */
#include "game/menus/CanvasLoginBonus.h"

#include "engine/core/Scene.h"
#include "engine/services/PrefStore.h"
#include "game/battle/GameManager.h"
#include "game/battle/SceneLookup.h"
#include "game/data/CmnChara.h"
#include "game/data/StoredValues.h"

#include <algorithm>
#include <string>

using Common::CmnChara;

namespace {
constexpr std::int32_t kDays = 7;
constexpr engine::Color kOpaqueWhite{1, 1, 1, 1};
} // namespace

CanvasLoginBonus::Reward CanvasLoginBonus::rewardOf(std::int32_t day) {
    // Tickets, attack-up and EXP-up items of days 1 to 7.
    constexpr Reward kRewards[kDays] = {{1, 0, 0}, {1, 1, 0}, {1, 0, 1}, {2, 0, 0},
                                        {1, 1, 1}, {0, 2, 2}, {3, 0, 0}};
    // Day 7 reads entry 6, three tickets. Day 0 or 8 gets a default Reward instead of reading
    // outside the table.
    return day >= 1 && day <= kDays ? kRewards[day - 1] : Reward{};
}

void CanvasLoginBonus::start() {
    std::int32_t day = StoredValues::store().getInt(CmnChara::KEY_LOGIN_BONUS_DAYS, 0);
    Reward reward = rewardOf(day);
    StoredValues::addInt(CmnChara::KEY_TICKET, reward.ticket);
    StoredValues::addInt(CmnChara::KEY_ITEM_ATTACK_CNT, reward.itemAttack);
    StoredValues::addInt(CmnChara::KEY_ITEM_EXP_CNT, reward.itemExp);
    scene::deref(gameManager, "gameManager").gainLoginBonus = true;
    DispPressedStamp(day);
    pressStamp(day);
    // Both fall due in the same frame and resume in this order.
    startStep(DelayDispMessageTavuni(kWaitSeconds));
    startStep(DelayDispInvisibleTouchScreen(kWaitSeconds));
}

engine::GameObject& CanvasLoginBonus::dayButton(std::int32_t day) const {
    return scene::child(scene::deref(imageFrame, "imageFrame"), "ButtonBonus_day" + std::to_string(day));
}

void CanvasLoginBonus::DispPressedStamp(std::int32_t days) {
    // Covers the days before the current one: day 4 stamps 1 to 3, and day 0 or 1 stamps none. The
    // current day is left to pressStamp.
    for (std::int32_t k = 1; k <= std::min(days - 1, kDays - 1); ++k) {
        engine::GameObject& stamp = scene::child(dayButton(k), "ImageStamp");
        scene::setSprite(stamp, "Images/stamp_sumi");
        scene::setColor(stamp, kOpaqueWhite);
    }
}

// A day outside 1 to 7 is skipped before its button is looked up.
void CanvasLoginBonus::pressStamp(std::int32_t days) {
    if (days >= 1 && days <= kDays)
        PressStamp(dayButton(days));
}

void CanvasLoginBonus::PressStamp(engine::GameObject& button) {
    engine::GameObject& stamp = scene().instantiate(imageStampSumiPrefab);
    stamp.setParent(&button, engine::KeepPlacement::Local);
    // Puts the stamp on the button's own origin, whatever position the prefab carries.
    stamp.setLocalPosition({0, 0, 0});
}

void CanvasLoginBonus::ClickInvisibleScreen() {
    scene::deref(canvasLoginBonus, "canvasLoginBonus").setActive(false);
    // Set at the touch, not when the panel appears, unlike gainLoginBonus, which start sets.
    scene::deref(gameManager, "gameManager").isDisplayedLoginBonus = true;
}

void CanvasLoginBonus::DispMessageTavuni() { startStep(DelayDispMessageTavuni(kWaitSeconds)); }
void CanvasLoginBonus::DispInvisibleTouchScreen() { startStep(DelayDispInvisibleTouchScreen(kWaitSeconds)); }

engine::Step CanvasLoginBonus::DelayDispMessageTavuni(float sec) {
    co_await engine::waitSeconds(sec);
    scene::child(scene::deref(imageFrame, "imageFrame"), "ImageTavuni").setActive(true);
}

engine::Step CanvasLoginBonus::DelayDispInvisibleTouchScreen(float sec) {
    // The objects are looked up after the wait, when the step resumes.
    co_await engine::waitSeconds(sec);
    scene::child(scene::deref(canvasLoginBonus, "canvasLoginBonus"), "ImageInvisibleScreen").setActive(true);
}
