/*
 * Reads, changes and measures the cloud tree by walking its maps. Lookups share one absent node
 * for whatever is missing, while put rebuilds the tree through pruned.
 */
#include "engine/services/cloud/CloudValue.h"

#include <algorithm>

namespace engine {

const CloudValue& CloudValue::child(std::string_view key) const {
    // Static, so the returned reference stays valid after the call.
    static const CloudValue absent;
    const Map* map = asMap();
    if (!map)
        return absent;
    auto it = map->find(key);
    return it == map->end() ? absent : it->second;
}

const CloudValue& CloudValue::at(const CloudPath& path) const {
    const CloudValue* node = this;
    for (const std::string& key : path)
        node = &node->child(key);
    return *node;
}

void CloudValue::put(const CloudPath& path, CloudValue value) {
    CloudValue* node = this;
    for (const std::string& key : path) {
        if (!node->asMap())
            node->m_value = Map{};
        // operator[] adds a missing child as absent, ready to become a map on the next step.
        node = &(*node->asMap())[key];
    }
    *node = std::move(value);
    *this = pruned();
}

int CloudValue::depth() const {
    const Map* map = asMap();
    if (!map)
        return 0;
    int deepest = 0;
    // An empty map has depth 1, a map holding only leaves too.
    for (const auto& [key, value] : *map)
        deepest = std::max(deepest, value.depth());
    return deepest + 1;
}

CloudValue CloudValue::pruned() const {
    const Map* map = asMap();
    if (!map)
        return *this;
    Map kept;
    // Children are pruned before they are judged, so emptiness travels upwards: {a: {b: absent}}
    // ends as absent.
    for (const auto& [key, value] : *map)
        if (CloudValue p = value.pruned(); !p.isAbsent())
            kept.emplace(key, std::move(p));
    return kept.empty() ? CloudValue() : CloudValue(std::move(kept));
}

} // namespace engine
