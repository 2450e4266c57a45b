/*
 * Turns JSON text into a CloudValue and back. On the way in, parser events drive ValueBuilder,
 * which refuses lists, repeated keys, integers beyond 64 bits and deep nesting as they appear, so
 * no JSON tree is built first. On the way out, toJson builds a tree for the library to print,
 * while toPositionalJson walks the maps itself to keep exponents out of doubles. Both writers
 * recurse once per level of nesting.
 */
#include "engine/services/cloud/CloudJson.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace engine::cloud {

namespace {
using json = nlohmann::json;

// Builds the value straight from parser events, with an explicit stack, so
// deep input costs no native stack and is refused at the first level too many.
class ValueBuilder {
public:
    explicit ValueBuilder(int maxDepth) : m_maxDepth(maxDepth) {}

    // Each handler returns whether parsing should go on; false makes sax_parse stop and return
    // false.
    bool null() { return place({}); }
    bool boolean(bool v) { return place(v); }
    bool number_integer(json::number_integer_t v) { return place(v); }
    bool number_unsigned(json::number_unsigned_t v) {
        // The parser reports integers without a minus sign as unsigned: 9223372036854775807
        // passes, 9223372036854775808 is refused. One too large even for unsigned 64 bits arrives
        // at number_float instead.
        if (v > static_cast<json::number_unsigned_t>(std::numeric_limits<std::int64_t>::max()))
            return fail("a number is outside 64 bits");
        return place(static_cast<std::int64_t>(v));
    }
    bool number_float(json::number_float_t v, const json::string_t&) {
        if (!std::isfinite(v))
            return fail("a number is outside the range of a double");
        return place(v);
    }
    bool string(json::string_t& v) { return place(std::move(v)); }
    bool binary(json::binary_t&) { return fail("binary values are not supported"); }
    bool start_object(std::size_t) {
        // The stack holds the objects still open. With a limit of 1, {"a":1} passes and {"a":{}}
        // is refused; with 0, only a bare value passes.
        if (static_cast<int>(m_stack.size()) >= m_maxDepth)
            return fail("the JSON is nested deeper than " + std::to_string(m_maxDepth) + " levels");
        m_stack.emplace_back();
        return true;
    }
    bool key(json::string_t& k) {
        Frame& top = m_stack.back();
        // Tested here because place() uses insert_or_assign, which would let the last of two equal
        // keys win.
        if (top.map.contains(k))
            return fail("a key appears twice");
        top.key = std::move(k);
        return true;
    }
    bool end_object() {
        // The frame is popped before place(), so the finished map lands in its parent. For
        // {"a":{"b":1}} the inner map goes under "a", the key still waiting in the outer frame;
        // the outer map then finds the stack empty and becomes the root.
        CloudValue::Map map = std::move(m_stack.back().map);
        m_stack.pop_back();
        return place(std::move(map));
    }
    bool start_array(std::size_t) { return fail("lists are not supported"); }
    bool end_array() { return fail("lists are not supported"); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        return fail("not valid JSON");
    }

    CloudValue& root() { return m_root; }
    const std::string& error() const { return m_error; }

private:
    struct Frame {
        CloudValue::Map map;
        std::string key;
    };
    bool place(CloudValue value) {
        if (m_stack.empty())
            m_root = std::move(value);
        else
            m_stack.back().map.insert_or_assign(std::move(m_stack.back().key), std::move(value));
        return true;
    }
    bool fail(std::string why) {
        if (m_error.empty())
            m_error = std::move(why);
        return false;
    }

    int m_maxDepth;
    std::vector<Frame> m_stack;
    CloudValue m_root;
    std::string m_error;
};

json toJsonValue(const CloudValue& value) {
    // There is no default case, so a compiler can warn when a kind is added. Only Map goes on past
    // the switch.
    switch (value.kind()) {
    case CloudValue::Kind::Absent:
        return nullptr;
    case CloudValue::Kind::Int:
        return *value.asInt();
    case CloudValue::Kind::Double:
        return *value.asDouble();
    case CloudValue::Kind::Text:
        return *value.asText();
    case CloudValue::Kind::Bool:
        return *value.asBool();
    case CloudValue::Kind::Map:
        break;
    }
    json object = json::object();
    for (const auto& [key, child] : *value.asMap())
        object[key] = toJsonValue(child);
    return object;
}

// Texts are checked before they get here; replacing stray bytes keeps the
// writer from ever throwing.
std::string dump(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

// A finite double in positional notation with at least one decimal; the
// longest, the largest double, has 309 digits before the point.
void writePositional(double value, std::string& out) {
    // Without a precision, to_chars writes the shortest digits that read back as the same double:
    // 0.1 stays 0.1. The buffer also holds the smallest double, 5e-324, which takes 326
    // characters.
    std::array<char, 512> buffer{};
    auto [end, ec] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    std::string_view text(buffer.data(), ec == std::errc() ? end - buffer.data() : 0);
    out += text;
    // Without the added decimal, a whole double such as 3 would be read back as an integer.
    if (text.find('.') == std::string_view::npos)
        out += ".0";
}

// nlohmann writes doubles in its own shortest form, exponents included, so
// this writer does the maps and doubles itself and leaves the rest to it.
void writePositional(const CloudValue& value, std::string& out) {
    if (const double* d = value.asDouble()) {
        writePositional(*d, out);
        return;
    }
    const CloudValue::Map* map = value.asMap();
    if (!map) {
        out += dump(toJsonValue(value));
        return;
    }
    out += '{';
    for (const auto& [key, child] : *map) {
        // The first entry is recognised by its address, so key must stay a reference into the map;
        // a copy would put a comma before the first entry as well.
        if (&key != &map->begin()->first)
            out += ',';
        // Keys go through the library too, which quotes and escapes them.
        out += dump(key);
        out += ':';
        writePositional(child, out);
    }
    out += '}';
}
} // namespace

CloudReply<CloudValue> parseJson(std::string_view text, int maxDepth) {
    ValueBuilder builder(maxDepth);
    // sax_parse is strict by default: anything but whitespace after the value is an error.
    bool parsed = json::sax_parse(text.begin(), text.end(), &builder);
    if (!parsed)
        return CloudReply<CloudValue>::failure(CloudErrc::Invalid,
                                               builder.error().empty() ? "not valid JSON" : builder.error());
    return CloudReply<CloudValue>::success(std::move(builder.root()));
}

std::string toJson(const CloudValue& value) { return dump(toJsonValue(value)); }

// For the double 1e21, toJson writes 1e+21 and this writes 1000000000000000000000.0.
std::string toPositionalJson(const CloudValue& value) {
    std::string out;
    writePositional(value, out);
    return out;
}

} // namespace engine::cloud
