#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Step.h"
#include "engine/ui/InputField.h"
#include "game/backup/CloudScreen.h"
#include "game/backup/CloudTicket.h"

#include <string_view>

class GameManager;

// The restore confirmation: on Yes, reads the backup and puts it in place
// of this game; the outcome is told on the restore screen.
class CanvasRestoreConfirm final : public engine::Component {
public:
    static constexpr std::string_view BUTTON_YES = "ButtonYes";
    static constexpr std::string_view BUTTON_NO = "ButtonNo";
    static constexpr std::string_view TEXT_MESSAGE = CloudScreen::TEXT_MESSAGE;
    static constexpr std::string_view IMAGE_MSG_BOX = CloudScreen::IMAGE_MSG_BOX;

    engine::Handle<GameManager> gameManager;
    engine::Handle<engine::GameObject> canvasRestore; // carries CanvasRestore
    engine::Handle<engine::GameObject> canvasRestoreConfirm;
    engine::Handle<engine::GameObject> firebaseConnector;
    // The restore screen's fields, cleared after a restore.
    engine::Handle<engine::InputField> inputFieldId;
    engine::Handle<engine::InputField> inputFieldPw;

    void onClickYes();
    void onClickNo();

private:
    engine::Step DelayRead(CloudTicketRef ticket);
};
