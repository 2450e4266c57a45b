#include "game/backup/CanvasCreateId.h"

#include "engine/core/Engine.h"
#include "engine/ui/Utf8.h"
#include "game/backup/CloudPoll.h"
#include "game/backup/FirebaseConnector.h"

#include <algorithm>

using namespace CloudScreen;

namespace {
constexpr std::string_view kNoId = "ID（メールアドレス）を入力してください。";
constexpr std::string_view kPasswordLength = "パスワードは6～20文字で入力してください。";
constexpr std::string_view kPasswordLetters = "パスワードは英数字のみで入力してください。";
constexpr std::string_view kTooSoon = "ユーザは続けて作成できません。しばらく経ってから作成してください。";
constexpr std::string_view kFailed = "ユーザIDの新規作成に失敗しました。";
constexpr std::string_view kCreated =
    "ユーザIDの新規作成に成功しました。\r\nデータのバックアップを行ってください。";

bool asciiLetterOrDigit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}
} // namespace

std::string_view CanvasCreateId::checkInputs(std::string_view id, std::string_view password) {
    if (id.empty())
        return kNoId;
    if (std::size_t units = engine::utf16Length(password); units < 6 || units > 20)
        return kPasswordLength;
    if (!std::all_of(password.begin(), password.end(), asciiLetterOrDigit))
        return kPasswordLetters;
    return {};
}

void CanvasCreateId::onClickOk() {
    setText(textMessage, "");
    std::string id = typed(inputFieldId);
    std::string password = typed(inputFieldPw);
    FirebaseConnector& connector = CloudScreen::connector(firebaseConnector);
    std::string_view refusal = checkInputs(id, password);
    if (refusal.empty() && tooSoon(connector.createUser_DT, networkNow(gameManager)))
        refusal = kTooSoon;
    if (!refusal.empty())
        return setText(textMessage, refusal);
    setButtons(canvasCreateId, {BUTTON_YES, BUTTON_NO}, false);
    startStep(DelayCreateUser(connector.firebaseCreateUser(id, password)));
}

void CanvasCreateId::onClickCancel() {
    setText(textMessage, "");
    show(canvasCreateId, false);
}

engine::Step CanvasCreateId::DelayCreateUser(CloudTicketRef ticket) {
    CloudPoll poll(engine().time(), std::move(ticket), CloudPoll::kLooks, "DelayLogin()");
    co_await poll.answered();
    if (poll.outcome() == CloudOutcome::Success) {
        CloudScreen::connector(firebaseConnector).createUser_DT = networkNow(gameManager);
        setMessage(canvasBackup, kCreated);
        clear(inputFieldId);
        clear(inputFieldPw);
        show(canvasCreateId, false);
    } else {
        setMessage(canvasCreateId, kFailed);
    }
    setButtons(canvasCreateId, {BUTTON_YES, BUTTON_NO}, true);
}
