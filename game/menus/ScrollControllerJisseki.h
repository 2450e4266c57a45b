#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/battle/OpenedScreens.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

class GameManager;

// The medal list: one row per threshold of seven kinds of progress. A row
// shows its text once the threshold before it is reached ("？？？" until
// then) and a lit medal once its own is. Built anew at every opening, under
// its own object "ScrollView" / "Content", whose layout stacks the rows.
class ScrollControllerJisseki final : public ScrollControllerJissekiBase {
public:
    // Each list's rows run from its second value on.
    static constexpr std::array<std::int32_t, 9> MEDAL_STAGE = {0, 10, 100, 300, 500, 1000, 3000, 5000, 9999};
    static constexpr std::array<std::int32_t, 6> MEDAL_LOGIN_DAYS = {0, 10, 30, 100, 500, 1000};
    static constexpr std::array<std::int32_t, 9> MEDAL_CHARA_20 = {0,    10,   100,  300, 500,
                                                                   1000, 3000, 5000, 9999};
    static constexpr std::array<std::int32_t, 7> MEDAL_CHARA_ALL = {0, 1, 10, 100, 200, 500, 1000};
    static constexpr std::array<std::int32_t, 9> MEDAL_MAGIC_4 = {0,    10,   100,  200, 500,
                                                                  1000, 2000, 5000, 9999};
    static constexpr std::array<std::int32_t, 7> MEDAL_MAGIC_ALL = {0, 1, 10, 100, 200, 500, 1000};
    static constexpr std::array<std::int32_t, 4> MEDAL_ITEM_USED = {0, 10, 100, 500};
    static constexpr std::string_view IMAGE_MEDAL = "Images/medal";
    static constexpr std::string_view IMAGE_MEDAL_DISABLE = "Images/medal_disable";
    static constexpr std::string_view kHidden = "？？？";

    engine::Handle<GameManager> gameManager;
    engine::Handle<engine::GameObject> canvasJisseki;
    engine::TemplateRef prefab; // a row: "Text", "ImageMedal", "ImageClear"
    std::int32_t medalCnt = 0;  // rows reached in the latest build
    std::int32_t medalTotalCnt = 0;

    // Builds the list a second time at the first showing; the result is the same.
    void start() override;
    void CreateScrollJisseki() override;

    void ShowAchievementReachingStage(std::int32_t preTgtStage, std::int32_t tgtStage,
                                      engine::GameObject& item);
    void ShowAchievementLoginDays(std::int32_t preTargetCnt, std::int32_t targetCnt, std::int32_t cnt,
                                  engine::GameObject& item);
    void ShowAchievementReachingLevel(std::int32_t preTargetLevel, std::int32_t targetLevel,
                                      std::int32_t charaCnt, engine::GameObject& item);
    void ShowAchievementReachingMagic(std::int32_t preTargetMagic, std::int32_t targetMagic,
                                      std::int32_t charaCnt, engine::GameObject& item);
    // The items-used sum is 64-bit: two 32-bit totals.
    void ShowAchievementItemUsedCnt(std::int32_t preTargetCnt, std::int32_t targetCnt, std::int64_t cnt,
                                    engine::GameObject& item);

private:
    using Thresholds = std::span<const std::int32_t>;
    // One row per threshold after the first, each filled by fill(previous, target, row).
    template <class Fill> void addRows(Thresholds list, Fill fill);
    engine::GameObject& newRow();
    void fillRow(engine::GameObject& item, bool shown, bool reached, std::string_view text);
    std::string charaText(std::int32_t charaCnt, std::string_view what, std::int32_t target) const;
    GameManager& controller() const;
};
