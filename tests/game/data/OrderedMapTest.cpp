/*
 * Checks that the map enumerates keys by first insertion, that assigning to a present key changes
 * only its value, and that clear() removes entries from lookup as well as from enumeration.
 */
#include "game/data/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

TEST(OrderedMap, EnumeratesInFirstInsertionOrder) {
    Common::OrderedMap<std::string, int> map;
    // Each value is the size before its insertion: 0, 1 and 2.
    for (const char* key : {"zeta", "alpha", "mid"})
        map.insertOrAssign(key, static_cast<int>(map.size()));
    map.insertOrAssign("alpha", 42); // keeps its place

    std::vector<std::pair<std::string, int>> seen(map.begin(), map.end());
    const std::vector<std::pair<std::string, int>> expected{{"zeta", 0}, {"alpha", 42}, {"mid", 2}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(map.size(), 3u);
    EXPECT_EQ(map.entry(1).first, "alpha");

    ASSERT_NE(map.find(std::string_view("mid")), nullptr);
    EXPECT_EQ(*map.find(std::string_view("mid")), 2);
    EXPECT_EQ(map.find(std::string_view("absent")), nullptr);
    // Lookup distinguishes upper and lower case.
    EXPECT_FALSE(map.contains(std::string_view("Mid")));

    map.clear();
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.find(std::string_view("zeta")), nullptr);
}
