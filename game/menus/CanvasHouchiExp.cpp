#include "game/menus/CanvasHouchiExp.h"

#include "game/battle/GameManager.h"
#include "game/battle/SceneLookup.h"
#include "game/battle/StoredExp.h"
#include "game/services/AdMobReward.h"

AdMobReward& CanvasHouchiExp::reward() const {
    return scene::component<AdMobReward>(scene::deref(admobRewardManager, "admobRewardManager"),
                                         "AdMobReward");
}

// Closing the dialog ends any video payout of this offer, so a late reward
// cannot pay on top of the plain amount.
void CanvasHouchiExp::close() {
    reward().dialogClosed();
    scene::deref(canvasHouchiExp, "canvasHouchiExp").setActive(false);
}

void CanvasHouchiExp::ButtonRtn() {
    (void)StoredExp::add(scene::deref(gameManager, "gameManager").houchiExp);
    close();
}

// The dialog stays as it is: only the advert's payout changes it.
void CanvasHouchiExp::ButtonReward() { reward().show(); }

void CanvasHouchiExp::ButtonConfirm() { close(); }
