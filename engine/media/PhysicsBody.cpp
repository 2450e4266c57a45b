#include "engine/media/PhysicsBody.h"

#include "engine/core/GameObject.h"

#include <cmath>

namespace engine {

void PhysicsBody::movePosition(Vec2 world) {
    // A non-finite target would poison the transform for good.
    if (std::isfinite(world.x) && std::isfinite(world.y))
        m_pending = world;
}

Vec2 PhysicsBody::position() const { return gameObject().position().xy(); }

void PhysicsBody::fixedUpdate() {
    if (!m_pending)
        return;
    Vec3 now = gameObject().position();
    gameObject().setPosition(Vec3(*m_pending, now.z));
    m_pending.reset();
}

} // namespace engine
