/*
 * Values live in one map, and set() and deleteKey() also note the key in m_changed. flush() pairs
 * each noted key with its present value and hands the list to the virtual persist(), which here
 * does nothing and succeeds.
 */
#include "engine/services/MemoryPrefStore.h"

#include "engine/core/Log.h"

namespace engine {

const PrefValue* MemoryPrefStore::find(std::string_view key) const {
    auto it = m_values.find(key);
    // The pointer leads into the map and stays good until that key is deleted; adding other keys
    // does not move it.
    return it == m_values.end() ? nullptr : &it->second;
}

template <class T> T MemoryPrefStore::get(std::string_view key, T fallback) const {
    const PrefValue* value = find(key);
    // The type must match exactly, without conversion: after setInt("a", 3), getFloat("a", 1.0f)
    // gives 1.0f.
    if (const T* typed = value ? std::get_if<T>(value) : nullptr)
        return *typed;
    return fallback;
}

std::int32_t MemoryPrefStore::getInt(std::string_view key, std::int32_t fallback) const {
    return get<std::int32_t>(key, fallback);
}

float MemoryPrefStore::getFloat(std::string_view key, float fallback) const {
    return get<float>(key, fallback);
}

std::string MemoryPrefStore::getString(std::string_view key, std::string_view fallback) const {
    return get<std::string>(key, std::string(fallback));
}

void MemoryPrefStore::set(std::string_view key, PrefValue value) {
    auto it = m_values.find(key);
    if (it == m_values.end())
        it = m_values.emplace(std::string(key), PrefValue{}).first;
    // The new value may have another type than the old one. The key counts as changed even when
    // the value is equal.
    it->second = std::move(value);
    m_changed.emplace(key);
}

void MemoryPrefStore::setInt(std::string_view key, std::int32_t value) { set(key, value); }
void MemoryPrefStore::setFloat(std::string_view key, float value) { set(key, value); }
void MemoryPrefStore::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

bool MemoryPrefStore::hasKey(std::string_view key) const { return find(key) != nullptr; }

void MemoryPrefStore::deleteKey(std::string_view key) {
    auto it = m_values.find(key);
    if (it == m_values.end())
        return;
    m_values.erase(it);
    m_changed.emplace(key);
}

Status MemoryPrefStore::flush() {
    ++m_flushCount;
    if (m_changed.empty())
        return Status::success();
    std::vector<Change> changes;
    changes.reserve(m_changed.size());
    // Each Change refers into m_changed and m_values, so persist() must not keep it or alter
    // either container. A key set and deleted since the last flush comes with a null value.
    for (const std::string& key : m_changed)
        changes.push_back({key, find(key)});
    if (auto s = persist(changes); !s) {
        logError("Preference store flush failed; the changes stay in memory for the next flush: " + s.reason);
        return s;
    }
    m_changed.clear();
    return Status::success();
}

Status MemoryPrefStore::persist(const std::vector<Change>&) { return Status::success(); }

void MemoryPrefStore::restore(std::string key, PrefValue value) {
    m_values.insert_or_assign(std::move(key), std::move(value));
}

} // namespace engine
