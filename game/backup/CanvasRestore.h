#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Step.h"
#include "engine/ui/InputField.h"
#include "game/backup/CloudScreen.h"
#include "game/backup/CloudTicket.h"

#include <cstdint>
#include <string>
#include <string_view>

class GameManager;

// The restore screen: signs in, checks the account's backup and asks
// before the confirmation restores it. After a restore its back button
// loads the scene again, so that the whole game starts from the restored
// store.
class CanvasRestore final : public engine::Component {
public:
    static constexpr std::string_view BUTTON_OK = "ButtonOK";
    static constexpr std::string_view BUTTON_CANCEL = "ButtonCancel";
    static constexpr std::string_view TEXT_MESSAGE = CloudScreen::TEXT_MESSAGE;
    static constexpr std::string_view IMAGE_MSG_BOX = CloudScreen::IMAGE_MSG_BOX;
    // The backup check may take longer than the other requests.
    static constexpr int kCheckLooks = 20;

    engine::Handle<GameManager> gameManager;
    engine::Handle<engine::GameObject> canvasRestore;
    engine::Handle<engine::GameObject> canvasRestoreConfirm;
    engine::Handle<engine::GameObject> firebaseConnector;
    engine::Handle<engine::InputField> inputFieldId;
    engine::Handle<engine::InputField> inputFieldPw;
    bool wasRestored = false; // a restore succeeded in this run of the scene

    void onClickOk();
    void onClickCancel();

    // What the confirmation asks: the backup's date (from a 14-character
    // stamp; any other shows dashes), its highest character and the
    // restores left.
    static std::string confirmationText(std::string_view backupTimeStamp, std::string_view hi_chara,
                                        std::int32_t hi_level, std::int32_t backupCount);

private:
    // The sign-in, then the backup check.
    engine::Step DelayLogin(CloudTicketRef ticket);
};
