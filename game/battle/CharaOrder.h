#pragma once

#include <string_view>

// The character list's three orders as stored under CHARA_ORDER, with the
// look the character screen gives each: the order button's sprite shows the
// order a press switches to, the label the current one.
enum class CharaOrder { Standard, Level, Magic };

struct CharaOrderLook {
    CharaOrder order;
    std::string_view stored;
    std::string_view buttonSprite;
    std::string_view label;
};

// Null for a stored text that is none of the three.
const CharaOrderLook* charaOrderLook(std::string_view stored);
// The look of the order stored now (standard when none is stored).
const CharaOrderLook* storedCharaOrderLook();
// Standard, then level, then magic, then standard again.
const CharaOrderLook& nextCharaOrder(const CharaOrderLook& look);
