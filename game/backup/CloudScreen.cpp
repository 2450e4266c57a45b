#include "game/backup/CloudScreen.h"

#include "engine/ui/Button.h"
#include "game/backup/FirebaseConnector.h"
#include "game/battle/GameManager.h"
#include "game/battle/SceneLookup.h"

namespace CloudScreen {

void setText(const engine::Handle<engine::GameObject>& textObject, std::string_view text) {
    scene::setText(scene::deref(textObject, "message text"), text);
}

void setMessage(const engine::Handle<engine::GameObject>& panel, std::string_view text) {
    engine::GameObject& box = scene::child(scene::deref(panel, "cloud screen"), IMAGE_MSG_BOX);
    scene::setText(scene::child(box, TEXT_MESSAGE), text);
}

void setButtons(const engine::Handle<engine::GameObject>& panel,
                std::initializer_list<std::string_view> names, bool interactable) {
    engine::GameObject& box = scene::child(scene::deref(panel, "cloud screen"), IMAGE_MSG_BOX);
    for (std::string_view name : names)
        scene::component<engine::Button>(scene::child(box, name), "Button").setInteractable(interactable);
}

void show(const engine::Handle<engine::GameObject>& panel, bool shown) {
    scene::deref(panel, "cloud screen").setActive(shown);
}

std::string typed(const engine::Handle<engine::InputField>& field) {
    return scene::deref(field, "input field").text();
}

void clear(const engine::Handle<engine::InputField>& field) {
    scene::deref(field, "input field").setText({});
}

FirebaseConnector& connector(const engine::Handle<engine::GameObject>& connectorObject) {
    return scene::component<FirebaseConnector>(scene::deref(connectorObject, "firebaseConnector"),
                                               "FirebaseConnector");
}

DateTime networkNow(const engine::Handle<GameManager>& gameManager) {
    return scene::deref(gameManager, "gameManager").networkNow();
}

bool tooSoon(DateTime since, DateTime now) {
    return now - since < TimeSpan::fromSeconds(FirebaseConnector::INTERVAL_TIME);
}

std::string_view signInFailure(CloudOutcome outcome) {
    return outcome == CloudOutcome::Fault ? "IDまたはパスワードが違います。" : "Error!!";
}

bool backupOrRestoreTooSoon(const FirebaseConnector& connector, DateTime now) {
    return tooSoon(connector.backup_DT, now) || tooSoon(connector.restore_DT, now);
}

} // namespace CloudScreen
