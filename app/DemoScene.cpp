/*
 * Builds a small UI tree in the scene it is given: a camera, a canvas, a line of text and a
 * labelled button. The button's click handler holds a handle to the text and a count of its own,
 * so a press changes the text without shared state elsewhere.
 */
#include "app/DemoScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace app {

namespace {
engine::Text& addText(engine::GameObject& object, std::string content) {
    auto& text = object.addComponent<engine::Text>();
    text.setText(std::move(content));
    text.setAlignment(engine::TextAnchor::MiddleCenter);
    return text;
}
} // namespace

void buildDemoScene(engine::Scene& scene) {
    engine::createMainCamera(scene);
    engine::GameObject& canvas = engine::createCanvas(scene, "CanvasDemo");

    engine::GameObject& textObject = scene.createObject("TextDemo", &canvas);
    textObject.enableRect();
    textObject.setSizeDelta({800, 120});
    textObject.setAnchoredPosition({0, 300});
    engine::Handle<engine::Text> text = &addText(textObject, "Press the button");
    text->setRaycastTarget(false);

    engine::GameObject& buttonObject = scene.createObject("ButtonDemo", &canvas);
    buttonObject.enableRect();
    buttonObject.setSizeDelta({400, 160});
    buttonObject.addComponent<engine::Image>().setColor({0.2f, 0.5f, 0.9f, 1});
    auto& button = buttonObject.addComponent<engine::Button>();
    engine::GameObject& label = scene.createObject("Text", &buttonObject);
    label.enableRect();
    label.setAnchors({0, 0}, {1, 1});
    label.setSizeDelta({0, 0});
    addText(label, "Press");

    // The count lives in the closure, hence the mutable lambda. It goes up before it is printed,
    // so the first click shows "Pressed 1". A click that finds the handle empty neither writes nor
    // counts.
    button.onClick.add([text, clicks = 0]() mutable {
        if (text)
            text->setText("Pressed " + std::to_string(++clicks));
    });
}

} // namespace app
