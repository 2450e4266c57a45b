#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Step.h"
#include "engine/ui/InputField.h"
#include "game/backup/CloudScreen.h"
#include "game/backup/CloudTicket.h"

#include <string_view>

class GameManager;

// Password reset: has the account service mail a reset link to the address
// as typed. Its success message goes to the backup screen, and the screen
// hides itself.
class CanvasResetPw final : public engine::Component {
public:
    static constexpr std::string_view BUTTON_RESET = "ButtonReset";
    static constexpr std::string_view BUTTON_CANCEL = "ButtonCancel";
    static constexpr std::string_view TEXT_MESSAGE = CloudScreen::TEXT_MESSAGE;
    static constexpr std::string_view IMAGE_MSG_BOX = CloudScreen::IMAGE_MSG_BOX;

    engine::Handle<GameManager> gameManager; // never read
    engine::Handle<engine::GameObject> canvasBackup;
    engine::Handle<engine::GameObject> canvasResetPW;
    engine::Handle<engine::GameObject> firebaseConnector;
    engine::Handle<engine::InputField> inputFieldId;

    void onClickReset();
    void onClickCancel();

private:
    engine::Step DelayResetPW(CloudTicketRef ticket);
};
