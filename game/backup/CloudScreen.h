#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "game/backup/CloudPoll.h"
#include "game/battle/DateTime.h"

#include <initializer_list>
#include <string>
#include <string_view>

class FirebaseConnector;
class GameManager;

// What the five cloud screens share: their message box, its buttons, the
// input fields and the spacing clocks. A missing object or component throws,
// naming its path, into the engine's guard of the handler or step.
namespace CloudScreen {

// Every screen's message box and its text, under the screen's panel.
inline constexpr std::string_view IMAGE_MSG_BOX = "ImageMsgBox";
inline constexpr std::string_view TEXT_MESSAGE = "TextMessage";

void setText(const engine::Handle<engine::GameObject>& textObject, std::string_view text);
// The text of the panel's "ImageMsgBox" / "TextMessage".
void setMessage(const engine::Handle<engine::GameObject>& panel, std::string_view text);
// The named buttons of the panel's message box.
void setButtons(const engine::Handle<engine::GameObject>& panel,
                std::initializer_list<std::string_view> names, bool interactable);
void show(const engine::Handle<engine::GameObject>& panel, bool shown);

std::string typed(const engine::Handle<engine::InputField>& field);
void clear(const engine::Handle<engine::InputField>& field);

FirebaseConnector& connector(const engine::Handle<engine::GameObject>& connectorObject);
DateTime networkNow(const engine::Handle<GameManager>& gameManager);
// Less than INTERVAL_TIME seconds from `since` to `now`.
bool tooSoon(DateTime since, DateTime now);
// Backups and restores keep their distance from the last of either.
bool backupOrRestoreTooSoon(const FirebaseConnector& connector, DateTime now);

// The backup's and the restore's refusal within the spacing.
inline constexpr std::string_view kBackupOrRestoreTooSoon =
    "バックアップ・復元は続けて実行できません。しばらく経ってから実行してください。";
// What the backup and the restore say of a sign-in that did not succeed.
std::string_view signInFailure(CloudOutcome outcome);

} // namespace CloudScreen
