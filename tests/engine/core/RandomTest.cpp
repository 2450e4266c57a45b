/*
 * Checks the random generator: draws stay in a half-open range, equal seeds give equal sequences,
 * and named streams take their seeds from the settings. Sequences are compared with those of
 * generators seeded directly, so the tests depend on no fixed draw values.
 */
#include "engine/core/Random.h"
#include "engine/core/Settings.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace engine;

namespace {

// The wide range makes it very unlikely that two different seeds give the same sequence by chance.
std::vector<int> draws(Random& r, int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i)
        out.push_back(r.range(0, 1000000));
    return out;
}

TEST(RandomTest, DrawsStayInRangeAndReachBothEnds) {
    struct Case {
        int a, b;
    };
    Random r(1);
    // The upper end is left out, so -20 to 20 has 40 values and 5 to 6 has just the 5.
    for (Case c : {Case{-20, 20}, Case{0, 2}, Case{0, 100}, Case{5, 6}, Case{-10, 10}}) {
        SCOPED_TRACE(std::to_string(c.a) + ".." + std::to_string(c.b));
        std::set<int> seen;
        for (int i = 0; i < 20000; ++i) {
            int v = r.range(c.a, c.b);
            ASSERT_GE(v, c.a);
            ASSERT_LT(v, c.b);
            seen.insert(v);
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.b - c.a)) << "every value is drawn";
    }
    // An empty or reversed range gives its first bound.
    EXPECT_EQ(r.range(3, 3), 3);
    EXPECT_EQ(r.range(3, 1), 3);
    EXPECT_EQ(r.next(0), 0);
    EXPECT_EQ(r.next(-4), 0);
    for (int i = 0; i < 1000; ++i) {
        double d = r.nextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
}

TEST(RandomTest, SeedsReproduceTheirSequence) {
    Random a(42), b(42), c(43);
    auto da = draws(a, 50);
    EXPECT_EQ(da, draws(b, 50));
    EXPECT_NE(da, draws(c, 50));

    // A seed setting makes a stream reproducible; each further generator of
    // the stream takes the next seed.
    settings().set("random.testStream.seed", "1000");
    Random first = Random::create("testStream");
    Random second = Random::create("testStream");
    Random seeded1000(1000), seeded1001(1001);
    EXPECT_EQ(draws(first, 20), draws(seeded1000, 20));
    EXPECT_EQ(draws(second, 20), draws(seeded1001, 20));
    // A restart counts from the setting's seed again, stream by stream.
    Random::restartStreams();
    Random again = Random::create("testStream");
    Random seededAgain(1000);
    EXPECT_EQ(draws(again, 20), draws(seededAgain, 20));

    // Without a seed setting, generators differ.
    Random clock1 = Random::create("unseededStream");
    Random clock2 = Random::create("unseededStream");
    EXPECT_NE(draws(clock1, 20), draws(clock2, 20));

    reseedRandomRange(7);
    std::vector<int> ranged;
    for (int i = 0; i < 20; ++i)
        ranged.push_back(randomRange(0, 1000000));
    // reseedRandomRange sets the generator behind randomRange, so its draws must match a Random
    // with seed 7.
    Random seven(7);
    EXPECT_EQ(ranged, draws(seven, 20));
    // The settings are shared, so the seed is removed for later tests.
    settings().clear();
}

} // namespace
