#include "game/menus/CanvasHouchiExp.h"

#include "engine/core/Log.h"
#include "game/battle/GameManager.h"
#include "game/battle/SceneLookup.h"
#include "game/battle/StoredExp.h"

void CanvasHouchiExp::ButtonRtn() {
    (void)StoredExp::add(scene::deref(gameManager, "gameManager").houchiExp);
    scene::deref(canvasHouchiExp, "canvasHouchiExp").setActive(false);
}

// The dialog stays as it is: only the advert's payout changes it.
void CanvasHouchiExp::ButtonReward() {
    engine::logInfo("no rewarded video advert in the scene yet: nothing is paid");
}

void CanvasHouchiExp::ButtonConfirm() { scene::deref(canvasHouchiExp, "canvasHouchiExp").setActive(false); }
