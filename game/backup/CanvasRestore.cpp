#include "game/backup/CanvasRestore.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Utf8.h"
#include "game/backup/CloudPoll.h"
#include "game/backup/FirebaseConnector.h"
#include "game/battle/SceneLookup.h"

#include <vector>

using namespace CloudScreen;

namespace {
constexpr std::string_view kCheckFailed = "バックアップデータの読み込みに失敗しました。";
constexpr std::string_view kNoRestoresLeft = "現在のバックアップデータから復元できる回数を越えました。\r\n新"
                                             "しいバックアップデータを作成してください。";

// The stamp's characters; a stamp of another length than 14 reads as the dashes.
std::vector<std::string_view> stampCharacters(std::string_view stamp) {
    std::vector<std::string_view> out;
    engine::forEachUtf8CodePoint(stamp, [&](char32_t, std::string_view bytes) { out.push_back(bytes); });
    if (out.size() != 14)
        return stampCharacters(BackupRecord::kNoTimeStamp);
    return out;
}

std::string join(const std::vector<std::string_view>& pieces, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to; ++i)
        out += pieces[i];
    return out;
}
} // namespace

std::string CanvasRestore::confirmationText(std::string_view backupTimeStamp, std::string_view hi_chara,
                                            std::int32_t hi_level, std::int32_t backupCount) {
    std::vector<std::string_view> stamp = stampCharacters(backupTimeStamp);
    return std::string("●現在のバックアップデータ\r\n") + "バックアップした日：" + join(stamp, 0, 4) + "/" +
           join(stamp, 4, 6) + "/" + join(stamp, 6, 8) + "\r\n" + "最高レベルキャラ：" +
           std::string(hi_chara) + " Lv." + std::to_string(hi_level) + "\r\n" +
           "このデータからの残り復元回数：" + std::to_string(backupCount) + "回\r\n" +
           "\r\n現在のバックアップデータをこの端末に復元します。よろしいですか？\r\n";
}

void CanvasRestore::onClickOk() {
    setMessage(canvasRestore, "");
    FirebaseConnector& connector = CloudScreen::connector(firebaseConnector);
    if (backupOrRestoreTooSoon(connector, networkNow(gameManager)))
        return setMessage(canvasRestore, kBackupOrRestoreTooSoon);
    setButtons(canvasRestore, {BUTTON_OK, BUTTON_CANCEL}, false);
    startStep(DelayLogin(connector.SignIn(typed(inputFieldId), typed(inputFieldPw))));
}

// The restart: every scene object is made anew from the store, which holds
// the restored game; the store, the master tables and the services stay.
void CanvasRestore::onClickCancel() {
    if (wasRestored)
        engine().requestReload();
    setMessage(canvasRestore, "");
    show(canvasRestore, false);
}

// OK stays off through the check as well: a second restore must not start
// while this one's answers are out.
engine::Step CanvasRestore::DelayLogin(CloudTicketRef ticket) {
    CloudPoll signIn(engine().time(), std::move(ticket), CloudPoll::kLooks, "DelayLogin()");
    co_await signIn.answered();
    setButtons(canvasRestore, {BUTTON_CANCEL}, true);
    if (signIn.outcome() != CloudOutcome::Success) {
        setMessage(canvasRestore, signInFailure(signIn.outcome()));
        setButtons(canvasRestore, {BUTTON_OK}, true);
        co_return;
    }
    CloudPoll check(engine().time(), CloudScreen::connector(firebaseConnector).firebaseBackupComfirm(),
                    kCheckLooks);
    co_await check.answered();
    setButtons(canvasRestore, {BUTTON_OK}, true);
    // Closed while the check was out: a confirmation now would restore a
    // game whose only restart button is on the hidden screen.
    if (!scene::deref(canvasRestore, "canvasRestore").activeInHierarchy()) {
        engine::logInfo("the restore screen was closed during the backup check: its answer is dropped");
        co_return;
    }
    const FirebaseConnector& connector = CloudScreen::connector(firebaseConnector);
    if (check.outcome() != CloudOutcome::Success)
        setMessage(canvasRestore, kCheckFailed);
    else if (connector.backupCount < 1)
        setMessage(canvasRestore, kNoRestoresLeft);
    else {
        setMessage(canvasRestoreConfirm, confirmationText(connector.backupTimeStamp, connector.hi_chara,
                                                          connector.hi_level, connector.backupCount));
        show(canvasRestoreConfirm, true);
    }
}
