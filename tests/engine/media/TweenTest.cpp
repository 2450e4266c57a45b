/*
 * Tests curved paths and easing on their own, then tweens that move an object along such a path on
 * the fixture's clock. A tween turns elapsed time into a share through its ease, and the path
 * turns that share into a point by arc length. The helper travelled() goes the other way and
 * measures how far along the samples a point lies. The tween system's running count shows whether
 * ended tweens are gone.
 */
#include "MediaFixture.h"

#include "engine/media/Tween.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace engine;

namespace {

float distance(Vec3 a, Vec3 b) { return (a - b).length(); }

// Length along the sampled polyline from its start to p, found on the
// piece that p lies closest to.
double travelled(const CatmullRomPath& path, Vec3 p) {
    const auto& s = path.samples();
    // run is the length of the pieces already passed, best the length up to the closest point
    // found so far.
    double run = 0, best = 0;
    float bestDist = distance(s[0], p);
    for (std::size_t i = 1; i < s.size(); ++i) {
        Vec3 a = s[i - 1], ab = s[i] - s[i - 1];
        float len2 = ab.x * ab.x + ab.y * ab.y + ab.z * ab.z;
        Vec3 d = p - a;
        // Projects p onto the piece; clamping t to 0..1 keeps the nearest point between its two
        // ends. Two equal samples give len2 = 0, and t is then 0 instead of the result of a
        // division by zero.
        float t = len2 > 0 ? std::clamp((d.x * ab.x + d.y * ab.y + d.z * ab.z) / len2, 0.0f, 1.0f) : 0.0f;
        // The strict comparison keeps the earliest of several equally close points.
        if (float dist = distance(a + ab * t, p); dist < bestDist) {
            bestDist = dist;
            best = run + distance(a, a + ab * t);
        }
        run += std::sqrt(len2);
    }
    return best;
}

} // namespace

TEST(CatmullRomPathTest, PassesThroughEveryPointAndEndsExactly) {
    std::vector<Vec3> points{{0, 0, 0}, {150, 300, 5}, {-40, 120, -3}, {7.25f, -9.5f, 1}};
    CatmullRomPath path(points, 10);
    // Four points make three segments of 10 steps, plus the start: 3 * 10 + 1 = 31 samples, with
    // waypoint i at index i * 10.
    ASSERT_EQ(path.samples().size(), 31u);
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_EQ(path.samples()[i * 10], points[i]) << "waypoint " << i;
    EXPECT_EQ(path.at(0), points.front());
    EXPECT_EQ(path.at(1), points.back());
    EXPECT_EQ(path.at(7), points.back());
    EXPECT_EQ(path.at(-1), points.front());
}

TEST(CatmullRomPathTest, ParameterIsArcLength) {
    // A bent path whose segments differ in length tenfold.
    CatmullRomPath path({{0, 0, 0}, {10, 0, 0}, {10, 100, 0}}, 20);
    // Split evenly by segment, 0.5 would land on the middle waypoint, after roughly 10 of 110
    // units. By arc length it has to lie halfway, give or take 2 percent.
    for (double s : {0.1, 0.25, 0.5, 0.9})
        EXPECT_NEAR(travelled(path, path.at(s)) / path.length(), s, 0.02) << "s = " << s;
}

TEST(CatmullRomPathTest, DegeneratePathsStayPut) {
    CatmullRomPath single({{3, 4, 5}}, 10);
    EXPECT_EQ(single.at(0.5), Vec3(3, 4, 5));
    // Equal points and a step count of 0 together: neither the zero length nor the zero count may
    // upset the result.
    CatmullRomPath still({{1, 1, 1}, {1, 1, 1}}, 0);
    EXPECT_EQ(still.at(0.5), Vec3(1, 1, 1));
    EXPECT_EQ(still.length(), 0);
}

TEST(EaseTest, OutQuadIsAheadOfLinearAndFixesItsEnds) {
    EXPECT_EQ(applyEase(Ease::OutQuad, 0), 0);
    EXPECT_EQ(applyEase(Ease::OutQuad, 1), 1);
    // OutQuad is 1 - (1 - t)^2, so 0.5 gives 1 - 0.25 = 0.75. The half-time check of the tween
    // test expects the same share.
    EXPECT_DOUBLE_EQ(applyEase(Ease::OutQuad, 0.5), 0.75);
    for (double t = 0.05; t < 1; t += 0.05)
        EXPECT_GT(applyEase(Ease::OutQuad, t), applyEase(Ease::Linear, t));
}

class TweenTest : public MediaFixture {
protected:
    // panel is declared before shot and so is made first, as shot needs it as its parent. The
    // panel's offset makes local and world positions differ, so mixing them up would show.
    TweenTest() : panel(make("Panel")), shot(make("Shot", &panel)) {
        panel.enableRect();
        shot.enableRect();
        panel.setLocalPosition({200, -100, 0});
        shot.setLocalPosition({-300, 50, 0});
    }
    GameObject& panel;
    GameObject& shot;
    TweenSystem& tweens() { return *engine.system<TweenSystem>(); }
};

TEST_F(TweenTest, MovesInParentSpaceEasedAndEndsExactlyWithOneCompletion) {
    const Vec3 start{-300, 50, 0};
    const std::vector<Vec3> waypoints{{-450, 300, 2}, {120, -80, 0}};
    int completions = 0;
    Vec3 atCompletion;
    tweenLocalPath(shot, waypoints, 0.5, {10, Ease::OutQuad, [&] {
                                              ++completions;
                                              atCompletion = shot.localPosition();
                                          }});
    // The tween starts from where the object is, so the reference path has that position as its
    // first point, and the same 10 steps a segment.
    CatmullRomPath reference({start, waypoints[0], waypoints[1]}, 10);

    engine.runFrames(15); // half the time
    EXPECT_EQ(completions, 0);
    double share = travelled(reference, shot.localPosition()) / reference.length();
    EXPECT_NEAR(share, 0.75, 0.005) << "ease-out is past the middle at half time";

    // 15 + 14 = 29 frames, one short of the duration: completion must not come early.
    engine.runFrames(14);
    EXPECT_EQ(completions, 0);
    engine.runFrame(); // 30 frames: 0.5 s
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(atCompletion, waypoints.back());
    EXPECT_EQ(shot.localPosition(), waypoints.back());
    EXPECT_EQ(shot.position(), panel.localToWorld(waypoints.back()));

    engine.runFrames(10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens().runningCount(), 0u);
}

TEST_F(TweenTest, DestroyedObjectStopsTheTweenWithoutCompletion) {
    bool completed = false;
    tweenLocalPath(shot, {{0, 0, 0}}, 0.5, {10, Ease::OutQuad, [&] { completed = true; }});
    engine.runFrames(5);
    scene().destroy(shot);
    engine.runFrame(); // still there this frame; gone at its end
    engine.runFrames(40);
    EXPECT_FALSE(completed);
    EXPECT_EQ(tweens().runningCount(), 0u);
}

TEST_F(TweenTest, StoppedTweenLeavesTheObjectWhereItIs) {
    bool completed = false;
    TweenId id = tweenLocalPath(shot, {{0, 0, 0}}, 0.5, {10, Ease::Linear, [&] { completed = true; }});
    engine.runFrames(10);
    tweens().stop(id);
    Vec3 held = shot.localPosition();
    engine.runFrames(40);
    EXPECT_FALSE(completed);
    EXPECT_EQ(shot.localPosition(), held);
}

TEST_F(TweenTest, CompletionMayStartAnotherTweenAndFailuresAreContained) {
    int second = 0;
    // 0.1 s is 6 frames, so 20 frames hold both tweens in turn. The callback throws after starting
    // the second one; that must neither undo the start nor escape from the frame.
    tweenLocalPath(shot, {{0, 0, 0}}, 0.1,
                   {10, Ease::OutQuad, [&] {
                        tweenLocalPath(shot, {{10, 10, 0}}, 0.1, {10, Ease::OutQuad, [&] { ++second; }});
                        throw std::runtime_error("boom");
                    }});
    engine.runFrames(20);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(shot.localPosition(), Vec3(10, 10, 0));
}

TEST_F(TweenTest, ZeroOrNonFiniteDurationJumpsToTheEnd) {
    // NaN makes every ordered comparison false, so a check such as seconds <= 0 alone would let it
    // through.
    for (double seconds : {0.0, -1.0, std::nan("")}) {
        int done = 0;
        // Moved back each time, so that every round has to make the jump itself.
        shot.setLocalPosition({0, 0, 0});
        tweenLocalPath(shot, {{5, 6, 7}}, seconds, {10, Ease::OutQuad, [&] { ++done; }});
        engine.runFrames(2);
        EXPECT_EQ(shot.localPosition(), Vec3(5, 6, 7)) << seconds;
        EXPECT_EQ(done, 1) << seconds;
    }
}
