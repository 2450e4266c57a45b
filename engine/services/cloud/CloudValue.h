#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// A node's place in the tree, key by key from the root.
using CloudPath = std::vector<std::string>;

// A node of the cloud tree: absent, a 64-bit integer, a double, a text, a
// bool, or a map of child nodes by key. A child that is not there reads as
// absent, so a read never needs to ask first.
class CloudValue {
public:
    using Map = std::map<std::string, CloudValue, std::less<>>;
    enum class Kind { Absent, Int, Double, Text, Bool, Map };

    CloudValue() = default;
    template <std::integral I>
    requires(!std::same_as<I, bool>) CloudValue(I value) : m_value(static_cast<std::int64_t>(value)) {}
    CloudValue(double value) : m_value(value) {}
    CloudValue(std::string value) : m_value(std::move(value)) {}
    CloudValue(const char* value) : m_value(std::string(value)) {}
    CloudValue(bool value) : m_value(value) {}
    CloudValue(Map map) : m_value(std::move(map)) {}

    Kind kind() const { return static_cast<Kind>(m_value.index()); }
    bool isAbsent() const { return kind() == Kind::Absent; }

    // Null when the node holds another kind.
    const std::int64_t* asInt() const { return std::get_if<std::int64_t>(&m_value); }
    const double* asDouble() const { return std::get_if<double>(&m_value); }
    const std::string* asText() const { return std::get_if<std::string>(&m_value); }
    const bool* asBool() const { return std::get_if<bool>(&m_value); }
    const Map* asMap() const { return std::get_if<Map>(&m_value); }
    Map* asMap() { return std::get_if<Map>(&m_value); }

    // The child of that key; absent when there is none or this is no map.
    const CloudValue& child(std::string_view key) const;
    // The descendant at that path below this node (absent when missing).
    const CloudValue& at(const CloudPath& path) const;
    // Sets the descendant at that path, turning the nodes on the way into
    // maps where they are not; an absent value removes it. Absent children
    // and emptied maps are pruned away.
    void put(const CloudPath& path, CloudValue value);

    // Map levels below and including this node: 0 for a leaf.
    int depth() const;
    // The same tree without absent children and without maps left empty:
    // the form the store keeps. An empty map prunes to absent.
    CloudValue pruned() const;

    friend bool operator==(const CloudValue&, const CloudValue&) = default;

private:
    std::variant<std::monostate, std::int64_t, double, std::string, bool, Map> m_value;
};

} // namespace engine
