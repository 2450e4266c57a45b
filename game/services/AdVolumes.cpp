#include "game/services/AdVolumes.h"

#include "engine/media/AudioSource.h"
#include "game/battle/GameManager.h"

namespace AdVolumes {

namespace {
// Before the controller's Init has taken the sources there is nothing to set.
void set(float bgm, float se, float gacha) {
    if (engine::AudioSource* s = GameManager::audioSourceBGM.get())
        s->setVolume(bgm);
    if (engine::AudioSource* s = GameManager::audioSourceSE.get())
        s->setVolume(se);
    if (engine::AudioSource* s = GameManager::audioSourceGacha.get())
        s->setVolume(gacha);
}
} // namespace

void silence() { set(0, 0, 0); }

void restore() { set(0.5f, 0.5f, 1.0f); }

} // namespace AdVolumes
