#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Step.h"
#include "engine/ui/InputField.h"
#include "game/backup/CloudScreen.h"
#include "game/backup/CloudTicket.h"

#include <string_view>

class GameManager;

// Account creation: tests the ID and the password, then creates an e-mail
// and password account. Its success message goes to the backup screen,
// and the screen hides itself.
class CanvasCreateId final : public engine::Component {
public:
    static constexpr std::string_view BUTTON_YES = "ButtonYes";
    static constexpr std::string_view BUTTON_NO = "ButtonNo";
    static constexpr std::string_view TEXT_MESSAGE = CloudScreen::TEXT_MESSAGE;
    static constexpr std::string_view IMAGE_MSG_BOX = CloudScreen::IMAGE_MSG_BOX;

    engine::Handle<GameManager> gameManager;
    engine::Handle<engine::GameObject> canvasBackup;
    engine::Handle<engine::GameObject> canvasCreateId;
    engine::Handle<engine::GameObject> textMessage; // the tests' messages
    engine::Handle<engine::GameObject> firebaseConnector;
    engine::Handle<engine::InputField> inputFieldId; // an e-mail address
    engine::Handle<engine::InputField> inputFieldPw;

    void onClickOk();
    void onClickCancel();

    // The message of the first input test that fails (the ID is empty; the
    // password is not 6 to 20 UTF-16 units long; it holds anything but ASCII
    // letters and digits); empty when both pass.
    static std::string_view checkInputs(std::string_view id, std::string_view password);

private:
    engine::Step DelayCreateUser(CloudTicketRef ticket);
};
