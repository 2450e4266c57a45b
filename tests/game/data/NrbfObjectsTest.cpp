#include "StreamFixture.h"

#include "game/data/NrbfObjects.h"

#include <gtest/gtest.h>

namespace {

// A stream of arrays whose elements are all one run of nulls: a few bytes
// each, declaring the largest array allowed. Without a bound on the values
// kept, 20 bytes would cost a megabyte.
std::vector<std::uint8_t> arraysOfNulls(int arrays, int nullRecord) {
    constexpr std::int32_t kLength = 1 << 16;
    StreamFixture f;
    f.u8(0).i32(1).i32(-1).i32(1).i32(0);
    for (std::int32_t id = 1; id <= arrays; ++id) {
        f.u8(7).i32(id).u8(0).i32(1).i32(kLength).u8(2); // BinaryArray of objects
        if (nullRecord == 14) {
            f.u8(14).i32(kLength);
        } else {
            for (std::int32_t left = kLength; left > 0; left -= 255)
                f.u8(13).u8(left < 255 ? left : 255);
        }
    }
    f.u8(11);
    return f.bytes;
}

TEST(NrbfGraph, RunsOfNullsCannotDeclareMoreValuesThanTheStreamHasBytes) {
    for (int nullRecord : {14, 13}) {
        SCOPED_TRACE(nullRecord);
        auto stream = arraysOfNulls(64, nullRecord);
        nrbf::Graph graph;
        auto s = graph.parse(stream);
        EXPECT_FALSE(s);
        EXPECT_NE(s.reason.find("more values than the stream has bytes"), std::string::npos) << s.reason;
    }
    // One array of a few nulls in a stream long enough to hold them reads.
    StreamFixture small;
    small.u8(0).i32(1).i32(-1).i32(1).i32(0).u8(7).i32(1).u8(0).i32(1).i32(4).u8(2).u8(13).u8(4).u8(11);
    nrbf::Graph graph;
    ASSERT_TRUE(graph.parse(small.bytes));
    EXPECT_EQ(graph.arrayObject(graph.root())->elements.size(), 4u);
}

} // namespace
