#include "engine/ui/LayoutComponent.h"

#include "engine/core/Scene.h"
#include "engine/ui/LayoutRegistry.h"

namespace engine {

LayoutComponent::~LayoutComponent() {
    // The registry outlives the scene's objects.
    if (auto* registry = scene().findExtension<LayoutRegistry>())
        registry->remove(*this);
}

void LayoutComponent::onAttach() { LayoutRegistry::of(scene()).add(*this); }

} // namespace engine
