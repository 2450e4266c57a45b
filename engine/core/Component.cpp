#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

Component::~Component() = default;

Scene& Component::scene() const { return m_gameObject->scene(); }

Engine& Component::engine() const { return scene().engine(); }

bool Component::isActiveAndEnabled() const { return m_enabled && m_gameObject->activeInHierarchy(); }

void Component::startStep(Step step) { scene().steps().start(*this, std::move(step)); }

void Component::stopSteps() { scene().steps().stopOwnedBy(*this); }

} // namespace engine
