/*
 * Passes a component's requests on to its object's scene, which holds the start queue and the
 * steps.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

Component::~Component() = default;

Scene& Component::scene() const { return m_gameObject->scene(); }

Engine& Component::engine() const { return scene().engine(); }

void Component::setEnabled(bool enabled) {
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    // A component without an object has nothing to queue yet; under an inactive object,
    // propagateActive queues starts later.
    if (enabled && m_gameObject && m_gameObject->activeInHierarchy())
        scene().queueStart(*this);
}

bool Component::isActiveAndEnabled() const { return m_enabled && m_gameObject->activeInHierarchy(); }

void Component::startStep(Step step) { scene().steps().start(*this, std::move(step)); }

void Component::stopSteps() { scene().steps().stopOwnedBy(*this); }

} // namespace engine
