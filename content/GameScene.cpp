#include "content/GameScene.h"

#include "content/EffectTemplates.h"
#include "content/MainScreen.h"
#include "content/MainScreenControls.h"
#include "content/Overlays.h"
#include "content/UnitTemplates.h"
#include "engine/core/Engine.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Media.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/CanvasGame.h"
#include "game/battle/GameManager.h"

namespace content {

namespace {

// Three sources in the order Init and the title take them: music, effects,
// gacha sounds.
void addAudioSources(engine::GameObject& owner) {
    struct Route {
        const char* group;
        float volume;
        bool loop;
    };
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

void wireMainScreen(GameManager& gm, const MainScreen& main) {
    gm.canvasGame = main.canvasGame;
    gm.panelGame = main.panelGame;
    gm.canvasField = main.field;
    gm.TextRemaining = main.textRemaining;
    gm.textLabelAttack = main.textLabelAttack;
    gm.textAttackTimeElapsed = main.textAttackTimeElapsed;
    gm.textLabelExp = main.textLabelExp;
    gm.textExpTimeElapsed = main.textExpTimeElapsed;
}

} // namespace

void installGameSystems(engine::Engine& engine, engine::MediaBackends backends) {
    engine::installMedia(engine, std::move(backends));
    engine::UiSystem::of(engine);
}

void buildGameScene(engine::Scene& scene) {
    engine::GameObject& controller = scene.createObject("GameManager");
    auto& gm = controller.addComponent<GameManager>();
    addAudioSources(controller);
    engine::createMainCamera(scene);

    MainScreen main = buildMainScreen(scene);
    // Tap effects are the controller's children and siblings draw in order:
    // over the main screen, beneath the dialogs and the title.
    controller.setAsLastSibling();
    Overlays overlays = buildOverlays(scene);
    buildTitle(scene, controller, *main.canvasGame);
    engine::GameObject& error = buildErrorScreen(scene);

    wireMainScreen(gm, main);
    gm.canvasLose = overlays.canvasLose;
    gm.canvasTutorial = overlays.canvasTutorial;
    gm.canvasLoginBonus = overlays.canvasLoginBonus;
    gm.canvasHouchiExp = overlays.canvasHouchiExp;
    gm.canvasError = error;
    setTemplates(gm);
    setClips(gm, engine::AudioClips::of(scene.engine()));

    CanvasGame& screen = *main.component;
    screen.gameManager = gm;
    screen.canvasGame = main.canvasGame;
    screen.canvasField = main.field;
    screen.canvasTutorial = overlays.canvasTutorial;
    screen.sound_MagicShot = engine::AudioClips::of(scene.engine()).get("sound_MagicShot");
    wireCanvasGame(scene, main, *overlays.canvasTutorial);
}

} // namespace content
