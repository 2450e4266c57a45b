/*
 * Checks how coroutine steps are scheduled and ended by the engine. A test starts a step on a
 * Probe component, advances whole frames, and compares what the step recorded through pointers
 * with the frame numbers or order expected. The waits covered are game seconds, next frame, end of
 * frame and a polled condition. Steps belong to the component that started them, so the tests also
 * cover destruction, stopSteps and exceptions, each of which must leave other steps running.
 */
#include "EngineFixture.h"

#include "engine/core/GameObject.h"

#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;
using enginetest::EngineFixture;
using enginetest::Probe;

namespace {

using Trace = std::vector<std::string>;

// What a never-ending step has seen; kept by the fixture, as the step may
// outlive the test body until the engine goes.
struct Ticker {
    int count = 0;
    bool ended = false;
};

class Steps : public EngineFixture {
protected:
    // Destroys the engine while tickers still exists. Members go after this body but before the
    // base class, so an engine left to the base would free unfinished steps whose EndFlag writes
    // into a dead Ticker.
    ~Steps() override { m_engine.reset(); }
    Ticker tickers[2];

    // Creates an object with a Probe to start steps on; without a parent the object stands at the
    // top of the scene.
    Probe& host(const std::string& name = "Host", GameObject* parent = nullptr) {
        return scene().createObject(name, parent).addComponent<Probe>();
    }
    std::uint64_t frame() { return eng().time().frameCount; }
};

// Notes the frame it resumed in after each wait.
Step waitAndNote(Engine* e, double seconds, std::vector<std::uint64_t>* out) {
    out->push_back(e->time().frameCount);
    co_await waitSeconds(seconds);
    out->push_back(e->time().frameCount);
}

TEST_F(Steps, FirstSegmentRunsWhenStartedAndWaitsCountGameSeconds) {
    struct Case {
        double seconds;
        std::uint64_t resumesIn; // started during frame 1
    };
    // The frame is 1 plus the seconds times 60: 0.5 s is 30 frames, so the step resumes in frame
    // 31, and 3 s gives 181. A wait of 0 still gives up the current frame and resumes in frame 2.
    const Case cases[] = {{0, 2}, {1.0 / 60.0, 2}, {0.5, 31}, {1.0, 61}, {3.0, 181}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        // A new engine for each case restarts frame count and game time, which the expected frame
        // numbers rely on.
        auto fresh = std::make_unique<Engine>(EngineConfig{std::make_unique<ManualClock>(), 50});
        auto& p = fresh->scene().createObject("Host").addComponent<Probe>();
        std::vector<std::uint64_t> seen;
        Engine* e = fresh.get();
        p.onUpdate = [&] {
            if (e->time().frameCount == 1) {
                p.startStep(waitAndNote(e, c.seconds, &seen));
                // startStep runs the body at once up to its first co_await, so the first entry is
                // there before startStep returns.
                EXPECT_EQ(seen, std::vector<std::uint64_t>{1}) << "ran up to its first wait at once";
            }
        };
        // Enough frames for the longest case, which resumes in frame 181.
        fresh->runFrames(200);
        EXPECT_EQ(seen, (std::vector<std::uint64_t>{1, c.resumesIn}));
    }
}

// The name and waits are taken by value, so they are kept in the coroutine frame. References would
// dangle once the caller's temporaries are gone, at the end of the statement that starts the step.
Step named(Trace* out, std::string name, std::vector<double> waits) {
    for (double w : waits)
        co_await waitSeconds(w);
    out->push_back(name);
}

TEST_F(Steps, StepsDueInTheSameFrameResumeInStartOrder) {
    // All three fall due at game time 1.0, armed at different times.
    Trace trace;
    Probe& a = host("A");
    Probe& b = host("B");
    b.startStep(named(&trace, "first", {1.0}));
    a.startStep(named(&trace, "second", {0.25, 0.75}));
    frames(30);
    // Started after 30 frames, or 0.5 s, so its 0.5 s wait also ends at 1.0 s. Frame 59 must leave
    // the trace empty and frame 60 must resume all three.
    b.startStep(named(&trace, "third", {0.5}));
    frames(29);
    EXPECT_TRUE(trace.empty());
    frames(1);
    EXPECT_EQ(trace, (Trace{"first", "second", "third"}));
}

Step endOfFrameTwice(Engine* e, std::vector<std::uint64_t>* out) {
    co_await endOfFrame();
    out->push_back(e->time().frameCount);
    co_await endOfFrame();
    out->push_back(e->time().frameCount);
}

// The step starts during the update of frame 2, so the end of that frame is still ahead and ends
// the first wait; the second lasts until the end of frame 3.
TEST_F(Steps, EndOfFrameWaitResumesThisFrameThenTheNext) {
    std::vector<std::uint64_t> seen;
    Probe& p = host();
    p.onUpdate = [&] {
        if (frame() == 2)
            p.startStep(endOfFrameTwice(&eng(), &seen));
    };
    frames(4);
    EXPECT_EQ(seen, (std::vector<std::uint64_t>{2, 3}));
}

// Counts its resumptions and notes when its frame is destroyed.
struct EndFlag {
    bool* ended;
    ~EndFlag() { *ended = true; }
};
Step tickForever(Ticker* t) {
    // The loop never exits, so this destructor runs only when the coroutine frame is destroyed.
    EndFlag flag{&t->ended};
    for (;;) {
        co_await nextFrame();
        ++t->count;
    }
}

TEST_F(Steps, StepsGoOnWhileHiddenAndEndWithTheComponentThatStartedThem) {
    GameObject& panel = scene().createObject("Panel");
    Probe& owner = host("Owner", &panel);
    Probe& other = host("Other");
    auto& [count, ended] = tickers[0];
    // Started by owner, though the step could be any class's method.
    owner.startStep(tickForever(&tickers[0]));
    frames(1);
    panel.setActive(false);
    owner.setEnabled(false);
    frames(3);
    // One tick before hiding and three after it.
    EXPECT_EQ(count, 4) << "hidden and disabled hosts keep their steps";

    scene().destroy(other.gameObject());
    frames(1);
    EXPECT_EQ(count, 5) << "another object's end is not this step's";

    // Destruction is deferred: the step still resumes in the next frame, taking count from 5 to 6,
    // and is freed by the end of that frame.
    scene().destroy(panel);
    frames(1);
    EXPECT_EQ(count, 6) << "runs on through the frame of the request";
    EXPECT_TRUE(ended) << "the coroutine frame is freed with its host";
    frames(2);
    EXPECT_EQ(count, 6);
}

// A step of a component method often holds a guard that resets one of the
// component's fields when the step ends; the host must still be there then.
struct HostGuard {
    Probe* host;
    bool* hostWasThere;
    ~HostGuard() {
        *hostWasThere = Handle<Component>(host).alive();
        host->setEnabled(true); // touches the host, as a real guard would
    }
};
Step guarded(Probe* host, bool* hostWasThere) {
    HostGuard guard{host, hostWasThere};
    for (;;)
        co_await nextFrame();
}

TEST_F(Steps, AStepEndsBeforeItsHostIsFreed) {
    GameObject& panel = scene().createObject("Panel");
    // The host sits two levels below the destroyed panel, so the order must hold for a whole
    // subtree and not just for the object named in destroy().
    Probe& inner = host("Inner", &scene().createObject("Middle", &panel));
    bool hostWasThere = false;
    inner.startStep(guarded(&inner, &hostWasThere));
    frames(1);
    scene().destroy(panel);
    frames(1);
    EXPECT_TRUE(hostWasThere);
    EXPECT_EQ(scene().steps().size(), 0u);
}

TEST_F(Steps, StopStepsEndsOnlyThatComponentsSteps) {
    Probe& a = host("A");
    Probe& b = host("B");
    auto& [ca, ea] = tickers[0];
    auto& [cb, eb] = tickers[1];
    a.startStep(tickForever(&tickers[0]));
    b.startStep(tickForever(&tickers[1]));
    frames(2);
    a.stopSteps();
    frames(2);
    // a ticked twice before stopSteps and not again, while b went on to four.
    EXPECT_EQ(ca, 2);
    EXPECT_TRUE(ea);
    EXPECT_EQ(cb, 4);
    EXPECT_FALSE(eb);
}

Step failAfterAFrame(int* resumed) {
    co_await nextFrame();
    ++*resumed;
    throw std::runtime_error("broken step");
}

TEST_F(Steps, AFailureEndsThatStepOnly) {
    GameObject& parent = scene().createObject("Canvas");
    Probe& p = host("Unit", &parent);
    int resumed = 0;
    p.startStep(failAfterAFrame(&resumed));
    p.startStep(tickForever(&tickers[0]));
    frames(3);
    EXPECT_EQ(resumed, 1);
    // The step started after the failing one on the same component still ticks in all three
    // frames.
    EXPECT_EQ(tickers[0].count, 3);
    EXPECT_TRUE(logged("Canvas/Unit"));
    EXPECT_TRUE(logged("broken step"));
}

Step waitFor(bool* flag, int* done) {
    co_await waitUntil([flag] { return *flag; });
    ++*done;
}

Step waitForThrowing(int* done) {
    // The return type is spelled out because a body that only throws would otherwise be deduced as
    // void.
    co_await waitUntil([]() -> bool { throw std::runtime_error("poll failed"); });
    ++*done;
}

TEST_F(Steps, UntilWaitsArePolledEachFrameAndAFailingPollEndsItsStepOnly) {
    Probe& p = host("Poller");
    bool flag = false;
    int done = 0, broken = 0;
    p.startStep(waitFor(&flag, &done));
    p.startStep(waitForThrowing(&broken));
    p.startStep(tickForever(&tickers[0]));
    frames(3);
    EXPECT_EQ(done, 0);
    flag = true;
    frames(1);
    EXPECT_EQ(done, 1);
    // The poll threw, so the code after the wait never ran; the error ended the step instead of
    // counting as a fulfilled condition.
    EXPECT_EQ(broken, 0);
    EXPECT_EQ(tickers[0].count, 4);
    EXPECT_TRUE(logged("poll failed"));
    EXPECT_TRUE(logged("Poller"));
}

Step startsAnother(Probe* p, Trace* trace) {
    trace->push_back("outer begins");
    p->startStep(named(trace, "inner", {0}));
    trace->push_back("outer waits");
    co_await nextFrame();
    trace->push_back("outer resumes");
}

TEST_F(Steps, AStepMayStartAnotherStep) {
    Trace trace;
    Probe& p = host();
    p.startStep(startsAnother(&p, &trace));
    frames(1);
    // The inner step armed its wait first, yet the outer one resumes first because it was started
    // first. A wait of 0 seconds falls due in the same frame as nextFrame().
    EXPECT_EQ(trace, (Trace{"outer begins", "outer waits", "outer resumes", "inner"}));
}

} // namespace
