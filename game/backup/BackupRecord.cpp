/*
 * Converts the player's characters and stored values into one cloud record and back. build()
 * writes the record, summarize() reads a few parts of it for display and replaces what it cannot
 * read, and parse() refuses the whole record at the first bad field. build() and parse() walk the
 * same kFields table, so a key and its kind cannot drift apart between writing and restoring.
 */
#include "game/backup/BackupRecord.h"

#include "engine/services/PrefStore.h"
#include "engine/ui/Utf8.h"
#include "game/data/CmnChara.h"
#include "game/data/GameManagerKeys.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

using Common::CmnChara;
using engine::CloudValue;
using engine::Status;

namespace BackupRecord {

namespace {

constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// Int is stored as a number, the other two as text. Digits takes any count that fits in 64 bits,
// Date exactly eight digits.
enum class Kind { Int, Digits, Date };
// What a restore does when an Int key is missing. Zero skips the range check, so a field with a
// minimum above 0 has to be Refused, or a restore could yield a value below its minimum.
enum class Absent { Zero, Refused };

// One of the eleven stored values: how the backup reads it and what the
// restore accepts. Texts are never optional: the backup always writes them.
struct Field {
    std::string_view key;
    Kind kind;
    // The fallbacks serve build() only, for reading the store; parse() never uses them.
    std::int32_t intFallback;
    std::string_view textFallback;
    // The limits are inclusive and are checked for Int fields only.
    std::int32_t min = 0;
    std::int32_t max = kInt32Max;
    Absent absent = Absent::Zero;
};

// Restore::values is filled in this order. Rows without limits accept 0 up to the 32-bit maximum
// and read as 0 when missing.
constexpr Field kFields[] = {
    {GameManagerKeys::KEY_STAGE, Kind::Int, 1, {}, 1, 5000, Absent::Refused},
    {CmnChara::KEY_ITEM_ATTACK_CNT, Kind::Int, 0, {}},
    {CmnChara::KEY_ITEM_EXP_CNT, Kind::Int, 0, {}},
    {CmnChara::KEY_EXP, Kind::Digits, 0, "0"},
    {CmnChara::KEY_TICKET, Kind::Int, 0, {}},
    {CmnChara::KEY_LOGIN_DATE, Kind::Date, 0, "20210101"},
    {CmnChara::KEY_LOGIN_DAYS, Kind::Int, 0, {}},
    {CmnChara::KEY_LOGIN_BONUS_DATE, Kind::Date, 0, "20210101"},
    {CmnChara::KEY_LOGIN_BONUS_DAYS, Kind::Int, 0, {}, 0, 7},
    {CmnChara::KEY_ITEM_USED_ATTACK_CNT, Kind::Int, 0, {}},
    {CmnChara::KEY_ITEM_USED_EXP_CNT, Kind::Int, 0, {}},
};

// The seven numbers of a character node, in CharaEntity's order.
constexpr std::int32_t kStatMax = 10'000'000;
// readChara() hands the results to the constructor by index, so swapping rows would swap stats
// without any error. The keys must also match those written by charaNode().
constexpr Field kCharaFields[] = {
    {"level", Kind::Int, 0, {}, 1, 9999, Absent::Refused},
    {"hitPoint", Kind::Int, 0, {}, 0, kStatMax},
    {"hitPointMax", Kind::Int, 0, {}, 0, kStatMax},
    {"attack", Kind::Int, 0, {}, 0, kStatMax},
    {"defence", Kind::Int, 0, {}, 0, kStatMax},
    {"magic", Kind::Int, 0, {}, 1, 9999, Absent::Refused},
    {"exp", Kind::Int, 0, {}},
};

CloudValue charaNode(const CharaEntity& e) {
    return CloudValue::Map{{"level", e.level},   {"hitPoint", e.hitPoint}, {"hitPointMax", e.hitPointMax},
                           {"attack", e.attack}, {"defence", e.defence},   {"magic", e.magic},
                           {"exp", e.exp}};
}

// A whole number: an integer, or a double with no fraction that fits in
// 64 bits. Bools and texts are no numbers.
std::optional<std::int64_t> wholeNumber(const CloudValue& v) {
    if (const std::int64_t* i = v.asInt())
        return *i;
    // The range test has to come before the cast, which is undefined for a double outside 64 bits.
    // The upper bound is exclusive because 2^63 itself does not fit. 5.0 gives 5, while 5.5 and
    // NaN give nothing.
    if (const double* d = v.asDouble())
        if (std::isfinite(*d) && std::trunc(*d) == *d && *d >= -0x1p63 && *d < 0x1p63)
            return static_cast<std::int64_t>(*d);
    return std::nullopt;
}

// For the read-back, which only shows: anything but a 32-bit whole number is 0.
std::int32_t shownInt(const CloudValue& v) {
    std::optional<std::int64_t> n = wholeNumber(v);
    if (!n || *n < std::numeric_limits<std::int32_t>::min() || *n > kInt32Max)
        return 0;
    return static_cast<std::int32_t>(*n);
}

// Names a field in error messages: node "a" and key "level" give "a/level", and an empty node,
// used for the record itself, gives just the key.
std::string where(std::string_view node, std::string_view key) {
    return node.empty() ? std::string(key) : std::string(node) + "/" + std::string(key);
}

Status readInt(const CloudValue& parent, std::string_view node, const Field& f, std::int32_t& out) {
    const CloudValue& v = parent.child(f.key);
    if (v.isAbsent()) {
        if (f.absent == Absent::Refused)
            return Status::failure(where(node, f.key) + " is missing");
        out = 0;
        return Status::success();
    }
    std::optional<std::int64_t> n = wholeNumber(v);
    if (!n)
        return Status::failure(where(node, f.key) + " is not a whole number");
    // Compared while still 64 bits wide: narrowed first, 4294967297 would wrap to 1 and pass as a
    // valid level.
    if (*n < f.min || *n > f.max)
        return Status::failure(where(node, f.key) + " " + std::to_string(*n) + " is outside " +
                               std::to_string(f.min) + " to " + std::to_string(f.max));
    out = static_cast<std::int32_t>(*n);
    return Status::success();
}

bool allDigits(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

bool fitsInt64(std::string_view digits) {
    std::int64_t value = 0;
    // from_chars reports overflow, so 9223372036854775808 is refused; the end test makes sure the
    // whole text was read.
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return ec == std::errc() && end == digits.data() + digits.size();
}

Status readText(const CloudValue& record, const Field& f, std::string& out) {
    const std::string* text = record.child(f.key).asText();
    if (!text)
        return Status::failure(std::string(f.key) + " is not a text");
    // allDigits() runs before fitsInt64() because from_chars alone would accept a minus sign.
    bool ok =
        f.kind == Kind::Date ? text->size() == 8 && allDigits(*text) : allDigits(*text) && fitsInt64(*text);
    if (!ok)
        return Status::failure(std::string(f.key) + " is not " +
                               (f.kind == Kind::Date ? "a date of 8 digits" : "a 64-bit count in digits"));
    out = *text;
    return Status::success();
}

Status readChara(const CloudValue& node, const std::string& key, CharaEntityMap& table,
                 const std::string& id) {
    if (!node.asMap())
        return Status::failure(key + " is not a node");
    std::int32_t n[std::size(kCharaFields)] = {};
    for (std::size_t i = 0; i < std::size(kCharaFields); ++i)
        if (Status s = readInt(node, key, kCharaFields[i], n[i]); !s)
            return s;
    // Reached only when all the numbers passed, so a bad node never adds a half-read character.
    table.insertOrAssign(id, CharaEntity(n[0], n[1], n[2], n[3], n[4], n[5], n[6]));
    return Status::success();
}

// A stamp of exactly 14 characters, or the 14 dashes.
std::string shownStamp(const CloudValue& v) {
    const std::string* text = v.asText();
    if (!text || engine::codePointCount(*text) != 14)
        return std::string(kNoTimeStamp);
    return *text;
}

} // namespace

std::string timeStamp(DateTime now) {
    // The remainder after whole days is the time of day.
    TimeSpan ofDay{now.ticks() % TimeSpan::TicksPerDay};
    // Hours run from 1 to 12 with no morning or afternoon mark: 15:04:05 ends the stamp with
    // 030405, and both midnight and noon give 12. Stamps of one day therefore do not sort by time.
    int hour12 = ofDay.hours() % 12 == 0 ? 12 : ofDay.hours() % 12;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s%02d%02d%02d", now.yyyyMMdd().c_str(), hour12, ofDay.minutes(),
                  ofDay.seconds());
    return buffer;
}

CloudValue build(const CharaEntityMap& table, const engine::PrefStore& store, DateTime now) {
    CloudValue::Map record;
    // Walks the fixed roster, not the table: a roster character the table lacks is left out, and a
    // table entry outside the roster is not saved.
    for (const std::string& id : CmnChara::id())
        if (const CharaEntity* e = table.find(id))
            record.emplace(std::string(kCharaPrefix) + id, charaNode(*e));
    for (const Field& f : kFields) {
        if (f.kind == Kind::Int)
            record.emplace(std::string(f.key), store.getInt(f.key, f.intFallback));
        else
            record.emplace(std::string(f.key), store.getString(f.key, f.textFallback));
    }
    record.emplace(std::string(kTimeStamp), timeStamp(now));
    // Each new record starts with the full count. summarize() shows it as backupCount; parse()
    // does not look at it.
    record.emplace(std::string(kCount), kRestores);
    return record;
}

Summary summarize(const CloudValue& record) {
    Summary s;
    for (const std::string& id : CmnChara::id()) {
        std::int32_t level = shownInt(record.child(std::string(kCharaPrefix) + id).child("level"));
        // Only a strictly higher level replaces the current best, so on a tie the character that
        // comes first in the roster stays.
        if (level <= s.hi_level)
            continue;
        s.hi_level = level;
        // The map runs from short name to roster id, so the name is found by searching the values.
        for (const auto& [shortName, rosterId] : CmnChara::mapId())
            if (rosterId == id) {
                s.hi_chara = shortName;
                break;
            }
    }
    s.backupTimeStamp = shownStamp(record.child(kTimeStamp));
    s.backupCount = shownInt(record.child(kCount));
    return s;
}

Status parse(const CloudValue& record, Restore& out) {
    if (record.isAbsent())
        return Status::failure("the account has no backup");
    if (!record.asMap())
        return Status::failure("the backup is not a node");
    // Collected in a local object, so a failure at any later field leaves the caller's out
    // untouched.
    Restore parsed;
    for (const std::string& id : CmnChara::id()) {
        std::string key = std::string(kCharaPrefix) + id;
        const CloudValue& node = record.child(key);
        // A single missing character is fine, as build() skips those too; the check after the loop
        // refuses a record with none at all.
        if (node.isAbsent())
            continue;
        if (Status s = readChara(node, key, parsed.table, id); !s)
            return s;
    }
    if (parsed.table.empty())
        return Status::failure("the backup holds no character");
    // Keys in the record that neither the roster nor this table names are ignored, not refused.
    for (const Field& f : kFields) {
        if (f.kind == Kind::Int) {
            std::int32_t n = 0;
            if (Status s = readInt(record, {}, f, n); !s)
                return s;
            parsed.values.emplace_back(f.key, n);
        } else {
            std::string text;
            if (Status s = readText(record, f, text); !s)
                return s;
            parsed.values.emplace_back(f.key, std::move(text));
        }
    }
    out = std::move(parsed);
    return Status::success();
}

} // namespace BackupRecord
