#pragma once

#include "engine/core/Settings.h"
#include "game/data/NrbfFormat.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The objects of a serialized stream, read record by record up to the
// message end. Only what the stored character table can hold is kept:
// Int32 values, strings, class objects, single-dimension arrays.
namespace nrbf {

struct ClassInfo {
    std::string name;
    std::vector<std::string> memberNames;
    std::vector<BinaryType> types;
    std::vector<Primitive> primitives; // per member; meaningful for Primitive members
};

// A member or element: null, a primitive (its value kept for Int32 only) or
// a reference to an object of the graph. Objects written inline are kept by
// their id like any other, so they read as references too.
struct Value {
    enum class Kind { Null, Primitive, Reference };
    Kind kind = Kind::Null;
    std::optional<std::int32_t> int32;
    std::int32_t ref = 0;
};

struct ClassObject {
    std::shared_ptr<const ClassInfo> info;
    std::vector<Value> values;
    const Value* member(std::string_view name) const;
};

struct ArrayObject {
    std::vector<Value> elements;
};

class Graph {
public:
    // Fails for anything but a well-formed stream of supported records.
    [[nodiscard]] engine::Status parse(std::span<const std::uint8_t> bytes);

    Value root() const { return {Value::Kind::Reference, std::nullopt, m_rootId}; }
    const ClassObject* classObject(const Value& v) const { return object<ClassObject>(v); }
    const ArrayObject* arrayObject(const Value& v) const { return object<ArrayObject>(v); }
    const std::string* stringObject(const Value& v) const { return object<std::string>(v); }

private:
    friend class Parser;
    using Object = std::variant<ClassObject, std::string, ArrayObject>;

    template <class T> const T* object(const Value& v) const {
        if (v.kind != Value::Kind::Reference)
            return nullptr;
        auto it = m_objects.find(v.ref);
        return it == m_objects.end() ? nullptr : std::get_if<T>(&it->second);
    }

    std::map<std::int32_t, Object> m_objects;
    std::int32_t m_rootId = 0;
};

} // namespace nrbf
