/*
 * Checks that cloud values survive the trip to JSON text and back with their kinds intact, and
 * that text no value can hold is refused with a telling message. Both writers, compact and
 * positional, must be readable by the one parser. The last test covers the value type itself,
 * whose put and at work along a path of keys.
 */
#include "engine/services/cloud/CloudJson.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace engine;

namespace {
// For example, nested(2) gives {"k":{"k":1}} and nested(0) the bare 1.
std::string nested(int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i)
        text += "{\"k\":";
    text += "1";
    text.append(static_cast<std::size_t>(levels), '}');
    return text;
}
} // namespace

TEST(CloudJson, RefusesWhatNoValueCanHold) {
    // 18446744073709551615 is the largest unsigned 64-bit number, beyond what a signed one holds;
    // 1e400 is beyond a double; the byte ff cannot occur in UTF-8.
    const std::pair<std::string, const char*> cases[] = {
        {"", "not valid JSON"},
        {"{\"a\":", "not valid JSON"},
        {"{\"a\":1} trailing", "not valid JSON"},
        {"[1]", "lists"},
        {"{\"a\":[]}", "lists"},
        {"{\"a\":1,\"a\":2}", "twice"},
        {"18446744073709551615", "64 bits"},
        {"1e400", "not valid JSON"},
        {"\"\xff\"", "not valid JSON"},
        {nested(9), "deeper than 8"},
    };
    for (const auto& [text, fragment] : cases) {
        auto parsed = cloud::parseJson(text);
        EXPECT_EQ(parsed.code, CloudErrc::Invalid) << text;
        EXPECT_NE(parsed.message.find(fragment), std::string::npos) << text << ": " << parsed.message;
    }
}

TEST(CloudJson, DeepInputIsRefusedWithoutRecursing) {
    // About a million open braces: a parser that called itself for each one would risk running out
    // of stack before it could answer.
    std::string deep(1 << 20, '{');
    EXPECT_EQ(cloud::parseJson(deep).code, CloudErrc::Invalid);
}

TEST(CloudJson, EveryKindRoundTripsAsItself) {
    CloudValue value = CloudValue::Map{
        {"int", std::numeric_limits<std::int64_t>::min()},
        {"max", std::numeric_limits<std::int64_t>::max()},
        {"whole double", 3.0},
        {"double", -0.125},
        {"text", "日本語 \"quoted\"\n"},
        {"bool", false},
        {"map", CloudValue::Map{{"inner", 1}}},
        {"gone", CloudValue{}},
        {"huge", 1e300},
        {"whole huge", 1e18},
        {"tiny", std::numeric_limits<double>::denorm_min()},
    };
    for (auto write : {&cloud::toJson, &cloud::toPositionalJson}) {
        std::string text = write(value);
        // Without the fraction, 3.0 would be read back as an integer.
        EXPECT_NE(text.find("\"whole double\":3.0"), std::string::npos) << text;
        EXPECT_NE(text.find("\"gone\":null"), std::string::npos) << text;
        auto back = cloud::parseJson(text);
        ASSERT_TRUE(back.ok()) << back.message;
        EXPECT_EQ(back.value, value);
    }
    // Eight levels are the deepest accepted; the nine in the refusals are one too many.
    EXPECT_TRUE(cloud::parseJson(nested(8)).ok());
}

// A database that keeps numbers as decimals writes 1e18 back as
// 1000000000000000000, an integer: the positional form keeps the fraction.
TEST(CloudJson, PositionalJsonWritesDoublesOutInFull) {
    const std::pair<double, const char*> cases[] = {
        {1e18, "1000000000000000000.0"}, {-2.5, "-2.5"}, {0.1, "0.1"}, {1e-7, "0.0000001"}, {3.0, "3.0"},
    };
    for (auto [number, text] : cases)
        EXPECT_EQ(cloud::toPositionalJson(number), text);
    std::string huge = cloud::toPositionalJson(std::numeric_limits<double>::max());
    EXPECT_EQ(huge.find('e'), std::string::npos);
    // The largest double has 309 digits before the point, and the .0 adds two.
    EXPECT_EQ(huge.size(), 309u + 2u);
    CloudValue plain = CloudValue::Map{{"a", 1}, {"b", CloudValue::Map{{"c", "x\"y"}}}};
    EXPECT_EQ(cloud::toPositionalJson(plain), cloud::toJson(plain));
}

TEST(CloudValue, PutSetsAndRemovesDescendantsAndPrunesEmptyMaps) {
    CloudValue node;
    node.put({"a", "b"}, 1);
    node.put({"a", "c"}, "x");
    EXPECT_EQ(node.at({"a", "b"}), CloudValue(1));
    EXPECT_EQ(node.depth(), 2);
    // An absent value removes b, and an empty map does the same to c. That leaves a empty, so it
    // goes too, and the node with it.
    node.put({"a", "b"}, {});
    node.put({"a", "c"}, CloudValue::Map{});
    EXPECT_TRUE(node.isAbsent());
    // An empty path names the node itself, so 5 becomes the whole value. The next put goes through
    // that leaf and turns it into a map.
    node.put({}, 5);
    node.put({"over", "a", "leaf"}, true);
    EXPECT_EQ(node.at({"over", "a", "leaf"}), CloudValue(true));
    EXPECT_TRUE(node.at({"over", "a", "leaf", "below"}).isAbsent());
}
