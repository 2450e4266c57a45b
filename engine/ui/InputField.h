#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

namespace engine {

enum class ContentType { Standard, Email, Password };

// A one-line text entry. A tap gives it keyboard focus; typed text arrives
// through Input while focused. Enter, or a tap elsewhere, ends the edit and
// fires onEndEdit. Every change of the text, also one made by code, fires
// onValueChanged.
class InputField final : public Selectable {
public:
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    void setTextWithoutNotify(std::string text);
    // What is drawn: the text, or one '*' per code point for passwords.
    std::string displayText() const;

    ContentType contentType() const { return m_contentType; }
    void setContentType(ContentType type);
    // In UTF-16 code units; 0 means no limit.
    std::size_t characterLimit() const { return m_characterLimit; }
    void setCharacterLimit(std::size_t limit) { m_characterLimit = limit; }

    // The Text that shows displayText(), and an object shown while empty.
    void setTextComponent(Text* text);
    void setPlaceholder(GameObject* placeholder);

    bool isFocused() const { return m_focused; }
    void focus();
    // Ends the edit: fires onEndEdit once if it was focused.
    void endEdit();

    // Keyboard input while focused. Characters the content type does not
    // allow are dropped; the limit cuts the rest.
    void typeText(std::string_view utf8);
    void backspace();

    void pointerClick(const PointerEvent&) override { focus(); }

private:
    enum class Notify { Yes, No };
    void assign(std::string text, Notify notify);
    bool allows(char32_t c) const;
    void updateVisuals();

    std::string m_text;
    ContentType m_contentType = ContentType::Standard;
    std::size_t m_characterLimit = 0;
    bool m_focused = false;
    Handle<Text> m_textComponent;
    Handle<GameObject> m_placeholder;
};

} // namespace engine
