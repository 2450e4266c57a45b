/*
 * Tests that content's binding functions connect widget events to methods of a component, and that
 * events do nothing once that component is gone. The fixture builds one button, toggle and slider;
 * each handler writes a word into a shared list, which the tests compare.
 */
#include "tests/engine/ui/UiFixture.h"

#include "content/Bind.h"

#include <string>
#include <vector>

namespace {

class Handlers final : public engine::Component {
public:
    // Points to the fixture's list and must be set before an event fires, since the handlers
    // dereference it unchecked.
    std::vector<std::string>* calls = nullptr;
    void Plain() { calls->push_back("plain"); }
    void Down() { calls->push_back("down"); }
    void Up() { calls->push_back("up"); }
    void OnOff(bool on) { calls->push_back(on ? "on" : "off"); }
    // The cast drops the fraction, so -12.0 is recorded as "-12" and the expected text stays
    // short.
    void Volume(float db) { calls->push_back(std::to_string(static_cast<int>(db))); }
};

class Binding : public uitest::UiFixture {
protected:
    Binding() {
        handlers = &scene().createObject("Owner").addComponent<Handlers>();
        handlers->calls = &calls;
        button = &scene().createObject("Button", canvas).addComponent<engine::Button>();
        toggle = &scene().createObject("Toggle", canvas).addComponent<engine::Toggle>();
        slider = &scene().createObject("Slider", canvas).addComponent<engine::Slider>();
        slider->setRange(-80, 0);
    }
    // Flips the toggle and moves the slider relative to their present values, so both really
    // change. A slider at 0 goes to -12, inside the range set above.
    void fireAll() {
        button->pointerDown({});
        button->pointerUp({});
        button->pointerClick({});
        toggle->setIsOn(!toggle->isOn());
        slider->setValue(slider->value() - 12);
    }

    std::vector<std::string> calls;
    Handlers* handlers = nullptr;
    engine::Button* button = nullptr;
    engine::Toggle* toggle = nullptr;
    engine::Slider* slider = nullptr;
};

// The toggle and the slider each get two handlers, one with a parameter and one without. The
// expected list also fixes their order: handlers run in the order they were bound.
TEST_F(Binding, HandlersTakeTheEventsValueOrNothing) {
    content::onPress(*button, *handlers, &Handlers::Down);
    content::onRelease(*button, *handlers, &Handlers::Up);
    content::onClick(*button, *handlers, &Handlers::Plain);
    content::onValueChanged(*toggle, *handlers, &Handlers::OnOff);
    content::onValueChanged(*toggle, *handlers, &Handlers::Plain);
    content::onValueChanged(*slider, *handlers, &Handlers::Volume);
    content::onValueChanged(*slider, *handlers, &Handlers::Plain);
    fireAll();
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "up", "plain", "on", "plain", "-12", "plain"}));
}

TEST_F(Binding, EventsAfterTheTargetIsGoneDoNothing) {
    content::onPress(*button, *handlers, &Handlers::Down);
    content::onClick(*button, *handlers, &Handlers::Plain);
    content::onValueChanged(*toggle, *handlers, &Handlers::OnOff);
    content::onValueChanged(*slider, *handlers, &Handlers::Volume);
    // Shows that the binding worked while the target lived; otherwise the empty list below would
    // prove nothing.
    button->pointerClick({});
    EXPECT_EQ(calls.size(), 1u);
    calls.clear();
    scene().destroy(handlers->gameObject());
    // Runs a frame after the destroy call before the events are fired again.
    frames(1);
    fireAll();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(engine::Log::instance().contains("Event handler")); // nothing failed either
}

} // namespace
