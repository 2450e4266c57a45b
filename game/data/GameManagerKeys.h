#pragma once

#include <string_view>

// The storage keys that belong to the game controller; GameManager exposes
// them as its own KEY_ constants.
struct GameManagerKeys {
    static constexpr std::string_view KEY_STARTUP_CNT = "STARTUP_CNT";
    static constexpr std::string_view KEY_STAGE = "STAGE";
    static constexpr std::string_view KEY_GAME_END_TIME = "GAME_END_TIME";
    static constexpr std::string_view KEY_ADMOB_ITSTL_CNT = "ADMOB_ITSTL_CNT";
    static constexpr std::string_view KEY_MAXBOSS_CNT = "MAXBOSS_CNT";
};
