#include "game/battle/JsonReceive.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>

namespace {
constexpr double kJapanOffsetSeconds = 9 * 3600;

// Seconds from 0001-01-01 UTC to the end of 9999-12-31 in Japan time. Any
// other answer would be pinned to an end of the calendar and stored as the
// date of the last login for good.
bool isRepresentable(double unixTime) {
    // Counted as the additions count: in whole milliseconds, then in ticks.
    const double ms = std::round(unixTime * 1000.0);
    if (!(std::abs(ms) <= static_cast<double>(DateTime::MaxTicks / TimeSpan::TicksPerMillisecond)))
        return false; // NaN too
    const std::int64_t utc = DateTime::fromCivil(1970, 1, 1).ticks() +
                             static_cast<std::int64_t>(ms) * TimeSpan::TicksPerMillisecond;
    return utc >= 0 && utc <= DateTime::MaxTicks - TimeSpan::fromSeconds(kJapanOffsetSeconds).ticks;
}
} // namespace

std::optional<JsonReceive> JsonReceive::parse(std::string_view body) {
    auto json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    JsonReceive r;
    if (auto it = json.find("st"); it != json.end()) {
        if (!it->is_number())
            return std::nullopt;
        r.st = it->get<double>();
        if (!isRepresentable(r.st))
            return std::nullopt;
    }
    return r;
}

DateTime UnixTimeToDateTime(double unixTime) {
    return DateTime::fromCivil(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc)
        .addSeconds(unixTime)
        .addSeconds(kJapanOffsetSeconds);
}
