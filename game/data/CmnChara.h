#pragma once

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "game/data/CharaEntity.h"
#include "game/data/OrderedMap.h"
#include "game/data/RosterTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Common {

// The roster, the level and magic-power tables, the battle's shared
// generator and the character keys. Declared as a behaviour like the other
// holders, but never used as an instance: everything is static.
//
// The tables are built together the first time any of them is read and then
// live, unchanged, for the rest of the process (a scene reload keeps them).
class CmnChara : public engine::Component {
public:
    CmnChara() = default;

    // Short name to value, enumerated in roster order.
    using NameMap = OrderedMap<std::string, std::string>;

    static constexpr std::size_t kRosterSize = 83;
    static constexpr std::size_t kLevelRows = 1000;    // row L - 1 for level L
    static constexpr std::size_t kMagicEntries = 1001; // index = magic value

    static const std::vector<std::string>& id(); // roster IDs in roster order
    static const NameMap& mapId();
    static const NameMap& mapImage();
    static const NameMap& mapLongName(); // no reader
    // The short name of a roster ID: the first entry of mapId with that
    // value; null when the roster has none.
    static const std::string* shortNameOf(std::string_view id);
    // The sprite path of a roster ID, through its short name; null when the
    // roster has none.
    static const std::string* imageOf(std::string_view id);
    static const std::vector<CharaEntity>& charaLevelStatus();
    static const std::vector<std::int32_t>& magicPower();
    // Clock-seeded (or the setting "random.battle.seed"), shared by the units
    // and tap magic. Main loop only.
    static engine::Random& random();

    // Sprite of an empty list cell.
    static constexpr std::string_view IMG_NULL = "Images/SD/sd_";

    static constexpr std::string_view KEY_LEVEL_ = "LEVEL_"; // prefix, + roster ID
    static constexpr std::string_view KEY_CHARA_ORDER = "CHARA_ORDER";
    static constexpr std::string_view KEY_ORDER_LEVEL = "ORDER_LEVEL";
    static constexpr std::string_view KEY_ORDER_MAGIC = "ORDER_MAGIC";
    static constexpr std::string_view KEY_ORDER_STANDARD = "ORDER_STANDARD";
    static constexpr std::string_view KEY_CHARA_STATUS = "CHARA_STATUS";
    static constexpr std::string_view KEY_EXP = "EXP";
    static constexpr std::string_view KEY_FAST_BATTLE = "FAST_BATTLE";
    static constexpr std::string_view KEY_ITEM_ATTACK_CNT = "ITEM_ATTACK_CNT";
    static constexpr std::string_view KEY_ITEM_EXP_CNT = "ITEM_EXP_CNT";
    static constexpr std::string_view KEY_ITEM_USED_ATTACK_CNT = "ITEM_USED_ATTACK_CNT";
    static constexpr std::string_view KEY_ITEM_USED_EXP_CNT = "ITEM_USED_EXP_CNT";
    static constexpr std::string_view KEY_LOGIN_BONUS_DATE = "LOGIN_BONUS_DATE";
    static constexpr std::string_view KEY_LOGIN_BONUS_DAYS = "LOGIN_BONUS_DAYS";
    static constexpr std::string_view KEY_LOGIN_DATE = "LOGIN_DATE";
    static constexpr std::string_view KEY_LOGIN_DAYS = "LOGIN_DAYS";
    static constexpr std::string_view KEY_TICKET = "TICKET";

    // I_<ID> roster ID, S_<ID> short name, L_<ID> long name, IMG_<ID> sprite path.
#define VANTREK_CHARA_CONSTANTS(ID, SHORT, LONG, SPRITE)                                                     \
    static constexpr std::string_view I_##ID = #ID;                                                          \
    static constexpr std::string_view S_##ID = SHORT;                                                        \
    static constexpr std::string_view L_##ID = LONG;                                                         \
    static constexpr std::string_view IMG_##ID = "Images/SD/sd_" SPRITE;
    VANTREK_ROSTER(VANTREK_CHARA_CONSTANTS)
#undef VANTREK_CHARA_CONSTANTS
};

} // namespace Common
