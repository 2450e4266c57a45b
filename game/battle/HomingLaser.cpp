#include "game/battle/HomingLaser.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/media/PhysicsBody.h"

#include <cstdio>
#include <string>

namespace {

std::string describe(engine::Vec3 v) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
    return text;
}

engine::Vec3 clampLength(engine::Vec3 v, float max) {
    float length = v.length();
    return length > max ? v * (max / length) : v;
}

} // namespace

void HomingLaser::start() {
    position = gameObject().position();
    rigid = gameObject().getComponent<engine::PhysicsBody>();
}

void HomingLaser::update() {
    auto dt = static_cast<float>(engine().time().frameTime);
    timeleft -= dt;
    // Destruction waits for the end of the frame, so the steering below still runs.
    if (timeleft <= 0)
        scene().destroy(gameObject());
    acceleration = {};
    if (const engine::GameObject* to = target.get())
        steer(*to, dt);
}

void HomingLaser::steer(const engine::GameObject& to, float dt) {
    engine::Vec3 d = to.position() - gameObject().position();
    // The constant acceleration that lands on the target in `period` seconds.
    // At exactly 0 there is no such thing; this frame coasts instead.
    if (period != 0)
        acceleration = acceleration + (d - velocity * period) * (2 / (period * period));
    engine::logDebug("acceleration=" + describe(acceleration));
    engine::logDebug("velocity=" + describe(velocity));
    acceleration = clampLength(acceleration, maxAcceleration);
    period -= dt;
    velocity = velocity + acceleration * dt;
}

void HomingLaser::fixedUpdate() {
    engine::PhysicsBody* body = rigid.get();
    if (!body)
        return;
    auto step = static_cast<float>(engine().time().fixedStep);
    body->movePosition((gameObject().position() + velocity * step).xy());
}
