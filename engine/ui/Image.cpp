/*
 * Sizes an image's rect from its sprite and bounds its fill.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::setNativeSize() {
    if (m_sprite)
        gameObject().setSizeDelta(
            {static_cast<float>(m_sprite->width), static_cast<float>(m_sprite->height)});
}

void Image::setFillAmount(float amount) {
    // NaN is tested first: it fails both comparisons in std::clamp, which would return it
    // unchanged.
    m_fillAmount = std::isnan(amount) ? 0 : std::clamp(amount, 0.0f, 1.0f);
}

} // namespace engine
