#pragma once

#include "engine/core/GameObject.h"
#include "engine/media/AudioClip.h"
#include "game/battle/OpenedScreens.h"

#include <cstdint>
#include <string>

class GameManager;

// The item dialog: attack-up and EXP-up items move between the stock and
// the queue by tap or by press-and-hold, and the queue is used (10 s on the
// item timer each) or cancelled. The counts live in the dialog's texts as
// decimal and are read back from them. The main screen's item button fills
// and opens it; it sits on the dialog's panel, so its tick runs only while
// the dialog is shown.
class CanvasItem final : public CanvasItemBase {
public:
    static constexpr std::int64_t kSecondsPerItem = 10;
    // A held button repeats from the tick after this many.
    static constexpr std::int32_t kRepeatAfterTicks = 30;

    engine::Handle<GameManager> gameManager;
    engine::Handle<engine::GameObject> canvasItem;        // its child "ButtonUseItem" is the use button
    engine::Handle<engine::GameObject> textItemAttackCnt; // stock still available
    engine::Handle<engine::GameObject> textItemExpCnt;
    // textUseAttackCnt and textUseExpCnt, the queue, are CanvasItemBase's.
    engine::Handle<engine::GameObject> textElapsedTimeAttack; // time the queue adds, mm:ss
    engine::Handle<engine::GameObject> textElapsedTimeExp;
    engine::AudioClipRef sound_item_used;
    // The mixer is the engine's one AudioMixer, reached through engine().
    bool atkAddPush = false; // set while that button is held
    bool atkDecPush = false;
    bool expAddPush = false;
    bool expDecPush = false;
    std::int32_t pushCnt = 0; // ticks held, shared by the four buttons

    void DispItemAttackCnt() override;
    void DispItemAttackCnt(std::int32_t cnt);
    void DispItemExpCnt() override;
    void DispItemExpCnt(std::int32_t cnt);
    void releaseHeldButtons() override;

    void ButtonItemAttackAdd();
    void ButtonItemAttackDec();
    void ButtonItemExpAdd();
    void ButtonItemExpDec();

    void ButtonItemAttackAddPushDown();
    void ButtonItemAttackAddPushUp();
    void ButtonItemAttackDecPushDown();
    void ButtonItemAttackDecPushUp();
    void ButtonItemExpAddPushDown();
    void ButtonItemExpAddPushUp();
    void ButtonItemExpDecPushDown();
    void ButtonItemExpDecPushUp();

    void dispElapsedTimeAttack();
    void dispElapsedTimeExp();
    // Usable exactly while something is queued.
    void interactableButtonUseItem();

    void ButtonUseItem();
    void ButtonCancel();

    // Repeats the held buttons.
    void fixedUpdate() override;

    // 10 s per item as minutes (two digits at least) and seconds: 1 item
    // "00:10", 6 "01:00", 600 "100:00".
    static std::string elapsedTimeText(std::int32_t queued);

private:
    enum class Kind { Attack, Exp };
    enum class Move { ToQueue, ToStock };
    void move(Kind kind, Move direction);
    std::int32_t stock(Kind kind) const;
    std::int32_t queued(Kind kind) const;
    void dispElapsedTime(Kind kind);
    void pushDown(bool& flag, void (CanvasItem::*move)());
    void pushUp(bool& flag);
    void close();
};
