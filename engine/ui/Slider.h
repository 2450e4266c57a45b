#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A left-to-right value slider. Setting the value clamps it into
// [min, max] (rounded with wholeNumbers), does nothing when it is
// unchanged, then fires onValueChanged, also when code sets it.
class Slider final : public Selectable {
public:
    Event<float> onValueChanged;

    float minValue() const { return m_min; }
    float maxValue() const { return m_max; }
    // A range given backwards is swapped; the value is clamped into it.
    void setRange(float min, float max);
    bool wholeNumbers() const { return m_wholeNumbers; }
    void setWholeNumbers(bool on);

    float value() const { return m_value; }
    void setValue(float value);
    void setValueWithoutNotify(float value);
    // 0 at min, 1 at max.
    float normalizedValue() const;
    void setNormalizedValue(float t);

    // Optional children the slider keeps in step: the fill's right anchor
    // and the handle's anchors follow the normalized value.
    void setFillRect(GameObject* fill);
    void setHandleRect(GameObject* handle);

    void pointerDown(const PointerEvent& e) override { followPointer(e.position); }
    void drag(const PointerEvent& e) override { followPointer(e.position); }
    bool takesDrag() const override { return true; }

private:
    enum class Notify { Yes, No };
    void set(float value, Notify notify);
    float constrain(float value) const;
    void followPointer(Vec2 world);
    void updateVisuals();

    float m_min = 0;
    float m_max = 1;
    float m_value = 0;
    bool m_wholeNumbers = false;
    Handle<GameObject> m_fill;
    Handle<GameObject> m_handle;
};

} // namespace engine
