/*
 * Tests how the character table is stored: entries are written as a binary record stream, filled
 * up with zeros, encoded as base64 and kept as text in the prefs, then read back the same way.
 * StreamFixture builds the expected streams independently of the writer, so writer and reader are
 * each checked against a third source. Saves and loads go through PlayerPrefsUtility and need an
 * installed store, while the reader tests call CharaTableReader directly. A failed load must leave
 * both the caller's map and the stored text alone.
 */
#include "StreamFixture.h"

#include "engine/core/Log.h"
#include "engine/services/MemoryPrefStore.h"
#include "game/data/Base64.h"
#include "game/data/CharaTableReader.h"
#include "game/data/CharaTableWriter.h"
#include "game/data/PlayerPrefsUtility.h"

#include <gtest/gtest.h>

#include <bit>

namespace {

using Entries = StreamFixture::Entries;
constexpr const char* kKey = "CHARA_STATUS";

const StreamNames kOurNames{CharaTableWriter::kMapClassName, CharaTableWriter::kComparerClassName,
                            CharaTableWriter::kPairClassName, CharaTableWriter::kPairArrayClassName,
                            CharaTableWriter::kLibraryName};

// Names of another writer: other spellings and lengths (one of 200 bytes, so
// its length prefix takes two bytes).
const StreamNames kForeignNames{
    "Elsewhere.Maps.HashDictionary<Text,CharaEntity>" + std::string(150, '_'), "Elsewhere.Maps.TextComparer",
    "Elsewhere.Maps.Entry<Text,CharaEntity>", "Elsewhere.Maps.Entry<Text,CharaEntity>[]",
    "Idle.Game, Version=3.2.1.0, Culture=neutral, PublicKeyToken=0123456789abcdef"};

CharaEntity newChara() { return CharaEntity(1, 100, 100, 10, 8, 1, 100); }

// Distinct made-up IDs and records for tables of any size.
Entries makeEntries(std::size_t n) {
    Entries e;
    for (std::size_t i = 0; i < n; ++i) {
        std::string id = "ID";
        // Writes i + 26 in base 26, lowest digit first, so each ID has at least two letters after
        // "ID" and no two are alike. Entry 0 gives "IDAB", entry 1 "IDBB" and entry 26 "IDAC".
        for (std::size_t v = i + 26;; v /= 26) {
            id += static_cast<char>('A' + v % 26);
            if (v < 26)
                break;
        }
        auto k = static_cast<std::int32_t>(i);
        // The fields differ from each other and between entries, so swapped fields or rows are
        // noticed; the last one goes negative to cover signed values.
        e.emplace_back(id, CharaEntity(k + 1, 100, 100 + k, 10 * k, 8 + k, 9999 - k, -k));
    }
    return e;
}

std::vector<std::uint8_t> padded(std::vector<std::uint8_t> bytes, std::size_t size) {
    bytes.resize(size, 0);
    return bytes;
}

std::size_t expectedCapacity(std::size_t streamLength) {
    // The next power of two, but at least 256: a stream of 200 bytes gives 256 and one of 300
    // gives 512.
    return std::max<std::size_t>(256, std::bit_ceil(streamLength));
}

Entries entriesOf(const CharaEntityMap& map) { return {map.begin(), map.end()}; }

// Gives each test a new memory store and keeps a pointer to it, so tests can read or replace the
// raw stored text behind PlayerPrefsUtility.
class StoredTable : public ::testing::Test {
protected:
    void SetUp() override {
        m_store = std::make_shared<engine::MemoryPrefStore>();
        engine::installPrefs(m_store);
    }
    void TearDown() override { engine::installPrefs(nullptr); }
    std::shared_ptr<engine::MemoryPrefStore> m_store;
};

TEST_F(StoredTable, StartingTableIsTheRecordTableWithOurNames) {
    const Entries start{{"TAVUNI", newChara()}, {"ORLEVA", newChara()}};
    auto stream = StreamFixture::table(start, kOurNames, 2, 3);
    const std::size_t capacity = expectedCapacity(stream.size());
    EXPECT_EQ(CharaTableWriter::write(start), padded(stream, capacity))
        << "ids -4, 5, 6, 7 then -8, 9, 10; Version 2; HashSize 3; zeros up to the capacity";

    PlayerPrefsUtility::SaveDict(kKey, start);
    const std::string text = m_store->getString(kKey);
    // Base64 turns each started group of three bytes into four characters, so 256 bytes give 4 *
    // 86 = 344. A power of two is never divisible by three, which is why the text must end in a
    // fill character.
    EXPECT_EQ(text.size(), 4 * ((capacity + 2) / 3));
    EXPECT_TRUE(text.ends_with("=")) << text;
    std::vector<std::uint8_t> decoded;
    ASSERT_TRUE(base64::decode(text, decoded));
    EXPECT_EQ(decoded.size(), capacity);
    EXPECT_TRUE(std::has_single_bit(decoded.size()));
    EXPECT_GE(decoded.size(), 256u);
    EXPECT_EQ(m_store->flushCount(), 0) << "a save does not flush";
}

TEST_F(StoredTable, WriterMatchesTheRecordTableAtEverySize) {
    // The sizes lie on both sides of the hash size steps, such as 3 and 4, 7 and 8 or 17 and 18.
    for (std::size_t n : {0u, 1u, 3u, 4u, 7u, 8u, 17u, 18u, 38u, 83u}) {
        SCOPED_TRACE(n);
        const Entries entries = makeEntries(n);
        // The writer is expected to store the number of entries as Version.
        auto stream = StreamFixture::table(entries, kOurNames, static_cast<std::int32_t>(n),
                                           CharaTableWriter::hashSize(n));
        auto written = CharaTableWriter::write(entries);
        EXPECT_EQ(written.size(), expectedCapacity(stream.size()));
        EXPECT_TRUE(std::has_single_bit(written.size()));
        EXPECT_EQ(written, padded(stream, written.size()));
    }
}

TEST(CharaTableWriter, HashSizeFollowsThePrimeSteps) {
    // Each count gets the first size in the series 3, 7, 17, 37, 89, 197 that is not below it, so
    // 37 stays at 37 and 38 moves to 89. No entries give 0.
    const std::vector<std::pair<std::size_t, std::int32_t>> cases{
        {0, 0},   {1, 3},   {3, 3},   {4, 7},   {7, 7},   {8, 17},  {17, 17},
        {18, 37}, {37, 37}, {38, 89}, {83, 89}, {89, 89}, {90, 197}};
    for (auto [entries, size] : cases)
        EXPECT_EQ(CharaTableWriter::hashSize(entries), size) << entries << " entries";
}

TEST_F(StoredTable, SaveThenLoadKeepsEntriesAndOrder) {
    for (std::size_t n : {0u, 1u, 4u, 83u}) {
        SCOPED_TRACE(n);
        Entries entries = makeEntries(n);
        std::reverse(entries.begin(), entries.end()); // insertion order, not sorted order
        PlayerPrefsUtility::SaveDict(kKey, entries);
        CharaEntityMap loaded;
        auto s = PlayerPrefsUtility::LoadDict(kKey, loaded);
        ASSERT_TRUE(s) << s.reason;
        EXPECT_EQ(entriesOf(loaded), entries);
    }
}

TEST_F(StoredTable, TracesSavesAndLoads) {
    auto& log = engine::Log::instance();
    log.setCapture(true);
    // The log is shared by the whole process, so earlier lines are dropped lest they satisfy the
    // checks below.
    log.clearCaptured();
    PlayerPrefsUtility::SaveDict(kKey, makeEntries(1));
    CharaEntityMap loaded;
    ASSERT_TRUE(PlayerPrefsUtility::LoadDict(kKey, loaded));
    const std::string text = m_store->getString(kKey);
    for (std::string line :
         {"SaveDict() started.", "LoadDict() started.", "Deserialize<T>(string str) started.",
          "LoadAndDecryptValue(string key) started."})
        EXPECT_TRUE(log.contains(line)) << line;
    EXPECT_TRUE(log.contains("SaveDict() serizlizedDict=" + text));
    EXPECT_TRUE(log.contains("str in LoadAndDecryptValue()=" + text));
    log.setCapture(false);
}

TEST_F(StoredTable, AbsentKeyLoadsAnEmptyTable) {
    CharaEntityMap loaded;
    // Starts with an entry to show that a load without stored text succeeds and clears the map,
    // whereas a failed load keeps it.
    loaded.insertOrAssign("OLD", newChara());
    ASSERT_TRUE(PlayerPrefsUtility::LoadDict(kKey, loaded));
    EXPECT_TRUE(loaded.empty());
}

// Other writers' names, Version and HashSize, and zero tails of any length.
TEST(CharaTableReader, ReadsForeignStreamsWithAnyZeroTail) {
    for (std::size_t n : {0u, 2u, 83u}) {
        const Entries entries = makeEntries(n);
        // Version 1000 and HashSize 7 do not fit the number of entries, so the reader must not
        // rely on either.
        auto stream = StreamFixture::table(entries, kForeignNames, 1000, 7);
        // Tails of 0 to 3 bytes take the encoded length through every remainder by three, and so
        // through each form of base64 fill.
        for (std::size_t tail : {0u, 1u, 2u, 3u, 700u, 5000u}) {
            SCOPED_TRACE(testing::Message() << n << " entries, tail " << tail);
            CharaEntityMap loaded;
            auto s = CharaTableReader::fromText(base64::encode(padded(stream, stream.size() + tail)), loaded);
            ASSERT_TRUE(s) << s.reason;
            EXPECT_EQ(entriesOf(loaded), entries);
        }
    }
}

TEST(CharaTableReader, IgnoresWhatFollowsTheMessageEnd) {
    auto stream = StreamFixture::table(makeEntries(2), kOurNames, 2, 3);
    // These bytes are not zeros, so the reader has to stop at the end record instead of expecting
    // blank padding.
    stream.insert(stream.end(), {0xFF, 0x01, 0x07, 0x00});
    CharaEntityMap loaded;
    ASSERT_TRUE(CharaTableReader::read(stream, loaded));
    EXPECT_EQ(loaded.size(), 2u);
}

// Each bad text fails the load, leaves the caller's table as it was and the
// stored text as it was.
TEST_F(StoredTable, BadTextsFailAndStayStored) {
    const Entries two = makeEntries(2);
    const auto good = StreamFixture::table(two, kOurNames, 2, 3);
    auto text = [](const std::vector<std::uint8_t>& bytes) { return base64::encode(bytes); };
    auto truncated = [&](std::size_t keep) {
        return text(std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(keep)));
    };
    auto withKeys = [&](std::string a, std::string b) {
        return text(StreamFixture::table({{a, newChara()}, {b, newChara()}}, kForeignNames, 2, 3));
    };
    const std::string goodText = text(good);
    // A string as the root: header naming object 6, the key string.
    auto stringRoot = good;
    // Byte 0 is the record type and the root's ID follows with its lowest byte first, so changing
    // byte 1 alone is enough.
    stringRoot[1] = 6;
    // The first pair's key replaced by a null record (ObjectNull, then
    // padding the rest of the string away is not possible, so build anew).
    StreamFixture nullKey;
    nullKey.u8(0).i32(1).i32(-1).i32(1).i32(0);
    nullKey.u8(4).i32(1).str("M").i32(4).str("Version").str("Comparer").str("HashSize").str("KeyValuePairs");
    // After the member types come the values in the order named: Version 1, a reference to object
    // 2, HashSize 3 and a reference to object 3. The next line defines both objects.
    nullKey.u8(0).u8(3).u8(0).u8(3).u8(8).str("C").u8(8).str("P[]").i32(1).u8(9).i32(2).i32(3).u8(9).i32(3);
    nullKey.u8(4).i32(2).str("C").i32(0).u8(7).i32(3).u8(0).i32(1).i32(1).u8(3).str("P");
    // The only pair has null records (10) for key and value, followed by the end record (11).
    nullKey.u8(4).i32(-4).str("P").i32(2).str("key").str("value").u8(1).u8(1).u8(10).u8(10).u8(11);

    // The first cases fail in the base64 step and the others in reading the stream. The header is
    // one byte and four 32-bit integers, 17 bytes, so a cut there leaves no object at all. In
    // "AB==" the B stands for 1, which sets a bit that belongs to no output byte.
    const std::vector<std::pair<const char*, std::string>> cases{
        {"empty", ""},
        {"outside the alphabet", "AAAA*AAA"},
        {"line break", goodText.substr(0, 4) + "\n" + goodText.substr(4)},
        {"url-safe alphabet", "AAA-"},
        {"fill in the middle", "AA==AAAA"},
        {"three fill characters", "A==="},
        {"length not a multiple of 4", goodText.substr(0, goodText.size() - 1)},
        {"non-zero bits under the fill", "AB=="},
        {"truncated before the end record", truncated(good.size() - 1)},
        {"truncated inside a string", truncated(40)},
        {"only the header", truncated(17)},
        {"zeros only", text(std::vector<std::uint8_t>(256, 0))},
        {"root is a string", text(stringRoot)},
        {"repeated roster ID", withKeys("TAVUNI", "TAVUNI")},
        {"missing roster ID", text(nullKey.bytes)},
    };
    for (const auto& [name, stored] : cases) {
        SCOPED_TRACE(name);
        m_store->setString(kKey, stored);
        CharaEntityMap loaded;
        // The map holds an entry that is in none of the texts, so both a partial fill and an early
        // clear would show.
        loaded.insertOrAssign("KEPT", newChara());
        auto s = PlayerPrefsUtility::LoadDict(kKey, loaded);
        EXPECT_FALSE(s);
        EXPECT_FALSE(s.reason.empty());
        EXPECT_EQ(entriesOf(loaded), (Entries{{"KEPT", newChara()}}));
        EXPECT_EQ(m_store->getString(kKey), stored);
    }
}

// Roots that are objects but not a map of text to CharaEntity.
TEST(CharaTableReader, RefusesOtherShapes) {
    const Entries one = makeEntries(1);
    auto good = StreamFixture::table(one, kOurNames, 1, 3);
    auto replace = [&](const std::string& from, const std::string& to) {
        std::string s(good.begin(), good.end());
        // Finds the first match only. The searched texts begin with the length byte, so a match
        // starts at the front of a name.
        auto at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        s.replace(at, from.size(), to);
        return std::vector<std::uint8_t>(s.begin(), s.end());
    };
    // The literal for CharaEntity is split after "\x0B" because a hex escape takes in every hex
    // digit that follows, and the C would become part of the number.
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases{
        {"root members renamed", replace("\x07Version", "\x07Verzion")},
        {"pair members renamed", replace("\x03key", "\x03kay")},
        {"value of another class", replace("\x0B"
                                           "CharaEntity\x07",
                                           "\x0B"
                                           "MonsterEntit\x07")},
        {"a field renamed", replace("\x05magic", "\x05magik")},
    };
    for (const auto& [name, bytes] : cases) {
        CharaEntityMap loaded;
        EXPECT_FALSE(CharaTableReader::read(bytes, loaded)) << name;
    }
}

} // namespace
