#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {

// An on/off switch. A tap flips it; every change, also one made by code,
// fires onValueChanged. The check graphic is enabled exactly while on.
class Toggle final : public Selectable {
public:
    Event<bool> onValueChanged;

    bool isOn() const { return m_isOn; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    // The checkmark; may be null.
    void setGraphic(Graphic* graphic);
    Graphic* graphic() const { return m_graphic.get(); }

    void pointerClick(const PointerEvent&) override { setIsOn(!m_isOn); }

private:
    void showGraphic();

    bool m_isOn = false;
    Handle<Graphic> m_graphic;
};

} // namespace engine
