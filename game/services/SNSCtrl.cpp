/*
 * Builds the share texts and runs a timed step that captures the screen to a file and hands it to
 * the share sheet. Both Tweet methods go through startShare, which drops a press while m_preparing
 * is raised; the step itself raises and lowers that flag. A capture that fails or stays silent
 * costs only the picture, since the text and link are shared all the same.
 */
#include "game/services/SNSCtrl.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SettingRegistry.h"
#include "engine/services/PrefStore.h"
#include "engine/services/ScreenCapture.h"
#include "engine/services/ShareSheet.h"
#include "game/battle/GameManager.h"
#include "game/data/StoredValues.h"
#include "game/services/ScopedFlag.h"

#include <filesystem>
#include <memory>
#include <system_error>

namespace {

constexpr const char* kHashtags = "#Sorvekan #Lumeria #LumeriaProject";
// A capture is written at the end of the frame it was asked in; one that
// has not answered by then is not coming.
constexpr double kCaptureLimitSeconds = 10;

const engine::Setting kStoreLink{"share.store_link", engine::SettingType::Text, "https://vantrek.example/",
                                 "web address of the game's store page, on the share's link line"};

} // namespace

std::string SNSCtrl::mainScreenText(std::int32_t stage, std::int32_t maxBossCnt) {
    // The boss count goes before the stage: stage 12 with 3 bosses gives the boss line with 3,
    // stage 12 with 0 bosses the stage line with 12.
    if (maxBossCnt >= 1)
        return "最終ステージボス" + std::to_string(maxBossCnt) + "体を討伐！！";
    return "ステージ" + std::to_string(stage) + "まで進撃中！\n" + kHashtags;
}

std::string SNSCtrl::gachaText() { return std::string("ガチャ結果！\n") + kHashtags; }

std::string SNSCtrl::linkLine(std::string_view link) { return "\n【Android】" + std::string(link); }

void SNSCtrl::TweetMainScreen() {
    engine::PrefStore& store = StoredValues::store();
    startShare(mainScreenText(store.getInt(GameManager::KEY_STAGE, 1),
                              store.getInt(GameManager::KEY_MAXBOSS_CNT, 0)));
}

void SNSCtrl::TweetGacha() { startShare(gachaText()); }

void SNSCtrl::startShare(std::string text) {
    if (m_preparing) {
        engine::logInfo("SNSCtrl: a share is being prepared; the press is ignored");
        return;
    }
    startStep(ShareScreenShot(std::move(text)));
}

// The text is taken by value because the step outlives the call that starts it; a reference could
// dangle after the first wait.
engine::Step SNSCtrl::ShareScreenShot(std::string text) {
    ScopedFlag preparing(m_preparing);
    auto* sheet = engine().service<engine::ShareSheet>();
    std::filesystem::path folder = engine::settings().getString("engine.data_dir");
    if (!sheet || folder.empty()) {
        engine::logError("SNSCtrl: sharing is not available in this run");
        co_return;
    }
    std::filesystem::path image = folder / kScreenShotName;
    std::error_code ec;
    // A file that is not there sets no error, so a first share logs nothing here.
    std::filesystem::remove(image, ec);
    if (ec)
        engine::logError("SNSCtrl: cannot delete the last screenshot " + image.string() + ": " +
                         ec.message());
    auto* capture = engine().service<engine::ScreenCapture>();
    std::shared_ptr<engine::CaptureRequest> request = capture ? capture->capture(image) : nullptr;
    co_await engine::endOfFrame();
    std::string link = linkLine(kStoreLink.text());
    co_await engine::waitSeconds(1);
    // The limit counts from here, after the one-second wait, so a silent capture is given up about
    // 11 seconds after it was asked for.
    const double giveUpAt = engine().time().gameTime + kCaptureLimitSeconds;
    // Without a request the wait ends at once; with one it ends when the capture is done, well or
    // badly.
    co_await engine::waitUntil(
        [&] { return !request || request->done || engine().time().gameTime >= giveUpAt; });
    bool written = request && request->done && request->ok;
    if (!written)
        engine::logError("SNSCtrl: the screenshot could not be written; sharing without it");
    sheet->share({text, link, written ? image : std::filesystem::path()});
}
