#include "engine/core/Settings.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine {

Settings& Settings::instance() {
    static Settings s;
    return s;
}

void Settings::setDefault(std::string key, std::string value) {
    m_defaults[std::move(key)] = std::move(value);
}

void Settings::set(std::string key, std::string value) { m_values[std::move(key)] = std::move(value); }

void Settings::clear() {
    m_defaults.clear();
    m_values.clear();
}

namespace {
void flatten(const nlohmann::json& j, const std::string& prefix, Settings& out) {
    for (auto& [k, v] : j.items()) {
        std::string key = prefix.empty() ? k : prefix + "." + k;
        if (v.is_object())
            flatten(v, key, out);
        else if (v.is_string())
            out.set(key, v.get<std::string>());
        else
            out.set(key, v.dump());
    }
}
} // namespace

Status Settings::loadJson(std::string_view text) {
    // The parser itself keeps no stack, but reading the values back does:
    // deeper nesting than any settings need is refused before that.
    constexpr int kMaxDepth = 64;
    bool tooDeep = false;
    auto checkDepth = [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        tooDeep = tooDeep || depth > kMaxDepth;
        return !tooDeep;
    };
    nlohmann::json j = nlohmann::json::parse(text, checkDepth, false);
    if (tooDeep)
        return Status::failure("settings are nested more than " + std::to_string(kMaxDepth) + " levels deep");
    if (j.is_discarded() || !j.is_object())
        return Status::failure("settings are not a JSON object");
    flatten(j, "", *this);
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
    auto eq = assignment.find('=');
    if (eq == std::string_view::npos || eq == 0)
        return Status::failure("expected key=value, got \"" + std::string(assignment) + "\"");
    set(std::string(assignment.substr(0, eq)), std::string(assignment.substr(eq + 1)));
    return Status::success();
}

bool Settings::has(std::string_view key) const { return m_values.contains(key) || m_defaults.contains(key); }

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    if (auto it = m_values.find(key); it != m_values.end())
        return it->second;
    if (auto it = m_defaults.find(key); it != m_defaults.end())
        return it->second;
    return std::string(fallback);
}

std::optional<long long> Settings::getInt(std::string_view key) const {
    if (!has(key))
        return std::nullopt;
    std::string text = getString(key);
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno == ERANGE)
        return std::nullopt;
    return v;
}

long long Settings::getInt(std::string_view key, long long fallback) const {
    return getInt(key).value_or(fallback);
}

double Settings::getDouble(std::string_view key, double fallback) const {
    std::string text = getString(key);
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
    return fallback;
}

namespace {
std::filesystem::path xdgDir(const char* var, const char* homeSuffix) {
    if (const char* v = std::getenv(var); v && *v)
        return std::filesystem::path(v) / "vantrek";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / homeSuffix / "vantrek";
}
} // namespace

std::filesystem::path settingsFilePath() { return xdgDir("XDG_CONFIG_HOME", ".config") / "settings.json"; }

Status prepareDataDir(const std::optional<std::filesystem::path>& override, std::filesystem::path& out) {
    out = override ? *override : xdgDir("XDG_DATA_HOME", ".local/share");
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (ec || !std::filesystem::is_directory(out))
        return Status::failure("cannot create the data folder " + out.string() + ": " + ec.message());
    return Status::success();
}

} // namespace engine
