#include "engine/headless/UiCommands.h"

#include "engine/core/Engine.h"
#include "engine/headless/ScriptRunner.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace {
using Args = std::vector<std::string>;

// The control the one-argument target names; null, with an error line
// printed, when it is not there or is no control.
Selectable* controlOf(ScriptRunner& r, const Args& target, std::string_view command, std::string_view usage) {
    GameObject* o = r.target(target, usage);
    if (!o)
        return nullptr;
    auto* control = o->getComponent<Selectable>();
    if (!control)
        r.printError(std::string(command) + ": " + target[0] + " is no control");
    return control;
}

void press(ScriptRunner& r, const Args& a) {
    Selectable* control = controlOf(r, a, "press", "press TARGET");
    if (!control)
        return;
    if (Status s = UiSystem::of(r.engine()).router().click(*control); !s)
        r.printError("press: " + s.reason);
}

// A finger kept on the control for that much simulated time, then lifted;
// the lift clicks, as a real one over the control does.
void hold(ScriptRunner& r, const Args& a) {
    constexpr std::string_view usage = "hold TARGET SECONDS";
    double seconds = 0;
    if (!r.expectArgs(a, 2, usage))
        return;
    if (Status s = ScriptRunner::parseSeconds(a[1], seconds); !s)
        return r.printError("hold: " + s.reason);
    Selectable* control = controlOf(r, {a[0]}, "hold", usage);
    if (!control)
        return;
    EventRouter& router = UiSystem::of(r.engine()).router();
    if (Status s = router.hold(*control); !s)
        return r.printError("hold: " + s.reason);
    Handle<Selectable> held(control);
    r.wait(seconds);
    if (Selectable* still = held.get())
        router.release(*still);
}

// A number that a float holds without becoming infinite.
bool parseNumber(const std::string& text, float& out) {
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || !(std::abs(v) <= std::numeric_limits<float>::max()))
        return false;
    out = static_cast<float>(v);
    return true;
}

// The script counts y down from the top; the screen counts it up.
void tap(ScriptRunner& r, const Args& a) {
    Vec2 p;
    if (a.size() != 2 || !parseNumber(a[0], p.x) || !parseNumber(a[1], p.y))
        return r.printError("usage: tap X Y");
    UiSystem::of(r.engine()).input().queueTap({p.x, Screen::height - p.y});
    r.wait(2 * r.engine().time().frameTime);
}

// As a drag to that value: the slider clamps it and reports only a change.
void slide(ScriptRunner& r, const Args& a) {
    float value = 0;
    if (a.size() != 2 || !parseNumber(a[1], value))
        return r.printError("usage: slide TARGET VALUE");
    GameObject* o = r.target({a[0]}, "slide TARGET VALUE");
    if (!o)
        return;
    auto* slider = o->getComponent<Slider>();
    if (!slider)
        return r.printError("slide: " + a[0] + " is no slider");
    if (Status s = UiSystem::of(r.engine()).router().slide(*slider, value); !s)
        r.printError("slide: " + s.reason);
}

void text(ScriptRunner& r, const Args& a) {
    GameObject* o = r.target(a, "text TARGET");
    if (!o)
        return;
    if (auto* t = o->getComponent<Text>())
        r.out() << a[0] << " = " << jsonQuote(t->text()) << '\n';
    else if (auto* field = o->getComponent<InputField>())
        r.out() << a[0] << " = " << jsonQuote(field->text()) << '\n';
    else
        r.printError("text: " + a[0] + " has no text");
}

// What a player does: a tap on the field, the keys in the next frame, then
// Enter to end the edit. The field's content type and limit apply.
void type(ScriptRunner& r, const Args& a) {
    constexpr std::string_view usage = "type TARGET TEXT";
    if (!r.expectArgs(a, 2, usage))
        return;
    nlohmann::json typed = nlohmann::json::parse(a[1], nullptr, false);
    if (!typed.is_string())
        return r.printError("type: TEXT is a JSON string in double quotes, as text prints it: " + a[1]);
    GameObject* o = r.target({a[0]}, usage);
    if (!o)
        return;
    auto* field = o->getComponent<InputField>();
    if (!field)
        return r.printError("type: " + a[0] + " is no input field");
    if (r.engine().paused())
        return r.printError("type: the game is paused");
    UiSystem& ui = UiSystem::of(r.engine());
    if (Status s = ui.router().click(*field); !s)
        return r.printError("type: " + s.reason);
    ui.input().queueText(typed.get<std::string>());
    ui.input().queueKey(Key::Enter);
    r.wait(r.engine().time().frameTime);
}
} // namespace

void addUiCommands(ScriptRunner& runner) {
    UiSystem::of(runner.engine());
    runner.setCommand("press", press);
    runner.setCommand("hold", "hold TARGET SECONDS",
                      "presses that control, keeps it held for that much simulated time, then releases it",
                      hold);
    runner.setCommand("tap", tap);
    runner.setCommand("slide", "slide TARGET VALUE",
                      "sets a slider as a drag would: clamped, its handler told only of a change", slide);
    runner.setCommand("text", text);
    runner.setCommand("type", "type TARGET TEXT",
                      "types TEXT (a JSON string, as text prints it) into that input field, then Enter",
                      type);
}

} // namespace engine
