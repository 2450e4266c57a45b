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

private:
    std::string m_text;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    int m_fontSize = 40;
};

} // namespace engine
