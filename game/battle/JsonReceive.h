#pragma once

#include "game/battle/DateTime.h"

#include <optional>
#include <string_view>

// The answer of both time services: `st` is seconds since 1970-01-01 UTC.
// Other members are ignored; a missing `st` reads as 0.
struct JsonReceive {
    double st = 0;

    // Null when the body is not a JSON object, or `st` is not a number or no
    // date of the calendar (before year 1 or after 9999 in Japan time).
    static std::optional<JsonReceive> parse(std::string_view body);
};

// 1970-01-01 00:00 UTC plus the seconds (rounded to the millisecond), plus 9
// hours: Japan time, kind UTC.
DateTime UnixTimeToDateTime(double unixTime);
