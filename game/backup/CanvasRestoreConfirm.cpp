#include "game/backup/CanvasRestoreConfirm.h"

#include "engine/core/Engine.h"
#include "game/backup/CanvasRestore.h"
#include "game/backup/CloudPoll.h"
#include "game/backup/FirebaseConnector.h"
#include "game/battle/SceneLookup.h"

using namespace CloudScreen;

namespace {
constexpr std::string_view kRestored = "復元が完了しました。\r\n「戻る」ボタンを押すとアプリが再起動します。";
constexpr std::string_view kRestoreFailed = "復元に失敗しました。";
} // namespace

void CanvasRestoreConfirm::onClickYes() {
    setButtons(canvasRestoreConfirm, {BUTTON_YES, BUTTON_NO}, false);
    startStep(DelayRead(connector(firebaseConnector).firebaseRead()));
}

void CanvasRestoreConfirm::onClickNo() {
    setMessage(canvasRestoreConfirm, "");
    show(canvasRestoreConfirm, false);
}

// A read that answers after this gives up is dropped by the connector, so
// "復元に失敗しました。" always means nothing was restored.
engine::Step CanvasRestoreConfirm::DelayRead(CloudTicketRef ticket) {
    CloudPoll poll(engine().time(), std::move(ticket), CloudPoll::kLooks, "DelayRead()");
    co_await poll.answered();
    setButtons(canvasRestoreConfirm, {BUTTON_YES, BUTTON_NO}, true);
    if (poll.outcome() == CloudOutcome::Success) {
        FirebaseConnector& connector = CloudScreen::connector(firebaseConnector);
        connector.restore_DT = networkNow(gameManager);
        connector.BackupCountDesc();
        scene::component<CanvasRestore>(scene::deref(canvasRestore, "canvasRestore"), "CanvasRestore")
            .wasRestored = true;
        setMessage(canvasRestore, kRestored);
        clear(inputFieldId);
        clear(inputFieldPw);
    } else {
        setMessage(canvasRestore, kRestoreFailed);
    }
    show(canvasRestoreConfirm, false);
}
