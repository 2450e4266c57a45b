/*
 * Turns the stored order text into a row of one constant table and steps from row to row; callers
 * get pointers and references to rows that live as long as the program.
 */
#include "game/battle/CharaOrder.h"

#include "engine/services/PrefStore.h"
#include "game/data/CmnChara.h"
#include "game/data/StoredValues.h"

#include <cstddef>
#include <iterator>
#include <string>

using Common::CmnChara;

namespace {

// By CharaOrder, which is the order a press of the order button walks.
constexpr CharaOrderLook kLooks[] = {
    {CharaOrder::Standard, CmnChara::KEY_ORDER_STANDARD, "Images/btn_order_level", "標準"},
    {CharaOrder::Level, CmnChara::KEY_ORDER_LEVEL, "Images/btn_order_magic", "レベル順"},
    {CharaOrder::Magic, CmnChara::KEY_ORDER_MAGIC, "Images/btn_order_standard", "魔力順"},
};

} // namespace

const CharaOrderLook* charaOrderLook(std::string_view stored) {
    for (const CharaOrderLook& look : kLooks)
        if (look.stored == stored)
            return &look;
    return nullptr;
}

const CharaOrderLook* storedCharaOrderLook() {
    std::string stored =
        StoredValues::store().getString(CmnChara::KEY_CHARA_ORDER, CmnChara::KEY_ORDER_STANDARD);
    return charaOrderLook(stored);
}

const CharaOrderLook& nextCharaOrder(const CharaOrderLook& look) {
    // The enum value serves as the row index, so kLooks must keep the enum's order; from Magic, (2
    // + 1) % 3 gives row 0, Standard.
    return kLooks[(static_cast<std::size_t>(look.order) + 1) % std::size(kLooks)];
}
