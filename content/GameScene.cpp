#include "content/GameScene.h"

#include "content/CharaScreen.h"
#include "content/Controller.h"
#include "content/ErrorScreen.h"
#include "content/GachaScreen.h"
#include "content/HouchiExpDialog.h"
#include "content/LoginBonusCard.h"
#include "content/LoseDialog.h"
#include "content/MainScreen.h"
#include "content/TitleScreen.h"
#include "content/TutorialOverlay.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/CanvasGame.h"
#include "game/battle/GameManager.h"

namespace content {

namespace {

void giveMainScreen(GameManager& gm, const MainScreen& main) {
    gm.canvasGame = main.canvasGame;
    gm.panelGame = main.panelGame;
    gm.canvasField = main.canvasField;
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
    Controller controller = buildController(scene);
    GameManager& gm = *controller.gameManager;
    engine::createMainCamera(scene);
    MainScreen main = buildMainScreen(scene, gm);
    // Tap effects are the controller's children and siblings draw in order:
    // over the main screen, beneath the dialogs and the title.
    controller.object->setAsLastSibling();
    GachaScreen gacha = buildGachaScreen(scene, gm, *main.canvasGame);
    CharaScreen chara = buildCharaScreen(scene, gm, *main.canvasGame);
    LoseDialog lose = buildLoseDialog(scene);
    TutorialOverlay tutorial = buildTutorialOverlay(scene, *main.component);
    LoginBonusCard loginBonus = buildLoginBonusCard(scene);
    HouchiExpDialog houchiExp = buildHouchiExpDialog(scene);
    buildTitleScreen(scene, *controller.object, *main.canvasGame);
    ErrorScreen error = buildErrorScreen(scene);

    giveMainScreen(gm, main);
    gm.canvasLose = lose.canvasLose;
    gm.canvasTutorial = tutorial.canvasTutorial;
    gm.canvasLoginBonus = loginBonus.canvasLoginBonus;
    gm.canvasHouchiExp = houchiExp.canvasHouchiExp;
    gm.canvasError = error.canvasError;
    main.component->canvasTutorial = tutorial.canvasTutorial;
    main.component->canvasGacha = gacha.canvasGacha;
    main.component->canvasChara = chara.canvasChara;
}

} // namespace content
