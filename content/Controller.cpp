/*
 * Creates the game controller and equips it with what does not depend on a screen: audio sources,
 * templates, music and sound clips, and the hook for interstitials. It needs only the scene, so it
 * can be built before the screens, which take the controller as an argument.
 */
#include "content/Controller.h"

#include "content/EffectTemplates.h"
#include "content/UnitTemplates.h"
#include "engine/core/Engine.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "game/battle/GameManager.h"
#include "game/services/AdMobInterstitial.h"

namespace content {

namespace {

// The sources carry no names, so their order on the object is what tells them apart; a new one
// belongs at the end.
void addAudioSources(engine::GameObject& owner) {
    struct Route {
        const char* group;
        float volume;
        bool loop;
    };
    // Music alone loops. The gacha source plays at full volume, the other two at half.
    for (Route r : {Route{"BGM", 0.5f, true}, Route{"SE", 0.5f, false}, Route{"Gacha", 1.0f, false}}) {
        auto& source = owner.addComponent<engine::AudioSource>();
        source.setOutputGroup(r.group);
        source.setVolume(r.volume);
        source.setLoop(r.loop);
    }
}

void setClips(GameManager& gm, engine::AudioClips& clips) {
    gm.bgm_main = clips.get("bgm_main");
    gm.bgm_bossBattle = clips.get("bgm_bossBattle");
    gm.sound_bossWin = clips.get("sound_bossWin");
    gm.sound_bossLose = clips.get("sound_bossLose");
    gm.sound_maxStageClear = clips.get("sound_maxStageClear");
}

// These are templates, not objects in the scene: nothing appears until the game makes a copy.
void setTemplates(GameManager& gm) {
    gm.charaObjectPrefab = charaObjectTemplate();
    gm.monsterObjectPrefab = monsterObjectTemplate();
    gm.popupTicketPrefab = popupTicketTemplate();
    gm.popupItemAttackPrefab = popupItemAttackTemplate();
    gm.popupItemExpPrefab = popupItemExpTemplate();
    gm.effectTapPrefab = effectTapTemplate();
    gm.imageMsgBoxPrefab = imageMsgBoxTemplate();
    gm.imageHandPrefab = imageHandTemplate();
}

} // namespace

Controller buildController(engine::Scene& scene) {
    engine::GameObject& object = scene.createObject("GameManager");
    auto& gm = object.addComponent<GameManager>();
    addAudioSources(object);
    setTemplates(gm);
    // Only the function is stored; nothing is attached while the scene is built.
    gm.attachInterstitial = &AdMobInterstitial::attachTo;
    setClips(gm, engine::AudioClips::of(scene.engine()));
    return {&object, &gm};
}

} // namespace content
