/*
 * Drives particle effects, physics bodies and animators by running whole frames on the fixture's
 * manual clock and then reading their state. Frame time is fixed, so durations become frame
 * counts: at 60 frames a second, 0.25 s is 15 frames. A body's move waits for the fixed tick,
 * which comes 50 times a second, so a frame may pass without one. Every test gets a new engine and
 * builds its objects in an empty scene.
 */
#include "MediaFixture.h"

#include "engine/media/Animator.h"
#include "engine/media/ParticleEffect.h"
#include "engine/media/PhysicsBody.h"

#include <cmath>

using namespace engine;

class ParticleEffectTest : public MediaFixture {};

TEST_F(ParticleEffectTest, LifetimesStayWithinTheirBoundsAndTheEffectEnds) {
    struct Case {
        // min and max go in; lo and hi are the bounds expected of the result. A reversed pair is
        // put in order, and a negative bound is raised to 0.
        double min, max, lo, hi;
    };
    // The aura's range at magic 0, 1 and 9999, then a reversed and a negative pair.
    const Case cases[] = {{0.5, 0.5, 0.5, 0.5},
                          {0.5, 0.501, 0.5, 0.501},
                          {0.5, 10.499, 0.5, 10.499},
                          {2.0, 1.0, 1.0, 2.0},
                          {-1.0, 0.25, 0.0, 0.25}};
    for (const Case& c : cases) {
        auto& fx = make("par1").addComponent<ParticleEffect>();
        // The fixed seed gives the same 200 draws in every run, so the spread check cannot fail by
        // chance.
        fx.setRandom(Random(42));
        fx.setBurstCount(200);
        fx.setStartLifetime(c.min, c.max);
        fx.setPlayOnStart(false);
        // No frame runs before the particles are read, so play() itself has to emit the whole
        // burst.
        fx.play();
        ASSERT_EQ(fx.particles().size(), 200u);
        double seenMin = INFINITY, seenMax = -INFINITY;
        for (const auto& p : fx.particles()) {
            seenMin = std::min(seenMin, p.lifetime);
            seenMax = std::max(seenMax, p.lifetime);
        }
        EXPECT_GE(seenMin, c.lo) << c.min << ".." << c.max;
        EXPECT_LE(seenMax, c.hi) << c.min << ".." << c.max;
        // Only the spans 9.999 and 1.0 get here; the first needs lifetimes more than 4.9995 apart.
        // For a span of 0 the strict comparison could not hold.
        if (c.hi - c.lo > 0.5) {
            EXPECT_GT(seenMax - seenMin, (c.hi - c.lo) * 0.5) << "draws spread over the range";
        }
    }
}

TEST_F(ParticleEffectTest, PlaysOnStartMovesAndStopsWhenAllParticlesDied) {
    auto& fx = make("par1").addComponent<ParticleEffect>();
    fx.setStartLifetime(0.5, 0.5);
    // Playing on start needs a frame to happen. Particles live 0.5 s, which is 30 frames, so the 5
    // frames after this one find them alive and the next 30 see them out.
    engine.runFrame();
    ASSERT_TRUE(fx.isPlaying());
    engine.runFrames(5);
    ASSERT_FALSE(fx.particles().empty());
    EXPECT_GT(fx.particles()[0].position.length(), 0);
    engine.runFrames(30);
    EXPECT_FALSE(fx.isPlaying());
    EXPECT_TRUE(fx.particles().empty());
    fx.play();
    fx.stop();
    EXPECT_FALSE(fx.isPlaying());
}

class PhysicsBodyTest : public MediaFixture {
protected:
    // Sits on the same object as the body, so that a test can tell a frame with a fixed tick from
    // one without.
    struct TickCounter : Component {
        int count = 0;
        void fixedUpdate() override { ++count; }
    };
};

TEST_F(PhysicsBodyTest, MovesOnTheNextFixedTickNotBefore) {
    auto& parent = make("Field");
    // The parent's offset separates world from local space: a world target of x = 30 has to become
    // local x = 30 - 100 = -70.
    parent.setLocalPosition({100, 0, 0});
    auto& laser = make("Laser", &parent);
    laser.setLocalPosition({0, 0, 4});
    auto& body = laser.addComponent<PhysicsBody>();
    auto& ticks = laser.addComponent<TickCounter>();
    // At 60 frames and 50 ticks a second, every sixth frame has no tick; the
    // frame after the sixth is such a frame.
    engine.runFrames(6);
    body.movePosition({30, 40});
    bool sawFrameWithoutTick = false;
    // In a frame without a tick the move stays pending and the body stays at (100, 0). The first
    // frame with a tick applies it and ends the loop.
    for (int frame = 0; frame < 3; ++frame) {
        int before = ticks.count;
        engine.runFrame();
        if (ticks.count == before) {
            sawFrameWithoutTick = true;
            EXPECT_TRUE(body.movePending());
            EXPECT_EQ(body.position(), (Vec2{100, 0}));
            continue;
        }
        EXPECT_FALSE(body.movePending());
        EXPECT_EQ(body.position(), (Vec2{30, 40}));
        EXPECT_EQ(laser.localPosition(), Vec3(-70, 40, 4)) << "a world target; z kept";
        break;
    }
    // Had every frame had a tick, the loop would have shown nothing about waiting.
    EXPECT_TRUE(sawFrameWithoutTick);
    EXPECT_EQ(body.position(), (Vec2{30, 40}));

    // A target with a NaN in it is dropped at once and leaves nothing for the next tick.
    body.movePosition({NAN, 1});
    EXPECT_FALSE(body.movePending());
}

class AnimatorTest : public MediaFixture {
protected:
    // isDied gets no mapping, and the trigger-counting tests rely on that. The animator has been
    // through one frame before a test body fires its first trigger.
    AnimatorTest() : anim(make("ImageChara").addComponent<Animator>()) {
        anim.addState({"Attack", 0.25, AtStateEnd::ReturnToIdle});
        anim.addState({"Title", 2.0, AtStateEnd::Hold});
        anim.addTrigger("isAttack", "Attack");
        anim.addTrigger("isTitle", "Title");
        engine.runFrame();
    }
    Animator& anim;
};

TEST_F(AnimatorTest, TriggerEntersItsStateAndReturnsToIdle) {
    anim.setTrigger("isAttack");
    EXPECT_EQ(anim.currentState(), "Attack");
    EXPECT_EQ(anim.normalizedTime(), 0);
    engine.runFrames(15); // 0.25 s
    // After exactly 15 frames the state is at its end but still current; the return to idle takes
    // one more frame.
    EXPECT_EQ(anim.currentState(), "Attack");
    EXPECT_NEAR(anim.normalizedTime(), 1, 1e-9);
    engine.runFrame();
    EXPECT_EQ(anim.currentState(), Animator::idleState);
}

TEST_F(AnimatorTest, TriggersAreCountedAlsoWithoutAState) {
    for (const char* t : {"isAttack", "isDied", "isDied"})
        anim.setTrigger(t);
    EXPECT_EQ(anim.triggerCounts(), (Animator::TriggerCounts{{"isAttack", 1}, {"isDied", 2}}));
    EXPECT_TRUE(anim.wasTriggered("isDied"));
    EXPECT_FALSE(anim.wasTriggered("isWin"));
    EXPECT_EQ(anim.currentState(), "Attack") << "an unmapped trigger changes nothing";
}

// A unit attacks for as long as the game runs; its animator must not keep a
// record that grows with every attack.
TEST_F(AnimatorTest, RepeatedTriggersKeepOneEntryEach) {
    // Even rounds fire isDied and odd ones isAttack, which makes 50,000 of each.
    for (int i = 0; i < 100'000; ++i)
        anim.setTrigger(i % 2 ? "isAttack" : "isDied");
    EXPECT_EQ(anim.triggerCounts(), (Animator::TriggerCounts{{"isAttack", 50'000}, {"isDied", 50'000}}));
    anim.clearTriggers();
    EXPECT_FALSE(anim.wasTriggered("isAttack"));
}

TEST_F(AnimatorTest, JumpToEndHoldsAHoldingState) {
    anim.setTrigger("isTitle");
    // Three frames are 0.05 s of a 2 s state, so a time of 1 can only come from the jump. The ten
    // frames after it must neither push the time past 1 nor leave the state.
    engine.runFrames(3);
    anim.jumpToEnd();
    EXPECT_EQ(anim.normalizedTime(), 1);
    engine.runFrames(10);
    EXPECT_EQ(anim.currentState(), "Title");
    EXPECT_EQ(anim.normalizedTime(), 1);
}
