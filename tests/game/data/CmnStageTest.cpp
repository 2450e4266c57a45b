/*
 * Checks the stage map, a grid of five rows (chapters of 1000 stages) by eleven columns (blocks of
 * 100 stages), and the background chosen for each kind of cell. The expected grids at the top are
 * written column by column, so they are indexed the other way round from the tables under test.
 * cellOf() turns a stage into a row and column, those pick a cell name, and GetImageBack() turns
 * that name into a background name.
 */
#include "game/data/CmnStage.h"

#include <gtest/gtest.h>

#include <string>

using Common::CmnStage;

namespace {

// The grids as the map shows them, one block (column) per line and the five
// chapters side by side.
const char* const kVgnt[11][5] = {
    {"vgnt_plain", "vgnt_plain", "vgnt_plain2", "vgnt_plain2", "vgnt_plain3"},
    {"vgnt_lava", "vgnt_plain2", "vgnt_fire", "vgnt_fire3", "vgnt_ice2"},
    {"vgnt_fire", "vgnt_plain3", "vgnt_fire2", "vgnt_lava3", "vgnt_ice"},
    {"vgnt_ice3", "vgnt_lava", "vgnt_fire3", "vgnt_plain3", "vgnt_lava3"},
    {"vgnt_lava2", "vgnt_lava2", "vgnt_fire", "vgnt_fire2", "vgnt_lava2"},
    {"vgnt_fire2", "vgnt_lava3", "vgnt_ice3", "vgnt_lava2", "vgnt_fire3"},
    {"vgnt_ice", "vgnt_lava", "vgnt_lava2", "vgnt_ice3", "vgnt_fire2"},
    {"vgnt_lava3", "vgnt_ice3", "vgnt_ice2", "vgnt_ice", "vgnt_fire"},
    {"vgnt_fire3", "vgnt_fire2", "vgnt_fire2", "vgnt_ice2", "vgnt_lava"},
    {"vgnt_last", "vgnt_last", "vgnt_last", "vgnt_last", "vgnt_last"},
    {"", "", "", "", "vgnt_temple"},
};

// Not simply the first grid with "_null" added: lava, fire and ice lose their number (vgnt_lava2
// becomes vgnt_lava_null), while plain keeps it (vgnt_plain2 becomes vgnt_plain2_null).
const char* const kVgntNull[11][5] = {
    {"vgnt_plain_null", "vgnt_plain_null", "vgnt_plain2_null", "vgnt_plain2_null", "vgnt_plain3_null"},
    {"vgnt_lava_null", "vgnt_plain2_null", "vgnt_fire_null", "vgnt_fire_null", "vgnt_ice_null"},
    {"vgnt_fire_null", "vgnt_plain3_null", "vgnt_fire_null", "vgnt_lava_null", "vgnt_ice_null"},
    {"vgnt_ice_null", "vgnt_lava_null", "vgnt_fire_null", "vgnt_plain3_null", "vgnt_lava_null"},
    {"vgnt_lava_null", "vgnt_lava_null", "vgnt_fire_null", "vgnt_fire_null", "vgnt_lava_null"},
    {"vgnt_fire_null", "vgnt_lava_null", "vgnt_ice_null", "vgnt_lava_null", "vgnt_fire_null"},
    {"vgnt_ice_null", "vgnt_lava_null", "vgnt_lava_null", "vgnt_ice_null", "vgnt_fire_null"},
    {"vgnt_lava_null", "vgnt_ice_null", "vgnt_ice_null", "vgnt_ice_null", "vgnt_fire_null"},
    {"vgnt_fire_null", "vgnt_fire_null", "vgnt_fire_null", "vgnt_ice_null", "vgnt_lava_null"},
    {"vgnt_last_null", "vgnt_last_null", "vgnt_last_null", "vgnt_last_null", "vgnt_last_null"},
    {"", "", "", "", "vgnt_temple_null"},
};

} // namespace

TEST(CmnStageGrids, MatchTheMap) {
    for (int j = 0; j < 11; ++j) {
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(testing::Message() << "[" << i << ", " << j << "]");
            // The indexes are swapped on purpose: the table takes chapter then block, the literal
            // grid block then chapter.
            EXPECT_EQ(CmnStage::stageVgnt()[i][j], kVgnt[j][i]);
            EXPECT_EQ(CmnStage::stageVgntNull()[i][j], kVgntNull[j][i]);
            // A label is the first stage of its block, so [2, 3] gives 2 * 1000 + 3 * 100 = 2300.
            // Column 10 has a label in the last chapter only, for stage 5000.
            std::string label = j == 10 ? (i == 4 ? "5000" : "") : std::to_string(i * 1000 + j * 100);
            // The formula gives 0 for the first cell, but stages start at 1, so that cell is
            // labelled "1".
            EXPECT_EQ(CmnStage::stageText()[i][j], i == 0 && j == 0 ? "1" : label);
        }
    }
}

TEST(CmnStageGrids, CellsOfTellingStages) {
    struct Case {
        int stage;
        int row, column;
        const char* text;
        const char* vgnt;
        const char* back;
    };
    // Stages come from both ends of a block: 99 is still in column 0 and 100 starts column 1.
    // Stage 2345 lies in row 2, column 3, labelled 2300. Stage 5000 does not open a sixth row but
    // takes column 10 of row 4.
    const Case cases[] = {
        {1, 0, 0, "1", "vgnt_plain", "back_plain"},         {99, 0, 0, "1", "vgnt_plain", "back_plain"},
        {100, 0, 1, "100", "vgnt_lava", "back_lava"},       {999, 0, 9, "900", "vgnt_last", "back_final"},
        {1000, 1, 0, "1000", "vgnt_plain", "back_plain"},   {2345, 2, 3, "2300", "vgnt_fire3", "back_fire3"},
        {3650, 3, 6, "3600", "vgnt_ice3", "back_ice3"},     {4999, 4, 9, "4900", "vgnt_last", "back_final"},
        {5000, 4, 10, "5000", "vgnt_temple", "gacha_back"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        // The binding goes by the order of the members in the returned type, so row has to be
        // declared before column there.
        auto [row, column] = CmnStage::cellOf(c.stage);
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(column, c.column);
        EXPECT_EQ(CmnStage::stageText()[row][column], c.text);
        EXPECT_EQ(CmnStage::stageVgnt()[row][column], c.vgnt);
        EXPECT_EQ(CmnStage::GetImageBack(CmnStage::stageVgnt()[row][column]), c.back);
    }
    EXPECT_EQ(CmnStage::stageVgntNull()[4][10], "vgnt_temple_null");
}

TEST(CmnStageGrids, CellOfClampsStagesOutsideTheGame) {
    // Stages below 1 land in the first cell and 5001 in the cell of stage 5000, so the result can
    // index the grids directly.
    for (int stage : {0, -7}) {
        auto cell = CmnStage::cellOf(stage);
        EXPECT_EQ(cell.row, 0);
        EXPECT_EQ(cell.column, 0);
    }
    auto cell = CmnStage::cellOf(5001);
    EXPECT_EQ(cell.row, 4);
    EXPECT_EQ(cell.column, 10);
}

TEST(CmnStageBackground, GetImageBack) {
    // Names must match exactly: another case, a trailing space or a "_null" name all fall back to
    // back_plain. Two results do not follow the pattern of swapping vgnt for back: vgnt_last gives
    // back_final and vgnt_temple gives gacha_back.
    const std::pair<std::string, const char*> cases[] = {
        {"vgnt_plain2", "back_plain2"}, {"vgnt_plain3", "back_plain3"}, {"vgnt_lava", "back_lava"},
        {"vgnt_lava2", "back_lava2"},   {"vgnt_lava3", "back_lava3"},   {"vgnt_fire", "back_fire"},
        {"vgnt_fire2", "back_fire2"},   {"vgnt_fire3", "back_fire3"},   {"vgnt_ice", "back_ice"},
        {"vgnt_ice2", "back_ice2"},     {"vgnt_ice3", "back_ice3"},     {"vgnt_last", "back_final"},
        {"vgnt_temple", "gacha_back"},  {"vgnt_plain", "back_plain"},   {"vgnt_lava_null", "back_plain"},
        {"VGNT_LAVA", "back_plain"},    {"vgnt_lava ", "back_plain"},   {"", "back_plain"},
    };
    for (const auto& [vgnt, back] : cases)
        EXPECT_EQ(CmnStage::GetImageBack(vgnt), back) << '"' << vgnt << '"';
    // A default string_view has a null data pointer, so the function has to cope with that too.
    EXPECT_EQ(CmnStage::GetImageBack(std::string_view()), "back_plain"); // unset
}

TEST(CmnStageGrids, BuiltOnce) {
    EXPECT_EQ(&CmnStage::stageText(), &CmnStage::stageText());
    EXPECT_EQ(&CmnStage::stageVgnt(), &CmnStage::stageVgnt());
    EXPECT_EQ(&CmnStage::stageVgntNull(), &CmnStage::stageVgntNull());
}
