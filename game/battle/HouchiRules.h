#pragma once

#include "game/battle/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>

// The rules of idle EXP and of the stored end time that need no scene.
namespace HouchiRules {

constexpr std::int64_t MaxSpanTicks = 86400 * TimeSpan::TicksPerSecond; // 24 hours

// The span paid for: 24 hours at most, never below 0.
TimeSpan clampSpan(TimeSpan span);
// The power of the stage in the idle amount.
double power(std::int32_t stage);
// min(stage, 1300) ^ power × seconds ÷ 10, truncated toward 0.
std::int32_t amount(std::int32_t stage, TimeSpan span);
// "HH時間MM分SS秒 経過", or the capped text from 24 hours on.
std::string elapsedTimeText(TimeSpan span);

// The seven-day card: 1 to 7, then 1 again; 0 (none yet) becomes 1.
std::int32_t nextLoginBonusDay(std::int32_t day);
// A stored "yyyyMMdd" read as a number; throws on anything else.
std::int64_t dateNumber(std::string_view text);

// GAME_END_TIME: decimal of the ticks with the UTC flag in bit 62.
std::string gameEndTimeText(DateTime instant);
// Throws when the text is not a signed 64-bit decimal.
DateTime parseGameEndTime(std::string_view text);

} // namespace HouchiRules
