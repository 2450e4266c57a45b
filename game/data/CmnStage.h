#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Common {

// Stage master data: the three grids (row = chapter, column = block of 100
// stages, column 10 = stage 5000 alone) and the vignette names. The grids
// are built together at the first read of any of them and never change.
class CmnStage {
public:
    CmnStage() = default;

    static constexpr int kRows = 5;
    static constexpr int kColumns = 11;
    using Grid = std::array<std::array<std::string, kColumns>, kRows>;

    static constexpr std::string_view PLAIN = "vgnt_plain";
    static constexpr std::string_view PLAIN2 = "vgnt_plain2";
    static constexpr std::string_view PLAIN3 = "vgnt_plain3";
    static constexpr std::string_view THUNDER_RED = "vgnt_fire";
    static constexpr std::string_view THUNDER_YELLOW = "vgnt_fire2";
    static constexpr std::string_view THUNDER_BLUE = "vgnt_fire3";
    static constexpr std::string_view LAVA_RED = "vgnt_lava";
    static constexpr std::string_view LAVA_YELLOW = "vgnt_lava2";
    static constexpr std::string_view LAVA_BLUE = "vgnt_lava3";
    // The cave family numbers the other way round.
    static constexpr std::string_view CAVE_RED = "vgnt_ice3";
    static constexpr std::string_view CAVE_PURPLE = "vgnt_ice2";
    static constexpr std::string_view CAVE_BLUE = "vgnt_ice";
    static constexpr std::string_view LAST = "vgnt_last";
    static constexpr std::string_view TEMPLE = "vgnt_temple";
    static constexpr std::string_view PLAIN_NULL = "vgnt_plain_null";
    static constexpr std::string_view PLAIN2_NULL = "vgnt_plain2_null";
    static constexpr std::string_view PLAIN3_NULL = "vgnt_plain3_null";
    static constexpr std::string_view THUNDER_NULL = "vgnt_fire_null";
    static constexpr std::string_view LAVA_NULL = "vgnt_lava_null";
    static constexpr std::string_view CAVE_NULL = "vgnt_ice_null";
    static constexpr std::string_view LAST_NULL = "vgnt_last_null";
    static constexpr std::string_view TEMPLE_NULL = "vgnt_temple_null";

    static const Grid& stageText();
    static const Grid& stageVgnt();
    static const Grid& stageVgntNull();

    // The background picture for a vignette name, compared exactly; any
    // other text (null names, empty, other letter case) gives "back_plain".
    static std::string GetImageBack(std::string_view vgnt);

    // The grid cell of a stage: [s / 1000, (s mod 1000) / 100], and [4, 10]
    // for stage 5000. Stages outside 1 to 5000 are clamped into that range.
    struct Cell {
        int row;
        int column;
    };
    static Cell cellOf(int stage);
};

} // namespace Common
