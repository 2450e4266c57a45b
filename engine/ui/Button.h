#pragma once

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// onPress and onRelease are the pointer going down and up (press-and-hold);
// onClick fires on a release over the button that got the press.
class Button final : public Selectable {
public:
    Event<> onClick;
    Event<> onPress;
    Event<> onRelease;

    void pointerDown(const PointerEvent&) override { onPress.invoke(this); }
    void pointerUp(const PointerEvent&) override { onRelease.invoke(this); }
    void pointerClick(const PointerEvent&) override { onClick.invoke(this); }
};

} // namespace engine
