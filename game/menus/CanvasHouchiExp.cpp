#include "game/menus/CanvasHouchiExp.h"

#include "engine/core/Log.h"
#include "game/battle/GameManager.h"
#include "game/battle/SceneLookup.h"
#include "game/battle/StoredExp.h"
#include "game/services/AdMobReward.h"

AdMobReward* CanvasHouchiExp::reward() const {
    const engine::GameObject* manager = admobRewardManager.get();
    AdMobReward* reward = manager ? manager->getComponent<AdMobReward>() : nullptr;
    if (!reward)
        engine::logError("CanvasHouchiExp: admobRewardManager carries no AdMobReward");
    return reward;
}

// Closing the dialog ends any video payout of this offer, so a late reward
// cannot pay on top of the plain amount.
void CanvasHouchiExp::close() {
    scene::deref(canvasHouchiExp, "canvasHouchiExp").setActive(false);
    if (AdMobReward* r = reward())
        r->dialogClosed();
}

void CanvasHouchiExp::ButtonRtn() {
    (void)StoredExp::add(scene::deref(gameManager, "gameManager").houchiExp);
    close();
}

// The dialog stays as it is: only the advert's payout changes it.
void CanvasHouchiExp::ButtonReward() {
    if (AdMobReward* r = reward())
        r->show();
}

void CanvasHouchiExp::ButtonConfirm() { close(); }
