/*
 * Assembles the game scene from the content builders and links the screens to each other.
 * buildGameScene creates the objects from back to front, since siblings draw in order, and then
 * fills in the references whose targets did not exist when their holder was built.
 * buildCloudScreens does the same on a smaller scale for backup and restore. The structs the
 * builders return are only bundles of pointers that carry these links from step to step.
 * installGameSystems sets up the engine's media and interface systems.
 */
#include "content/GameScene.h"

#include "content/Adverts.h"
#include "content/BackupScreen.h"
#include "content/CharaScreen.h"
#include "content/CloudConnector.h"
#include "content/ConfigScreen.h"
#include "content/Controller.h"
#include "content/CreateIdScreen.h"
#include "content/ErrorScreen.h"
#include "content/GachaScreen.h"
#include "content/HouchiExpDialog.h"
#include "content/HowToPlayDialog.h"
#include "content/ItemDialog.h"
#include "content/LoginBonusCard.h"
#include "content/LoseDialog.h"
#include "content/MainScreen.h"
#include "content/MapScreen.h"
#include "content/MedalScreen.h"
#include "content/ResetPwScreen.h"
#include "content/RestoreConfirmDialog.h"
#include "content/RestoreScreen.h"
#include "content/ShareController.h"
#include "content/ThanksDialog.h"
#include "content/TitleScreen.h"
#include "content/TutorialOverlay.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UiSystem.h"
#include "game/backup/CanvasBackup.h"
#include "game/backup/CanvasRestore.h"
#include "game/battle/CanvasGame.h"
#include "game/battle/GameManager.h"
#include "game/menus/CanvasConfig.h"
#include "game/menus/CanvasHouchiExp.h"

namespace content {

namespace {

// Copies the main screen's panels and text objects to the controller, which was built before them
// and so could not take them as arguments.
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

// The cloud connector and its five screens, the dialogs drawn over the
// screens that open them.
struct CloudScreens {
    // Only the two panels that the settings open are passed on; the other cloud screens are linked
    // inside buildCloudScreens.
    engine::GameObject* canvasBackup = nullptr;
    engine::GameObject* canvasRestore = nullptr;
};

// The connector comes first because all five screens take its object. Backup and restore come
// before the dialogs that refer back to them.
CloudScreens buildCloudScreens(engine::Scene& scene, GameManager& gm) {
    CloudConnector connector = buildCloudConnector(scene, gm);
    BackupScreen backup = buildBackupScreen(scene, gm, *connector.object);
    RestoreScreen restore = buildRestoreScreen(scene, gm, *connector.object);
    // Takes the finished restore screen as an argument, so it cannot be built earlier.
    RestoreConfirmDialog confirm = buildRestoreConfirmDialog(scene, gm, *connector.object, restore);
    CreateIdScreen create = buildCreateIdScreen(scene, gm, *connector.object, *backup.canvasBackup);
    ResetPwScreen reset = buildResetPwScreen(scene, gm, *connector.object, *backup.canvasBackup);
    // These links close the circle: the dialogs were given the screen they belong to, and the
    // screen now learns which dialogs it opens.
    backup.component->canvasCreateId = create.canvasCreateId;
    backup.component->canvasResetPW = reset.canvasResetPW;
    restore.component->canvasRestoreConfirm = confirm.canvasRestoreConfirm;
    return {backup.canvasBackup, restore.canvasRestore};
}

} // namespace

void installGameSystems(engine::Engine& engine, engine::MediaBackends backends) {
    // The backends are moved into the engine, so this function must not use them afterwards.
    engine::installMedia(engine, std::move(backends));
    // Called for its effect on the engine; the returned system is not needed here.
    engine::UiSystem::of(engine);
}

void buildGameScene(engine::Scene& scene) {
    // First of all, because nearly every builder below takes the controller. Its object is moved
    // behind the main screen's in the order further down.
    Controller controller = buildController(scene);
    GameManager& gm = *controller.gameManager;
    // Invisible, and bound from the main screen and the gacha result.
    ShareController share = buildShareController(scene);
    engine::createMainCamera(scene);
    // Built before the gacha, character and settings screens, which are given its canvasGame.
    MainScreen main = buildMainScreen(scene, gm, *share.component);
    // Tap effects are the controller's children and siblings draw in order:
    // over the main screen, beneath the dialogs and the title.
    controller.object->setAsLastSibling();
    // From here on new objects come after the controller among the siblings, so moving one of
    // these calls also changes what covers what.
    GachaScreen gacha = buildGachaScreen(scene, gm, *main.canvasGame, *share.component);
    CharaScreen chara = buildCharaScreen(scene, gm, *main.canvasGame);
    // The menus, with the dialogs the settings open above the settings.
    ItemDialog item = buildItemDialog(scene, gm);
    MedalScreen medals = buildMedalScreen(scene, gm);
    MapScreen map = buildMapScreen(scene, gm);
    ConfigScreen config = buildConfigScreen(scene, gm, *main.canvasGame);
    HowToPlayDialog howToPlay = buildHowToPlayDialog(scene);
    ThanksDialog thanks = buildThanksDialog(scene);
    LoseDialog lose = buildLoseDialog(scene);
    // Needs the main screen's component, and in return its panel goes to both that component and
    // the controller below.
    TutorialOverlay tutorial = buildTutorialOverlay(scene, *main.component);
    LoginBonusCard loginBonus = buildLoginBonusCard(scene, gm);
    HouchiExpDialog houchiExp = buildHouchiExpDialog(scene, gm);
    // Made separately because the adverts, built last, need it.
    engine::GameObject& loadingPanel = buildLoadingPanel(scene);
    CloudScreens cloud = buildCloudScreens(scene, gm);
    // After the menus, dialogs and cloud screens, so that the title covers them at the start.
    buildTitleScreen(scene, *controller.object, *main.canvasGame);
    // After the title, so that an error during the start can still be seen.
    ErrorScreen error = buildErrorScreen(scene);
    // Takes the panel of houchiExp, while the component of houchiExp needs the reward manager made
    // here; that second half of the link is set below.
    Adverts adverts = buildAdverts(scene, gm, *main.canvasGame, *houchiExp.canvasHouchiExp, loadingPanel);

    // Each assignment below links objects that all exist by now, so their order among themselves
    // does not matter. A new screen that is opened from another one needs its link here, or the
    // opener keeps no reference to it.
    main.component->canvasItem = item.canvasItem;
    main.component->canvasJisseki = medals.canvasJisseki;
    main.component->canvasMap = map.canvasMap;
    main.component->canvasConfig = config.canvasConfig;
    // The settings were built before the panels they open, so that these are drawn above them;
    // this is where the component gets them.
    config.component->canvasHowToPlay = howToPlay.canvasHowToPlay;
    config.component->canvasThanks = thanks.canvasThanks;
    config.component->canvasBackup = cloud.canvasBackup;
    config.component->canvasRestore = cloud.canvasRestore;
    giveMainScreen(gm, main);
    gm.canvasLose = lose.canvasLose;
    gm.canvasTutorial = tutorial.canvasTutorial;
    gm.canvasLoginBonus = loginBonus.canvasLoginBonus;
    gm.canvasHouchiExp = houchiExp.canvasHouchiExp;
    houchiExp.component->admobRewardManager = adverts.admobRewardManager;
    // The controller holds the error panel itself, so showing it does not depend on any other
    // screen.
    gm.canvasError = error.canvasError;
    main.component->canvasTutorial = tutorial.canvasTutorial;
    main.component->canvasGacha = gacha.canvasGacha;
    main.component->canvasChara = chara.canvasChara;
}

} // namespace content
