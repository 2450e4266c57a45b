/*
 * Checks the calendar type, the span type and the reader of the time answer, from tick values up
 * to formatted text. The DateTime tests pin down ticks, rounding and the stored 64-bit form. The
 * JsonReceive tests then feed parsed st values through UnixTimeToDateTime, which adds nine hours
 * for Japan while keeping the kind Utc. Each test builds its own values, so they share no state
 * and can run in any order.
 */
#include "game/battle/DateTime.h"
#include "game/battle/JsonReceive.h"

#include <gtest/gtest.h>

TEST(DateTime, CivilDatesAndTicks) {
    // 1970-01-01 is 62,135,596,800 seconds after 0001-01-01.
    EXPECT_EQ(DateTime::fromCivil(1970, 1, 1).ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::fromCivil(1, 1, 1).ticks(), 0);
    struct Case {
        int y, m, d;
        const char* text;
    };
    // 2000 is a leap year because 400 divides it, while 1900 is not, so a wrong century rule would
    // shift these dates. The time 23:59:59 shows that the last second of a day still belongs to
    // it.
    for (Case c : {Case{2000, 2, 29, "20000229"}, Case{2024, 12, 31, "20241231"},
                   Case{1900, 3, 1, "19000301"}, Case{9999, 12, 31, "99991231"}}) {
        DateTime t = DateTime::fromCivil(c.y, c.m, c.d, 23, 59, 59);
        EXPECT_EQ(t.yyyyMMdd(), c.text);
        EXPECT_EQ(t.year(), c.y);
        EXPECT_EQ(t.month(), c.m);
        EXPECT_EQ(t.day(), c.d);
    }
}

TEST(DateTime, AddSecondsRoundsToTheMillisecondHalvesAwayFromZero) {
    DateTime base = DateTime::fromCivil(2020, 1, 1);
    // A millisecond is 10,000 ticks. 1.2345 s is 1234.5 ms, which rounds to 1235 ms and so to
    // 12,350,000 ticks; the negative case mirrors it.
    const std::pair<double, std::int64_t> cases[] = {
        {0.0004, 0}, {0.0005, 10'000}, {-0.0005, -10'000}, {1.2345, 12'350'000}, {-1.2345, -12'350'000},
    };
    for (auto [seconds, ticks] : cases)
        EXPECT_EQ((base.addSeconds(seconds) - base).ticks, ticks) << seconds;
    EXPECT_EQ(DateTime::minValue().addSeconds(-5).ticks(), 0); // clamps, never wraps
}

TEST(DateTime, StoredFormCarriesTheKindInTheTopBits) {
    DateTime utc = DateTime::fromCivil(2023, 11, 15, 7, 0, 0, DateTimeKind::Utc);
    // Utc adds 1 in bit 62, while the unspecified kind below adds nothing and is stored as its
    // bare ticks.
    EXPECT_EQ(utc.toBinary(), utc.ticks() + (std::int64_t{1} << 62));
    DateTime plain = DateTime::fromCivil(2023, 11, 15);
    EXPECT_EQ(plain.toBinary(), plain.ticks());
    for (DateTime t : {utc, plain}) {
        DateTime back = DateTime::fromBinary(t.toBinary());
        EXPECT_EQ(back.ticks(), t.ticks());
        EXPECT_EQ(back.kind(), t.kind());
    }
}

TEST(DateTime, SpanComponents) {
    TimeSpan s = TimeSpan::fromSeconds(3600 + 120 + 3.7);
    EXPECT_EQ(s.hours(), 1);
    EXPECT_EQ(s.minutes(), 2);
    EXPECT_EQ(s.seconds(), 3);
    EXPECT_DOUBLE_EQ(s.totalSeconds(), 3723.7);
}

TEST(JsonReceive, ReadsStAndRejectsWhatIsNotAnObject) {
    EXPECT_DOUBLE_EQ(JsonReceive::parse(R"({"st": 1700000000.5, "other": "x"})")->st, 1700000000.5);
    EXPECT_DOUBLE_EQ(JsonReceive::parse(R"({"it": 3})")->st, 0.0); // missing st reads as 0
    for (const char* bad : {"", "not json", "[1,2]", "42", R"({"st": "soon"})"})
        EXPECT_FALSE(JsonReceive::parse(bad)) << bad;
}

// An answer beyond the calendar would be pinned to 9999-12-31 and stored as
// the last login day, which no later day could pass.
TEST(JsonReceive, StOutsideTheCalendarIsUnreadable) {
    for (const char* bad :
         {R"({"st": 1e300})", R"({"st": -1e300})", R"({"st": 18446744073709551615})",
          R"({"st": 9223372036854775807})", R"({"st": 253402268400})", R"({"st": -62135596801})"})
        EXPECT_FALSE(JsonReceive::parse(bad)) << bad;
    // The last second of 9999-12-31 in Japan and the first of 0001-01-01 UTC.
    EXPECT_EQ(UnixTimeToDateTime(JsonReceive::parse(R"({"st": 253402268399})")->st).toString(),
              "9999/12/31 23:59:59");
    EXPECT_EQ(UnixTimeToDateTime(JsonReceive::parse(R"({"st": -62135596800})")->st).toString(),
              "0001/01/01 09:00:00");
}

TEST(JsonReceive, UnixTimeIsJapanTimeOfKindUtc) {
    DateTime t = UnixTimeToDateTime(0);
    EXPECT_EQ(t.kind(), DateTimeKind::Utc);
    EXPECT_EQ(t.toString(), "1970/01/01 09:00:00");
    // 2023-11-14 22:13:20 UTC is the next day in Japan.
    EXPECT_EQ(UnixTimeToDateTime(1'700'000'000).yyyyMMdd(), "20231115");
    // 1.0006 s is 1000.6 ms and rounds to 1001 ms, hence 10,010,000 ticks.
    EXPECT_EQ((UnixTimeToDateTime(1.0006) - UnixTimeToDateTime(0)).ticks, 10'010'000);
}
