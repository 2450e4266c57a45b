/*
 * Supplies the shared parts of the cloud screens, so that they look alike. cloudDialog makes the
 * panel with its box, title and empty message; the caller then passes that box to cloudField and
 * cloudButton, which place their pieces by row and side instead of by coordinates.
 */
#include "content/CloudDialog.h"

#include "content/Widgets.h"

namespace content {

namespace {
// As tall as the settings' frame, which it covers.
constexpr engine::Vec2 kBox{960, 1400};
constexpr engine::Color kFieldBack{0.94f, 0.94f, 0.96f, 1};
constexpr engine::Color kFieldInk{0.1f, 0.1f, 0.14f, 1};
constexpr engine::Color kPlaceholderInk{0.5f, 0.5f, 0.56f, 1};

// Limits in UTF-16 units: an address may be 254 characters long; a password
// longer than the account rules' 20 still reaches its length test.
constexpr std::size_t kIdLimit = 254;
constexpr std::size_t kPasswordLimit = 64;

// What differs between the two entry rows in names, texts and height; y is the centre of the
// entry.
struct RowPlace {
    const char* labelName;
    const char* label;
    const char* hint;
    float y;
};
RowPlace placeOf(FieldRow row) {
    // Any row other than Id gets the password's place.
    return row == FieldRow::Id ? RowPlace{"TextIdLabel", "ID（メールアドレス）", "mail@example.com", 300}
                               : RowPlace{"TextPwLabel", "パスワード（英数字6～20文字）", "password", 110};
}
} // namespace

CloudDialog cloudDialog(engine::Scene& scene, std::string name, std::string title) {
    engine::GameObject& panel = dialog(scene, std::move(name));
    engine::GameObject& box = image(panel, "ImageMsgBox", kBox, {}, colors::white, "Images/UI/frame_dark");
    text(box, "TextTitle", {880, 100}, {0, 570}, std::move(title), 56);
    engine::GameObject& message = text(box, "TextMessage", {800, 380}, {0, -110}, "", 36);
    return {&panel, &box, &message};
}

engine::InputField& cloudField(engine::GameObject& box, std::string name, FieldRow row) {
    RowPlace place = placeOf(row);
    // The label's centre lies 85 above the entry's: for the ID row 385 over 300, which leaves 5
    // between the entry's top edge at 350 and the label's lower edge at 355.
    text(box, place.labelName, {800, 60}, {0, place.y + 85}, place.label, 36);
    engine::GameObject& entry = rect(box, std::move(name), {800, 100}, {0, place.y});
    // The back takes the taps for the entry, over its full 800 by 100.
    addImage(entry, kFieldBack, {}, Taps::Take);
    engine::Text& shown = addText(rect(entry, "Text", {760, 90}), {}, 40, kFieldInk);
    shown.setAlignment(engine::TextAnchor::MiddleLeft);
    engine::GameObject& hint = rect(entry, "Placeholder", {760, 90});
    addText(hint, place.hint, 40, kPlaceholderInk).setAlignment(engine::TextAnchor::MiddleLeft);
    auto& field = entry.addComponent<engine::InputField>();
    field.setContentType(row == FieldRow::Id ? engine::ContentType::Email : engine::ContentType::Password);
    field.setCharacterLimit(row == FieldRow::Id ? kIdLimit : kPasswordLimit);
    // The field needs both children, the one that shows the typed text and the hint, so they are
    // built before it.
    field.setTextComponent(&shown);
    field.setPlaceholder(&hint);
    return field;
}

engine::Button& cloudButton(engine::GameObject& box, std::string name, std::string label, ButtonRow row,
                            Side side) {
    // With a width of 400, centres at 210 either side leave 20 between the two buttons; the rows
    // lie 150 apart, which leaves 40 between them.
    float x = side == Side::Left ? -210 : 210;
    float y = row == ButtonRow::Bottom ? -570 : -420;
    return button(box, std::move(name), {400, 110}, {x, y}, std::move(label));
}

} // namespace content
