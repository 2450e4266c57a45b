#include "engine/ui/Input.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

using Phases = std::vector<TouchPhase>;
using P = TouchPhase;

// The phases of the touch list over frames, one report batch per frame.
std::vector<Phases> play(const std::vector<std::vector<std::pair<int, TouchPhase>>>& frames) {
    Input input;
    std::vector<Phases> seen;
    for (auto& batch : frames) {
        for (auto [id, phase] : batch)
            input.queueTouch(id, phase, {static_cast<float>(id), 0});
        input.sample();
        Phases now;
        for (auto& t : input.touches())
            now.push_back(t.phase);
        seen.push_back(now);
    }
    return seen;
}

TEST(Input, EachFingerChangesPhaseAtMostOncePerFrame) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::pair<int, TouchPhase>>> frames;
        std::vector<Phases> expect;
    } cases[] = {
        {"a held touch",
         {{{1, P::Began}}, {}, {{1, P::Moved}}, {{1, P::Ended}}, {}},
         {{P::Began}, {P::Stationary}, {P::Moved}, {P::Ended}, {}}},
        {"down and up together", {{{1, P::Began}, {1, P::Ended}}, {}, {}}, {{P::Began}, {P::Ended}, {}}},
        {"a move then the end in one frame",
         {{{1, P::Began}}, {{1, P::Moved}, {1, P::Ended}}},
         {{P::Began}, {P::Ended}}},
        {"two quick taps",
         {{{1, P::Began}, {1, P::Ended}, {1, P::Began}, {1, P::Ended}}, {}, {}, {}, {}},
         {{P::Began}, {P::Ended}, {P::Began}, {P::Ended}, {}}},
        {"reports for fingers that are not down",
         {{{1, P::Moved}, {2, P::Ended}}, {{3, P::Canceled}}},
         {{}, {}}},
        {"two fingers in the order they went down",
         {{{2, P::Began}}, {{1, P::Began}}, {{2, P::Canceled}}, {{1, P::Ended}}},
         {{P::Began}, {P::Stationary, P::Began}, {P::Canceled, P::Stationary}, {P::Ended}}},
    };
    for (auto& c : cases)
        EXPECT_EQ(play(c.frames), c.expect) << c.name;
}

TEST(Input, PositionsAndDeltasFollowTheFinger) {
    Input input;
    input.queueTouch(0, P::Began, {10, 20});
    input.sample();
    input.queueTouch(0, P::Moved, {15, 20});
    input.queueTouch(0, P::Moved, {30, 50}); // moves within a frame add up
    input.sample();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.getTouch(0).position, (Vec2{30, 50}));
    EXPECT_EQ(input.getTouch(0).deltaPosition, (Vec2{20, 30}));
    input.sample();
    EXPECT_EQ(input.getTouch(0).deltaPosition, (Vec2{0, 0}));
}

TEST(Input, CancellingForgetsFingersAndQueuedReports) {
    Input input;
    input.queueTouch(0, P::Began, {1, 1});
    input.sample();
    input.queueTouch(0, P::Ended, {1, 1});
    input.queueText("x");
    input.cancelAll();
    input.sample();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_EQ(input.typedText(), "");
}

} // namespace
