/*
 * Rebuilds the medal list from stored progress and from what the controller reports about the
 * characters. CreateScrollJisseki clears the old rows, then walks seven threshold lists; addRows
 * makes a row for each neighbouring pair of values, and the Show methods turn that pair into two
 * yes-or-no answers and a text for fillRow. Each lit row raises medalCnt, so the board's totals
 * are written after the last row.
 */
#include "game/menus/ScrollControllerJisseki.h"

#include "engine/core/Scene.h"
#include "engine/services/PrefStore.h"
#include "engine/ui/Image.h"
#include "game/battle/GameManager.h"
#include "game/battle/SceneLookup.h"
#include "game/data/CmnChara.h"
#include "game/data/StoredValues.h"

#include <string>

using Common::CmnChara;

namespace {

// The first value of a list only serves as the predecessor of the second, so nine values make
// eight rows. The list must not be empty, or the count would be -1.
std::int32_t rowsOf(std::span<const std::int32_t> list) { return static_cast<std::int32_t>(list.size()) - 1; }

std::int32_t rosterSize() { return static_cast<std::int32_t>(CmnChara::mapId().size()); }

} // namespace

void ScrollControllerJisseki::start() { CreateScrollJisseki(); }

GameManager& ScrollControllerJisseki::controller() const { return scene::deref(gameManager, "gameManager"); }

// Walks neighbouring pairs: the login days give (0, 10), (10, 30) and so on up to (500, 1000). A
// list with a single value makes no row.
template <class Fill> void ScrollControllerJisseki::addRows(Thresholds list, Fill fill) {
    for (std::size_t i = 1; i < list.size(); ++i)
        fill(list[i - 1], list[i], newRow());
}

// Rows go under this object, keeping the template's placement; the layout
// stacks them.
engine::GameObject& ScrollControllerJisseki::newRow() {
    engine::GameObject& row = scene().instantiate(prefab);
    row.setParent(&gameObject(), engine::KeepPlacement::Local);
    return row;
}

void ScrollControllerJisseki::CreateScrollJisseki() {
    // Both counters are members and the build runs more than once, so without this reset a second
    // build would add to the first one's counts.
    medalCnt = 0;
    medalTotalCnt = 0;
    // Must name the same lists as the addRows calls below, or the total no longer matches the
    // rows. The present lists give 8 + 5 + 8 + 6 + 8 + 6 + 3 = 44.
    for (Thresholds list : {Thresholds(MEDAL_STAGE), Thresholds(MEDAL_LOGIN_DAYS), Thresholds(MEDAL_CHARA_20),
                            Thresholds(MEDAL_CHARA_ALL), Thresholds(MEDAL_MAGIC_4),
                            Thresholds(MEDAL_MAGIC_ALL), Thresholds(MEDAL_ITEM_USED)})
        medalTotalCnt += rowsOf(list);
    // Old rows are found by path while newRow puts new ones under this object. Both must be the
    // same object, or rows of earlier builds would remain.
    engine::GameObject& content =
        scene::child(scene::deref(canvasJisseki, "canvasJisseki"), "ScrollView/Content");
    for (const auto& row : content.children())
        scene().destroy(*row);

    engine::PrefStore& store = StoredValues::store();
    // Passed as the character count, the roster size makes a row ask about everyone and also
    // selects the all-characters wording in charaText.
    const std::int32_t n = rosterSize();
    addRows(MEDAL_STAGE, [&](auto p, auto t, auto& row) { ShowAchievementReachingStage(p, t, row); });
    addRows(MEDAL_LOGIN_DAYS, [&](auto p, auto t, auto& row) {
        ShowAchievementLoginDays(p, t, store.getInt(CmnChara::KEY_LOGIN_DAYS, 0), row);
    });
    addRows(MEDAL_CHARA_20, [&](auto p, auto t, auto& row) { ShowAchievementReachingLevel(p, t, 20, row); });
    addRows(MEDAL_CHARA_ALL, [&](auto p, auto t, auto& row) { ShowAchievementReachingLevel(p, t, n, row); });
    addRows(MEDAL_MAGIC_4, [&](auto p, auto t, auto& row) { ShowAchievementReachingMagic(p, t, 4, row); });
    addRows(MEDAL_MAGIC_ALL, [&](auto p, auto t, auto& row) { ShowAchievementReachingMagic(p, t, n, row); });
    // The first count is widened before the addition, so the sum itself is done in 64 bits: two
    // counts of 2,000,000,000 give 4,000,000,000 instead of overflowing.
    std::int64_t itemsUsed = std::int64_t{store.getInt(CmnChara::KEY_ITEM_USED_ATTACK_CNT, 0)} +
                             store.getInt(CmnChara::KEY_ITEM_USED_EXP_CNT, 0);
    addRows(MEDAL_ITEM_USED,
            [&](auto p, auto t, auto& row) { ShowAchievementItemUsedCnt(p, t, itemsUsed, row); });

    engine::GameObject& board = scene::child(scene::deref(canvasJisseki, "canvasJisseki"), "ImageBoard");
    scene::setText(scene::child(board, "TextMedalCnt"),
                   std::to_string(medalCnt) + " / " + std::to_string(medalTotalCnt));
    scene::setText(scene::child(board, "TextLoginCnt"),
                   "通算ログイン：" + std::to_string(store.getInt(CmnChara::KEY_LOGIN_DAYS, 0)) + "日");
    scene::setText(scene::child(board, "TextItemUsedCnt"),
                   "アイテム使用：" + std::to_string(itemsUsed) + "回");
}

// With 45 login days, the rows for 10 and 30 are lit, the row for 100 shows its text with an unlit
// medal because 30 is reached, and the rows for 500 and 1000 stay hidden. Only the two lit rows
// count towards medalCnt.
void ScrollControllerJisseki::fillRow(engine::GameObject& item, bool shown, bool reached,
                                      std::string_view text) {
    scene::setText(scene::child(item, "Text"), shown ? text : kHidden);
    scene::setSprite(scene::child(item, "ImageMedal"), reached ? IMAGE_MEDAL : IMAGE_MEDAL_DISABLE);
    scene::component<engine::Image>(scene::child(item, "ImageClear"), "Image").setEnabled(reached);
    if (reached)
        ++medalCnt;
}

void ScrollControllerJisseki::ShowAchievementReachingStage(std::int32_t preTgtStage, std::int32_t tgtStage,
                                                           engine::GameObject& item) {
    // Reads the stored stage, not the controller's field. With nothing stored the stage is 1,
    // which passes the first threshold of 0, so the row for stage 10 shows its text from the
    // beginning.
    auto reached = [](std::int32_t threshold) {
        return StoredValues::store().getInt(GameManager::KEY_STAGE, 1) >= threshold;
    };
    fillRow(item, reached(preTgtStage), reached(tgtStage), "Stage." + std::to_string(tgtStage) + "まで到達");
}

void ScrollControllerJisseki::ShowAchievementLoginDays(std::int32_t preTargetCnt, std::int32_t targetCnt,
                                                       std::int32_t cnt, engine::GameObject& item) {
    fillRow(item, cnt >= preTargetCnt, cnt >= targetCnt,
            "通算 " + std::to_string(targetCnt) + "日 ログインする");
}

// The all-characters wording when the count is the whole roster.
std::string ScrollControllerJisseki::charaText(std::int32_t charaCnt, std::string_view what,
                                               std::int32_t target) const {
    // The comparison is by number alone: if the roster held exactly 20 characters, the rows for 20
    // would take the all-characters wording too.
    std::string who =
        charaCnt == rosterSize() ? "全キャラを " : "キャラ" + std::to_string(charaCnt) + "人を ";
    return who + std::string(what) + std::to_string(target) + " にする";
}

void ScrollControllerJisseki::ShowAchievementReachingLevel(std::int32_t preTargetLevel,
                                                           std::int32_t targetLevel, std::int32_t charaCnt,
                                                           engine::GameObject& item) {
    const GameManager& gm = controller();
    // The same character count goes into both questions, so the text and the medal differ only in
    // the threshold asked about.
    fillRow(item, gm.IsReachedLevel(preTargetLevel, charaCnt), gm.IsReachedLevel(targetLevel, charaCnt),
            charaText(charaCnt, "Lv.", targetLevel));
}

void ScrollControllerJisseki::ShowAchievementReachingMagic(std::int32_t preTargetMagic,
                                                           std::int32_t targetMagic, std::int32_t charaCnt,
                                                           engine::GameObject& item) {
    const GameManager& gm = controller();
    fillRow(item, gm.IsReachedMagic(preTargetMagic, charaCnt), gm.IsReachedMagic(targetMagic, charaCnt),
            charaText(charaCnt, "魔力", targetMagic));
}

void ScrollControllerJisseki::ShowAchievementItemUsedCnt(std::int32_t preTargetCnt, std::int32_t targetCnt,
                                                         std::int64_t cnt, engine::GameObject& item) {
    fillRow(item, cnt >= preTargetCnt, cnt >= targetCnt,
            "アイテムを " + std::to_string(targetCnt) + "回 使用する");
}
