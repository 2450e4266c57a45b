/*
 * Sends taps and touches into a live UI scene and checks which control hears them, and with which
 * events. Most tests build overlapping buttons on the fixture's canvas, queue touches and run
 * frames; a few talk to the event router directly. The results are the fixture's `clicks` list
 * and, where the order of press, release and click matters, a Trace. A press belongs to the
 * control it began on, which is owed exactly one release, while a click needs more than that.
 * Objects made later among siblings lie on top, so creation order is part of each setup.
 */
#include "UiFixture.h"

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace engine;
using uitest::UiFixture;

namespace {

using Strings = std::vector<std::string>;

class Routing : public UiFixture {};

TEST_F(Routing, OnlyTheTopmostShownTargetGetsTheTap) {
    // Back spans x -200 to 200 and Front, centred on x 100, spans -100 to 300. So x -150 meets
    // Back alone and x 0 meets both.
    button("Back", {0, 0}, {400, 400});
    button("Front", {100, 0}, {400, 400}); // later sibling: drawn above Back
    auto& parent = button("Parent", {0, 600}, {400, 200});
    // The position is local to the parent, so the child covers x -50 to 50 and y 550 to 650 on the
    // canvas. The tap at {0, 600} falls inside it, the one at {150, 600} only on the parent.
    button("Child", {0, 0}, {100, 100}, &parent.gameObject()); // child above parent

    tap({-150, 0});  // only Back is there
    tap({0, 0});     // both: Front wins
    tap({0, 600});   // Child wins over its parent
    tap({150, 600}); // outside the child: its parent
    tap({0, -700});  // nothing there
    EXPECT_EQ(clicks, (Strings{"Back", "Front", "Child", "Parent"}));
}

TEST_F(Routing, HiddenControlsLetTapsThroughToWhatIsBelow) {
    // Back is made first and lies at the bottom. The four controls after it cover it completely,
    // so a single one that still took taps would keep "Back" out of the list.
    button("Back", {0, 0}, {400, 400});
    auto& hiddenObject = button("HiddenObject", {0, 0}, {400, 400});
    hiddenObject.gameObject().setActive(false);
    auto& hiddenImage = button("HiddenImage", {0, 0}, {400, 400});
    hiddenImage.gameObject().getComponent<Image>()->setEnabled(false);
    auto& noRaycast = button("NoRaycast", {0, 0}, {400, 400});
    noRaycast.gameObject().getComponent<Image>()->setRaycastTarget(false);
    auto& folded = button("Folded", {0, 0}, {400, 400});
    // A zero x scale leaves the button no width to hit, although its object stays active and its
    // image enabled.
    folded.gameObject().setLocalScale({0, 1, 1});

    tap({0, 0});
    EXPECT_EQ(clicks, Strings{"Back"});
}

TEST_F(Routing, ANonInteractableButtonAndAnImageGuardSwallowTheTap) {
    // Below spans x -500 to 500 and so lies under both of the others. The taps at -300 and 300
    // would reach it if Off or Guard let them through; only the tap at 0 has nothing in front.
    button("Below", {0, 0}, {1000, 400});
    button("Off", {-300, 0}, {300, 300}).setInteractable(false);
    image("Guard", {300, 0}, {300, 300}); // a plain image with raycastTarget
    tap({-300, 0});
    tap({300, 0});
    tap({0, 0});
    EXPECT_EQ(clicks, Strings{"Below"});
}

TEST_F(Routing, ALabelOrADisabledControlPassesTheTapToTheControlAbove) {
    auto& b = button("Button", {0, 0}, {400, 200});
    // The label covers the whole button and Inner covers the label, so the tap meets these first.
    // The control is then looked for up the parents, which leads from Inner's image past the label
    // to Button.
    auto& label = rectObject("Label", {0, 0}, {400, 200}, &b.gameObject());
    label.addComponent<Text>().setText("Go");
    auto& inner = button("Inner", {0, 0}, {400, 200}, &label);
    inner.setEnabled(false); // a disabled control is no control
    tap({0, 0});
    EXPECT_EQ(clicks, Strings{"Button"});
}

// Records the order of a button's events.
struct Trace {
    Strings events;
    void attach(Button& b) {
        // The handlers keep a pointer to this Trace, so it must not be moved or copied after
        // attach, and must outlive the last event of the button.
        b.onPress.add([this] { events.push_back("down"); });
        b.onRelease.add([this] { events.push_back("up"); });
        b.onClick.add([this] { events.push_back("click"); });
    }
};

TEST_F(Routing, TheClickFiresInTheFrameWhoseTouchListHoldsTheEndedTouch) {
    Trace trace;
    trace.attach(button("Button", {0, 0}, {200, 200}));
    input().queueTouch(1, TouchPhase::Began, screenAt({0, 0}));
    frames(1);
    EXPECT_EQ(trace.events, Strings{"down"});
    // Frames without a new touch event add nothing: a press is reported once, not per frame.
    frames(3); // held
    EXPECT_EQ(trace.events, Strings{"down"});
    input().queueTouch(1, TouchPhase::Ended, screenAt({0, 0}));
    frames(1);
    // The touch is still in the list after its last frame, so code that polls the input in that
    // frame sees the same Ended touch that caused the click.
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().getTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(trace.events, (Strings{"down", "up", "click"}));
}

TEST_F(Routing, TheReleaseReachesThePressedControlWithoutAClick) {
    // Each case ends a press that began on Pressed in a different way. They share one expectation:
    // a release to Pressed, no click, and nothing for Other.
    struct Case {
        const char* name;
        std::function<void(UiFixture&)> end;
    };
    std::vector<Case> cases = {
        {"lifted elsewhere",
         [](UiFixture& f) {
             f.input().queueTouch(1, TouchPhase::Ended, screenAt({0, -500}));
         }},
        {"lifted over another button",
         [](UiFixture& f) {
             f.input().queueTouch(1, TouchPhase::Ended, screenAt({0, 500}));
         }},
        {"cancelled",
         [](UiFixture& f) {
             // The position is still on the button, so only the phase can keep the click away.
             f.input().queueTouch(1, TouchPhase::Canceled, screenAt({0, 0}));
         }},
        {"paused", [](UiFixture& f) { f.eng().setPaused(true); }},
        {"made non-interactable",
         [](UiFixture& f) {
             // The finger lifts right on the button. The press was already reported, so the
             // release is still owed, but a control that takes no input by then gets no click.
             f.scene().findTarget("Canvas/Pressed")->getComponent<Button>()->setInteractable(false);
             f.input().queueTouch(1, TouchPhase::Ended, screenAt({0, 0}));
         }},
        {"hidden",
         [](UiFixture& f) {
             f.scene().findTarget("Canvas/Pressed")->setActive(false);
             f.input().queueTouch(1, TouchPhase::Ended, screenAt({0, 0}));
         }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases reuse the names Pressed and Other and look their button up by path, so the
        // last case's buttons have to go first.
        for (auto& child : canvas->children())
            scene().destroy(*child);
        frames(1);
        Trace pressed, other;
        pressed.attach(button("Pressed", {0, 0}, {200, 200}));
        other.attach(button("Other", {0, 500}, {200, 200}));
        input().queueTouch(1, TouchPhase::Began, screenAt({0, 0}));
        frames(1);
        c.end(*this);
        frames(1);
        // Ends the pause of the "paused" case. The extra frame after it gives a late click or a
        // second release the chance to show up before the events are compared.
        eng().setPaused(false);
        frames(1);
        EXPECT_EQ(pressed.events, (Strings{"down", "up"}));
        EXPECT_TRUE(other.events.empty());
    }
}

TEST_F(Routing, AFailingHandlerIsLoggedAndTheOthersStillRun) {
    auto& b = button("Button", {0, 0}, {200, 200});
    // The fixture's button() has already added a handler that records the name. The throwing one
    // thus sits between two others, and "Button", "after" shows that both its neighbours ran.
    b.onClick.add([] { throw std::runtime_error("boom"); });
    b.onClick.add([this] { clicks.push_back("after"); });
    tap({0, 0});
    EXPECT_EQ(clicks, (Strings{"Button", "after"}));
    // The log entry names the object by its path, which tells whose handler failed. The fixture's
    // log capture makes it readable here.
    EXPECT_TRUE(Log::instance().contains("Canvas/Button"));
}

TEST_F(Routing, ADisabledToggleIgnoresTapsAndKeepsItsState) {
    // The toggle needs the image on its object to be hit by taps at all.
    auto& img = image("Toggle", {0, 0}, {200, 200});
    auto& toggle = img.gameObject().addComponent<Toggle>();
    int changes = 0;
    toggle.onValueChanged.add([&](bool) { ++changes; });
    tap({0, 0});
    EXPECT_TRUE(toggle.isOn());
    toggle.setEnabled(false);
    tap({0, 0});
    EXPECT_TRUE(toggle.isOn());
    // The first tap turns the toggle on and counts 1. The second, on the disabled toggle, neither
    // flips it nor calls the handler.
    EXPECT_EQ(changes, 1);
}

// Presses whose fingers vanish from the touch list are let go; a release
// handler that lets go of everything meanwhile must not make the router
// release anything twice or walk a list that changed under it.
TEST_F(Routing, AReleaseHandlerMayReleaseEveryPressMeanwhile) {
    EventRouter& router = UiSystem::of(eng()).router();
    Trace left, right;
    left.attach(button("Left", {-300, 0}, {200, 200}));
    right.attach(button("Right", {300, 0}, {200, 200}));
    // These handlers come after the Trace's own, so "up" is recorded before releaseAll runs.
    // Whichever button is released first lets go of the other from inside its own release.
    for (auto* b : {"Canvas/Left", "Canvas/Right"})
        scene().findTarget(b)->getComponent<Button>()->onRelease.add([&router] { router.releaseAll(); });
    frames(1);
    auto down = [](int id, Vec2 at) { return Touch{id, TouchPhase::Began, screenAt(at), {}}; };
    // The touch lists go straight to the router, since queued input would not let both fingers
    // vanish without an Ended touch.
    router.dispatch(scene(), {down(1, {-300, 0}), down(2, {300, 0})});
    // Neither finger is in the list any more, which counts as let go but not as a tap: one "up"
    // each, no click.
    router.dispatch(scene(), {});
    EXPECT_EQ(left.events, (Strings{"down", "up"}));
    EXPECT_EQ(right.events, (Strings{"down", "up"}));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(Routing, TwoFingersPressTwoButtonsIndependently) {
    button("Left", {-300, 0}, {200, 200});
    button("Right", {300, 0}, {200, 200});
    input().queueTouch(1, TouchPhase::Began, screenAt({-300, 0}));
    input().queueTouch(2, TouchPhase::Began, screenAt({300, 0}));
    frames(1);
    // The finger that came second lifts first, so the clicks come as "Right", "Left". Tracking
    // just one press, or matching by order instead of by touch id, would fail here.
    input().queueTouch(2, TouchPhase::Ended, screenAt({300, 0}));
    frames(1);
    input().queueTouch(1, TouchPhase::Ended, screenAt({-300, 0}));
    frames(1);
    EXPECT_EQ(clicks, (Strings{"Right", "Left"}));
}

// A scripted hold is let go by a pause like a finger, without a click; the
// release that comes after it finds nothing held.
TEST_F(Routing, APauseLetsGoOfAHeldControlWithoutAClick) {
    Strings seen;
    auto& b = button("Held", {0, 0}, {100, 100});
    b.onPress.add([&seen] { seen.push_back("down"); });
    b.onRelease.add([&seen] { seen.push_back("up"); });
    auto& router = UiSystem::of(eng()).router();
    // The hold takes no touch, so the empty touch lists of the next frames must not end it as they
    // would a finger's press.
    ASSERT_TRUE(router.hold(b));
    frames(3);
    EXPECT_EQ(seen, Strings{"down"}) << "still held across frames";
    // No frame runs between the two calls, so the release may not wait for one.
    eng().setPaused(true);
    eng().setPaused(false);
    router.release(b);
    EXPECT_EQ(seen, (Strings{"down", "up"}));
    EXPECT_TRUE(clicks.empty());
}

} // namespace
