/*
 * Shifts items between a stock count and a queue count that live as digits in the dialog's texts,
 * then settles the queue when it is used. Taps and held buttons all end in move, which reads both
 * counts back, rewrites them and refreshes the time and the use button. Moves leave the store
 * alone: ButtonUseItem turns the queue into time on the GameManager and into changes of four
 * stored counts, while ButtonCancel skips that step. Both finish in close. The count texts must
 * hold plain numbers before the first move, because reading anything else throws.
 */
#include "game/menus/CanvasItem.h"

#include "engine/media/AudioSource.h"
#include "engine/services/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/GameManager.h"
#include "game/battle/SceneLookup.h"
#include "game/battle/SharedAudio.h"
#include "game/data/CmnChara.h"
#include "game/data/StoredValues.h"
#include "game/services/CountedClose.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <stdexcept>

using Common::CmnChara;

namespace {

// A count the dialog keeps in one of its texts.
std::int32_t countIn(const engine::Handle<engine::GameObject>& text, std::string_view what) {
    // The whole text has to be one decimal number that fits 32 bits. An empty text, "12a" or "+3"
    // throws, so a broken text stops the move instead of counting as 0.
    engine::GameObject& object = scene::deref(text, what);
    const std::string& digits = scene::component<engine::Text>(object, "Text").text();
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars reports success for "12a" after reading 12, so the end pointer is checked as
    // well.
    if (error != std::errc() || end != digits.data() + digits.size())
        throw std::runtime_error("not a count: \"" + digits + "\" in " + object.path());
    return value;
}

} // namespace

// --- Stock and queue ---------------------------------------------------------

void CanvasItem::DispItemAttackCnt() {
    // Shows the stored stock in full and leaves the queue text alone, so stock and queue add up to
    // the store only if the queue is 0 at this moment.
    DispItemAttackCnt(StoredValues::store().getInt(CmnChara::KEY_ITEM_ATTACK_CNT, 0));
}

void CanvasItem::DispItemAttackCnt(std::int32_t cnt) {
    scene::setText(scene::deref(textItemAttackCnt, "textItemAttackCnt"), std::to_string(cnt));
}

void CanvasItem::DispItemExpCnt() {
    DispItemExpCnt(StoredValues::store().getInt(CmnChara::KEY_ITEM_EXP_CNT, 0));
}

void CanvasItem::DispItemExpCnt(std::int32_t cnt) {
    scene::setText(scene::deref(textItemExpCnt, "textItemExpCnt"), std::to_string(cnt));
}

std::int32_t CanvasItem::stock(Kind kind) const {
    return kind == Kind::Attack ? countIn(textItemAttackCnt, "textItemAttackCnt")
                                : countIn(textItemExpCnt, "textItemExpCnt");
}

std::int32_t CanvasItem::queued(Kind kind) const {
    return kind == Kind::Attack ? countIn(textUseAttackCnt, "textUseAttackCnt")
                                : countIn(textUseExpCnt, "textUseExpCnt");
}

// The queue is written before the stock; the time and the use button follow
// whether or not anything moved.
void CanvasItem::move(Kind kind, Move direction) {
    // Stock plus queue stays constant across a move. With 5 in stock and 2 queued, ToQueue gives 4
    // and 3, and ToStock gives 6 and 1. An empty source side moves nothing, so neither count falls
    // below 0.
    std::int32_t inStock = stock(kind);
    std::int32_t inQueue = queued(kind);
    bool can = direction == Move::ToQueue ? inStock > 0 : inQueue > 0;
    if (can) {
        std::int32_t step = direction == Move::ToQueue ? 1 : -1;
        const auto& queueText = kind == Kind::Attack ? textUseAttackCnt : textUseExpCnt;
        scene::setText(scene::deref(queueText, "the queued count"), std::to_string(inQueue + step));
        if (kind == Kind::Attack)
            DispItemAttackCnt(inStock - step);
        else
            DispItemExpCnt(inStock - step);
    }
    // Both calls read the queue text again, so they must come after the new count is written.
    dispElapsedTime(kind);
    interactableButtonUseItem();
}

void CanvasItem::ButtonItemAttackAdd() { move(Kind::Attack, Move::ToQueue); }
void CanvasItem::ButtonItemAttackDec() { move(Kind::Attack, Move::ToStock); }
void CanvasItem::ButtonItemExpAdd() { move(Kind::Exp, Move::ToQueue); }
void CanvasItem::ButtonItemExpDec() { move(Kind::Exp, Move::ToStock); }

// The product is 64-bit because kSecondsPerItem is, so even the largest 32-bit count does not
// overflow and its text fits the buffer. 7 items make 70 seconds and give "01:10".
std::string CanvasItem::elapsedTimeText(std::int32_t queued) {
    long long seconds = kSecondsPerItem * queued;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld", seconds / 60, seconds % 60);
    return buf;
}

void CanvasItem::dispElapsedTime(Kind kind) {
    const auto& text = kind == Kind::Attack ? textElapsedTimeAttack : textElapsedTimeExp;
    scene::setText(scene::deref(text, "the time text"), elapsedTimeText(queued(kind)));
}

void CanvasItem::dispElapsedTimeAttack() { dispElapsedTime(Kind::Attack); }
void CanvasItem::dispElapsedTimeExp() { dispElapsedTime(Kind::Exp); }

// Looks at both kinds, so emptying one queue keeps the button usable while the other still holds
// items.
void CanvasItem::interactableButtonUseItem() {
    bool anyQueued = queued(Kind::Attack) > 0 || queued(Kind::Exp) > 0;
    scene::component<engine::Button>(scene::child(scene::deref(canvasItem, "canvasItem"), "ButtonUseItem"),
                                     "Button")
        .setInteractable(anyQueued);
}

// --- Press and hold ----------------------------------------------------------

void CanvasItem::pushDown(bool& flag, void (CanvasItem::*moveOnce)()) {
    (this->*moveOnce)();
    // The press itself has already moved one item; the flag makes fixedUpdate repeat it. pushCnt
    // is not reset here, so a button pressed while another has been held past the limit repeats
    // from its next tick.
    flag = true;
}

// Any release restarts the shared count, also for a button still held.
void CanvasItem::pushUp(bool& flag) {
    pushCnt = 0;
    flag = false;
}

void CanvasItem::ButtonItemAttackAddPushDown() { pushDown(atkAddPush, &CanvasItem::ButtonItemAttackAdd); }
void CanvasItem::ButtonItemAttackAddPushUp() { pushUp(atkAddPush); }
void CanvasItem::ButtonItemAttackDecPushDown() { pushDown(atkDecPush, &CanvasItem::ButtonItemAttackDec); }
void CanvasItem::ButtonItemAttackDecPushUp() { pushUp(atkDecPush); }
void CanvasItem::ButtonItemExpAddPushDown() { pushDown(expAddPush, &CanvasItem::ButtonItemExpAdd); }
void CanvasItem::ButtonItemExpAddPushUp() { pushUp(expAddPush); }
void CanvasItem::ButtonItemExpDecPushDown() { pushDown(expDecPush, &CanvasItem::ButtonItemExpDec); }
void CanvasItem::ButtonItemExpDecPushUp() { pushUp(expDecPush); }

// The dialog can be hidden while a button is still down. A flag left set would go on moving items
// at the next opening, without a press.
void CanvasItem::releaseHeldButtons() {
    atkAddPush = atkDecPush = expAddPush = expDecPush = false;
    pushCnt = 0;
}

// Each held button raises the one count, so two held buttons raise it twice
// a tick.
void CanvasItem::fixedUpdate() {
    struct Held {
        bool CanvasItem::*flag;
        void (CanvasItem::*moveOnce)();
    };
    // Add and take-back of one kind may be held together; they then move an item there and back
    // within the same tick.
    static constexpr Held kHeld[] = {
        {&CanvasItem::atkAddPush, &CanvasItem::ButtonItemAttackAdd},
        {&CanvasItem::atkDecPush, &CanvasItem::ButtonItemAttackDec},
        {&CanvasItem::expAddPush, &CanvasItem::ButtonItemExpAdd},
        {&CanvasItem::expDecPush, &CanvasItem::ButtonItemExpDec},
    };
    for (const Held& held : kHeld) {
        if (!(this->*held.flag))
            continue;
        if (pushCnt < std::numeric_limits<std::int32_t>::max()) // a button held for years
            ++pushCnt;
        // One held button brings the count to 30 in 30 ticks without a move, then moves an item on
        // tick 31 and on each tick after it. Two held buttons reach 30 after 15 ticks and both
        // start repeating on tick 16.
        if (pushCnt > kRepeatAfterTicks)
            (this->*held.moveOnce)();
    }
}

// --- Use and cancel ----------------------------------------------------------

// The stored stocks are lowered, not overwritten, so items that reached the
// store while the dialog was open stay in it.
void CanvasItem::ButtonUseItem() {
    GameManager& gm = scene::deref(gameManager, "gameManager");
    if (engine::AudioSource* se = GameManager::audioSourceSE.get())
        se->playOneShot(sound_item_used);
    // The queue is read once up front, so the time and the stored counts below are settled with
    // the same numbers. With nothing queued the additions are all 0.
    std::int32_t attack = queued(Kind::Attack);
    std::int32_t exp = queued(Kind::Exp);
    gm.timeElapsedAttack += static_cast<float>(kSecondsPerItem * attack);
    gm.timeElapsedExp += static_cast<float>(kSecondsPerItem * exp);
    // With 5 stored, 2 queued and 3 more arriving meanwhile, the store goes from 8 to 6; writing
    // back the 3 shown as stock would lose the new ones.
    StoredValues::addInt(CmnChara::KEY_ITEM_ATTACK_CNT, -attack);
    StoredValues::addInt(CmnChara::KEY_ITEM_EXP_CNT, -exp);
    // The used totals rise by what the stocks lose.
    StoredValues::addInt(CmnChara::KEY_ITEM_USED_ATTACK_CNT, attack);
    StoredValues::addInt(CmnChara::KEY_ITEM_USED_EXP_CNT, exp);
    close();
}

// Nothing is stored: the queue stays in the stored stock.
void CanvasItem::ButtonCancel() {
    (void)countedScreenClose(scene::deref(gameManager, "gameManager"));
    // Unlike a use, a cancel has gone through countedScreenClose before it gets here.
    close();
}

// Both ways out raise the music again and end the item hint of the first start.
void CanvasItem::close() {
    SharedAudio::endMusicDucking(engine());
    releaseHeldButtons();
    scene::deref(canvasItem, "canvasItem").setActive(false);
    scene::deref(gameManager, "gameManager")
        .passTutorial(GameManager::Tutorial::PostItem, GameManager::Tutorial::After);
}
