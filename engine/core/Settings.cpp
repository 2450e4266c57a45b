/*
 * Holds setting values as text in two maps and turns them into typed values on each read. A lookup
 * goes through the set values, then the defaults, then the fallback declared in the registry.
 * Files and overrides are checked against the registry before they reach set(), which checks
 * nothing itself and replaces any earlier value, so overrides must be applied after the file. The
 * path functions at the end work from environment variables and do not consult the settings.
 */
#include "engine/core/Settings.h"

#include "engine/core/Log.h"
#include "engine/core/SettingRegistry.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace engine {

Settings& Settings::instance() {
    static Settings s;
    return s;
}

void Settings::setDefault(std::string key, std::string value) {
    m_defaults[std::move(key)] = std::move(value);
}

void Settings::set(std::string key, std::string value) { m_values[std::move(key)] = std::move(value); }

// Declarations live in the registry, so declared fallbacks still answer after this.
void Settings::clear() {
    m_defaults.clear();
    m_values.clear();
}

namespace {
using Assignments = std::vector<std::pair<std::string, std::string>>;

// Writes one pair per leaf: {"a": {"b": 1, "c": true}} gives a.b = "1" and a.c = "true". Strings
// lose their quotes, arrays and null are kept as JSON text, and an empty object adds nothing.
void flatten(const nlohmann::json& j, const std::string& prefix, Assignments& out) {
    for (auto& [k, v] : j.items()) {
        std::string key = prefix.empty() ? k : prefix + "." + k;
        if (v.is_object())
            flatten(v, key, out);
        else if (v.is_string())
            out.emplace_back(key, v.get<std::string>());
        else
            out.emplace_back(key, v.dump());
    }
}
} // namespace

Status Settings::loadJson(std::string_view text) {
    // The parser itself keeps no stack, but reading the values back does:
    // deeper nesting than any settings need is refused before that.
    constexpr int kMaxDepth = 64;
    bool tooDeep = false;
    // Once set, the flag stays set and every later value is dropped too, so the depth of what gets
    // built remains bounded.
    auto checkDepth = [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        tooDeep = tooDeep || depth > kMaxDepth;
        return !tooDeep;
    };
    // The last argument turns exceptions off: a syntax error comes back as a discarded value
    // instead.
    nlohmann::json j = nlohmann::json::parse(text, checkDepth, false);
    // Has to be tested before is_discarded(), since refusing values in the callback can also leave
    // a discarded result, and the message would then name the wrong cause.
    if (tooDeep)
        return Status::failure("settings are nested more than " + std::to_string(kMaxDepth) + " levels deep");
    if (j.is_discarded() || !j.is_object())
        return Status::failure("settings are not a JSON object");
    Assignments assignments;
    flatten(j, "", assignments);
    // A wrong value refuses the whole file; a key this version does not
    // know may belong to another one, so it only earns a warning.
    auto& registry = SettingRegistry::instance();
    // All values are checked before the first is stored, so a refused file changes no setting.
    // check() fails for unknown keys as well; the extra find() lets those through to the warning
    // below.
    for (auto& [key, value] : assignments)
        if (Status s = registry.check(key, value); !s && registry.find(key))
            return s;
    for (auto& [key, value] : assignments) {
        if (!registry.find(key))
            logWarning("unknown setting \"" + key + "\" has no effect");
        set(key, value);
    }
    return Status::success();
}

Status Settings::loadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in)
        return Status::failure("cannot read " + path.string());
    std::stringstream ss;
    ss << in.rdbuf();
    Status s = loadJson(ss.str());
    if (!s)
        return Status::failure(path.string() + ": " + s.reason);
    return s;
}

Status Settings::applyOverride(std::string_view assignment) {
    // Splits at the first "=", so "a=b=c" sets a to "b=c". "a=" is an empty value, which a Text
    // setting accepts and a number does not.
    auto eq = assignment.find('=');
    if (eq == std::string_view::npos || eq == 0)
        return Status::failure("expected key=value, got \"" + std::string(assignment) + "\"");
    std::string_view key = assignment.substr(0, eq), value = assignment.substr(eq + 1);
    if (Status s = SettingRegistry::instance().check(key, value); !s)
        return s;
    set(std::string(key), std::string(value));
    return Status::success();
}

namespace {
const std::optional<std::string>& declaredFallback(std::string_view key) {
    // A static, because the function returns a reference that must outlive the call.
    static const std::optional<std::string> none;
    const SettingInfo* info = SettingRegistry::instance().find(key);
    return info ? info->fallback : none;
}
} // namespace

bool Settings::has(std::string_view key) const {
    // Looks in the same three places as getString; getInt relies on the two agreeing.
    return m_values.contains(key) || m_defaults.contains(key) || declaredFallback(key).has_value();
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    if (auto it = m_values.find(key); it != m_values.end())
        return it->second;
    if (auto it = m_defaults.find(key); it != m_defaults.end())
        return it->second;
    // The caller's fallback counts only when the key has no declared one.
    return declaredFallback(key).value_or(std::string(fallback));
}

std::optional<long long> Settings::getInt(std::string_view key) const {
    if (!has(key))
        return std::nullopt;
    std::string text = getString(key);
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(text.c_str(), &end, 10);
    // Text that is only partly a number, such as "12x", reads as absent, as does one out of range;
    // a random stream with such a seed follows the clock.
    if (text.empty() || *end != '\0' || errno == ERANGE)
        return std::nullopt;
    return v;
}

long long Settings::getInt(std::string_view key, long long fallback) const {
    return getInt(key).value_or(fallback);
}

double Settings::getDouble(std::string_view key, double fallback) const {
    std::string text = getString(key);
    // An unset key and one set to empty text look the same here, and both give the fallback.
    if (text.empty())
        return fallback;
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // "inf", "nan" and overflowing texts are no usable setting.
    return *end == '\0' && std::isfinite(v) ? v : fallback;
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    std::string text = getString(key);
    if (text == "true" || text == "1")
        return true;
    if (text == "false" || text == "0")
        return false;
    // Any other text ends here, including "TRUE" and the empty text of an unset key.
    return fallback;
}

namespace {
std::filesystem::path xdgBase(const char* var, const char* homeSuffix) {
    // A variable that is set but empty counts as unset.
    if (const char* v = std::getenv(var); v && *v)
        return v;
    const char* home = std::getenv("HOME");
    // Without HOME the path is relative to the working directory.
    return std::filesystem::path(home ? home : ".") / homeSuffix;
}

std::filesystem::path xdgDir(const char* var, const char* homeSuffix) {
    return xdgBase(var, homeSuffix) / "vantrek";
}
} // namespace

std::filesystem::path xdgDataHome() { return xdgBase("XDG_DATA_HOME", ".local/share"); }

std::filesystem::path settingsFilePath() { return xdgDir("XDG_CONFIG_HOME", ".config") / "settings.json"; }

Status prepareDataDir(const std::optional<std::filesystem::path>& override, std::filesystem::path& out) {
    // Assigned before the folder is made, so the caller has the chosen path even on failure.
    out = override ? *override : xdgDir("XDG_DATA_HOME", ".local/share");
    std::error_code ec;
    // The return value is also false for a folder that already exists, so success is judged by the
    // error code and a look at the path.
    std::filesystem::create_directories(out, ec);
    if (ec || !std::filesystem::is_directory(out))
        return Status::failure("cannot create the data folder " + out.string() + ": " + ec.message());
    return Status::success();
}

} // namespace engine
