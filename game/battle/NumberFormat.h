#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Digits grouped by three with commas, a leading "-" when negative
// (1000000 is "1,000,000").
std::string formatThousands(std::int64_t value);

// Decimal text of a signed 64-bit integer, with an optional sign and
// surrounding spaces; anything else throws std::invalid_argument, and a value
// out of range std::out_of_range.
std::int64_t parseInt64(std::string_view text);
