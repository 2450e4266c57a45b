#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Step.h"
#include "engine/ui/InputField.h"
#include "game/backup/CloudScreen.h"
#include "game/backup/CloudTicket.h"

#include <string_view>

class GameManager;

// The backup screen: signs in with the ID and password and writes this
// game's record to the account; it also opens account creation and the
// password reset.
class CanvasBackup final : public engine::Component {
public:
    static constexpr std::string_view BUTTON_OK = "ButtonOK";
    static constexpr std::string_view BUTTON_CANCEL = "ButtonCancel";
    static constexpr std::string_view TEXT_MESSAGE = CloudScreen::TEXT_MESSAGE;
    static constexpr std::string_view IMAGE_MSG_BOX = CloudScreen::IMAGE_MSG_BOX;

    engine::Handle<GameManager> gameManager;
    engine::Handle<engine::GameObject> canvasBackup;
    engine::Handle<engine::GameObject> canvasBackupConfirm; // never read
    engine::Handle<engine::GameObject> canvasCreateId;
    engine::Handle<engine::GameObject> canvasResetPW;
    engine::Handle<engine::GameObject> firebaseConnector;
    engine::Handle<engine::InputField> inputFieldId;
    engine::Handle<engine::InputField> inputFieldPw;

    void onClickOk();
    void onClickCancel();
    void onClickCreateId();
    void onClickResetPW();

private:
    engine::Step DelayLogin(CloudTicketRef ticket);
    engine::Step DelayWrite(CloudTicketRef ticket);
};
