/*
 * Turns a stage and an idle span into EXP and display text, and converts stored dates and end
 * times to and from text. The functions share no state. amount does not limit the span itself, so
 * the 24-hour cap holds only for a span that went through clampSpan.
 */
#include "game/battle/HouchiRules.h"

#include "game/battle/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace HouchiRules {

TimeSpan clampSpan(TimeSpan span) { return {std::clamp<std::int64_t>(span.ticks, 0, MaxSpanTicks)}; }

double power(std::int32_t stage) {
    struct Step {
        std::int32_t from;
        double p;
    };
    // Highest threshold first, because the first match wins: 300 gives 1.15 and 299 gives 1.1.
    static constexpr Step steps[] = {{1000, 1.4}, {800, 1.35}, {500, 1.25}, {300, 1.15}, {100, 1.1}};
    for (const Step& s : steps)
        if (stage >= s.from)
            return s.p;
    return 1.0;
}

std::int32_t amount(std::int32_t stage, TimeSpan span) {
    // Stage 100 over 60 seconds: 100^1.1 is about 158.49, times 60 / 10 is 950.9, paid as 950.
    double value = std::pow(std::min(stage, 1300), power(stage)) * span.totalSeconds() / 10.0;
    // A corrupt stored stage must not turn into an undefined conversion.
    if (!(value > 0))
        return 0;
    // The cap comes before the cast, since converting a larger double would be undefined.
    return static_cast<std::int32_t>(std::min(value, double{std::numeric_limits<std::int32_t>::max()}));
}

std::string elapsedTimeText(TimeSpan span) {
    if (span.ticks >= MaxSpanTicks)
        return "24時間00分00秒 経過(最大24時間)";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%02d時間%02d分%02d秒 経過", span.hours(), span.minutes(),
                  span.seconds());
    return buffer;
}

std::int32_t nextLoginBonusDay(std::int32_t day) { return day < 7 ? day + 1 : 1; }

std::int64_t dateNumber(std::string_view text) { return parseInt64(text); }

std::string gameEndTimeText(DateTime instant) { return std::to_string(instant.toBinary()); }

DateTime parseGameEndTime(std::string_view text) { return DateTime::fromBinary(parseInt64(text)); }

} // namespace HouchiRules
