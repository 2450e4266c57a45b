#pragma once

// What the main screen's gacha button asks of the gacha screen before it
// opens it. The gacha screen's component lives in a folder built after this
// one and implements this; the button finds it on the screen's object.
class TicketDisplay {
public:
    virtual ~TicketDisplay() = default;
    // The stored ticket count into the screen's ticket text.
    virtual void dispTicket() = 0;
    // The draw buttons, interactable as the count allows.
    virtual void procTicketButtonDisp() = 0;
};
