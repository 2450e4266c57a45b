#pragma once

#include "engine/core/Settings.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class SettingType { Text, Integer, Number, Boolean, Choice };

struct SettingInfo {
    // A "*" stands for one dot-free part: "random.*.seed" is a family of keys.
    std::string key;
    SettingType type = SettingType::Text;
    std::optional<std::string> fallback; // when nothing sets it
    std::string about;                   // one line for --help
    std::vector<std::string> choices;    // for Choice
};

// Every setting the program reads, with its type. --set and settings.json
// are checked against it, so a typo or a wrong value is named at start
// instead of being silently ignored.
class SettingRegistry {
public:
    static SettingRegistry& instance();

    void add(SettingInfo info);
    // The declaration a key falls under: its own, else its family's.
    const SettingInfo* find(std::string_view key) const;
    // Success for a known key with a value of its type; else the reason,
    // naming the key.
    Status check(std::string_view key, std::string_view value) const;
    // Every declaration, sorted by key.
    std::vector<const SettingInfo*> all() const;

private:
    std::map<std::string, SettingInfo, std::less<>> m_settings;
};

// One line next to the code that reads the setting declares it:
//
//     const engine::Setting kTimeout{"http.timeout_seconds", engine::SettingType::Number, "10",
//                                    "seconds an HTTP request may take"};
//
// and that code reads it through the object (kTimeout.number()). Declare
// settings at namespace scope, so they are known before main() starts.
class Setting {
public:
    Setting(std::string_view key, SettingType type, std::string_view about);
    Setting(std::string_view key, SettingType type, std::string_view fallback, std::string_view about,
            std::vector<std::string> choices = {});

    const std::string& key() const { return m_key; }
    std::string text() const;
    std::optional<long long> integer() const;
    // The fallback when the value is not a finite number.
    double number() const;
    bool boolean() const;

private:
    std::string m_key;
};

} // namespace engine
