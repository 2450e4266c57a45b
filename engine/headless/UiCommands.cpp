#include "engine/headless/UiCommands.h"

#include "engine/core/Engine.h"
#include "engine/headless/ScriptRunner.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace engine {

namespace {
using Args = std::vector<std::string>;

void press(ScriptRunner& r, const Args& a) {
    GameObject* o = r.target(a, "press TARGET");
    if (!o)
        return;
    auto* control = o->getComponent<Selectable>();
    if (!control)
        return r.printError("press: " + a[0] + " is no control");
    if (Status s = UiSystem::of(r.engine()).router().click(*control); !s)
        r.printError("press: " + s.reason);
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
} // namespace

void addUiCommands(ScriptRunner& runner) {
    UiSystem::of(runner.engine());
    runner.setCommand("press", press);
    runner.setCommand("tap", tap);
    runner.setCommand("slide", "slide TARGET VALUE",
                      "sets a slider as a drag would: clamped, its handler told only of a change", slide);
    runner.setCommand("text", text);
}

} // namespace engine
