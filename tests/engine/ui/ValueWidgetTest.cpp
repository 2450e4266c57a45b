/*
 * Checks the widgets that carry a value, namely toggle, slider and input field, and the UTF-8
 * helpers that measure and shorten text. The widget tests follow one pattern: a handler records
 * each notification, values are set by code or by queued touches and keys, and the record is
 * compared with the changes that really happened. Setting a value that is already there must stay
 * silent. The parts a widget drives, such as a checkmark, fill or placeholder, have to follow its
 * state.
 */
#include "UiFixture.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Utf8.h"

#include <cmath>
#include <limits>

using namespace engine;
using uitest::UiFixture;

namespace {

class ValueWidgets : public UiFixture {};

TEST_F(ValueWidgets, ToggleFiresOnEveryChangeAndOnlyThen) {
    auto& toggle = scene().createObject("Toggle", canvas).addComponent<Toggle>();
    auto& check = scene().createObject("Checkmark", &toggle.gameObject()).addComponent<Image>();
    toggle.setGraphic(&check);
    // Attaching the graphic brings it in line with the toggle at once: the toggle is off, so the
    // check is hidden before any change.
    EXPECT_FALSE(check.enabled());
    std::vector<bool> seen;
    toggle.onValueChanged.add([&](bool on) { seen.push_back(on); });
    // Only steps one, three and five differ from the state before them, which gives true, false,
    // true.
    for (bool on : {true, true, false, false, true})
        toggle.setIsOn(on);
    // State and checkmark follow, but the handler is not called, so `seen` keeps three entries.
    toggle.setIsOnWithoutNotify(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(check.enabled());
}

TEST_F(ValueWidgets, SliderClampsComparesThenNotifies) {
    auto& slider = scene().createObject("Slider", canvas).addComponent<Slider>();
    slider.setRange(-80, 0);
    std::vector<float> seen;
    slider.onValueChanged.add([&](float v) { seen.push_back(v); });
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // value set -> value read, and whether the event fires
    struct Case {
        float set;
        float expect;
        // The rows build on each other, as each starts from the value the last one left. 5 is
        // clamped to 0, a change from -10; 20 is clamped to 0 as well and changes nothing. After
        // -200 the value is -80, and NaN leaves it there without an event.
        bool fires;
    } cases[] = {{0, 0, false},  {-10, -10, true},  {-10, -10, false}, {5, 0, true},
                 {20, 0, false}, {-200, -80, true}, {nan, -80, false}, {-79.5f, -79.5f, true}};
    for (auto& c : cases) {
        seen.clear();
        slider.setValue(c.set);
        // A NaN that got into the value would fail here, since it equals nothing.
        EXPECT_EQ(slider.value(), c.expect) << c.set;
        EXPECT_EQ(seen.size(), c.fires ? 1u : 0u) << c.set;
    }
    seen.clear();
    slider.setWholeNumbers(true); // -79.5 rounds: a change, so it fires
    EXPECT_EQ(slider.value(), -80);
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(ValueWidgets, SliderFollowsThePointerAndItsParts) {
    // The slider is 800 wide and centred, so it reaches from x -400 to 400, and x 400 stands for
    // the top value 3.
    auto& object = image("Slider", {0, 0}, {800, 40});
    auto& slider = object.gameObject().addComponent<Slider>();
    slider.setRange(-3, 3);
    slider.setWholeNumbers(true);
    auto& fill = rectObject("Fill", {0, 0}, {0, 0}, &object.gameObject());
    // The anchor starts at 0.5, so the 0 expected at the end can only come from the slider moving
    // it.
    fill.setAnchors({0, 0}, {0.5f, 1});
    slider.setFillRect(&fill);
    std::vector<float> seen;
    slider.onValueChanged.add([&](float v) { seen.push_back(v); });

    input().queueTouch(1, TouchPhase::Began, screenAt({400, 0})); // right end
    frames(1);
    // The pointer is far outside the slider, but the drag stays with the control it began on and
    // the value is clamped to -3. The lift at the same place brings no further event.
    input().queueTouch(1, TouchPhase::Moved, screenAt({-1000, 0})); // past the left end
    frames(1);
    input().queueTouch(1, TouchPhase::Ended, screenAt({-1000, 0}));
    frames(1);
    EXPECT_EQ(seen, (std::vector<float>{3, -3}));
    EXPECT_EQ(fill.anchorMax().x, 0);
}

TEST_F(ValueWidgets, InputFieldNotifiesOnChangeAndMasksPasswords) {
    auto& field = scene().createObject("Field", canvas).addComponent<InputField>();
    auto& shown = scene().createObject("Text", &field.gameObject()).addComponent<Text>();
    auto& placeholder = scene().createObject("Placeholder", &field.gameObject());
    field.setTextComponent(&shown);
    field.setPlaceholder(&placeholder);
    std::vector<std::string> seen;
    field.onValueChanged.add([&](const std::string& s) { seen.push_back(s); });
    EXPECT_TRUE(placeholder.activeSelf());
    field.setText("パス");
    field.setText("パス");
    EXPECT_FALSE(placeholder.activeSelf());
    field.setContentType(ContentType::Password);
    // One star per character, not per byte: these two characters take six bytes. Changing the
    // content type alters only what is shown, so neither text() nor the handler notices.
    EXPECT_EQ(shown.text(), "**");
    EXPECT_EQ(field.text(), "パス");
    field.setText("");
    EXPECT_EQ(seen, (std::vector<std::string>{"パス", ""}));
    EXPECT_TRUE(placeholder.activeSelf());
}

TEST_F(ValueWidgets, InputFieldTakesKeyboardWhileFocused) {
    auto& img = image("Field", {0, 0}, {600, 100});
    auto& field = img.gameObject().addComponent<InputField>();
    field.setContentType(ContentType::Email);
    field.setCharacterLimit(8);
    button("Elsewhere", {0, 500}, {200, 200});
    std::vector<std::string> ended;
    field.onEndEdit.add([&](const std::string& s) { ended.push_back(s); });

    // Without focus the text is dropped, not kept for later: the field is still empty here, and
    // "ignored" does not turn up after the tap either.
    input().queueText("ignored");
    frames(1);
    EXPECT_EQ(field.text(), "");
    tap({0, 0});
    ASSERT_TRUE(field.isFocused());
    input().queueText("a b@c.jp😀xyz"); // the space and the emoji are no address characters
    frames(1);
    EXPECT_EQ(field.text(), "ab@c.jpx"); // 8 units
    input().queueKey(Key::Backspace);
    frames(1);
    EXPECT_EQ(field.text(), "ab@c.jp");
    input().queueKey(Key::Enter);
    frames(1);
    EXPECT_FALSE(field.isFocused());
    tap({0, 0});
    tap({0, 500}); // a tap elsewhere ends the edit too
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"ab@c.jp", "ab@c.jp"}));
    EXPECT_EQ(clicks, std::vector<std::string>{"Elsewhere"});
}

TEST(Utf8, CountsUtf16CodeUnits) {
    // A valid character counts one unit up to U+FFFF and two above it, so an emoji and "a" make 3.
    // Each byte that is not part of a valid sequence counts one, so broken text still has a
    // definite length.
    struct Case {
        std::string_view text;
        std::size_t units;
    } cases[] = {
        {"", 0},
        {"abc", 3},
        {"ログイン", 4},     // three bytes each, one unit each
        {"😀a", 3},           // above U+FFFF: a surrogate pair
        {"\xC3\xA9", 1},     // é
        {"\xFF\xFE", 2},     // invalid bytes count one each
        {"\xE3\x83", 2},     // a truncated sequence
        {"\xC0\xAF", 2},     // an overlong slash
        {"\xED\xA0\x80", 3}, // a lone surrogate
    };
    for (auto& c : cases)
        EXPECT_EQ(utf16Length(c.text), c.units) << c.text;
    // A whole character goes, never a single byte: three bytes for the first, four for the emoji.
    // An empty text stays empty.
    EXPECT_EQ(dropLastCodePoint("aロ"), "a");
    EXPECT_EQ(dropLastCodePoint("😀"), "");
    EXPECT_EQ(dropLastCodePoint(""), "");
}

} // namespace
