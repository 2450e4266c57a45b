/*
 * Serializes character entries into the binary record format that CharaTableReader reads,
 * optionally as Base64 text. The stream holds a header, the map and its comparer, the pair array,
 * all pairs, then all character records and an end mark. Pairs name their records by id before
 * those are written, so the id functions must agree with what is written later. The first pair and
 * the first record describe their class in full, and later ones refer back to them.
 */
#include "game/data/CharaTableWriter.h"

#include "game/data/Base64.h"
#include "game/data/NrbfFormat.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

namespace {

using nrbf::BinaryType;
using nrbf::Primitive;
using nrbf::Record;

// Capacity starts at 0 and grows to the largest of the length needed, 256
// and twice the old capacity. Writes go in pieces of at most 256 bytes, so
// the capacity ends as the smallest of 256, 512, 1024, ... that holds it all.
class GrowableBuffer {
public:
    static constexpr std::size_t kPiece = 256;

    void write(const std::uint8_t* data, std::size_t size) {
        // The splitting shows in the final size: 700 bytes into an empty buffer grow it through
        // 256 and 512 to 1024, where a single piece would have stopped at 700.
        for (std::size_t done = 0; done < size; done += kPiece)
            writePiece(data + done, std::min(kPiece, size - done));
    }
    std::vector<std::uint8_t> takeWhole() {
        // The zeros up to the capacity are part of the output, so 300 bytes written come out as
        // 512. Call this last, as the contents are moved away.
        m_bytes.resize(m_capacity, 0);
        return std::move(m_bytes);
    }

private:
    void writePiece(const std::uint8_t* data, std::size_t size) {
        std::size_t needed = m_bytes.size() + size;
        if (needed > m_capacity)
            m_capacity = std::max({needed, kPiece, 2 * m_capacity});
        m_bytes.insert(m_bytes.end(), data, data + size);
    }

    std::vector<std::uint8_t> m_bytes;
    // A count kept by the rule above, independent of the vector's own capacity, which may differ
    // between libraries.
    std::size_t m_capacity = 0;
};

class StreamWriter {
public:
    void u8(std::uint8_t v) { m_buffer.write(&v, 1); }
    void record(Record r) { u8(static_cast<std::uint8_t>(r)); }
    void type(BinaryType t) { u8(static_cast<std::uint8_t>(t)); }
    void primitive(Primitive p) { u8(static_cast<std::uint8_t>(p)); }
    void i32(std::int32_t v) {
        // Shifting fixes the order as low byte first on any host; -1 becomes four 0xFF bytes.
        auto u = static_cast<std::uint32_t>(v);
        std::array<std::uint8_t, 4> bytes{static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                                          static_cast<std::uint8_t>(u >> 16),
                                          static_cast<std::uint8_t>(u >> 24)};
        m_buffer.write(bytes.data(), bytes.size());
    }
    // Length-prefixed: UTF-8 byte count in 7-bit groups, low first.
    void string(std::string_view s) {
        std::size_t n = s.size();
        // The body runs at least once, so an empty string still writes its length byte 0. A length
        // of 300 writes 0xAC, then 0x02: the high bit says that another group follows.
        do {
            auto low = static_cast<std::uint8_t>(n & 0x7F);
            n >>= 7;
            u8(n ? static_cast<std::uint8_t>(low | 0x80) : low);
        } while (n);
        m_buffer.write(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
    }
    void strings(std::initializer_list<std::string_view> list) {
        for (auto s : list)
            string(s);
    }
    void reference(std::int32_t id) {
        record(Record::MemberReference);
        i32(id);
    }
    std::vector<std::uint8_t> finish() { return m_buffer.takeWhole(); }

private:
    GrowableBuffer m_buffer;
};

// Ids must be unique within the stream. The gap at 6 is the first key, and 7 has to equal
// charaId(0), which the first pair refers to.
constexpr std::int32_t kMapId = 1;
constexpr std::int32_t kComparerId = 2;
constexpr std::int32_t kArrayId = 3;
constexpr std::int32_t kLibraryId = 5;
constexpr std::int32_t kFirstRecordId = 7;
// Must match the value order in writeCharaValues, because the values are written without names.
constexpr std::array<std::string_view, 7> kCharaMembers{"level",   "hitPoint", "hitPointMax", "attack",
                                                        "defence", "magic",    "exp"};

// Per entry k: the pair is -(3k + 4), then (k = 0 only) the library 5, then
// key 3k + 6 and record 3k + 7.
std::int32_t pairId(std::size_t k) { return -(3 * static_cast<std::int32_t>(k) + 4 + (k ? 1 : 0)); }
// Entry 0 uses pair -4, key 6 and record 7; entry 1 uses -8, 9 and 10; entry 2 uses -11, 12 and
// 13. The extra 1 in pairId from the second entry on steps over the library's 5.
std::int32_t keyId(std::size_t k) { return 3 * static_cast<std::int32_t>(k) + 6; }
std::int32_t charaId(std::size_t k) { return 3 * static_cast<std::int32_t>(k) + 7; }

void writeHeader(StreamWriter& w) {
    w.record(Record::SerializationHeader);
    for (std::int32_t v : {kMapId, -1, 1, 0}) // root, header id, major, minor
        w.i32(v);
}

void writeMap(StreamWriter& w, std::size_t count) {
    // An empty map leaves the fourth member out entirely instead of writing an empty array. Each
    // hasPairs test below must agree with the member count, or everything after it is read out of
    // step.
    const bool hasPairs = count > 0;
    w.record(Record::SystemClassWithMembersAndTypes);
    w.i32(kMapId);
    w.string(CharaTableWriter::kMapClassName);
    w.i32(hasPairs ? 4 : 3);
    w.strings({"Version", "Comparer", "HashSize"});
    if (hasPairs)
        w.string("KeyValuePairs");
    // The parts run in parallel: all names, then one type per member, then the extra type details,
    // then the values, each in the same member order.
    for (auto t : {BinaryType::Primitive, BinaryType::SystemClass, BinaryType::Primitive})
        w.type(t);
    if (hasPairs)
        w.type(BinaryType::SystemClass);
    w.primitive(Primitive::Int32);
    w.string(CharaTableWriter::kComparerClassName);
    w.primitive(Primitive::Int32);
    if (hasPairs)
        w.string(CharaTableWriter::kPairArrayClassName);
    // Version counts the changes, which are only ever additions.
    w.i32(static_cast<std::int32_t>(count));
    // Refers ahead to the comparer object, which follows as soon as the map's own values are
    // complete.
    w.reference(kComparerId);
    w.i32(CharaTableWriter::hashSize(count));
    if (hasPairs)
        w.reference(kArrayId);

    w.record(Record::SystemClassWithMembersAndTypes);
    w.i32(kComparerId);
    w.string(CharaTableWriter::kComparerClassName);
    // The comparer has no members, so a count of 0 ends its record.
    w.i32(0);
}

void writePairArray(StreamWriter& w, std::size_t count) {
    w.record(Record::BinaryArray);
    w.i32(kArrayId);
    w.u8(static_cast<std::uint8_t>(nrbf::ArrayType::Single));
    w.i32(1); // rank
    // The reader of the stream expects exactly this many pairs next, so write must follow with one
    // per entry.
    w.i32(static_cast<std::int32_t>(count));
    w.type(BinaryType::SystemClass);
    w.string(CharaTableWriter::kPairClassName);
}

void writePairMembers(StreamWriter& w, std::size_t k, const std::string& id) {
    w.record(Record::BinaryObjectString);
    w.i32(keyId(k));
    w.string(id);
    // The value is only a reference; the record itself comes after the last pair.
    w.reference(charaId(k));
}

void writeFirstPair(StreamWriter& w, const std::string& id) {
    // The library is declared ahead of the pair because the type details of the pair's value name
    // it by id.
    w.record(Record::BinaryLibrary);
    w.i32(kLibraryId);
    w.string(CharaTableWriter::kLibraryName);
    w.record(Record::SystemClassWithMembersAndTypes);
    w.i32(pairId(0));
    w.string(CharaTableWriter::kPairClassName);
    w.i32(2);
    w.strings({"key", "value"});
    // A string member needs no further detail, so only the class type is followed by a name and a
    // library id.
    w.type(BinaryType::String);
    w.type(BinaryType::Class);
    w.string("CharaEntity");
    w.i32(kLibraryId);
    writePairMembers(w, 0, id);
}

void writeCharaValues(StreamWriter& w, const CharaEntity& c) {
    for (std::int32_t v : {c.level, c.hitPoint, c.hitPointMax, c.attack, c.defence, c.magic, c.exp})
        w.i32(v);
}

void writeFirstChara(StreamWriter& w, const CharaEntity& c) {
    w.record(Record::ClassWithMembersAndTypes);
    // This object is the one that later records cite as their class description, so it has to come
    // before them.
    w.i32(kFirstRecordId);
    w.string("CharaEntity");
    w.i32(static_cast<std::int32_t>(kCharaMembers.size()));
    for (auto name : kCharaMembers)
        w.string(name);
    for (std::size_t i = 0; i < kCharaMembers.size(); ++i)
        w.type(BinaryType::Primitive);
    for (std::size_t i = 0; i < kCharaMembers.size(); ++i)
        w.primitive(Primitive::Int32);
    w.i32(kLibraryId);
    writeCharaValues(w, c);
}

// A later object of an already described class names the first one.
void writeClassWithId(StreamWriter& w, std::int32_t id, std::int32_t metadataId) {
    // Only the two ids are written; the caller must append the member values at once, in the order
    // the described class lists them.
    w.record(Record::ClassWithId);
    w.i32(id);
    w.i32(metadataId);
}

} // namespace

// Follows a table that starts at 3 and, when full, grows to the first prime from twice its size.
// The result is therefore not the smallest prime that fits: 8 entries go 3, 7, 17 and never try
// 11.
std::int32_t CharaTableWriter::hashSize(std::size_t entries) {
    static constexpr std::array<std::int32_t, 15> kPrimes{3,  7,  11, 17,  23,  29,  37, 47,
                                                          59, 71, 89, 107, 131, 163, 197};
    if (entries == 0)
        return 0;
    auto firstPrimeFrom = [](std::int64_t min) {
        for (std::int32_t p : kPrimes)
            if (p >= min)
                return p;
        // Far beyond any roster: plain trial division.
        for (auto n = static_cast<std::int32_t>(min | 1);; n += 2) {
            // Candidates are odd, as min | 1 starts them and the step is 2. For 198 entries the
            // search from 394 tries 395, which 5 divides, and settles on 397. The square is taken
            // in 64 bits so that it cannot overflow.
            bool prime = true;
            for (std::int32_t d = 3; prime && static_cast<std::int64_t>(d) * d <= n; d += 2)
                prime = n % d != 0;
            if (prime)
                return n;
        }
    };
    std::int32_t size = kPrimes.front();
    // A size equal to the count is enough: 3 entries stay at 3, and the fourth moves it to 7.
    while (entries > static_cast<std::size_t>(size))
        size = firstPrimeFrom(2 * static_cast<std::int64_t>(size));
    return size;
}

// The entries' order becomes the stored order. Their IDs must differ; nothing here checks it, and
// CharaTableReader refuses a table with a repeated one.
std::vector<std::uint8_t> CharaTableWriter::write(CharaEntries entries) {
    StreamWriter w;
    writeHeader(w);
    writeMap(w, entries.size());
    if (!entries.empty()) {
        writePairArray(w, entries.size());
        writeFirstPair(w, entries[0].first);
        for (std::size_t k = 1; k < entries.size(); ++k) {
            // Points back to the first pair, whose id is negative like that of every pair.
            writeClassWithId(w, pairId(k), pairId(0));
            writePairMembers(w, k, entries[k].first);
        }
        // Records start only after all pairs and run in the same order, so that charaId(k) meets
        // the reference written in pair k.
        writeFirstChara(w, entries[0].second);
        for (std::size_t k = 1; k < entries.size(); ++k) {
            writeClassWithId(w, charaId(k), kFirstRecordId);
            writeCharaValues(w, entries[k].second);
        }
    }
    // Marks where the content ends; the zeros that finish adds come after it.
    w.record(Record::MessageEnd);
    return w.finish();
}

// The padding is encoded too, so a table filling 512 bytes gives 684 characters.
std::string CharaTableWriter::toText(CharaEntries entries) { return base64::encode(write(entries)); }
