#pragma once

#include "content/Bind.h"
#include "content/Widgets.h"

#include <string>

namespace content {

// What an information dialog shows: a title over a few lines, in a frame of
// that height.
struct InfoPage {
    float frameHeight;
    const char* title;
    const char* bodyName; // the body text's object
    const char* body;
    int fontSize;
};

// A dialog that only shows its page; its "ButtonRtn" is bound to the
// dialog's component C, whose field `panel` is set to the dialog.
template <class C>
engine::GameObject& infoDialog(engine::Scene& scene, std::string name, const InfoPage& page,
                               engine::Handle<engine::GameObject> C::*panel) {
    engine::GameObject& canvas = dialog(scene, std::move(name));
    const float h = page.frameHeight;
    engine::GameObject& frame =
        image(canvas, "ImageFrame", {960, h}, {}, colors::white, "Images/UI/frame_dark");
    text(frame, "TextTitle", {880, 100}, {0, h / 2 - 100}, page.title, 56);
    text(frame, page.bodyName, {880, h - 400}, {0, 40}, page.body, page.fontSize);
    auto& component = canvas.addComponent<C>();
    component.*panel = canvas;
    onClick(button(frame, "ButtonRtn", {300, 110}, {0, 90 - h / 2}, "戻る"), component, &C::ButtonRtn);
    return canvas;
}

} // namespace content
