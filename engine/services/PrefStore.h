#pragma once

#include "engine/core/Settings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The device's persistent key-value preference store. Reads and writes work
// on memory at once; flush() writes every change since the last flush to
// disk in one transaction. A read with the getter of another type than the
// stored one gives the default.
class PrefStore {
public:
    virtual ~PrefStore() = default;

    virtual std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const = 0;
    virtual float getFloat(std::string_view key, float fallback = 0.0f) const = 0;
    virtual std::string getString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual void setInt(std::string_view key, std::int32_t value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual bool hasKey(std::string_view key) const = 0;
    virtual void deleteKey(std::string_view key) = 0;
    // A failed flush is logged and keeps the changes for the next one.
    virtual Status flush() = 0;
};

// The store the game uses: installed by the app (or a test) and kept across
// scene reloads. Null until one is installed.
PrefStore* prefs();
void installPrefs(std::shared_ptr<PrefStore> store);

} // namespace engine
