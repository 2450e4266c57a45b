/*
 * Keeps a flag and the enabled state of an optional graphic together; listeners are called only
 * after both are updated, and only on a change.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::setIsOn(bool on) {
    if (on == m_isOn)
        return;
    setIsOnWithoutNotify(on);
    onValueChanged.invoke(this, on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    m_isOn = on;
    showGraphic();
}

void Toggle::setGraphic(Graphic* graphic) {
    m_graphic = graphic;
    showGraphic();
}

void Toggle::showGraphic() {
    if (Graphic* g = m_graphic.get())
        g->setEnabled(m_isOn);
}

} // namespace engine
