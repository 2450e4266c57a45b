#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

#include <string>

namespace content {

// The layout of the five cloud screens: a dialog, hidden at load, whose
// message box "ImageMsgBox" holds the title, the input fields, the message
// "TextMessage" and the buttons, top to bottom.
struct CloudDialog {
    engine::GameObject* panel = nullptr;
    engine::GameObject* box = nullptr;
    engine::GameObject* message = nullptr; // "TextMessage"
};

CloudDialog cloudDialog(engine::Scene& scene, std::string name, std::string title);

// The two rows of input fields, and the buttons' rows: the extra row above
// the bottom one, which holds the message box's two buttons. Each row has
// room for two buttons side by side.
enum class FieldRow { Id, Password };
enum class ButtonRow { Extra, Bottom };
enum class Side { Left, Right };

// A labelled one-line entry: the ID takes an e-mail address, the password
// is masked.
engine::InputField& cloudField(engine::GameObject& box, std::string name, FieldRow row);
engine::Button& cloudButton(engine::GameObject& box, std::string name, std::string label, ButtonRow row,
                            Side side);

} // namespace content
