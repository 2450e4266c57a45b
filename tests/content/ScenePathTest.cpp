// The built scene against what the game code looks up in it. A misnamed or
// misplaced object fails here instead of silently opening nothing, or
// failing the frame, at run time.
//
// A new screen adds its rows to kPaths and, when it brings a new root, one
// entry to roots(): reached as the game code reaches it (a reference field,
// or a copy of a template). Objects the code creates itself ("Congratulations",
// the units on "PanelField") are not scene content and have no row.
#include "tests/game/battle/GameFixture.h"

#include "engine/media/Animator.h"
#include "engine/media/ParticleEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/backup/CanvasBackup.h"
#include "game/backup/CanvasCreateId.h"
#include "game/backup/CanvasResetPw.h"
#include "game/backup/CanvasRestore.h"
#include "game/backup/CanvasRestoreConfirm.h"
#include "game/backup/FirebaseConnector.h"
#include "game/battle/CanvasGame.h"
#include "game/gacha/CanvasGacha.h"
#include "game/gacha/ImageInvisibleGachatouch.h"
#include "game/growth/CanvasChara.h"
#include "game/growth/NodeChara.h"
#include "game/growth/ScrollControllerChara.h"
#include "game/menus/CanvasConfig.h"
#include "game/menus/CanvasHouchiExp.h"
#include "game/menus/CanvasItem.h"
#include "game/menus/CanvasJisseki.h"
#include "game/menus/CanvasLoginBonus.h"
#include "game/menus/CanvasMap.h"
#include "game/menus/InfoDialogs.h"
#include "game/menus/ScrollControllerJisseki.h"
#include "game/services/AdMobReward.h"

#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// What the code touches on the object at the path, beyond showing and
// hiding it.
enum Needs : unsigned {
    // Zero sets no bit, so a row with Shown alone asks only that the object exists; none of the
    // checks in kNeeds applies to it.
    Shown = 0,
    // Each need has a bit of its own, so a row can combine several: Text | Animated is 1 + 64 =
    // 65. The enumerators are unscoped, so plain Text or Image in this file means the flag, and
    // the component types are written with engine:: in front.
    Text = 1u << 0,
    Image = 1u << 1,
    Graphic = 1u << 2, // coloured: an image or a text
    Button = 1u << 3,
    Toggle = 1u << 4,
    Slider = 1u << 5,
    Animated = 1u << 6,
    Particles = 1u << 7,
    Rect = 1u << 8, // placed, sized or anchored, or a parent of what is
};

// A template so that has<engine::Text> and its kin can be stored as plain function pointers in
// kNeeds. For engine::Graphic the lookup has to accept an image as well as a text, because rows
// with that flag name both kinds of object.
template <class T> bool has(const engine::GameObject& o) { return o.getComponent<T>() != nullptr; }

// Ties a flag to the check that proves it and to the words a failure prints. The words complete a
// sentence such as "<path> needs a button", so they carry their article.
struct Need {
    Needs flag;
    const char* what;
    // A plain function pointer, so an entry can be a function or a lambda without captures.
    bool (*met)(const engine::GameObject&);
};

// Both tests that check needs walk this table. A flag added to Needs must get an entry here too;
// without one, rows could carry the flag and nothing would be tested for it.
const Need kNeeds[] = {
    {Text, "a text", has<engine::Text>},
    {Image, "an image", has<engine::Image>},
    {Graphic, "an image or a text", has<engine::Graphic>},
    {Button, "a button", has<engine::Button>},
    {Toggle, "a toggle", has<engine::Toggle>},
    {Slider, "a slider", has<engine::Slider>},
    {Animated, "an animator", has<engine::Animator>},
    {Particles, "a particle effect", has<engine::ParticleEffect>},
    {Rect, "a rect", [](const engine::GameObject& o) { return o.hasRect(); }},
};

// One lookup the game code makes: where it starts, the path from there, and what it then uses. The
// members are std::string and not character pointers because allPaths() puts some names together
// at run time.
struct PathRow {
    // Must match a key of roots() exactly. A root without a key is reported as a failure of the
    // row, so a typing error here does not pass unnoticed.
    std::string root;
    std::string path; // one direct child per step, as the code finds it
    // Flags of Needs joined with |. The joined value is a plain unsigned number and no longer of
    // the enum type, hence the member's type.
    unsigned needs;
};

// An object can appear under two roots when the code reaches it in two ways: ToggleFastBattle is
// listed below canvasGame as "PanelGame/ToggleFastBattle" and below panelGame by its own name.
// Both rows are wanted, since each tests a different reference field as its start. Roots such as
// "medal row copy" stand for a fresh copy of a template.
const PathRow kPaths[] = {
    // Controller and main screen.
    {"canvasGame", "PanelGame", Rect},
    {"canvasGame", "PanelGame/ToggleFastBattle", Toggle},
    {"canvasGame", "PanelGame/ButtonMaxStageOk", Button},
    {"canvasGame", "PanelGame/ImageBossMedal", Shown},
    {"canvasGame", "PanelGame/PanelWarnExp", Shown},
    {"canvasGame", "PanelGame/PanelField", Rect},
    {"panelGame", "ButtonTestStage", Shown},
    {"panelGame", "ButtonTestLevel", Shown},
    {"panelGame", "ButtonTestLevelTavuni", Shown},
    {"panelGame", "ButtonHouchiExp", Shown},
    {"panelGame", "ToggleFastBattle", Toggle},
    {"panelGame", "ToggleFastBattle/ImageBack", Graphic},
    {"panelGame", "ToggleFastBattle/Background", Graphic},
    {"panelGame", "ToggleFastBattle/Background/Checkmark", Graphic},
    {"panelGame", "ToggleFastBattle/Label", Graphic},
    {"panelGame", "ToggleFastBattle/ImageBoss", Graphic},
    {"panelGame", "ToggleFastBattle/ImageStage100", Graphic},
    {"panelGame", "ToggleBossBattle", Toggle},
    {"panelGame", "ImageHeader/ImageStage/TextStage", Text | Animated},
    {"panelGame", "ImageHeader/ImageExp/TextExp", Text | Animated},
    {"panelGame", "ImageHeader/ImageTicket/TextTicket", Text},
    {"panelGame", "ImageBack", Image},
    {"panelGame", "ImageBossMedal", Shown},
    {"panelGame", "ImageBossMedal/Text", Text | Animated},
    {"panelGame", "ImageFooter/ButtonGacha", Button | Rect},
    {"panelGame", "ImageFooter/ButtonChara", Button | Rect},
    {"panelGame", "ImageFooter/ButtonItem", Button | Rect},
    // Units and effects.
    {"character unit", "ImageChara", Image | Animated},
    {"aura copy", "Shock/par1", Particles},
    // Tutorial.
    {"canvasTutorial", "ImageTutorialScreen", Rect},
    {"message-box copy", "Text", Text},
    // Idle EXP.
    {"canvasHouchiExp", "ImageFrame/TextElapsedTime", Text},
    {"canvasHouchiExp", "ImageFrame/ImageExp", Shown},
    {"canvasHouchiExp", "ImageFrame/ImageExp/TextExp", Text},
    {"canvasHouchiExp", "ImageFrame/TextMessage", Text},
    {"canvasHouchiExp", "ImageFrame/ButtonRtn", Button},
    {"canvasHouchiExp", "ImageFrame/ButtonReward", Button},
    {"canvasHouchiExp", "ImageFrame/ButtonConfirm", Button},
    // Title.
    {"canvasTitle", "ImageTitleBack/TitleAnimeObject", Animated},
    {"canvasTitle", "ImageTitleBack/TitleAnimeObject/ButtonSkip", Button},
    // Menus.
    {"canvasConfig", "ImageFrame/SliderBGM", Slider},
    {"canvasConfig", "ImageFrame/SliderSE", Slider},
    {"canvasItem", "ButtonUseItem", Button},
    {"canvasItem", "ImageFrame/ImageAttackFrame/TextElapsedTimeAttack", Text},
    {"canvasItem", "ImageFrame/ImageExpFrame/TextElapsedTimeExp", Text},
    {"canvasLoginBonus", "ImageInvisibleScreen", Button},
    {"imageFrame (login)", "ImageTavuni", Shown},
    {"canvasJisseki", "ScrollView/Content", Rect},
    {"canvasJisseki", "ImageBoard/TextMedalCnt", Text},
    {"canvasJisseki", "ImageBoard/TextLoginCnt", Text},
    {"canvasJisseki", "ImageBoard/TextItemUsedCnt", Text},
    {"medal row copy", "Text", Text},
    {"medal row copy", "ImageMedal", Image},
    {"medal row copy", "ImageClear", Image},
    {"canvasMap", "ImageMap/TextChapter", Text},
    {"canvasMap", "ImageMap/ImageRoad10", Shown},
    {"canvasMap", "ImageMap/ImageRoadTo", Shown},
    // Gacha.
    {"canvasGacha", "ImageFrame", Rect},
    {"canvasGacha", "ImageFrame/ImageTicket/TextTicket", Text},
    {"canvasGacha", "ImageFrame/ButtonGacha", Button},
    {"canvasGacha", "ImageFrame/ButtonGacha10", Button},
    {"canvasGacha", "ImageFrame/ImageFlaverPanel", Shown},
    {"canvasGacha", "ImageFrame/ImageFlaverPanel/SliderLevel", Slider},
    {"canvasGacha", "ImageFrame/ImageFlaverPanel/SliderMagic", Slider},
    {"canvasGacha", "ImageFrame/ImageBtnGuard", Image},
    {"canvasGacha", "ImageFrame/ImageGacha", Animated},
    {"ObjectCharaCnt copy", "TextCharaCnt", Text},
    {"ObjectCharaCnt copy", "ImageNinme", Image},
    {"ObjectCharaCnt copy", "TextNew", Shown},
    // Character screen.
    {"canvasChara", "ButtonOrder", Button | Image},
    {"canvasChara", "TextOrder", Text},
    {"canvasChara", "ButtonPow", Button},
    {"canvasChara", "ButtonPow/Text", Text},
    {"canvasChara", "ImageExp/TextExp", Text},
    {"canvasChara", "ScrollView/Content", Rect},
    {"chara cell", "TextName", Text},
    {"chara cell", "TextLv", Text},
    {"chara cell", "TextHP", Text},
    {"chara cell", "TextAttack", Text},
    {"chara cell", "TextDefence", Text},
    {"chara cell", "TextMagic", Text},
    {"chara cell", "ButtonImage", Image | Animated},
    {"chara cell", "ImageMagic", Image},
    {"chara cell", "TextX", Graphic},
    {"chara cell", "ImageStamen", Shown},
    {"chara cell", "ButtonLvUp", Button | Image},
    {"chara cell", "ButtonLvUp/TextExp", Text},
    // Cloud screens.
    {"canvasBackup", "ImageMsgBox/TextMessage", Text},
    {"canvasBackup", "ImageMsgBox/ButtonOK", Button},
    {"canvasBackup", "ImageMsgBox/ButtonCancel", Button},
    {"canvasRestore", "ImageMsgBox/TextMessage", Text},
    {"canvasRestore", "ImageMsgBox/ButtonOK", Button},
    {"canvasRestore", "ImageMsgBox/ButtonCancel", Button},
    {"canvasRestoreConfirm", "ImageMsgBox/TextMessage", Text},
    {"canvasRestoreConfirm", "ImageMsgBox/ButtonYes", Button},
    {"canvasRestoreConfirm", "ImageMsgBox/ButtonNo", Button},
    {"canvasCreateId", "ImageMsgBox/TextMessage", Text},
    {"canvasCreateId", "ImageMsgBox/ButtonYes", Button},
    {"canvasCreateId", "ImageMsgBox/ButtonNo", Button},
    {"canvasResetPW", "ImageMsgBox/TextMessage", Text},
    {"canvasResetPW", "ImageMsgBox/ButtonReset", Button},
};

// kPaths and the rows a name pattern repeats: the days of the login card,
// the chapter markers and the cells of the map, the ten characters of the
// ten-draw result and the four cells of a character row.
std::vector<PathRow> allPaths() {
    // Starts from a copy of the table and adds 64 rows: 14 for the days, 4 for the markers, 22 for
    // the map cells, 20 for the drawn characters and 4 for the frames of a character row.
    std::vector<PathRow> rows(std::begin(kPaths), std::end(kPaths));
    for (int day = 1; day <= 7; ++day) {
        // Day 1 gives "ButtonBonus_day1" and, below it, "ButtonBonus_day1/ImageStamp". The button
        // and its stamp get separate rows because different things are needed of them: a rect for
        // one, an image for the other.
        std::string button = "ButtonBonus_day" + std::to_string(day);
        rows.push_back({"imageFrame (login)", button, Rect});
        rows.push_back({"imageFrame (login)", button + "/ImageStamp", Image});
    }
    // Numbering starts at 2 here, so the rows run from ImagePos_2 to ImagePos_5 and no ImagePos_1
    // is asked for.
    for (int marker = 2; marker <= 5; ++marker)
        rows.push_back({"canvasMap", "ImageMap/ImagePos_" + std::to_string(marker), Image});
    // Both ends count: 0 to 10 makes eleven cells, each with an image of its own and a text child.
    for (int cell = 0; cell <= 10; ++cell) {
        std::string stage = "ImageMap/ImageStage_" + std::to_string(cell);
        rows.push_back({"canvasMap", stage, Image});
        rows.push_back({"canvasMap", stage + "/Text", Text});
    }
    // These names count from 0, unlike the days above and the frames below, so the ten characters
    // are ImageChara0 to ImageChara9.
    for (int i = 0; i <= 9; ++i) {
        std::string chara = "ImageChara" + std::to_string(i);
        rows.push_back({"CapChara10 copy", chara, Image});
        rows.push_back({"CapChara10 copy", chara + "/TextCnt", Text});
    }
    // Here only the four frames themselves are checked. What a cell contains is checked once,
    // through the "chara cell" root, which is ImageFrame1 of such a row.
    for (int k = 1; k <= 4; ++k)
        rows.push_back({"chara row copy", "ImageFrame" + std::to_string(k), Rect});
    return rows;
}

// Gives the tests typed access to the screens' components and to the roots of the path table. The
// accessors dereference what they find at once, so the object, its component and any reference on
// the way must exist. The functions in roots() can instead return null for an unset reference,
// which the path test turns into a readable failure.
class ScenePaths : public GameFixture {
protected:
    CanvasGame& screen() { return *find("CanvasGame").getComponent<CanvasGame>(); }
    CanvasTitle& title() { return *find("CanvasTitle").getComponent<CanvasTitle>(); }
    // Looks the object up by the runner's target string and returns the component on that very
    // object, not one on a child. That is why the list controllers are asked for at
    // "ScrollView/Content" and not at their canvas.
    template <class T> T& on(std::string_view target) { return *find(target).getComponent<T>(); }
    CanvasConfig& config() { return on<CanvasConfig>("CanvasConfig"); }
    CanvasItem& item() { return on<CanvasItem>("CanvasItem"); }
    CanvasLoginBonus& loginBonus() { return on<CanvasLoginBonus>("CanvasLoginBonus"); }
    CanvasMap& map() { return on<CanvasMap>("CanvasMap"); }
    ScrollControllerJisseki& medalList() {
        return on<ScrollControllerJisseki>("CanvasJisseki/ScrollView/Content");
    }
    // As the main screen's openers reach them.
    CanvasGacha& gacha() { return *screen().canvasGacha->getComponent<CanvasGacha>(); }
    // Starts from the main screen's field and not from a search by name. If the field pointed to
    // another object, the component would be missing there or belong to the wrong screen.
    CanvasChara& chara() { return *screen().canvasChara->getComponent<CanvasChara>(); }
    // Two steps: the reference on the main screen leads to the canvas, and a path relative to that
    // canvas leads to the object that carries the list controller.
    ScrollControllerChara& charaList() {
        return *screen().canvasChara->find("ScrollView/Content")->getComponent<ScrollControllerChara>();
    }
    // The cloud screens, as the settings and they themselves reach them.
    FirebaseConnector& connector() { return on<FirebaseConnector>("FirebaseConnector"); }
    // Goes through the settings screen's own field, so using this accessor also depends on
    // CanvasConfig.canvasBackup being set.
    CanvasBackup& backup() { return *config().canvasBackup->getComponent<CanvasBackup>(); }
    CanvasRestore& restore() { return *config().canvasRestore->getComponent<CanvasRestore>(); }
    // Follows a chain of references: CanvasConfig.canvasRestore leads to the restore screen, whose
    // canvasRestoreConfirm leads here. createId() and resetPw() likewise go through backup().
    CanvasRestoreConfirm& restoreConfirm() {
        return *restore().canvasRestoreConfirm->getComponent<CanvasRestoreConfirm>();
    }
    CanvasCreateId& createId() { return *backup().canvasCreateId->getComponent<CanvasCreateId>(); }
    CanvasResetPw& resetPw() { return *backup().canvasResetPW->getComponent<CanvasResetPw>(); }
    AdMobReward& reward() { return *find("AdMobReward").getComponent<AdMobReward>(); }
    // Returns null for an unset template, which the path test then reports as a root that is not
    // set. Otherwise each call places a new copy in the scene, so two rows with the same copied
    // root look at two separate copies.
    engine::GameObject* copyOf(const engine::TemplateRef& prefab) {
        return prefab ? &scene().instantiate(prefab) : nullptr;
    }

    using Reach = std::function<engine::GameObject*()>;
    // Maps each root name to a function that fetches the object, so nothing is looked up or copied
    // until a row asks for it. The keys are views of string literals, which last for the whole
    // run. The functions capture this, so the map must not outlive the fixture.
    std::map<std::string_view, Reach> roots() {
        return {
            {"canvasGame", [this] { return gm().canvasGame.get(); }},
            {"panelGame", [this] { return gm().panelGame.get(); }},
            {"canvasTutorial", [this] { return gm().canvasTutorial.get(); }},
            {"canvasHouchiExp", [this] { return gm().canvasHouchiExp.get(); }},
            {"canvasTitle", [this] { return title().canvasTitle.get(); }},
            {"canvasConfig", [this] { return screen().canvasConfig.get(); }},
            {"canvasItem", [this] { return screen().canvasItem.get(); }},
            {"canvasLoginBonus", [this] { return gm().canvasLoginBonus.get(); }},
            {"imageFrame (login)",
             [this] { return on<CanvasLoginBonus>("CanvasLoginBonus").imageFrame.get(); }},
            {"canvasJisseki", [this] { return screen().canvasJisseki.get(); }},
            {"medal row copy",
             [this] {
                 // The component is the one medalList() returns; its prefab field holds the
                 // template for a single medal row.
                 return copyOf(on<ScrollControllerJisseki>("CanvasJisseki/ScrollView/Content").prefab);
             }},
            {"canvasMap", [this] { return screen().canvasMap.get(); }},
            {"character unit", [this] { return copyOf(gm().charaObjectPrefab); }},
            {"aura copy", [this] { return copyOf(screen().effectAuraPrefab); }},
            {"message-box copy", [this] { return copyOf(gm().imageMsgBoxPrefab); }},
            {"canvasGacha", [this] { return screen().canvasGacha.get(); }},
            {"CapChara10 copy", [this] { return copyOf(gacha().capCharaPrefab10); }},
            {"ObjectCharaCnt copy", [this] { return copyOf(gacha().objectCharaCntPrefab); }},
            {"canvasChara", [this] { return screen().canvasChara.get(); }},
            {"chara row copy", [this] { return copyOf(charaList().prefab); }},
            {"chara cell", [this] { return copyOf(charaList().prefab)->find("ImageFrame1"); }},
            {"canvasBackup", [this] { return backup().canvasBackup.get(); }},
            {"canvasRestore", [this] { return restore().canvasRestore.get(); }},
            {"canvasRestoreConfirm", [this] { return restore().canvasRestoreConfirm.get(); }},
            {"canvasCreateId", [this] { return backup().canvasCreateId.get(); }},
            {"canvasResetPW", [this] { return backup().canvasResetPW.get(); }},
        };
    }
};

// Takes each row from root to object to needs. The root's function gives the starting object, the
// path leads on from it, and the flags choose which checks of kNeeds run on the result.
TEST_F(ScenePaths, EveryPathTheCodeLooksUpIsThereWithWhatTheCodeTouches) {
    auto reach = roots();
    for (const PathRow& row : allPaths()) {
        // Adds root and path to any failure reported within this turn of the loop, which tells
        // apart rows whose last path step has the same name, such as the many called "Text".
        SCOPED_TRACE(row.root + " / " + row.path);
        auto root = reach.find(row.root);
        // An unknown root and a root whose reference is unset both end as null here. The iterator
        // is kept so that the message below can still tell them apart.
        engine::GameObject* from = root == reach.end() ? nullptr : root->second();
        engine::GameObject* found = from ? from->find(row.path) : nullptr;
        if (!found) {
            // Picks one of three messages, and the order matters: first a root without an entry in
            // roots(), then a path that is missing below a root that was found, and last a root
            // whose function returned null. Only the middle one may call path() on the root
            // object.
            ADD_FAILURE() << (root == reach.end() ? "no way to reach the root"
                              : from              ? "missing under " + from->path()
                                                  : "the root is not set");
            // The failure does not end the test, so one run lists all missing paths. Skipping the
            // rest of this turn is needed because the checks below dereference found.
            continue;
        }
        for (const Need& need : kNeeds) {
            // For a row with Text | Animated, which is 65, the test against 1 and the one against
            // 64 give a nonzero result and those two checks run. Graphic, which is 4, gives 0 and
            // is passed over.
            if (row.needs & need.flag) {
                EXPECT_TRUE(need.met(*found)) << found->path() << " needs " << need.what;
            }
        }
    }
}

// Every reference to a screen or panel points to the object of that name,
// also where several components hold one.
TEST_F(ScenePaths, ReferencesPointToTheObjectsTheyName) {
    // Reduces both kinds of reference to an object address, so that they can be compared in one
    // way: a handle to an object gives that object, a handle to a component gives the object it
    // sits on. An unset handle gives null, which differs from any target and so fails under its
    // own label.
    auto object = [](const auto& handle) -> const engine::GameObject* {
        // The type of the parameter is a const reference, so it is stripped to the bare handle
        // type before the comparison; otherwise the two would never be equal. The choice is made
        // at compile time, so the branch that calls gameObject() need not compile for a handle
        // that already refers to an object.
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(handle)>,
                                     engine::Handle<engine::GameObject>>)
            return handle.get();
        else
            return handle ? &handle->gameObject() : nullptr;
    };
    // One target object with all the references that must lead to it.
    struct Row {
        const char* target; // as the runner finds it
        // The first member is the label for the failure message, usually holder and field; the
        // second is the address the reference yields, or null.
        std::vector<std::pair<const char*, const engine::GameObject*>> refs;
    };
    // The target is decisive, not the name of the field: GameManager.canvasField has to be
    // PanelField, and AdMobReward.canvasReward has to be CanvasHouchiExp. Entries labelled "the
    // ... component" test something else, namely that the component reached through a reference
    // sits on the target object itself.
    const Row rows[] = {
        {"GameManager",
         {{"CanvasGame.gameManager", object(screen().gameManager)},
          {"CanvasTitle.gameManager", object(title().gameManager)},
          {"CanvasConfig.gameManager", object(config().gameManager)},
          {"CanvasItem.gameManager", object(item().gameManager)},
          {"CanvasLoginBonus.gameManager", object(loginBonus().gameManager)},
          {"CanvasHouchiExp.gameManager", object(on<CanvasHouchiExp>("CanvasHouchiExp").gameManager)},
          {"CanvasMap.gameManager", object(map().gameManager)},
          {"ScrollControllerJisseki.gameManager", object(medalList().gameManager)},
          {"CanvasGacha.gameManager", object(gacha().gameManager)},
          {"CanvasChara.gameManager", object(chara().gameManager)},
          {"ScrollControllerChara.gameManager", object(charaList().gameManager)},
          {"FirebaseConnector.gameManager", object(connector().gameManager)},
          {"CanvasBackup.gameManager", object(backup().gameManager)},
          {"CanvasRestore.gameManager", object(restore().gameManager)},
          {"CanvasRestoreConfirm.gameManager", object(restoreConfirm().gameManager)},
          {"CanvasCreateId.gameManager", object(createId().gameManager)},
          {"CanvasResetPw.gameManager", object(resetPw().gameManager)},
          {"AdMobReward.gameManager", object(reward().gameManager)}}},
        {"CanvasGame",
         {{"GameManager.canvasGame", object(gm().canvasGame)},
          {"CanvasGame.canvasGame", object(screen().canvasGame)},
          {"CanvasTitle.canvasGame", object(title().canvasGame)},
          {"CanvasConfig.canvasGame", object(config().canvasGame)},
          {"CanvasGacha.canvasGame", object(gacha().canvasGame)},
          {"CanvasChara.canvasGame", object(chara().canvasGame)},
          {"AdMobReward.canvasGame", object(reward().canvasGame)}}},
        {"CanvasGacha",
         {{"CanvasGame.canvasGacha", object(screen().canvasGacha)},
          {"CanvasGacha.canvasGacha", object(gacha().canvasGacha)},
          {"the CanvasGacha component", &gacha().gameObject()}}},
        {"CanvasChara",
         {{"CanvasGame.canvasChara", object(screen().canvasChara)},
          {"CanvasChara.canvasChara", object(chara().canvasChara)},
          {"ScrollControllerChara.canvasChara", object(charaList().canvasChara)},
          {"the CanvasChara component", &chara().gameObject()}}},
        {"CanvasGame/PanelGame", {{"GameManager.panelGame", object(gm().panelGame)}}},
        {"CanvasGame/PanelGame/PanelField",
         {{"GameManager.canvasField", object(gm().canvasField)},
          {"CanvasGame.canvasField", object(screen().canvasField)}}},
        {"CanvasTutorial",
         {{"GameManager.canvasTutorial", object(gm().canvasTutorial)},
          {"CanvasGame.canvasTutorial", object(screen().canvasTutorial)}}},
        {"CanvasTitle", {{"CanvasTitle.canvasTitle", object(title().canvasTitle)}}},
        {"CanvasLose",
         {{"GameManager.canvasLose", object(gm().canvasLose)},
          {"CanvasLose.canvasLose", object(on<CanvasLose>("CanvasLose").canvasLose)}}},
        {"CanvasLoginBonus",
         {{"GameManager.canvasLoginBonus", object(gm().canvasLoginBonus)},
          {"CanvasLoginBonus.canvasLoginBonus", object(loginBonus().canvasLoginBonus)}}},
        {"CanvasHouchiExp",
         {{"GameManager.canvasHouchiExp", object(gm().canvasHouchiExp)},
          {"CanvasHouchiExp.canvasHouchiExp", object(on<CanvasHouchiExp>("CanvasHouchiExp").canvasHouchiExp)},
          {"AdMobReward.canvasReward", object(reward().canvasReward)}}},
        {"ImageLoadingPanel", {{"AdMobReward.imageLoadingPanel", object(reward().imageLoadingPanel)}}},
        {"CanvasConfig",
         {{"CanvasGame.canvasConfig", object(screen().canvasConfig)},
          {"CanvasConfig.canvasConfig", object(config().canvasConfig)}}},
        {"CanvasItem",
         {{"CanvasGame.canvasItem", object(screen().canvasItem)},
          {"CanvasItem.canvasItem", object(item().canvasItem)}}},
        {"CanvasJisseki",
         {{"CanvasGame.canvasJisseki", object(screen().canvasJisseki)},
          {"CanvasJisseki.canvasJisseki", object(on<CanvasJisseki>("CanvasJisseki").canvasJisseki)},
          {"ScrollControllerJisseki.canvasJisseki", object(medalList().canvasJisseki)}}},
        {"CanvasMap",
         {{"CanvasGame.canvasMap", object(screen().canvasMap)},
          {"CanvasMap.canvasMap", object(map().canvasMap)}}},
        {"CanvasHowToPlay",
         {{"CanvasConfig.canvasHowToPlay", object(config().canvasHowToPlay)},
          {"CanvasHowToPlay.canvasHowToPlay",
           object(on<CanvasHowToPlay>("CanvasHowToPlay").canvasHowToPlay)}}},
        {"CanvasThanks",
         {{"CanvasConfig.canvasThanks", object(config().canvasThanks)},
          {"CanvasThanks.canvasThanks", object(on<CanvasThanks>("CanvasThanks").canvasThanks)}}},
        {"CanvasError", {{"GameManager.canvasError", object(gm().canvasError)}}},
        {"CanvasBackup",
         {{"CanvasConfig.canvasBackup", object(config().canvasBackup)},
          {"CanvasBackup.canvasBackup", object(backup().canvasBackup)},
          {"CanvasCreateId.canvasBackup", object(createId().canvasBackup)},
          {"CanvasResetPw.canvasBackup", object(resetPw().canvasBackup)},
          {"the CanvasBackup component", &backup().gameObject()}}},
        {"CanvasRestore",
         {{"CanvasConfig.canvasRestore", object(config().canvasRestore)},
          {"CanvasRestore.canvasRestore", object(restore().canvasRestore)},
          {"CanvasRestoreConfirm.canvasRestore", object(restoreConfirm().canvasRestore)},
          {"the CanvasRestore component", &restore().gameObject()}}},
        {"CanvasRestoreConfirm",
         {{"CanvasRestore.canvasRestoreConfirm", object(restore().canvasRestoreConfirm)},
          {"CanvasRestoreConfirm.canvasRestoreConfirm", object(restoreConfirm().canvasRestoreConfirm)}}},
        {"CanvasCreateId",
         {{"CanvasBackup.canvasCreateId", object(backup().canvasCreateId)},
          {"CanvasCreateId.canvasCreateId", object(createId().canvasCreateId)}}},
        {"CanvasResetPw",
         {{"CanvasBackup.canvasResetPW", object(backup().canvasResetPW)},
          {"CanvasResetPw.canvasResetPW", object(resetPw().canvasResetPW)}}},
        {"FirebaseConnector",
         {{"CanvasBackup.firebaseConnector", object(backup().firebaseConnector)},
          {"CanvasRestore.firebaseConnector", object(restore().firebaseConnector)},
          {"CanvasRestoreConfirm.firebaseConnector", object(restoreConfirm().firebaseConnector)},
          {"CanvasCreateId.firebaseConnector", object(createId().firebaseConnector)},
          {"CanvasResetPw.firebaseConnector", object(resetPw().firebaseConnector)}}},
        // The confirmation clears the restore screen's fields after a restore.
        {"CanvasRestore/InputFieldId",
         {{"CanvasRestore.inputFieldId", object(restore().inputFieldId)},
          {"CanvasRestoreConfirm.inputFieldId", object(restoreConfirm().inputFieldId)}}},
        {"CanvasRestore/InputFieldPw",
         {{"CanvasRestore.inputFieldPw", object(restore().inputFieldPw)},
          {"CanvasRestoreConfirm.inputFieldPw", object(restoreConfirm().inputFieldPw)}}},
    };
    // Finds each target once and compares addresses, so a second object of the same name does not
    // pass. A mismatch reads like "CanvasGame.gameManager is not GameManager", and the loop goes
    // on to the remaining references.
    for (const Row& row : rows) {
        const engine::GameObject& target = find(row.target);
        for (const auto& [name, ref] : row.refs)
            EXPECT_EQ(ref, &target) << name << " is not " << row.target;
    }
}

// The presentation's copies are found by these names; the touch layer and
// the level-up button bind their own components.
TEST_F(ScenePaths, TemplatesCarryTheNamesTheirCopiesAreFoundBy) {
    CanvasGacha& g = gacha();
    // Unlike the rows of the path test, these describe the root of a template: the name it carries
    // and the components its copy has at the top.
    struct Row {
        // A reference to the field in the gacha screen's component, not a copy of it, so the rows
        // are valid only as long as that component exists.
        const engine::TemplateRef& prefab;
        const char* name; // as found, or "" where the code finds no copy
        // Flags of Needs, tested on the copy's root object alone; children of some of these
        // templates are covered by rows of the path table, such as "CapChara10 copy".
        unsigned rootNeeds;
    };
    // Seven of the ten templates must have a certain name. The two capsules and the tweet button
    // have an empty one, so for them only the needs are tested.
    const Row rows[] = {
        {g.capsulePrefab, "", Image | Rect},
        {g.capsulePrefab10, "", Rect},
        {g.capCharaPrefab, "CapChara", Image | Rect},
        {g.capCharaPrefab10, "CapChara10", Rect},
        {g.imageWhiteOutPrefab, "ImageWhiteOut", Rect},
        {g.imageGachaBackPrefab, "ImageGachaBack", Rect},
        {g.objectCharaCntPrefab, "ObjectCharaCnt", Rect},
        {g.logoMagicUpPrefab, "logoMagicUp", Rect},
        {g.imageInvisibleGachaTouchPrefab, "ImageInvisibleGachaTouch", Button | Image | Rect},
        {g.tweetButtonPrefab, "", Button | Rect},
    };
    for (const Row& row : rows) {
        // Ends the test when a template is not set, because the next line already dereferences it.
        ASSERT_TRUE(row.prefab);
        SCOPED_TRACE(row.prefab->name);
        // An empty string starts with its terminating zero, so this skips the comparison for rows
        // without a required name. For the others the name must match exactly, including the small
        // first letter of "logoMagicUp".
        if (*row.name) {
            EXPECT_EQ(row.prefab->name, row.name);
        }
        // The needs are tested on a copy, since the checks take an object of the scene and a copy
        // is also what the game works with.
        engine::GameObject& copy = scene().instantiate(row.prefab);
        for (const Need& need : kNeeds) {
            if (row.rootNeeds & need.flag) {
                EXPECT_TRUE(need.met(copy)) << copy.name() << " needs " << need.what;
            }
        }
    }
    // A separate copy from the one made in the loop, for what the flags cannot express: which
    // component handles the touch, whether the image takes part in hit tests, and how the layer is
    // anchored.
    engine::GameObject& layer = scene().instantiate(g.imageInvisibleGachaTouchPrefab);
    EXPECT_TRUE(layer.getComponent<ImageInvisibleGachatouch>());
    // With this switched off, the pointer would pass through the image, and the layer would
    // receive no touches although it has a button.
    EXPECT_TRUE(layer.getComponent<engine::Image>()->raycastTarget());
    // Anchors at 0,0 and 1,1 tie the layer to opposite corners of its parent, so it grows and
    // shrinks with the parent instead of keeping a fixed size.
    EXPECT_EQ(layer.anchorMin(), (engine::Vec2{0, 0}));
    EXPECT_EQ(layer.anchorMax(), (engine::Vec2{1, 1}));

    // One row of the character list holds four cells, each with a level-up button of its own. A
    // reference left unset in a single cell would show only for the characters in that column, so
    // all four are checked.
    engine::GameObject& row = scene().instantiate(charaList().prefab);
    for (int k = 1; k <= 4; ++k) {
        // The lookup is used without a null check, so the frame and its button must exist. The
        // path table covers all four frames, but the button only for the first.
        auto* node = row.find("ImageFrame" + std::to_string(k) + "/ButtonLvUp")->getComponent<NodeChara>();
        // Must hold before the fields are read, hence an assertion that ends the test. The three
        // checks after it do not, so a cell that lacks the effect and both sounds reports all
        // three.
        ASSERT_TRUE(node);
        EXPECT_TRUE(node->effectLevelUpPrefab);
        EXPECT_TRUE(node->sound_LevelUp);
        EXPECT_TRUE(node->sound_LevelUp10);
    }
    // The step text must be one of the three, or the step button is dead.
    EXPECT_EQ(screen().canvasChara->find("ButtonPow/Text")->getComponent<engine::Text>()->text(), "x1");
}

} // namespace
