#pragma once

#include "engine/core/Settings.h"
#include "engine/services/cloud/CloudValue.h"
#include "game/battle/DateTime.h"
#include "game/data/CharaEntityMap.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {
class PrefStore;
} // namespace engine

// The one node per account that a backup writes and a restore reads: a node
// per owned character ("CHARA_" + roster ID), the eleven stored values, the
// time stamp and the restores left.
namespace BackupRecord {

inline constexpr std::string_view kCharaPrefix = "CHARA_";
inline constexpr std::string_view kTimeStamp = "backupTimeStamp";
inline constexpr std::string_view kCount = "backupCount";
// What every backup allows.
inline constexpr std::int32_t kRestores = 3;
// Shown for a record with no usable time stamp.
inline constexpr std::string_view kNoTimeStamp = "--------------";

// The record of this table and store, stamped at `now`.
engine::CloudValue build(const CharaEntityMap& table, const engine::PrefStore& store, DateTime now);

// yyyyMMdd, then the hour on the 12-hour clock ("01" to "12", no morning or
// afternoon mark), minutes and seconds.
std::string timeStamp(DateTime now);

// What the restore screen shows of a record before it asks.
struct Summary {
    std::string backupTimeStamp; // 14 characters, or kNoTimeStamp
    std::int32_t backupCount = 0;
    std::string hi_chara; // short name of the first character of the highest level
    std::int32_t hi_level = 0;
};
// Anything missing or of the wrong kind reads as nothing: a record that was
// never written shows no stamp, no character and no restores left.
Summary summarize(const engine::CloudValue& record);

// What a restore puts in place: the owned table in roster order and the
// eleven stored values in record order.
struct Restore {
    using Value = std::variant<std::int32_t, std::string>;
    CharaEntityMap table;
    std::vector<std::pair<std::string_view, Value>> values;
};
// Checks the whole record first; on any fault the reason names the child
// and `out` is left as it was.
[[nodiscard]] engine::Status parse(const engine::CloudValue& record, Restore& out);

} // namespace BackupRecord
