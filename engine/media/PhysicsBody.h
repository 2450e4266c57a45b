#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <optional>

namespace engine {

// A body moved by position: a move asked for now reaches the object's world
// position on the next fixed tick, as a physics step would apply it. The
// object's z stays.
class PhysicsBody : public Component {
public:
    void movePosition(Vec2 world);
    // Where the body stands now (world x, y).
    Vec2 position() const;
    bool movePending() const { return m_pending.has_value(); }

    void fixedUpdate() override;

private:
    std::optional<Vec2> m_pending; // the latest request wins
};

} // namespace engine
