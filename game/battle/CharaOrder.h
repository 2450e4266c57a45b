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
// Standard, then level, then magic, then standard again.
const CharaOrderLook& nextCharaOrder(const CharaOrderLook& look);

// What the main screen's character button and the character screen's order
// button ask of the character list. The list's component lives in a folder
// built after this one and implements this; callers find it on the
// character screen's "ScrollView" / "Content".
class CharaListBuilder {
public:
    virtual ~CharaListBuilder() = default;
    virtual void CreateScrollCharaStandardOrder() = 0;
    virtual void CreateScrollCharaLevelOrder() = 0;
    virtual void CreateScrollCharaMagicOrder() = 0;

    // Builds the list in that order.
    void createScroll(CharaOrder order);
};
