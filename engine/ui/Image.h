#pragma once

#include "engine/media/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial };

// A sprite (or, without one, a flat colour) stretched over the rect. A
// filled image shows only fillAmount of itself, the renderer cutting it by
// fillMethod from fillOrigin.
class Image final : public Graphic {
public:
    const SpriteRef& sprite() const { return m_sprite; }
    void setSprite(SpriteRef sprite) { m_sprite = std::move(sprite); }
    // Sizes the rect to the sprite's natural size.
    void setNativeSize();

    ImageType type() const { return m_type; }
    void setType(ImageType type) { m_type = type; }
    FillMethod fillMethod() const { return m_fillMethod; }
    void setFillMethod(FillMethod method) { m_fillMethod = method; }
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin() const { return m_fillOrigin; }
    void setFillOrigin(int origin) { m_fillOrigin = origin; }
    bool fillClockwise() const { return m_fillClockwise; }
    void setFillClockwise(bool clockwise) { m_fillClockwise = clockwise; }
    // In [0, 1]; other values clamp, NaN reads as 0.
    float fillAmount() const { return m_fillAmount; }
    void setFillAmount(float amount);

private:
    SpriteRef m_sprite;
    ImageType m_type = ImageType::Simple;
    FillMethod m_fillMethod = FillMethod::Horizontal;
    int m_fillOrigin = 0;
    bool m_fillClockwise = true;
    float m_fillAmount = 1;
};

} // namespace engine
