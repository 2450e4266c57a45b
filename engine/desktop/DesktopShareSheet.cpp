/*
 * Saves a shared picture, puts the text on the clipboard and reports both results in one notice.
 * share() does the work and sets a hide time in game time; the frame hook then keeps the notice
 * over the scene until that time passes. The hide time doubles as the state: while it is unset, no
 * notice is up and frame() leaves the scene alone.
 */
#include "engine/desktop/DesktopShareSheet.h"

#include "engine/core/Engine.h"
#include "engine/core/FrameHook.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/desktop/PicturesFolder.h"
#include "engine/ui/Text.h"

#include <SDL.h>

#include <ctime>
#include <system_error>

namespace engine {

namespace {

Status sdlClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        return Status::failure(SDL_GetError());
    return Status::success();
}

std::tm localNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

} // namespace

DesktopShareSheet::DesktopShareSheet(Engine& engine, Clipboard clipboard)
    : m_engine(engine), m_clipboard(std::move(clipboard)), m_overlay("ShareNotice", [this](GameObject& root) {
          // This builder runs on the overlay's first root() call and again after the canvas is
          // lost, not in the constructor. It refreshes m_text each time, so the label must be
          // reached through that handle.
          GameObject& box = overlay::panel(root, "PanelShareNotice", {0.5f, 0}, {1000, 260}, {0, 260},
                                           {0, 0, 0, 0.8f}, overlay::Taps::Pass);
          m_text = overlay::label(box, "TextShareNotice", {960, 240}, {}, 32);
          box.setActive(m_hideAt.has_value());
      }) {}

std::shared_ptr<DesktopShareSheet> DesktopShareSheet::install(Engine& engine) {
    auto sheet = std::make_shared<DesktopShareSheet>(engine, sdlClipboard);
    engine.provide<ShareSheet>(sheet);
    // A weak pointer, so the hook does not keep the sheet alive and does nothing once it is gone.
    std::weak_ptr<DesktopShareSheet> weak = sheet;
    auto frame = [weak] {
        if (auto s = weak.lock())
            s->frame();
    };
    // Run at both points, so that a root object added by the timed steps does not end up over the
    // notice.
    addFrameHook(engine, {.atInput = frame, .afterSteps = frame});
    return sheet;
}

// The path is written to saved before the copy is tried, so it names a real picture only when the
// status is success.
Status DesktopShareSheet::savePicture(const std::filesystem::path& image, std::filesystem::path& saved) {
    std::filesystem::path folder;
    if (Status s = picturesFolder(folder); !s)
        return s;
    saved = datedPictureName(folder, localNow());
    std::error_code ec;
    // Never over another file: the name is new, and the copy refuses one.
    if (!std::filesystem::copy_file(image, saved, std::filesystem::copy_options::none, ec))
        return Status::failure("cannot copy it to " + saved.string() + ": " + ec.message());
    return Status::success();
}

void DesktopShareSheet::share(const ShareItem& item) {
    std::string notice;
    std::filesystem::path saved;
    if (item.image.empty()) {
        notice = "スクリーンショットを撮れませんでした。";
    } else if (Status s = savePicture(item.image, saved); !s) {
        logError("Share: the picture was not saved: " + s.reason);
        notice = "スクリーンショットを保存できませんでした：\n" + s.reason;
    } else {
        logInfo("Share: the picture is " + saved.string());
        notice = "スクリーンショットを保存しました：\n" + saved.string();
    }
    // Tried whatever became of the picture, so a failed save still leaves the text to paste. Text
    // and link are joined with no separator.
    if (Status s = m_clipboard(item.text + item.link); !s) {
        logError("Share: the clipboard refused the text: " + s.reason);
        notice += "\n文章をクリップボードにコピーできませんでした。";
    } else {
        notice += "\n文章をクリップボードにコピーしました。";
    }
    showNotice(std::move(notice));
}

void DesktopShareSheet::showNotice(std::string text) {
    // Set before root(), because a first build reads it to decide whether the box starts active. A
    // second share replaces the notice and restarts its time.
    m_hideAt = m_engine.time().gameTime + kNoticeSeconds;
    m_overlay.root(m_engine);
    if (Text* t = m_text.get()) {
        t->setText(std::move(text));
        t->gameObject().parent()->setActive(true);
    }
}

std::string DesktopShareSheet::notice() const {
    const Text* t = m_text.get();
    return t && m_hideAt ? t->text() : std::string();
}

void DesktopShareSheet::frame() {
    if (!m_hideAt)
        return; // nothing on screen: the scene need not be touched
    m_overlay.root(m_engine);
    // The small tolerance absorbs rounding in summed tick times: a notice due to hide at 15 goes
    // at 14.99999999 rather than a tick later.
    if (m_engine.time().gameTime + 1e-7 < *m_hideAt)
        return;
    m_hideAt.reset();
    if (Text* t = m_text.get())
        t->gameObject().parent()->setActive(false);
}

} // namespace engine
