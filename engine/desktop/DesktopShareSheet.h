#pragma once

#include "engine/core/Settings.h"
#include "engine/desktop/EngineOverlay.h"
#include "engine/services/ShareSheet.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Engine;
class Text;

// The share sheet of a window: the picture is copied into the user's
// pictures folder under a new dated name, the text and link line are put on
// the clipboard, and a notice over the game says where the picture went
// (or why it did not) for a few seconds.
class DesktopShareSheet final : public ShareSheet {
public:
    static constexpr double kNoticeSeconds = 5;
    // Puts text on the system clipboard; false with a reason when it cannot.
    using Clipboard = std::function<Status(const std::string& text)>;

    DesktopShareSheet(Engine& engine, Clipboard clipboard);
    // Provides one that uses SDL's clipboard, with its frame hook.
    static std::shared_ptr<DesktopShareSheet> install(Engine& engine);

    void share(const ShareItem& item) override;

    // The notice being shown, or empty.
    std::string notice() const;
    // Hides the notice once its time is up and keeps it over the scene.
    void frame();

private:
    Status savePicture(const std::filesystem::path& image, std::filesystem::path& saved);
    void showNotice(std::string text);

    Engine& m_engine;
    Clipboard m_clipboard;
    EngineOverlay m_overlay;
    Handle<Text> m_text;
    std::optional<double> m_hideAt; // game time
};

} // namespace engine
