#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

namespace engine {

// What the player shares: a text, a link line and a picture file. An empty
// image path shares no picture (the capture failed).
struct ShareItem {
    std::string text;
    std::string link;
    std::filesystem::path image;
};

// The system's share sheet. What happens after it opens is the system's,
// and it tells the player itself how it went.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void share(const ShareItem& item) = 0;
};

// Records what was shared and whether the picture was there at that moment;
// for tests and headless runs, which print each share as it comes.
class ScriptedShareSheet final : public ShareSheet {
public:
    struct Shared {
        ShareItem item;
        bool imageExisted = false;
    };

    void share(const ShareItem& item) override {
        std::error_code ec;
        Shared s{item, !item.image.empty() && std::filesystem::is_regular_file(item.image, ec)};
        m_shared.push_back(s);
        if (onShare)
            onShare(s);
    }
    const std::vector<Shared>& shared() const { return m_shared; }

    std::function<void(const Shared&)> onShare;

private:
    std::vector<Shared> m_shared;
};

} // namespace engine
