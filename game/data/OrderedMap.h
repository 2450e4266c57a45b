#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace Common {

// A map that enumerates its entries in the order they were first inserted.
// Lookups by a key that is absent give null.
template <class K, class V> class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    // A new key goes last; an existing key keeps its place and takes the value.
    void insertOrAssign(K key, V value) {
        if (V* existing = find(key)) {
            *existing = std::move(value);
            return;
        }
        m_index.emplace(key, m_entries.size());
        m_entries.emplace_back(std::move(key), std::move(value));
    }

    template <class Q> const V* find(const Q& key) const {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_entries[it->second].second;
    }
    template <class Q> V* find(const Q& key) {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_entries[it->second].second;
    }
    template <class Q> bool contains(const Q& key) const { return m_index.find(key) != m_index.end(); }

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    // The entry at a place in insertion order.
    const value_type& entry(std::size_t i) const { return m_entries[i]; }

    void clear() {
        m_entries.clear();
        m_index.clear();
    }

private:
    std::vector<value_type> m_entries;
    std::map<K, std::size_t, std::less<>> m_index;
};

} // namespace Common
