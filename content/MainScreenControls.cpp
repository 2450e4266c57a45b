/*
 * Completes CanvasGame once the screens it refers to stand in the scene: wireCanvasGame hands it
 * the effect templates, looks the screens up by name, adds the menu column and binds the buttons.
 * A screen that is not found is passed over, while a button that is not found stops the wiring
 * with an exception. The handlers go through bind, which holds CanvasGame by handle and ignores a
 * click when that handle gives nothing.
 */
#include "content/MainScreenControls.h"

#include "content/MagicTemplates.h"
#include "content/Widgets.h"
#include "engine/ui/Button.h"
#include "game/battle/CanvasGame.h"

#include <stdexcept>
#include <string>

namespace content {

namespace {

using Handler = void (CanvasGame::*)();

// The button keeps the closure after this call returns, so the handle and the member pointer are
// captured by value.
void bind(engine::Button& button, CanvasGame& screen, Handler handler) {
    engine::Handle<CanvasGame> target(screen);
    button.onClick.add([target, handler] {
        if (CanvasGame* c = target.get())
            (c->*handler)();
    });
}

// The path is relative to root, with a slash between levels. A missing object and an object
// without a Button end in the same exception, which names the full path.
engine::Button& buttonAt(engine::GameObject& root, const std::string& path) {
    engine::GameObject* object = root.find(path);
    engine::Button* button = object ? object->getComponent<engine::Button>() : nullptr;
    if (!button)
        throw std::logic_error("the scene has no button " + root.path() + "/" + path);
    return *button;
}

void setTemplates(CanvasGame& screen) {
    screen.popupMagicDamagePrefab = popupMagicDamageTemplate(PopupLook::Plain);
    screen.popupMagicDamagePrefab2 = popupMagicDamageTemplate(PopupLook::Large);
    screen.effectAuraPrefab = effectAuraTemplate();
    screen.effectTabPrefab = effectTabTemplate();
    screen.effectExplodePrefab = effectExplodeTemplate();
    screen.popupTotalMagicDamagePrefab = popupTotalMagicDamageTemplate();
}

// A screen not built yet leaves its reference empty.
void findScreens(const engine::Scene& scene, CanvasGame& screen) {
    // The field is a reference, so the copy made for each turn of the loop still writes to
    // CanvasGame's own handle.
    struct Ref {
        engine::Handle<engine::GameObject>& field;
        const char* name;
    };
    for (Ref ref : {Ref{screen.canvasChara, "CanvasChara"}, Ref{screen.canvasGacha, "CanvasGacha"},
                    Ref{screen.canvasItem, "CanvasItem"}, Ref{screen.canvasJisseki, "CanvasJisseki"},
                    Ref{screen.canvasMap, "CanvasMap"}, Ref{screen.canvasConfig, "CanvasConfig"}})
        if (engine::GameObject* found = scene.findTarget(ref.name))
            ref.field = *found;
}

// A column at the right under the header, beneath the idle warning.
void placeMenuButtons(engine::GameObject& panel, CanvasGame& screen) {
    struct Menu {
        const char* name;
        const char* label;
        Handler handler;
    };
    // -1 means there is no warning, and the buttons then stay where they were added. With the
    // warning at index 5 they ask for 5, 6 and 7, which keeps their order.
    int below = panel.find("PanelWarnExp") ? panel.find("PanelWarnExp")->siblingIndex() : -1;
    float y = 560;
    for (Menu menu : {Menu{"ButtonJisseki", "実績", &CanvasGame::ButtonJisseki},
                      Menu{"ButtonMap", "マップ", &CanvasGame::ButtonMap},
                      Menu{"ButtonConfig", "設定", &CanvasGame::ButtonConfig}}) {
        engine::Button& b = button(panel, menu.name, {150, 100}, {455, y}, menu.label);
        bind(b, screen, menu.handler);
        if (below >= 0)
            b.gameObject().setSiblingIndex(below++);
        // The centres fall at 560, 440 and 320, so the 100-high buttons have gaps of 20.
        y -= 120;
    }
}

} // namespace

// main.component and main.panelGame are dereferenced unchecked and must be set.
void wireCanvasGame(engine::Scene& scene, const MainScreen& main, engine::GameObject& canvasTutorial) {
    CanvasGame& screen = *main.component;
    setTemplates(screen);
    findScreens(scene, screen);
    engine::GameObject& panel = *main.panelGame;
    bind(buttonAt(panel, "ClickInvisibleScreen"), screen, &CanvasGame::ClickInvisibleScreen);
    bind(buttonAt(panel, "ImageFooter/ButtonChara"), screen, &CanvasGame::ButtonChara);
    bind(buttonAt(panel, "ImageFooter/ButtonGacha"), screen, &CanvasGame::ButtonGacha);
    bind(buttonAt(panel, "ImageFooter/ButtonItem"), screen, &CanvasGame::ButtonItem);
    placeMenuButtons(panel, screen);
    bind(buttonAt(canvasTutorial, "ClickTutorialScreen"), screen, &CanvasGame::ClickTutorialScreen);
}

} // namespace content
