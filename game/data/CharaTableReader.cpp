/*
 * Turns a serialized character table, as raw bytes or Base64 text, into a CharaEntityMap. The
 * bytes are parsed into an object graph, which is then walked from the root map through its pairs
 * to the seven numbers of each record. The walking helpers report a wrong shape by throwing, and
 * read turns that into a failed status; Base64 and parse failures are returned as they come.
 */
#include "game/data/CharaTableReader.h"

#include "game/data/Base64.h"
#include "game/data/NrbfObjects.h"

#include <array>

namespace {

using nrbf::ClassObject;
using nrbf::Graph;
using nrbf::Value;

// Carries the reason from any depth of the walk up to read, the one place that catches it.
struct BadTable {
    std::string why;
};

// Being noreturn, it lets callers use a pointer right after the check that failed on null.
[[noreturn]] void fail(std::string why) { throw BadTable{std::move(why)}; }

const Value& member(const ClassObject& object, std::string_view name) {
    const Value* v = object.member(name);
    if (!v)
        fail("object of class " + object.info->name + " has no member " + std::string(name));
    return *v;
}

const ClassObject& classAt(const Graph& graph, const Value& v, std::string_view what) {
    const ClassObject* object = graph.classObject(v);
    if (!object)
        fail(std::string(what) + " is not an object");
    return *object;
}

// Order does not matter. With equal counts and every distinct name found, there is no room for an
// extra member.
bool hasMembersExactly(const ClassObject& object, std::initializer_list<std::string_view> names) {
    if (object.info->memberNames.size() != names.size())
        return false;
    for (auto name : names)
        if (!object.member(name))
            return false;
    return true;
}

CharaEntity readChara(const Graph& graph, const Value& v) {
    const ClassObject& c = classAt(graph, v, "a pair's value");
    // The order must be that of CharaEntity's constructor, because the values are handed over by
    // position. In the stored object the fields are found by name, so their order there is free.
    static constexpr std::array<std::string_view, 7> kFields{"level",   "hitPoint", "hitPointMax", "attack",
                                                             "defence", "magic",    "exp"};
    if (c.info->name != "CharaEntity" || c.info->memberNames.size() != kFields.size())
        fail("a pair's value is not a CharaEntity");
    std::array<std::int32_t, 7> f{};
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        const Value& field = member(c, kFields[i]);
        // Tests whether an Int32 is present, not its value; a stored 0 is accepted.
        if (!field.int32)
            fail("CharaEntity." + std::string(kFields[i]) + " is not an Int32");
        f[i] = *field.int32;
    }
    return CharaEntity(f[0], f[1], f[2], f[3], f[4], f[5], f[6]);
}

CharaEntityMap readMap(const Graph& graph) {
    const ClassObject& root = classAt(graph, graph.root(), "the root");
    const bool hasPairs = root.member("KeyValuePairs") != nullptr;
    // An empty map may lack KeyValuePairs altogether. The other three members must exist, but
    // their values are not used.
    if (!hasMembersExactly(root, {"Version", "Comparer", "HashSize"}) &&
        !hasMembersExactly(root, {"Version", "Comparer", "HashSize", "KeyValuePairs"}))
        fail("the root is not a map (class " + root.info->name + ")");
    CharaEntityMap map;
    if (!hasPairs)
        return map;
    const nrbf::ArrayObject* pairs = graph.arrayObject(member(root, "KeyValuePairs"));
    if (!pairs)
        fail("the map's pairs are not an array");
    // Inserting in array order keeps the order in which the characters were stored.
    for (const Value& element : pairs->elements) {
        const ClassObject& pair = classAt(graph, element, "a pair");
        if (!hasMembersExactly(pair, {"key", "value"}))
            fail("a pair of class " + pair.info->name + " is not a key and a value");
        const std::string* id = graph.stringObject(member(pair, "key"));
        if (!id)
            fail("a pair without a roster ID");
        // Checked before inserting, since insertOrAssign would otherwise replace the earlier
        // record silently.
        if (map.contains(*id))
            fail("roster ID " + *id + " appears twice");
        map.insertOrAssign(*id, readChara(graph, member(pair, "value")));
    }
    return map;
}

} // namespace

engine::Status CharaTableReader::read(std::span<const std::uint8_t> bytes, CharaEntityMap& out) {
    Graph graph;
    if (auto s = graph.parse(bytes); !s)
        return s;
    try {
        // The map is built completely before the assignment, so a throw midway leaves out as it
        // was.
        out = readMap(graph);
    } catch (const BadTable& bad) {
        return engine::Status::failure("not a stored character table: " + bad.why);
    }
    return engine::Status::success();
}

engine::Status CharaTableReader::fromText(std::string_view text, CharaEntityMap& out) {
    std::vector<std::uint8_t> bytes;
    if (auto s = base64::decode(text, bytes); !s)
        return s;
    return read(bytes, out);
}
