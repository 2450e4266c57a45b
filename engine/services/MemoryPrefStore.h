#pragma once

#include "engine/services/PrefStore.h"

#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using PrefValue = std::variant<std::int32_t, float, std::string>;

// A preference store in memory only. It also keeps the set of keys changed
// since the last successful flush, so a store backed by a file needs to
// write only those.
class MemoryPrefStore : public PrefStore {
public:
    std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const override;
    float getFloat(std::string_view key, float fallback = 0.0f) const override;
    std::string getString(std::string_view key, std::string_view fallback = {}) const override;
    void setInt(std::string_view key, std::int32_t value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    bool hasKey(std::string_view key) const override;
    void deleteKey(std::string_view key) override;
    Status flush() override;

    // How often flush() was called, failed ones included.
    int flushCount() const { return m_flushCount; }
    bool hasUnflushedChanges() const { return !m_changed.empty(); }
    const PrefValue* find(std::string_view key) const;

protected:
    // One changed key and its value now; null when the key was deleted.
    struct Change {
        const std::string& key;
        const PrefValue* value;
    };
    // Writes the changes; on failure the same keys come again next time.
    virtual Status persist(const std::vector<Change>& changes);
    // A value read from disk: already saved, so not a change.
    void restore(std::string key, PrefValue value);

private:
    template <class T> T get(std::string_view key, T fallback) const;
    void set(std::string_view key, PrefValue value);

    std::map<std::string, PrefValue, std::less<>> m_values;
    std::set<std::string, std::less<>> m_changed;
    int m_flushCount = 0;
};

} // namespace engine
