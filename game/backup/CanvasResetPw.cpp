#include "game/backup/CanvasResetPw.h"

#include "engine/core/Engine.h"
#include "game/backup/CloudPoll.h"
#include "game/backup/FirebaseConnector.h"

using namespace CloudScreen;

namespace {
constexpr std::string_view kSent = "パスワードリセットメールを送付しました。";
constexpr std::string_view kWrongId = "ID（メールアドレス）が違います。";
} // namespace

// The reset button waits for its answer, so that a second tap cannot start
// a second request over the first.
void CanvasResetPw::onClickReset() {
    setMessage(canvasBackup, "");
    setButtons(canvasResetPW, {BUTTON_RESET}, false);
    startStep(DelayResetPW(connector(firebaseConnector).ResetPW(typed(inputFieldId))));
}

void CanvasResetPw::onClickCancel() {
    setMessage(canvasBackup, "");
    show(canvasResetPW, false);
}

engine::Step CanvasResetPw::DelayResetPW(CloudTicketRef ticket) {
    CloudPoll poll(engine().time(), std::move(ticket), CloudPoll::kLooks, "DelayResetPW()");
    co_await poll.answered();
    if (poll.outcome() == CloudOutcome::Success) {
        setMessage(canvasBackup, kSent);
        clear(inputFieldId);
        show(canvasResetPW, false);
    } else {
        setMessage(canvasResetPW, kWrongId);
    }
    setButtons(canvasResetPW, {BUTTON_RESET}, true);
}
