#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class PhysicsBody;
} // namespace engine

// Steers its physics body toward a target so that it would arrive within
// `period` seconds, with the acceleration capped, and ends itself after a
// fixed lifetime.
class HomingLaser final : public engine::Component {
public:
    static constexpr float maxAcceleration = 100; // world units per second squared

    engine::Handle<engine::PhysicsBody> rigid;
    engine::Vec3 velocity;     // world units per second
    engine::Vec3 position;     // world position at start; kept for the record
    engine::Vec3 acceleration; // this frame's
    engine::Handle<engine::GameObject> target;
    float period = 0.5f;   // seconds left to reach the target; goes negative
    float timeleft = 2.0f; // seconds of life left

    void start() override;
    void update() override;
    void fixedUpdate() override;

private:
    void steer(const engine::GameObject& to, float dt);
};
