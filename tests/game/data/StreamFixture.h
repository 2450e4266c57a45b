/*
 * Appends bytes to one growing vector through chained calls, each returning the object so that a
 * record reads as one expression. The static table call fills its own instance from first byte to
 * last and returns a copy of the bytes. An empty table takes a shorter path that uses only the map
 * and comparer names.
 */
#pragma once

#include "game/data/CharaEntity.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Builds a stored character table stream by hand, record by record as the
// format's record table lists them, so the writer's output can be compared
// with it and the reader can be fed streams of other writers' names.
struct StreamNames {
    std::string map, comparer, pair, pairArray, library;
};

class StreamFixture {
public:
    using Entries = std::vector<std::pair<std::string, CharaEntity>>;

    StreamFixture& u8(int v) {
        bytes.push_back(static_cast<std::uint8_t>(v));
        return *this;
    }
    // Lowest byte first; the unsigned cast keeps the shift well defined for negative numbers, so
    // -4 becomes FC FF FF FF.
    StreamFixture& i32(std::int32_t v) {
        for (int i = 0; i < 4; ++i)
            u8(static_cast<int>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
        return *this;
    }
    // The length in bytes goes first, seven bits at a time from the low end, with the high bit set
    // while more follow: 300 gives AC 02. An empty string is a single 0.
    StreamFixture& str(const std::string& s) {
        for (std::size_t n = s.size();; n >>= 7) {
            if (n < 0x80) {
                u8(static_cast<int>(n));
                break;
            }
            u8(static_cast<int>((n & 0x7F) | 0x80));
        }
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }

    // The records of a table; version and hash size as given, since readers
    // must ignore them.
    static std::vector<std::uint8_t> table(const Entries& entries, const StreamNames& names,
                                           std::int32_t version, std::int32_t hashSize) {
        StreamFixture f;
        const auto n = static_cast<std::int32_t>(entries.size());
        f.u8(0).i32(1).i32(-1).i32(1).i32(0);
        f.u8(4).i32(1).str(names.map).i32(n ? 4 : 3).str("Version").str("Comparer").str("HashSize");
        if (n)
            f.str("KeyValuePairs")
                .u8(0)
                .u8(3)
                .u8(0)
                .u8(3)
                .u8(8)
                .str(names.comparer)
                .u8(8)
                .str(names.pairArray);
        else
            f.u8(0).u8(3).u8(0).u8(8).str(names.comparer).u8(8);
        // The 2 here and the 3 below come back in the records that hold the comparer and the pair
        // array.
        f.i32(version).u8(9).i32(2).i32(hashSize);
        if (n)
            f.u8(9).i32(3);
        f.u8(4).i32(2).str(names.comparer).i32(0);
        if (n) {
            f.u8(7).i32(3).u8(0).i32(1).i32(n).u8(3).str(names.pair);
            f.u8(12).i32(5).str(names.library);
            f.u8(4)
                .i32(-4)
                .str(names.pair)
                .i32(2)
                .str("key")
                .str("value")
                .u8(1)
                .u8(4)
                .str("CharaEntity")
                .i32(5);
            f.u8(6).i32(6).str(entries[0].first).u8(9).i32(7);
            // Numbers step by three per entry, so none repeats: k = 1 gives -8, 9 and 10, k = 2
            // gives -11, 12 and 13.
            for (std::int32_t k = 1; k < n; ++k)
                f.u8(1)
                    .i32(-(3 * k + 5))
                    .i32(-4)
                    .u8(6)
                    .i32(3 * k + 6)
                    .str(entries[k].first)
                    .u8(9)
                    .i32(3 * k + 7);
            f.u8(5).i32(7).str("CharaEntity").i32(7);
            // These names must stay in the order in which values() writes the numbers.
            for (auto m : {"level", "hitPoint", "hitPointMax", "attack", "defence", "magic", "exp"})
                f.str(m);
            for (int i = 0; i < 7; ++i)
                f.u8(0);
            for (int i = 0; i < 7; ++i)
                f.u8(8);
            f.i32(5).values(entries[0].second);
            // 3 * k + 7 repeats the number written after this entry's key, which ties the values
            // to it.
            for (std::int32_t k = 1; k < n; ++k)
                f.u8(1).i32(3 * k + 7).i32(7).values(entries[k].second);
        }
        f.u8(11);
        return f.bytes;
    }

    StreamFixture& values(const CharaEntity& c) {
        return i32(c.level)
            .i32(c.hitPoint)
            .i32(c.hitPointMax)
            .i32(c.attack)
            .i32(c.defence)
            .i32(c.magic)
            .i32(c.exp);
    }

    std::vector<std::uint8_t> bytes;
};
