/*
 * Builds the item panel from two rows of the same shape, one per item, and the two buttons below
 * them. Each row is described by an ItemRow; itemRow turns it into objects, binds the hold buttons
 * and hands back the texts that change. The builder then stores those texts in the component,
 * which is added first because the rows bind to its methods.
 */
#include "content/ItemDialog.h"

#include "content/Bind.h"
#include "content/Widgets.h"
#include "engine/core/Engine.h"
#include "engine/media/AudioClip.h"
#include "game/battle/GameManager.h"
#include "game/menus/CanvasItem.h"

#include <string>

namespace content {

namespace {

using Handler = void (CanvasItem::*)();

// Describes one row for itemRow. The four handlers share one type, so the compiler accepts them in
// any order; an initializer must keep plus before minus and down before up.
struct ItemRow {
    const char* kind; // "Attack" or "Exp"
    const char* label;
    const char* sprite;
    float y;
    Handler addDown, addUp, decDown, decUp;
};

// Binds press and release separately, so the component learns when a hold begins and when it ends.
void holdButton(engine::GameObject& parent, std::string name, engine::Vec2 at, const char* label,
                CanvasItem& item, Handler down, Handler up) {
    engine::Button& b = button(parent, std::move(name), {130, 130}, at, label);
    onPress(b, item, down);
    onRelease(b, item, up);
}

// One item's frame; returns its stock, queue and time texts.
struct RowTexts {
    engine::GameObject* stock;
    engine::GameObject* queued;
    engine::GameObject* time;
};

// The kind is built into the object names: "Attack" gives "ImageAttackFrame", "TextItemAttackCnt"
// and "ButtonItemAttackDec". The queued count sits at x 100, midway between minus at -60 and plus
// at 260. All three returned pointers are set here, so the caller can dereference them.
RowTexts itemRow(engine::GameObject& frame, const ItemRow& row, CanvasItem& item) {
    std::string kind = row.kind;
    engine::GameObject& box = image(frame, "Image" + kind + "Frame", {900, 400}, {0, row.y}, colors::frame);
    image(box, "ImageItem", {150, 150}, {-340, 70}, colors::white, row.sprite);
    text(box, "TextLabel", {400, 70}, {-60, 140}, row.label, 42);
    text(box, "TextStock", {200, 60}, {-340, -40}, "所持数", 32);
    RowTexts out{};
    out.stock = &text(box, "TextItem" + kind + "Cnt", {200, 80}, {-340, -100}, "0", 48);
    holdButton(box, "ButtonItem" + kind + "Dec", {-60, -20}, "－", item, row.decDown, row.decUp);
    out.queued = &text(box, "TextUse" + kind + "Cnt", {160, 100}, {100, -20}, "0", 56);
    holdButton(box, "ButtonItem" + kind + "Add", {260, -20}, "＋", item, row.addDown, row.addUp);
    out.time = &text(box, "TextElapsedTime" + kind, {300, 70}, {100, -140}, "00:00", 44);
    return out;
}

} // namespace

ItemDialog buildItemDialog(engine::Scene& scene, GameManager& gameManager) {
    engine::GameObject& panel = dialog(scene, "CanvasItem");
    auto& item = panel.addComponent<CanvasItem>();
    engine::GameObject& frame =
        image(panel, "ImageFrame", {960, 1200}, {0, 80}, colors::white, "Images/UI/frame_dark");
    text(frame, "TextTitle", {880, 100}, {0, 520}, "アイテム", 56);
    // Rows are 400 high and centred at 220 and -220, so this one spans 20 to 420, the other -420
    // to -20, with a gap of 40.
    RowTexts attack =
        itemRow(frame,
                {"Attack", "攻撃力UP", "Images/ItemAttack", 220, &CanvasItem::ButtonItemAttackAddPushDown,
                 &CanvasItem::ButtonItemAttackAddPushUp, &CanvasItem::ButtonItemAttackDecPushDown,
                 &CanvasItem::ButtonItemAttackDecPushUp},
                item);
    RowTexts exp = itemRow(frame,
                           {"Exp", "経験値UP", "Images/ItemExp", -220, &CanvasItem::ButtonItemExpAddPushDown,
                            &CanvasItem::ButtonItemExpAddPushUp, &CanvasItem::ButtonItemExpDecPushDown,
                            &CanvasItem::ButtonItemExpDecPushUp},
                           item);
    // Child of the panel, not the frame: the frame's lower edge is at 80 - 600 = -520, and this
    // button's top is at -595. It starts disabled, before anything is queued.
    engine::Button& use = button(panel, "ButtonUseItem", {360, 130}, {-200, -660}, "使用する");
    use.setInteractable(false);
    onClick(use, item, &CanvasItem::ButtonUseItem);
    onClick(button(panel, "ButtonCancel", {360, 130}, {200, -660}, "キャンセル"), item,
            &CanvasItem::ButtonCancel);

    item.gameManager = gameManager;
    item.canvasItem = panel;
    item.textItemAttackCnt = *attack.stock;
    item.textUseAttackCnt = *attack.queued;
    item.textElapsedTimeAttack = *attack.time;
    item.textItemExpCnt = *exp.stock;
    item.textUseExpCnt = *exp.queued;
    item.textElapsedTimeExp = *exp.time;
    item.sound_item_used = engine::AudioClips::of(scene.engine()).get("sound_item_used");
    return {&panel, &item};
}

} // namespace content
