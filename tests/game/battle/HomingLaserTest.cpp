/*
 * Checks how a laser steers towards a target, moves through its physics body and destroys its own
 * object. The fixture builds a small engine with a manual clock, and its scene holds the laser,
 * its launcher and the target. Some tests call update directly to examine one steering step; the
 * others run whole frames, where fixed ticks move the body with the velocity that steering left
 * behind.
 */
#include "game/battle/HomingLaser.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/media/Media.h"
#include "engine/media/PhysicsBody.h"

#include <gtest/gtest.h>

#include <memory>

using engine::GameObject;
using engine::Vec3;

// A laser under an offset launcher, so that world and local positions
// differ, and a still target object.
class HomingLaserTest : public ::testing::Test {
protected:
    // Together these put the laser at (400, 160, 5) in the world, so code that mixes up local and
    // world positions gives a visibly different result.
    static constexpr Vec3 kLauncherAt{300, -40, 0};
    static constexpr Vec3 kLaserLocal{100, 200, 5};

    HomingLaserTest() {
        engine::EngineConfig config;
        config.clock = std::make_unique<engine::ManualClock>();
        m_engine = std::make_unique<engine::Engine>(std::move(config));
        engine::installMedia(*m_engine);
        engine::Log::instance().setCapture(true);
        engine::Log::instance().clearCaptured();
        m_engine->loadScene([this](engine::Scene& s) { build(s); });
    }
    ~HomingLaserTest() override { engine::Log::instance().setCapture(false); }

    void frames(int n = 1) { m_engine->runFrames(n); }
    const engine::Time& time() const { return m_engine->time(); }

    GameObject* target = nullptr;
    // The handle turns false once the object is destroyed, so it can be tested at the end of the
    // laser's life. The raw laser pointer must not be used after that.
    engine::Handle<GameObject> laserObject;
    HomingLaser* laser = nullptr;

private:
    void build(engine::Scene& s) {
        GameObject& launcher = s.createObject("Launcher");
        launcher.setLocalPosition(kLauncherAt);
        GameObject& object = s.createObject("HomingLaser", &launcher);
        object.setLocalPosition(kLaserLocal);
        // The laser before its body: a tick's move is then applied in the same tick.
        laser = &object.addComponent<HomingLaser>();
        object.addComponent<engine::PhysicsBody>();
        laserObject = object;
        target = &s.createObject("Target");
        laser->target = *target;
    }

    std::unique_ptr<engine::Engine> m_engine;
};

TEST_F(HomingLaserTest, FirstFrameAccelerationIsCappedAt100) {
    struct Case {
        float distance;
        float length; // 2 * d / 0.5^2 from rest, capped
    } const cases[] = {{1000, 100}, {10, 80}};
    for (const Case& c : cases) {
        Vec3 from = laserObject->position();
        // update changes both velocity and period, so each case restores them to start from rest
        // with half a second left.
        laser->velocity = {};
        laser->period = 0.5f;
        // At distance 1000 the formula gives 2 * 1000 / 0.25 = 8000, cut to 100. At distance 10 it
        // gives 80, which stays below the cap.
        target->setLocalPosition(from + Vec3{0, c.distance, 0});
        laser->update();
        EXPECT_NEAR(laser->acceleration.length(), c.length, 1e-3) << c.distance;
        EXPECT_NEAR(laser->acceleration.x, 0, 1e-4) << c.distance;
        EXPECT_NEAR(laser->velocity.y, c.length * static_cast<float>(time().frameTime), 1e-4) << c.distance;
    }
}

TEST_F(HomingLaserTest, StartRecordsWorldPositionAndStepsLogAndCountDownThePeriod) {
    // The target stands 1000 units along x from the laser's world position, far enough for the
    // acceleration to reach its cap.
    target->setLocalPosition(Vec3{1300, -40, 5} + kLaserLocal);
    frames();
    EXPECT_EQ(laser->position, kLauncherAt + kLaserLocal);
    EXPECT_TRUE(laser->rigid);
    EXPECT_NEAR(laser->acceleration.length(), HomingLaser::maxAcceleration, 1e-3);
    EXPECT_FLOAT_EQ(laser->period, 0.5f - static_cast<float>(time().frameTime));
    EXPECT_TRUE(engine::Log::instance().contains("acceleration=("));
    EXPECT_TRUE(engine::Log::instance().contains("velocity=("));
    // The period runs on past 0 without a bound.
    frames(60);
    EXPECT_LT(laser->period, 0);
}

TEST_F(HomingLaserTest, PeriodOfExactlyZeroCoastsForThatFrame) {
    target->setLocalPosition({500, 500, 0});
    laser->velocity = {10, 0, 0};
    // The steering formula divides by the square of the period, so 0 has to be handled apart. The
    // period still counts down in that frame and is negative afterwards.
    laser->period = 0;
    laser->update();
    EXPECT_EQ(laser->acceleration, Vec3{});
    EXPECT_EQ(laser->velocity, (Vec3{10, 0, 0}));
    EXPECT_LT(laser->period, 0);
}

TEST_F(HomingLaserTest, WithoutTargetItKeepsItsVelocity) {
    target->setLocalPosition({500, 500, 0});
    laser->target.reset();
    frames(10);
    EXPECT_EQ(laser->acceleration, Vec3{});
    EXPECT_EQ(laser->velocity, Vec3{});
    // Without a target the countdown stops too, not just the steering.
    EXPECT_EQ(laser->period, 0.5f);
    EXPECT_EQ(laserObject->position(), kLauncherAt + kLaserLocal);
}

TEST_F(HomingLaserTest, DestroysItsObjectAfterTwoSecondsOfFrames) {
    frames(114); // 1.9 s
    EXPECT_TRUE(laserObject);
    frames(9); // 2.05 s
    EXPECT_FALSE(laserObject);
}

TEST_F(HomingLaserTest, FixedTickMovesTheBodyByVelocityTimesStep) {
    frames(); // starts; no tick is owed yet at 50 Hz
    ASSERT_EQ(laserObject->position(), kLauncherAt + kLaserLocal);
    // A tick is 0.02 s. The first frame adds only 1/60 s and owes none; the second brings the sum
    // to 1/30 s and owes one. That tick moves the laser by (1, -0.5, 0).
    const Vec3 velocity{50, -25, 0};
    laser->velocity = velocity;
    frames(); // one tick, before this frame's steering changes the velocity
    Vec3 step = velocity * static_cast<float>(time().fixedStep);
    Vec3 moved = laserObject->position();
    Vec3 expected = kLauncherAt + kLaserLocal + step;
    EXPECT_FLOAT_EQ(moved.x, expected.x);
    EXPECT_FLOAT_EQ(moved.y, expected.y);
    EXPECT_FLOAT_EQ(moved.z, expected.z); // the body keeps z
}
