#pragma once

#include <compare>
#include <cstdint>
#include <string>

// A span of 100-nanosecond ticks.
struct TimeSpan {
    std::int64_t ticks = 0;

    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = 864'000'000'000;

    static TimeSpan fromSeconds(double seconds);
    double totalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    // Components of the span, as a clock would show them.
    int hours() const { return static_cast<int>((ticks / (3600 * TicksPerSecond)) % 24); }
    int minutes() const { return static_cast<int>((ticks / (60 * TicksPerSecond)) % 60); }
    int seconds() const { return static_cast<int>((ticks / TicksPerSecond) % 60); }
    friend auto operator<=>(TimeSpan, TimeSpan) = default;
};

enum class DateTimeKind { Unspecified, Utc };

// An instant as 100-nanosecond ticks since 0001-01-01 00:00 in the
// proleptic Gregorian calendar, with a kind marker. Additions of seconds are
// rounded to the nearest millisecond, halves away from zero.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999; // 9999-12-31 end

    constexpr DateTime() = default;
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind) : m_ticks(ticks), m_kind(kind) {}
    static DateTime fromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              DateTimeKind kind = DateTimeKind::Unspecified);
    static constexpr DateTime minValue() { return {}; }

    std::int64_t ticks() const { return m_ticks; }
    DateTimeKind kind() const { return m_kind; }

    // Clamped to the representable range.
    DateTime addSeconds(double seconds) const;
    DateTime addHours(double hours) const { return addSeconds(hours * 3600.0); }
    DateTime add(TimeSpan span) const { return {m_ticks + span.ticks, m_kind}; }

    int year() const;
    int month() const;
    int day() const;
    // "yyyyMMdd".
    std::string yyyyMMdd() const;
    // "yyyy/MM/dd HH:mm:ss", for log lines.
    std::string toString() const;

    // The stored form: ticks in bits 0 to 61, the kind in bits 62 and 63
    // (01 for UTC, 00 for unspecified).
    std::int64_t toBinary() const;
    static DateTime fromBinary(std::int64_t value);

    friend TimeSpan operator-(DateTime a, DateTime b) { return {a.m_ticks - b.m_ticks}; }
    friend bool operator==(DateTime a, DateTime b) { return a.m_ticks == b.m_ticks; }
    friend auto operator<=>(DateTime a, DateTime b) { return a.m_ticks <=> b.m_ticks; }

private:
    struct Civil {
        int year, month, day;
    };
    Civil civil() const;

    std::int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::Unspecified;
};
