#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/battle/CharaOrder.h"

// The main screen's openers fill screens whose classes are built on top of
// the battle code (game/gacha, game/growth, game/menus). Each of those
// classes derives from its base here, so that the opener reaches it on the
// object it opens.

// Of CanvasGacha, on the gacha screen.
class CanvasGachaBase : public engine::Component {
public:
    // The stored ticket count into the screen's ticket text.
    virtual void dispTicket() = 0;
    // The draw buttons, interactable as the count allows.
    virtual void procTicketButtonDisp() = 0;
};

// Of ScrollControllerChara, on the character screen's "ScrollView" /
// "Content"; the character screen's order button uses it too.
class ScrollControllerCharaBase : public engine::Component {
public:
    virtual void CreateScrollCharaStandardOrder() = 0;
    virtual void CreateScrollCharaLevelOrder() = 0;
    virtual void CreateScrollCharaMagicOrder() = 0;

    // Builds the list in that order.
    void createScroll(CharaOrder order);
};

// Of CanvasItem, on the item dialog.
class CanvasItemBase : public engine::Component {
public:
    engine::Handle<engine::GameObject> textUseAttackCnt; // attack-up items queued for use
    engine::Handle<engine::GameObject> textUseExpCnt;    // EXP-up items queued for use

    // The stock texts, from the store.
    virtual void DispItemAttackCnt() = 0;
    virtual void DispItemExpCnt() = 0;
    // Lets go of every held plus and minus button, so that a release lost
    // while the dialog was away cannot move items at the next opening.
    virtual void releaseHeldButtons() = 0;
};

// Of CanvasMap, on the stage map.
class CanvasMapBase : public engine::Component {
public:
    // Marks the chapters reached and draws the chapter of the current stage.
    virtual void DisplayVgnt() = 0;
};

// Of ScrollControllerJisseki, on the medal list's "ScrollView" / "Content".
class ScrollControllerJissekiBase : public engine::Component {
public:
    // Builds the rows and the board anew from the values of this moment.
    virtual void CreateScrollJisseki() = 0;
};
