#include "game/battle/CharaOrder.h"

#include <cstddef>
#include <iterator>

namespace {

// By CharaOrder, which is the order a press of the order button walks.
constexpr CharaOrderLook kLooks[] = {
    {CharaOrder::Standard, "ORDER_STANDARD", "Images/btn_order_level", "標準"},
    {CharaOrder::Level, "ORDER_LEVEL", "Images/btn_order_magic", "レベル順"},
    {CharaOrder::Magic, "ORDER_MAGIC", "Images/btn_order_standard", "魔力順"},
};

} // namespace

const CharaOrderLook* charaOrderLook(std::string_view stored) {
    for (const CharaOrderLook& look : kLooks)
        if (look.stored == stored)
            return &look;
    return nullptr;
}

const CharaOrderLook& nextCharaOrder(const CharaOrderLook& look) {
    return kLooks[(static_cast<std::size_t>(look.order) + 1) % std::size(kLooks)];
}
