#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Result of an operation that can fail for a reason the player or the
// operator should read.
struct [[nodiscard]] Status {
    bool ok = true;
    std::string reason;
    static Status success() { return {}; }
    static Status failure(std::string why) { return {false, std::move(why)}; }
    explicit operator bool() const { return ok; }
};

// Settings: declared fallbacks (SettingRegistry), compiled-in defaults,
// then settings.json, then --set overrides. Values are kept as text and
// parsed on read.
class Settings {
public:
    static Settings& instance();

    void setDefault(std::string key, std::string value);
    void set(std::string key, std::string value);
    // A JSON object whose members become settings; nested objects join
    // their keys with dots ({"time": {"public_url": …}} is time.public_url).
    // A value of the wrong type for its declared setting refuses the whole
    // file; an undeclared key is logged as a warning.
    Status loadFile(const std::filesystem::path& path);
    Status loadJson(std::string_view text);
    // "key=value" for a declared key and a value of its type.
    Status applyOverride(std::string_view assignment);
    void clear();

    bool has(std::string_view key) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    std::optional<long long> getInt(std::string_view key) const;
    long long getInt(std::string_view key, long long fallback) const;
    double getDouble(std::string_view key, double fallback) const;
    bool getBool(std::string_view key, bool fallback) const;

private:
    std::map<std::string, std::string, std::less<>> m_defaults;
    std::map<std::string, std::string, std::less<>> m_values;
};

inline Settings& settings() { return Settings::instance(); }

// The player's data folder: --data-dir, else $XDG_DATA_HOME/vantrek, else
// ~/.local/share/vantrek. Created when missing.
Status prepareDataDir(const std::optional<std::filesystem::path>& override, std::filesystem::path& out);
// $XDG_DATA_HOME, else ~/.local/share: the root of every program's data folder.
std::filesystem::path xdgDataHome();
// $XDG_CONFIG_HOME/vantrek/settings.json, else ~/.config/vantrek/settings.json.
std::filesystem::path settingsFilePath();

} // namespace engine
