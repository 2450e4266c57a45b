#include "game/backup/CanvasBackup.h"

#include "engine/core/Engine.h"
#include "game/backup/CloudPoll.h"
#include "game/backup/FirebaseConnector.h"

using namespace CloudScreen;

namespace {
constexpr std::string_view kBackedUp =
    "バックアップが完了しました。\r\n引継ぎ先の端末で復元を実行してください。";
constexpr std::string_view kWriteFailed = "バックアップに失敗しました。";
} // namespace

// OK stays off from the sign-in to the end of the write: a second backup
// must not start while the first one's answer is out.
void CanvasBackup::onClickOk() {
    setMessage(canvasBackup, "");
    FirebaseConnector& connector = CloudScreen::connector(firebaseConnector);
    if (backupOrRestoreTooSoon(connector, networkNow(gameManager)))
        return setMessage(canvasBackup, kBackupOrRestoreTooSoon);
    setButtons(canvasBackup, {BUTTON_OK, BUTTON_CANCEL}, false);
    startStep(DelayLogin(connector.SignIn(typed(inputFieldId), typed(inputFieldPw))));
}

void CanvasBackup::onClickCancel() {
    setMessage(canvasBackup, "");
    show(canvasBackup, false);
}

void CanvasBackup::onClickCreateId() { show(canvasCreateId, true); }

void CanvasBackup::onClickResetPW() { show(canvasResetPW, true); }

engine::Step CanvasBackup::DelayLogin(CloudTicketRef ticket) {
    CloudPoll poll(engine().time(), std::move(ticket), CloudPoll::kLooks, "DelayLogin()");
    co_await poll.answered();
    setButtons(canvasBackup, {BUTTON_CANCEL}, true);
    if (poll.outcome() == CloudOutcome::Success) {
        startStep(DelayWrite(CloudScreen::connector(firebaseConnector).firebaseWrite()));
        co_return;
    }
    setMessage(canvasBackup, signInFailure(poll.outcome()));
    setButtons(canvasBackup, {BUTTON_OK}, true);
}

engine::Step CanvasBackup::DelayWrite(CloudTicketRef ticket) {
    CloudPoll poll(engine().time(), std::move(ticket), CloudPoll::kLooks, "DelayWrite()");
    co_await poll.answered();
    if (poll.outcome() == CloudOutcome::Success) {
        CloudScreen::connector(firebaseConnector).backup_DT = networkNow(gameManager);
        setMessage(canvasBackup, kBackedUp);
        clear(inputFieldId);
        clear(inputFieldPw);
    } else {
        setMessage(canvasBackup, kWriteFailed);
    }
    setButtons(canvasBackup, {BUTTON_OK, BUTTON_CANCEL}, true);
}
