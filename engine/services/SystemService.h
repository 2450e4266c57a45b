#pragma once

#include "engine/core/Settings.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whether an address may go to the browser: http: or https: (any letter
// case) and no control characters. Anything else could start a local
// program or smuggle a second argument.
[[nodiscard]] Status checkWebAddress(std::string_view url);

// What the operating system offers the game: the browser and the version.
// Loading the first scene again is Engine::requestReload.
class SystemService {
public:
    virtual ~SystemService() = default;
    // Only http: and https: addresses are opened.
    virtual Status openUrl(std::string_view url) = 0;
    virtual std::string versionString() const = 0;
};

// Records the addresses it would open; for headless runs and tests. It
// refuses what the desktop one refuses.
class ScriptedSystemService final : public SystemService {
public:
    explicit ScriptedSystemService(std::string version = "0.0.0") : m_version(std::move(version)) {}
    Status openUrl(std::string_view url) override {
        if (Status s = checkWebAddress(url); !s)
            return s;
        m_opened.emplace_back(url);
        return Status::success();
    }
    std::string versionString() const override { return m_version; }
    const std::vector<std::string>& opened() const { return m_opened; }

private:
    std::string m_version;
    std::vector<std::string> m_opened;
};

} // namespace engine
