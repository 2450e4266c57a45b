/*
 * Records what each setting may hold and tests texts against it. Setting objects add their
 * declaration to the one registry as they are constructed; check() then finds the declaration for
 * a key and lets misfit() say what the value should have been. The registry holds no current
 * values: a Setting's readers fetch those from settings(), which in turn comes back here for
 * declared fallbacks.
 */
#include "engine/core/SettingRegistry.h"

#include <cassert>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {
// Whether a key matches a declared key whose "*" parts stand for any one part.
bool matches(std::string_view pattern, std::string_view key) {
    // Compares both keys part by part. "random.*.seed" takes "random.range.seed", but not
    // "random.a.b.seed", where "b" meets "seed", nor "random..seed", whose middle part is empty.
    while (true) {
        auto p = pattern.find('.'), k = key.find('.');
        std::string_view pp = pattern.substr(0, p), kp = key.substr(0, k);
        if (kp.empty() || (pp != "*" && pp != kp))
            return false;
        // At least one key is on its last part here; they match only if both are, so that p and k
        // are both npos.
        if (p == std::string_view::npos || k == std::string_view::npos)
            return p == k;
        pattern.remove_prefix(p + 1);
        key.remove_prefix(k + 1);
    }
}

bool isInteger(const std::string& text) {
    char* end = nullptr;
    // strtoll reports overflow through errno but never resets it, so an old ERANGE would refuse a
    // good number.
    errno = 0;
    std::strtoll(text.c_str(), &end, 10);
    return !text.empty() && *end == '\0' && errno != ERANGE;
}

bool isNumber(const std::string& text) {
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // Empty text also leaves end on the terminator and needs its own test. Overflow such as
    // "1e999" parses to infinity, which isfinite refuses.
    return !text.empty() && *end == '\0' && std::isfinite(v);
}

std::string joined(const std::vector<std::string>& words) {
    std::string out;
    // Three words come out as "a, b or c", two as "a or b".
    for (std::size_t i = 0; i < words.size(); ++i)
        out += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + words[i];
    return out;
}

// What a value must be, for the error that names the setting; empty when it fits.
std::string misfit(const SettingInfo& info, const std::string& value) {
    switch (info.type) {
    case SettingType::Text:
        return {};
    case SettingType::Integer:
        return isInteger(value) ? "" : "a whole number";
    case SettingType::Number:
        return isNumber(value) ? "" : "a number";
    case SettingType::Boolean:
        return value == "true" || value == "false" || value == "1" || value == "0" ? "" : "true or false";
    case SettingType::Choice:
        for (auto& c : info.choices)
            if (c == value)
                return {};
        return joined(info.choices);
    }
    return {};
}
} // namespace

SettingRegistry& SettingRegistry::instance() {
    // Built on the first call, so Setting objects at namespace scope can register whatever order
    // their source files are initialised in.
    static SettingRegistry registry;
    return registry;
}

void SettingRegistry::add(SettingInfo info) {
    // The first declaration of a key stays; a repeated one changes neither its fallback nor its
    // description.
    auto [it, added] = m_settings.try_emplace(info.key, info);
    // Two declarations of one key must agree on what it holds.
    assert(added || it->second.type == info.type);
    (void)it;
    (void)added;
}

const SettingInfo* SettingRegistry::find(std::string_view key) const {
    if (auto it = m_settings.find(key); it != m_settings.end())
        return &it->second;
    // Only reached when the key has no declaration of its own. If several families match, the
    // first in key order wins.
    for (auto& [pattern, info] : m_settings)
        if (pattern.find('*') != std::string::npos && matches(pattern, key))
            return &info;
    return nullptr;
}

Status SettingRegistry::check(std::string_view key, std::string_view value) const {
    const SettingInfo* info = find(key);
    if (!info)
        return Status::failure("unknown setting \"" + std::string(key) + "\"");
    if (std::string want = misfit(*info, std::string(value)); !want.empty())
        return Status::failure("setting " + std::string(key) + " takes " + want + ", got \"" +
                               std::string(value) + "\"");
    return Status::success();
}

std::vector<const SettingInfo*> SettingRegistry::all() const {
    // The pointers lead into map nodes, which stay in place when further settings are added.
    std::vector<const SettingInfo*> out;
    for (auto& [key, info] : m_settings)
        out.push_back(&info);
    return out;
}

Setting::Setting(std::string_view key, SettingType type, std::string_view about) : m_key(key) {
    SettingRegistry::instance().add({m_key, type, std::nullopt, std::string(about), {}});
}

Setting::Setting(std::string_view key, SettingType type, std::string_view fallback, std::string_view about,
                 std::vector<std::string> choices)
    : m_key(key) {
    SettingRegistry::instance().add(
        {m_key, type, std::string(fallback), std::string(about), std::move(choices)});
}

std::string Setting::text() const { return settings().getString(m_key); }

std::optional<long long> Setting::integer() const { return settings().getInt(m_key); }

double Setting::number() const {
    const SettingInfo* info = SettingRegistry::instance().find(m_key);
    // An unset key already gets the declared fallback inside getDouble. Passing it again covers a
    // value that is set but unusable: with "10" declared and "abc" stored, the result is 10.
    double fallback = info && info->fallback ? std::strtod(info->fallback->c_str(), nullptr) : 0;
    return settings().getDouble(m_key, fallback);
}

bool Setting::boolean() const {
    const SettingInfo* info = SettingRegistry::instance().find(m_key);
    return settings().getBool(m_key, info && info->fallback && *info->fallback == "true");
}

} // namespace engine
