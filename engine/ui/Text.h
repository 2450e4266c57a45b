#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

// Where the lines sit in the rect.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// UTF-8 text drawn in the rect; "\n" breaks lines.
class Text final : public Graphic {
public:
    const std::string& text() const { return m_text; }
    void setText(std::string text) { m_text = std::move(text); }
    TextAnchor alignment() const { return m_alignment; }
    void setAlignment(TextAnchor alignment) { m_alignment = alignment; }
    int fontSize() const { return m_fontSize; }
    void setFontSize(int size) { m_fontSize = size > 0 ? size : 1; }
    // A rim around every glyph, in the text's own units (0: none), so that a
    // light text stays readable over any picture. The text's alpha applies
    // to the rim and the glyphs as one picture, so a text fading out takes
    // its rim with it and the rim never shows through the glyphs.
    float outlineWidth() const { return m_outlineWidth; }
    Color outlineColor() const { return m_outlineColor; }
    void setOutline(float width, Color color = {0, 0, 0, 0.85f}) {
        m_outlineWidth = width > 0 ? width : 0;
        m_outlineColor = color;
    }

private:
    std::string m_text;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    int m_fontSize = 40;
    float m_outlineWidth = 0;
    Color m_outlineColor;
};

} // namespace engine
