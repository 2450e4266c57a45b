/*
 * Checks that an exception from a component, a timed step, a queued completion or a system is
 * logged and does not stop the frame. The first test goes through the component-side kinds one at
 * a time, and the second uses a system that fails in every frame.
 */
#include "EngineFixture.h"

#include "engine/core/GameObject.h"

#include <stdexcept>

using namespace engine;
using enginetest::EngineFixture;
using enginetest::Probe;

namespace {

using Containment = EngineFixture;

Step throwAtFirstSegment() {
    throw std::runtime_error("boom");
    // Never reached, but it makes this function a coroutine. Without it the exception would leave
    // the plain call and hit the test itself, not the code that runs steps.
    co_return;
}

// Each callback kind throws once on "Screen/Broken"; a bystander created
// before and one after it keep running, and the thrower's other callbacks go on.
TEST_F(Containment, AFailingCallbackIsLoggedWithItsPathAndTheRestRuns) {
    enum class Kind { Start, Update, Tick, StepSegment, QueuedCompletion, NonStandard };
    // The text is what the log must contain for that kind. NonStandard also throws from the
    // update, but an int carries no message, so the log can only call it unknown.
    const std::pair<Kind, const char*> kinds[] = {
        {Kind::Start, "Start"},
        {Kind::Update, "Update"},
        {Kind::Tick, "Fixed tick"},
        {Kind::StepSegment, "Timed step"},
        {Kind::QueuedCompletion, "Queued completion"},
        {Kind::NonStandard, "unknown failure"},
    };
    for (auto [kind, label] : kinds) {
        SCOPED_TRACE(label);
        Log::instance().clearCaptured();
        // A new engine for each kind lets the counters start at zero and the object paths repeat.
        // The log is shared between engines and has to be cleared by hand.
        auto fresh = std::make_unique<Engine>(EngineConfig{std::make_unique<ManualClock>(), 50});
        Scene& s = fresh->scene();
        int before = 0, after = 0, brokenUpdates = 0;
        s.createObject("Before").addComponent<Probe>().onUpdate = [&] { ++before; };
        GameObject& screen = s.createObject("Screen");
        Probe& broken = s.createObject("Broken", &screen).addComponent<Probe>();
        s.createObject("After").addComponent<Probe>().onUpdate = [&] { ++after; };

        bool thrown = false;
        auto once = [&thrown] {
            // exchange returns the old value and stores true, so the first call throws and later
            // calls do nothing.
            if (!std::exchange(thrown, true))
                throw std::runtime_error("boom");
        };
        broken.onUpdate = [&] { ++brokenUpdates; };
        switch (kind) {
        case Kind::Start:
            broken.onStart = once;
            break;
        case Kind::Update:
            // Counting comes before throwing, so the failing frame counts too and the total stays
            // 10, as for the other kinds.
            broken.onUpdate = [&] {
                ++brokenUpdates;
                once();
            };
            break;
        case Kind::Tick:
            broken.onTick = once;
            break;
        case Kind::StepSegment:
            broken.startStep(throwAtFirstSegment());
            break;
        case Kind::QueuedCompletion:
            // The handle ties the completion to the component, whose path the log is expected to
            // name.
            fresh->queue().post(Handle<Object>(broken), once);
            break;
        case Kind::NonStandard:
            broken.onUpdate = [&] {
                ++brokenUpdates;
                if (!std::exchange(thrown, true))
                    throw 42;
            };
            break;
        }
        fresh->runFrames(10);
        EXPECT_EQ(before, 10);
        EXPECT_EQ(after, 10);
        // For the Start kind this also means that a component whose start failed still gets its
        // update in that same frame.
        EXPECT_EQ(brokenUpdates, 10);
        EXPECT_TRUE(Log::instance().contains("Screen/Broken")) << "the log names the object's path";
        EXPECT_TRUE(Log::instance().contains(label));
    }
}

TEST_F(Containment, AFailingSystemDoesNotStopTheFrame) {
    struct Throwing : EngineSystem {
        // Both hooks throw in each frame, one of them a plain int, so three updates prove that
        // neither failure ends the run.
        void render(Engine&) override { throw std::runtime_error("renderer down"); }
        void afterFrame(Engine&) override { throw 7; }
    };
    eng().addSystem(std::make_unique<Throwing>());
    int updates = 0;
    scene().createObject("P").addComponent<Probe>().onUpdate = [&] { ++updates; };
    frames(3);
    EXPECT_EQ(updates, 3);
    EXPECT_TRUE(logged("renderer down"));
}

} // namespace
