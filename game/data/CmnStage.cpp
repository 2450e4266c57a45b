/*
 * Builds three grids of strings (block labels, vignette names and their not-yet-reached variants)
 * and maps a stage number to its cell and a vignette name to its background. The grids sit in one
 * static object, created when an accessor first runs. The third grid is translated from the
 * second, so a new vignette name also needs an entry in the family table of nullVgnt.
 */
#include "game/data/CmnStage.h"

#include <algorithm>
#include <utility>

namespace Common {

namespace {

constexpr int kLastStage = 5000;

// A block is labelled by its first stage; the first block starts at 1, and
// column 10 is a block of its own only in the last chapter.
std::string stageLabel(int row, int column) {
    // Without this case column 10 would repeat the next chapter's first label: row 0, column 10
    // would give 1000, which row 1, column 0 already has.
    if (column == CmnStage::kColumns - 1)
        return row == CmnStage::kRows - 1 ? std::to_string(kLastStage) : std::string();
    // Row 2, column 3 gives 2300; row 0, column 0 gives 0, which the lower bound turns into 1.
    return std::to_string(std::max(1, row * 1000 + column * 100));
}

CmnStage::Grid buildStageText() {
    CmnStage::Grid grid;
    for (int i = 0; i < CmnStage::kRows; ++i)
        for (int j = 0; j < CmnStage::kColumns; ++j)
            grid[i][j] = stageLabel(i, j);
    return grid;
}

// Written one block (column) per line, the five chapters side by side;
// stored by [row][column].
CmnStage::Grid buildStageVgnt() {
    using C = CmnStage;
    const std::string_view byColumn[C::kColumns][C::kRows] = {
        {C::PLAIN, C::PLAIN, C::PLAIN2, C::PLAIN2, C::PLAIN3},
        {C::LAVA_RED, C::PLAIN2, C::THUNDER_RED, C::THUNDER_BLUE, C::CAVE_PURPLE},
        {C::THUNDER_RED, C::PLAIN3, C::THUNDER_YELLOW, C::LAVA_BLUE, C::CAVE_BLUE},
        {C::CAVE_RED, C::LAVA_RED, C::THUNDER_BLUE, C::PLAIN3, C::LAVA_BLUE},
        {C::LAVA_YELLOW, C::LAVA_YELLOW, C::THUNDER_RED, C::THUNDER_YELLOW, C::LAVA_YELLOW},
        {C::THUNDER_YELLOW, C::LAVA_BLUE, C::CAVE_RED, C::LAVA_YELLOW, C::THUNDER_BLUE},
        {C::CAVE_BLUE, C::LAVA_RED, C::LAVA_YELLOW, C::CAVE_RED, C::THUNDER_YELLOW},
        {C::LAVA_BLUE, C::CAVE_RED, C::CAVE_PURPLE, C::CAVE_BLUE, C::THUNDER_RED},
        {C::THUNDER_BLUE, C::THUNDER_YELLOW, C::THUNDER_YELLOW, C::CAVE_PURPLE, C::LAVA_RED},
        {C::LAST, C::LAST, C::LAST, C::LAST, C::LAST},
        {{}, {}, {}, {}, C::TEMPLE},
    };
    CmnStage::Grid grid;
    // The indices swap here: the fourth name on the table's second line, THUNDER_BLUE, lands in
    // row 3, column 1.
    for (int j = 0; j < C::kColumns; ++j)
        for (int i = 0; i < C::kRows; ++i)
            grid[i][j] = std::string(byColumn[j][i]);
    return grid;
}

// A chapter not yet reached shows one null picture per family; the plains,
// the last block and the temple keep their own.
std::string nullVgnt(const std::string& vgnt) {
    using C = CmnStage;
    const std::pair<std::string_view, std::string_view> families[] = {
        {C::PLAIN, C::PLAIN_NULL},          {C::PLAIN2, C::PLAIN2_NULL},
        {C::PLAIN3, C::PLAIN3_NULL},        {C::LAST, C::LAST_NULL},
        {C::TEMPLE, C::TEMPLE_NULL},        {C::LAVA_RED, C::LAVA_NULL},
        {C::LAVA_YELLOW, C::LAVA_NULL},     {C::LAVA_BLUE, C::LAVA_NULL},
        {C::THUNDER_RED, C::THUNDER_NULL},  {C::THUNDER_YELLOW, C::THUNDER_NULL},
        {C::THUNDER_BLUE, C::THUNDER_NULL}, {C::CAVE_RED, C::CAVE_NULL},
        {C::CAVE_PURPLE, C::CAVE_NULL},     {C::CAVE_BLUE, C::CAVE_NULL},
    };
    for (const auto& [name, null] : families)
        if (vgnt == name)
            return std::string(null);
    // Column 10 of the first four chapters has no vignette and ends here, so those cells stay
    // empty.
    return {};
}

struct StageStatics {
    CmnStage::Grid stageText = buildStageText();
    CmnStage::Grid stageVgnt = buildStageVgnt();
    CmnStage::Grid stageVgntNull;

    // The body runs after the member initialisers, so stageVgnt is complete before its names are
    // translated.
    StageStatics() {
        for (int i = 0; i < CmnStage::kRows; ++i)
            for (int j = 0; j < CmnStage::kColumns; ++j)
                stageVgntNull[i][j] = nullVgnt(stageVgnt[i][j]);
    }
};

const StageStatics& statics() {
    static const StageStatics instance;
    return instance;
}

} // namespace

const CmnStage::Grid& CmnStage::stageText() { return statics().stageText; }
const CmnStage::Grid& CmnStage::stageVgnt() { return statics().stageVgnt; }
const CmnStage::Grid& CmnStage::stageVgntNull() { return statics().stageVgntNull; }

std::string CmnStage::GetImageBack(std::string_view vgnt) {
    const std::pair<std::string_view, std::string_view> backs[] = {
        {PLAIN2, "back_plain2"},        {PLAIN3, "back_plain3"},      {LAVA_RED, "back_lava"},
        {LAVA_YELLOW, "back_lava2"},    {LAVA_BLUE, "back_lava3"},    {THUNDER_RED, "back_fire"},
        {THUNDER_YELLOW, "back_fire2"}, {THUNDER_BLUE, "back_fire3"}, {CAVE_BLUE, "back_ice"},
        {CAVE_PURPLE, "back_ice2"},     {CAVE_RED, "back_ice3"},      {LAST, "back_final"},
        {TEMPLE, "gacha_back"},
    };
    // Whole names are compared, so PLAIN2 is not taken for PLAIN, which has no entry and gets the
    // fallback.
    for (const auto& [name, back] : backs)
        if (vgnt == name)
            return std::string(back);
    return "back_plain";
}

CmnStage::Cell CmnStage::cellOf(int stage) {
    stage = std::clamp(stage, 1, kLastStage);
    // 5000 / 1000 is 5, one past the last row, so this stage is placed by hand; 4999 still gives
    // row 4, column 9.
    if (stage == kLastStage)
        return {4, 10};
    return {stage / 1000, (stage % 1000) / 100};
}

} // namespace Common
