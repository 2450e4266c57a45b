/*
 * Converts between calendar dates and tick counts by integer arithmetic on years that start in
 * March, which puts the leap day last. fromCivil and civil are inverse paths through a day count,
 * the text forms build on civil, and toBinary and fromBinary pack the kind above the tick bits.
 */
#include "game/battle/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Days from 0001-01-01 to the given civil date (proleptic Gregorian).
std::int64_t daysFromCivil(int y, int m, int d) {
    // January and February count as the end of the previous year: 1970-01-01 becomes year 1969,
    // yoe 369, doy 306, and ends as day 719162.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy =
        (153 * static_cast<unsigned>(m + (m > 2 ? -3 : 9)) + 2) / 5 + static_cast<unsigned>(d) - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719162 days lie between 0001-01-01 and 1970-01-01; 719468 between 0000-03-01 and it.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468 + 719162;
}

constexpr std::int64_t kTickMask = (std::int64_t{1} << 62) - 1;
constexpr std::int64_t kUtcFlag = std::int64_t{1} << 62;

} // namespace

TimeSpan TimeSpan::fromSeconds(double seconds) {
    return {static_cast<std::int64_t>(std::round(seconds * 1000.0)) * TicksPerMillisecond};
}

DateTime DateTime::fromCivil(int year, int month, int day, int hour, int minute, int second,
                             DateTimeKind kind) {
    std::int64_t days = daysFromCivil(year, month, day);
    std::int64_t secs = days * 86400 + hour * 3600 + minute * 60 + second;
    return {secs * TimeSpan::TicksPerSecond, kind};
}

DateTime DateTime::addSeconds(double seconds) const {
    // std::round rounds halves away from zero, as the stored times expect.
    double ms = std::round(seconds * 1000.0);
    double limit = static_cast<double>(MaxTicks / TimeSpan::TicksPerMillisecond);
    // Clamped before the cast, so that the product stays within MaxTicks and its sum with an
    // in-range m_ticks still fits 64 bits.
    ms = std::clamp(ms, -limit, limit);
    std::int64_t ticks = m_ticks + static_cast<std::int64_t>(ms) * TimeSpan::TicksPerMillisecond;
    return {std::clamp<std::int64_t>(ticks, 0, MaxTicks), m_kind};
}

DateTime::Civil DateTime::civil() const {
    // Moves the origin back 306 days to 0000-03-01: 0001-01-01 enters as z = 306 and gives mp 10,
    // which is January.
    std::int64_t z = m_ticks / TimeSpan::TicksPerDay - 719162 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing: doe 1460, the leap day closing the fourth year,
    // gives 1459 / 365 = 3, not 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
    return {y, m, d};
}

int DateTime::year() const { return civil().year; }
int DateTime::month() const { return civil().month; }
int DateTime::day() const { return civil().day; }

std::string DateTime::yyyyMMdd() const {
    Civil c = civil();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", c.year, c.month, c.day);
    return buf;
}

std::string DateTime::toString() const {
    Civil c = civil();
    std::int64_t secOfDay = (m_ticks % TimeSpan::TicksPerDay) / TimeSpan::TicksPerSecond;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d:%02d", c.year, c.month, c.day,
                  static_cast<int>(secOfDay / 3600), static_cast<int>(secOfDay / 60 % 60),
                  static_cast<int>(secOfDay % 60));
    return buf;
}

std::int64_t DateTime::toBinary() const { return m_ticks | (m_kind == DateTimeKind::Utc ? kUtcFlag : 0); }

DateTime DateTime::fromBinary(std::int64_t value) {
    // With both top bits set the value is negative and reads as Unspecified.
    auto kind = (value & kUtcFlag) != 0 && value >= 0 ? DateTimeKind::Utc : DateTimeKind::Unspecified;
    // The 62 tick bits can hold more than MaxTicks, hence the cut after the mask.
    return {std::min(value & kTickMask, MaxTicks), kind};
}
