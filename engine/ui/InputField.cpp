/*
 * Holds the text of an entry field and keeps its visuals and listeners in step with it. Typing,
 * backspace and the setters all end in assign(), which stores, redraws and then notifies if asked.
 * Keyboard edits work only between focus() and endEdit(); text set by code needs no focus.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/Utf8.h"

#include <string_view>

namespace engine {

void InputField::setText(std::string text) { assign(std::move(text), Notify::Yes); }

void InputField::setTextWithoutNotify(std::string text) { assign(std::move(text), Notify::No); }

void InputField::assign(std::string text, Notify notify) {
    // Equal text fires nothing, which also ends the recursion when a listener sets the same text
    // again.
    if (text == m_text)
        return;
    m_text = std::move(text);
    updateVisuals();
    if (notify == Notify::Yes)
        onValueChanged.invoke(this, m_text);
}

std::string InputField::displayText() const {
    if (m_contentType != ContentType::Password)
        return m_text;
    return std::string(codePointCount(m_text), '*');
}

void InputField::setContentType(ContentType type) {
    m_contentType = type;
    updateVisuals();
}

void InputField::setTextComponent(Text* text) {
    m_textComponent = text;
    updateVisuals();
}

void InputField::setPlaceholder(GameObject* placeholder) {
    m_placeholder = placeholder;
    updateVisuals();
}

void InputField::updateVisuals() {
    if (Text* t = m_textComponent.get())
        t->setText(displayText());
    if (GameObject* p = m_placeholder.get())
        p->setActive(m_text.empty());
}

void InputField::focus() {
    if (acceptsInput())
        m_focused = true;
}

void InputField::endEdit() {
    if (!m_focused)
        return;
    // Cleared before the event, so a listener that calls endEdit() again does not fire it twice.
    m_focused = false;
    onEndEdit.invoke(this, m_text);
}

bool InputField::allows(char32_t c) const {
    if (c < 0x20 || c == 0x7F || c == 0xFFFD)
        return false;
    if (m_contentType != ContentType::Email)
        return true;
    // The characters an address may hold, unquoted.
    static constexpr std::u32string_view extra = U"!#$%&'*+-/=?^_`{|}~.@";
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') ||
           extra.find(c) != std::u32string_view::npos;
}

void InputField::typeText(std::string_view utf8) {
    if (!m_focused)
        return;
    std::string next = m_text;
    std::size_t units = utf16Length(next);
    forEachUtf8CodePoint(utf8, [&](char32_t c, std::string_view bytes) {
        std::size_t width = c > 0xFFFF ? 2 : 1;
        // Skips this code point only, so a narrower one after it may still fit: with limit 3 and
        // "ab" present, a two-unit character is dropped (2 + 2 > 3) but a following "c" is kept.
        if (!allows(c) || (m_characterLimit && units + width > m_characterLimit))
            return;
        next += bytes;
        units += width;
    });
    setText(std::move(next));
}

void InputField::backspace() {
    if (m_focused)
        setText(dropLastCodePoint(m_text));
}

} // namespace engine
