/*
 * Maps a CharaOrder to one of three virtual list builders that the derived screen class supplies;
 * a value outside the three cases builds nothing.
 */
#include "game/battle/OpenedScreens.h"

void ScrollControllerCharaBase::createScroll(CharaOrder order) {
    switch (order) {
    case CharaOrder::Standard:
        return CreateScrollCharaStandardOrder();
    case CharaOrder::Level:
        return CreateScrollCharaLevelOrder();
    case CharaOrder::Magic:
        return CreateScrollCharaMagicOrder();
    }
}
