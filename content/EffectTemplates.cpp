/*
 * Defines the templates for the tap effect, the tutorial's message box and its pointing hand; each
 * call makes a new template, whose lambda fills in the root object.
 */
#include "content/EffectTemplates.h"

#include "content/Widgets.h"
#include "engine/core/GameObject.h"

namespace content {

engine::TemplateRef effectTapTemplate() {
    return imageTemplate("EffectTap", {120, 120}, {1, 1, 1, 0.8f}, "Images/effect_tap");
}

engine::TemplateRef imageMsgBoxTemplate() {
    return engine::makeTemplate("ImageMsgBox", [](engine::GameObject& root) {
        root.enableRect();
        root.setSizeDelta({600, 200});
        addImage(root, {1, 1, 0.92f, 0.95f}, "Images/msgbox");
        // Stretched over the box, so the text area follows when the box is given another size.
        engine::GameObject& label = stretched(root, "Text");
        addText(label, "", 38, {0.1f, 0.1f, 0.1f, 1});
    });
}

engine::TemplateRef imageHandTemplate() {
    return engine::makeTemplate("ImageHand", [](engine::GameObject& root) {
        root.enableRect();
        // At this size the pivot set below lies 50 across and 94 up, so another sprite needs its
        // fingertip measured again.
        root.setSizeDelta({100, 100});
        // The pivot is the fingertip, so the hand points exactly at where
        // it is put.
        root.setPivot({0.5f, 0.94f});
        addImage(root, colors::white, "Images/hand");
        addAnimator(root, {});
    });
}

} // namespace content
