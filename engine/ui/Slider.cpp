/*
 * Holds a number inside a range and mirrors it in the anchors of two optional children. Range,
 * whole-number, code and pointer changes all pass through set(), the one place that constrains,
 * compares, stores and notifies. A pointer position first becomes a fraction of the slider's
 * width, then a value.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/RectGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::setRange(float min, float max) {
    // A range that is not finite is ignored whole; constrain() relies on ordered, finite bounds
    // for std::clamp.
    if (!std::isfinite(min) || !std::isfinite(max))
        return;
    m_min = std::min(min, max);
    m_max = std::max(min, max);
    set(m_value, Notify::Yes);
}

void Slider::setWholeNumbers(bool on) {
    m_wholeNumbers = on;
    set(m_value, Notify::Yes);
}

void Slider::setValue(float value) { set(value, Notify::Yes); }

void Slider::setValueWithoutNotify(float value) { set(value, Notify::No); }

float Slider::constrain(float value) const {
    // std::clamp would let NaN through, and as NaN equals nothing, set() would then see a change
    // on every call.
    if (std::isnan(value))
        value = m_min;
    value = std::clamp(value, m_min, m_max);
    return m_wholeNumbers ? std::round(value) : value;
}

void Slider::set(float value, Notify notify) {
    float v = constrain(value);
    if (v == m_value)
        return;
    m_value = v;
    updateVisuals();
    // Listeners run last, so they read the new value; one that sets the same value again stops at
    // the comparison above.
    if (notify == Notify::Yes)
        onValueChanged.invoke(this, v);
}

// An empty range counts as 0 instead of dividing by zero.
float Slider::normalizedValue() const { return m_max > m_min ? (m_value - m_min) / (m_max - m_min) : 0; }

// With a range of 10 to 30, t = 0.25 gives 15.
void Slider::setNormalizedValue(float t) { setValue(m_min + (m_max - m_min) * t); }

void Slider::setFillRect(GameObject* fill) {
    m_fill = fill;
    updateVisuals();
}

void Slider::setHandleRect(GameObject* handle) {
    m_handle = handle;
    updateVisuals();
}

void Slider::updateVisuals() {
    float t = normalizedValue();
    // Only the fill's right anchor moves; its left and vertical anchors keep what the layout gave
    // them.
    if (GameObject* fill = m_fill.get())
        fill->setAnchors(fill->anchorMin(), {t, fill->anchorMax().y});
    if (GameObject* handle = m_handle.get())
        handle->setAnchors({t, handle->anchorMin().y}, {t, handle->anchorMax().y});
}

// The pointer's x across the slider's own rect picks the value.
void Slider::followPointer(Vec2 world) {
    Rect r = localRect(gameObject());
    if (r.width <= 0)
        return;
    float x = gameObject().worldToLocal({world, 0}).x;
    // r.x is the local left edge and can be negative: with r.x = -100 and width 200, x = 50 gives
    // 0.75. Past either end the clamp holds the value at the limit.
    setNormalizedValue(std::clamp((x - r.x) / r.width, 0.0f, 1.0f));
}

} // namespace engine
