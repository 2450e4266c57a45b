#include "EngineFixture.h"

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

using namespace engine;
using enginetest::EngineFixture;
using enginetest::Probe;

namespace {

using Record = std::vector<std::string>;

// Records the frame steps that belong to systems.
class RecordingSystem final : public EngineSystem {
public:
    explicit RecordingSystem(Record& out) : m_out(out) {}
    void sampleInput(Engine&) override { m_out.push_back("input"); }
    void dispatchEvents(Engine&) override {
        m_out.push_back("events");
        if (onEvents)
            onEvents();
    }
    void afterSteps(Engine&) override { m_out.push_back("tweens"); }
    void render(Engine&) override { m_out.push_back("render"); }
    void afterFrame(Engine&) override { m_out.push_back("afterFrame"); }
    std::function<void()> onEvents;

private:
    Record& m_out;
};

Step recordNextFrameThenEndOfFrame(Record* out, Handle<GameObject> doomed) {
    co_await nextFrame();
    out->push_back("step");
    co_await endOfFrame();
    out->push_back(doomed ? "endOfFrame(doomed alive)" : "endOfFrame(doomed gone)");
}

// Entries of components ("start H"), without the systems' steps.
Record componentEntries(Record r) {
    std::erase_if(r, [](const std::string& s) { return s.find(' ') == std::string::npos; });
    return r;
}

Probe& recordingProbe(Scene& scene, const std::string& name, Record& out, GameObject* parent = nullptr) {
    auto& p = scene.createObject(name, parent).addComponent<Probe>();
    p.onStart = [&out, name] { out.push_back("start " + name); };
    p.onUpdate = [&out, name] { out.push_back("update " + name); };
    p.onTick = [&out, name] { out.push_back("tick " + name); };
    return p;
}

class FrameOrder : public EngineFixture {
protected:
    FrameOrder() {
        auto sys = std::make_unique<RecordingSystem>(record);
        system = sys.get();
        eng().addSystem(std::move(sys));
    }
    Record record;
    RecordingSystem* system = nullptr;
};

TEST_F(FrameOrder, StepsRunInTheFixedOrder) {
    Probe& a = recordingProbe(scene(), "A", record);
    GameObject& doomed = scene().createObject("Doomed");
    frames(1); // A starts
    record.clear();

    // Frame 2: a queued completion, one fixed tick (2/60 s passed at 50 Hz),
    // a new component to start, a timed step, an end-of-frame wait and a
    // destruction requested during the per-frame steps.
    eng().queue().post([this] { record.push_back("queue"); });
    recordingProbe(scene(), "B", record);
    a.startStep(recordNextFrameThenEndOfFrame(&record, Handle<GameObject>(doomed)));
    a.onUpdate = [this, &doomed] {
        record.push_back("update A");
        scene().destroy(doomed);
    };
    Handle<GameObject> doomedHandle(doomed);
    frames(1);

    Record expected{"queue",  "input", "tick A", "start B", "update A",   "update B",
                    "events", "step",  "tweens", "render",  "afterFrame", "endOfFrame(doomed alive)"};
    EXPECT_EQ(record, expected);
    EXPECT_FALSE(doomedHandle.alive());
}

// A component shown during a frame starts at the next frame's start pass,
// before its first per-frame step and before any fixed tick of its own.
TEST_F(FrameOrder, ObjectShownDuringAFrameStartsBeforeItsFirstUpdate) {
    enum class ShownBy { Update, UiEvent, TimedStep };
    for (ShownBy by : {ShownBy::Update, ShownBy::UiEvent, ShownBy::TimedStep}) {
        SCOPED_TRACE(static_cast<int>(by));
        record.clear();
        Probe& shower = scene().createObject("Shower").addComponent<Probe>();
        Probe& hidden = recordingProbe(scene(), "H", record);
        hidden.gameObject().setActive(false);
        frames(3);
        ASSERT_EQ(componentEntries(record), Record{}) << "a hidden component must not start";

        auto show = [&] { hidden.gameObject().setActive(true); };
        if (by == ShownBy::Update)
            shower.onUpdate = [&] {
                show();
                shower.onUpdate = nullptr;
            };
        else if (by == ShownBy::UiEvent)
            system->onEvents = [&] {
                show();
                system->onEvents = nullptr;
            };
        else
            shower.startStep([](std::function<void()> fn) -> Step {
                co_await nextFrame();
                fn();
            }(show));
        frames(1);
        EXPECT_EQ(componentEntries(record), Record{}) << "not in the frame it was shown";
        frames(1);
        EXPECT_EQ(componentEntries(record), (Record{"start H", "update H"}));

        // Hiding and showing again does not start it a second time.
        hidden.gameObject().setActive(false);
        frames(1);
        hidden.gameObject().setActive(true);
        record.clear();
        frames(1);
        EXPECT_EQ(std::count(record.begin(), record.end(), "start H"), 0);
        scene().destroy(shower.gameObject());
        scene().destroy(hidden.gameObject());
        frames(1);
    }
}

TEST_F(FrameOrder, FixedTicksFollowTheAccumulator) {
    // 60 frames at 50 Hz owe exactly 50 ticks; a started but hidden or
    // disabled component gets none.
    int ticks = 0, hiddenTicks = 0;
    Probe& p = scene().createObject("P").addComponent<Probe>();
    p.onTick = [&] { ++ticks; };
    Probe& q = scene().createObject("Q").addComponent<Probe>();
    q.onTick = [&] { ++hiddenTicks; };
    frames(1);
    ticks = 0;
    q.gameObject().setActive(false);
    frames(60);
    EXPECT_EQ(ticks, 50);
    EXPECT_EQ(hiddenTicks, 0);
    q.gameObject().setActive(true);
    q.setEnabled(false);
    frames(10);
    EXPECT_EQ(hiddenTicks, 0);
}

// The rate is a setting; one that is no positive number, or so high that a
// frame would owe billions of ticks, keeps the default instead of turning
// the tick loop endless or silent.
TEST_F(FrameOrder, AnUnusableTickRateKeepsTheDefault) {
    for (double rate : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                        0.0, -50.0, 5e9, std::numeric_limits<double>::max()}) {
        SCOPED_TRACE(rate);
        Engine fresh({std::make_unique<ManualClock>(), rate});
        int ticks = 0;
        fresh.scene().createObject("P").addComponent<Probe>().onTick = [&] { ++ticks; };
        fresh.runFrames(61);
        EXPECT_DOUBLE_EQ(fresh.time().fixedStep, 1.0 / 50.0);
        EXPECT_EQ(ticks, 50);
        EXPECT_TRUE(logged("ignored"));
    }
}

TEST_F(FrameOrder, ComponentsRunInCreationOrder) {
    // Creation order, not hierarchy order: the second object is moved first.
    recordingProbe(scene(), "First", record);
    Probe& second = recordingProbe(scene(), "Second", record);
    second.gameObject().setSiblingIndex(0);
    frames(1);
    EXPECT_EQ(componentEntries(record),
              (Record{"start First", "start Second", "update First", "update Second"}));
}

TEST_F(FrameOrder, TimeAdvancesByFixedFrames) {
    frames(120);
    EXPECT_EQ(eng().time().frameCount, 120u);
    EXPECT_NEAR(eng().time().gameTime, 2.0, 1e-9);
    EXPECT_DOUBLE_EQ(eng().time().frameTime, 1.0 / 60.0);
    EXPECT_DOUBLE_EQ(eng().time().fixedStep, 1.0 / 50.0);
    // Real time is the clock's, not the frames'.
    EXPECT_DOUBLE_EQ(eng().realTime(), 0.0);
    clock().advance(5);
    EXPECT_DOUBLE_EQ(eng().realTime(), 5.0);
}

} // namespace

namespace {

// Starts and per-frame steps only: ticks follow the accumulator, not the frame.
Record startsAndUpdates(const Record& r) {
    Record out = componentEntries(r);
    std::erase_if(out, [](const std::string& s) { return s.starts_with("tick "); });
    return out;
}

// Start order is creation order even for components that become eligible
// during the start pass: one shown by an earlier component's start starts
// in the same pass, one created before it waits for the next; so does one
// created during the pass.
TEST_F(FrameOrder, StartsShownDuringTheStartPassKeepCreationOrder) {
    Probe& before = recordingProbe(scene(), "Before", record);
    before.gameObject().setActive(false);
    Probe& shower = recordingProbe(scene(), "Shower", record);
    Probe& after = recordingProbe(scene(), "After", record);
    after.gameObject().setActive(false);
    shower.onStart = [&] {
        record.push_back("start Shower");
        before.gameObject().setActive(true);
        after.gameObject().setActive(true);
        recordingProbe(scene(), "New", record);
    };
    frames(1);
    EXPECT_EQ(startsAndUpdates(record),
              (Record{"start Shower", "start After", "update Shower", "update After"}));
    record.clear();
    frames(1);
    EXPECT_EQ(startsAndUpdates(record), (Record{"start Before", "start New", "update Before", "update Shower",
                                                "update After", "update New"}));
}

// Enabling, or moving under a shown parent, makes a component start at the
// next pass, once.
TEST_F(FrameOrder, EnablingOrReparentingIntoViewStartsAComponentOnce) {
    Probe& disabled = recordingProbe(scene(), "Disabled", record);
    disabled.setEnabled(false);
    GameObject& hiddenParent = scene().createObject("HiddenParent");
    hiddenParent.setActive(false);
    recordingProbe(scene(), "Moved", record, &hiddenParent);
    frames(2);
    EXPECT_EQ(startsAndUpdates(record), Record{});
    disabled.setEnabled(true);
    hiddenParent.child(0)->setParent(nullptr);
    frames(1);
    EXPECT_EQ(startsAndUpdates(record),
              (Record{"start Disabled", "start Moved", "update Disabled", "update Moved"}));
    record.clear();
    disabled.setEnabled(false);
    disabled.setEnabled(true);
    frames(1);
    EXPECT_EQ(startsAndUpdates(record), (Record{"update Disabled", "update Moved"}));
}

} // namespace
