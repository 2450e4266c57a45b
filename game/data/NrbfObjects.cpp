/*
 * Parses a binary stream of object records into a graph that maps object IDs to classes, arrays
 * and strings. Graph::parse runs a Parser, which pulls bytes through a Cursor and stores each
 * finished object in the graph; values refer to objects by ID, so a reference may come before the
 * object it names. The format has no record lengths, so each field must be consumed in stream
 * order even when its value is not kept. A violation is thrown from wherever it is found and
 * becomes a failure status in Graph::parse.
 */
#include "game/data/NrbfObjects.h"

#include <limits>
#include <set>

namespace nrbf {

namespace {

// Far above any table this game writes; keeps hostile lengths from
// allocating or looping without end.
constexpr std::int32_t kMaxArrayLength = 1 << 16;
// Bounds the recursion, and with it the stack used: depth 64 is still read, depth 65 fails.
constexpr int kMaxDepth = 64;

// Carries the reason from any nesting level up to Graph::parse, which catches it.
struct Malformed {
    std::string why;
};

[[noreturn]] void fail(std::string why) { throw Malformed{std::move(why)}; }

// Reads forward through bytes it does not own. The position moves only in take, after its bounds
// check, so it never passes the end and remaining cannot wrap.
class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    std::size_t remaining() const { return m_bytes.size() - m_pos; }
    std::span<const std::uint8_t> take(std::size_t n) {
        // Comparing with what is left, rather than adding n to the position, keeps a huge length
        // from overflowing the sum.
        if (n > remaining())
            fail("the stream ends early at byte " + std::to_string(m_bytes.size()));
        auto piece = m_bytes.subspan(m_pos, n);
        m_pos += n;
        return piece;
    }
    std::uint8_t u8() { return take(1)[0]; }
    std::int32_t i32() {
        auto b = take(4);
        // Little-endian: 2C 01 00 00 gives 300. The bytes are widened to unsigned first, because
        // shifting a promoted signed int by 24 could reach its sign bit.
        return static_cast<std::int32_t>(std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 |
                                         std::uint32_t{b[2]} << 16 | std::uint32_t{b[3]} << 24);
    }
    std::int32_t count() {
        std::int32_t n = i32();
        if (n < 0)
            fail("a negative count");
        return n;
    }
    // The length comes first in groups of seven bits, lowest group first, with the high bit set
    // while more follow: AC 02 is 44 + (2 << 7) = 300.
    std::string string() {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28)
                fail("a string length of more than five bytes");
            std::uint8_t b = u8();
            length |= std::uint32_t{b & 0x7Fu} << shift;
            if (!(b & 0x80))
                break;
        }
        // The length is checked against the remaining bytes here, before any memory is allocated
        // for the text.
        auto bytes = take(length);
        return std::string(bytes.begin(), bytes.end());
    }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_pos = 0;
};

// Gives 0 for a type without a fixed size as well as for an unknown one; checkedPrimitive tells
// the two apart.
std::size_t primitiveSize(Primitive p) {
    switch (p) {
    case Primitive::Boolean:
    case Primitive::Byte:
    case Primitive::SByte:
        return 1;
    case Primitive::Int16:
    case Primitive::UInt16:
        return 2;
    case Primitive::Int32:
    case Primitive::Single:
    case Primitive::UInt32:
        return 4;
    case Primitive::Double:
    case Primitive::Int64:
    case Primitive::UInt64:
    case Primitive::TimeSpan:
    case Primitive::DateTime:
        return 8;
    default:
        return 0;
    }
}

} // namespace

// The first member with the name wins. The pointer leads into this object's values, so it lasts
// only as long as they stay in place; null means there is no such member.
const Value* ClassObject::member(std::string_view name) const {
    for (std::size_t i = 0; i < info->memberNames.size() && i < values.size(); ++i)
        if (info->memberNames[i] == name)
            return &values[i];
    return nullptr;
}

// Reads records into a graph. Object records may nest (a member's value is
// written inline), so reading recurses, to a bounded depth.
class Parser {
public:
    Parser(std::span<const std::uint8_t> bytes, Graph& graph)
        : m_in(bytes), m_graph(graph), m_valuesLeft(bytes.size()) {}

    void run() {
        if (static_cast<Record>(m_in.u8()) != Record::SerializationHeader)
            fail("no serialization header");
        m_graph.m_rootId = m_in.i32();
        m_in.i32(); // header id
        std::int32_t major = m_in.i32();
        std::int32_t minor = m_in.i32();
        if (major != 1 || minor != 0)
            fail("unknown format version");
        for (;;) {
            auto record = static_cast<Record>(m_in.u8());
            if (record == Record::MessageEnd)
                break;
            if (record == Record::BinaryLibrary) {
                readLibrary();
                continue;
            }
            // Storing an object yields a reference, so a bare primitive value at the top level is
            // refused.
            if (readRecord(record, 0).kind != Value::Kind::Reference)
                fail("a record outside any object");
        }
        // Checked only after the last record, since the root's record may stand anywhere in the
        // stream.
        if (!m_graph.m_objects.contains(m_graph.m_rootId))
            fail("no root object");
    }

private:
    void readLibrary() {
        std::int32_t id = m_in.i32();
        // The name is read only to move past it; later class records are checked against the ID
        // alone.
        m_in.string();
        if (!m_libraries.insert(id).second)
            fail("library " + std::to_string(id) + " defined twice");
    }

    Value add(std::int32_t id, Graph::Object object) {
        // emplace leaves an existing entry alone and reports it, so a repeated ID fails instead of
        // replacing an object.
        if (!m_graph.m_objects.emplace(id, std::move(object)).second)
            fail("object " + std::to_string(id) + " defined twice");
        return {Value::Kind::Reference, std::nullopt, id};
    }

    // A value written as records: libraries first, then one record.
    Value readValue(int depth) {
        auto record = static_cast<Record>(m_in.u8());
        while (record == Record::BinaryLibrary) {
            readLibrary();
            record = static_cast<Record>(m_in.u8());
        }
        return readRecord(record, depth);
    }

    Value readRecord(Record record, int depth) {
        if (depth > kMaxDepth)
            fail("objects nested too deep");
        switch (record) {
        case Record::ClassWithId: {
            std::int32_t id = m_in.i32();
            // The second ID names the object whose full class record introduced the layout. If
            // object 5 brought the member list, a record with IDs 9 and 5 reads object 9 with the
            // same members.
            auto it = m_metadata.find(m_in.i32());
            if (it == m_metadata.end())
                fail("a class record refers to unknown metadata");
            return readClassValues(id, it->second, depth);
        }
        case Record::SystemClassWithMembersAndTypes:
        case Record::ClassWithMembersAndTypes:
            return readClass(record, depth);
        case Record::BinaryObjectString: {
            // The ID gets its own statement because the order in which function arguments are
            // evaluated is unspecified, and it must be read before the text.
            std::int32_t id = m_in.i32();
            return add(id, m_in.string());
        }
        case Record::BinaryArray:
            return readBinaryArray(depth);
        case Record::ArraySinglePrimitive: {
            std::int32_t id = m_in.i32();
            std::int32_t length = arrayLength();
            auto type = static_cast<Primitive>(m_in.u8());
            return add(id, readPrimitiveElements(length, type));
        }
        case Record::ArraySingleObject:
        case Record::ArraySingleString: {
            std::int32_t id = m_in.i32();
            return add(id, readRecordElements(arrayLength(), depth));
        }
        case Record::MemberPrimitiveTyped:
            return readPrimitive(static_cast<Primitive>(m_in.u8()));
        case Record::MemberReference:
            return {Value::Kind::Reference, std::nullopt, m_in.i32()};
        case Record::ObjectNull:
            return {};
        default:
            fail("unexpected record type " + std::to_string(static_cast<int>(record)));
        }
    }

    Value readClass(Record record, int depth) {
        auto info = std::make_shared<ClassInfo>();
        std::int32_t id = m_in.i32();
        info->name = m_in.string();
        std::int32_t members = m_in.count();
        // Each member name takes at least its length byte, so a larger count cannot be valid and
        // is refused before the loops.
        if (static_cast<std::size_t>(members) > m_in.remaining())
            fail("more members than bytes");
        for (std::int32_t i = 0; i < members; ++i)
            info->memberNames.push_back(m_in.string());
        for (std::int32_t i = 0; i < members; ++i)
            info->types.push_back(static_cast<BinaryType>(m_in.u8()));
        // Type details follow after all the type bytes, not next to each one. One entry is stored
        // per member, Null where none applies, so primitives and types share an index.
        for (BinaryType type : info->types)
            info->primitives.push_back(readAdditionalInfo(type));
        // Only this record kind carries a library ID. The short circuit keeps the read from
        // happening for a system class, where it would swallow the first bytes of the values.
        if (record == Record::ClassWithMembersAndTypes && !m_libraries.contains(m_in.i32()))
            fail("a class of an undefined library");
        // Registered before the values are read, because a member nested inside this object may be
        // of the same class and refer to this layout.
        if (!m_metadata.emplace(id, info).second)
            fail("class metadata " + std::to_string(id) + " defined twice");
        return readClassValues(id, info, depth);
    }

    // The extra type information a member type carries; the primitive type
    // for a primitive member, Null otherwise.
    Primitive readAdditionalInfo(BinaryType type) {
        switch (type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            return checkedPrimitive(static_cast<Primitive>(m_in.u8()));
        case BinaryType::SystemClass:
            m_in.string();
            return Primitive::Null;
        case BinaryType::Class:
            m_in.string();
            m_in.i32(); // library id
            return Primitive::Null;
        case BinaryType::String:
        case BinaryType::Object:
        case BinaryType::ObjectArray:
        case BinaryType::StringArray:
            return Primitive::Null;
        }
        fail("unknown member type " + std::to_string(static_cast<int>(type)));
    }

    // Every value but a run of nulls takes at least a byte of the stream, so
    // a stream never holds more values than bytes; a run of nulls declaring
    // more would make a few bytes cost megabytes.
    void spendValues(std::size_t n) {
        // The budget covers the whole stream, not one object. Testing before subtracting keeps the
        // unsigned count from wrapping.
        if (n > m_valuesLeft)
            fail("more values than the stream has bytes");
        m_valuesLeft -= n;
    }

    Value readClassValues(std::int32_t id, std::shared_ptr<const ClassInfo> info, int depth) {
        spendValues(info->types.size());
        ClassObject object{info, {}};
        // A primitive member is stored raw, its type known from the layout; any other member
        // begins with a record byte.
        for (std::size_t i = 0; i < info->types.size(); ++i)
            object.values.push_back(info->types[i] == BinaryType::Primitive
                                        ? readPrimitive(info->primitives[i])
                                        : readValue(depth + 1));
        return add(id, std::move(object));
    }

    Value readBinaryArray(int depth) {
        std::int32_t id = m_in.i32();
        auto shape = static_cast<ArrayType>(m_in.u8());
        std::int32_t rank = m_in.i32();
        if (shape != ArrayType::Single || rank != 1)
            fail("only single-dimension arrays are supported");
        std::int32_t length = arrayLength();
        auto type = static_cast<BinaryType>(m_in.u8());
        Primitive primitive = readAdditionalInfo(type);
        if (type == BinaryType::Primitive)
            return add(id, readPrimitiveElements(length, primitive));
        return add(id, readRecordElements(length, depth));
    }

    std::int32_t arrayLength() {
        std::int32_t length = m_in.count();
        if (length > kMaxArrayLength)
            fail("an array of " + std::to_string(length) + " elements");
        return length;
    }

    ArrayObject readPrimitiveElements(std::int32_t length, Primitive type) {
        spendValues(static_cast<std::size_t>(length));
        ArrayObject array;
        for (std::int32_t i = 0; i < length; ++i)
            array.elements.push_back(readPrimitive(type));
        return array;
    }

    ArrayObject readRecordElements(std::int32_t length, int depth) {
        ArrayObject array;
        while (array.elements.size() < static_cast<std::size_t>(length)) {
            auto record = static_cast<Record>(m_in.u8());
            // A run of nulls has its length in one byte or in four; -1 marks a record that is not
            // a run. For five elements, one reference followed by a run of 4 fills the array.
            std::int32_t nulls = record == Record::ObjectNullMultiple256 ? m_in.u8()
                                 : record == Record::ObjectNullMultiple  ? m_in.count()
                                                                         : -1;
            if (record == Record::BinaryLibrary) {
                readLibrary();
                continue;
            }
            if (nulls < 0) {
                spendValues(1);
                array.elements.push_back(readRecord(record, depth + 1));
                continue;
            }
            // The loop condition keeps the size below length, so this difference is at least 1 and
            // cannot wrap.
            if (static_cast<std::size_t>(nulls) > length - array.elements.size())
                fail("more nulls than array elements");
            spendValues(static_cast<std::size_t>(nulls));
            array.elements.resize(array.elements.size() + static_cast<std::size_t>(nulls));
        }
        return array;
    }

    Primitive checkedPrimitive(Primitive p) {
        // Char, Decimal and String have no fixed size but are readable; any other type of size 0
        // would be skipped as zero bytes and put the following reads out of step.
        if (primitiveSize(p) == 0 && p != Primitive::Char && p != Primitive::Decimal &&
            p != Primitive::String)
            fail("unknown primitive type " + std::to_string(static_cast<int>(p)));
        return p;
    }

    // Keeps the number of an Int32 only; other types are stepped over, leaving a value that
    // records just that a primitive stood there.
    Value readPrimitive(Primitive p) {
        Value v{Value::Kind::Primitive, std::nullopt, 0};
        if (p == Primitive::Int32) {
            v.int32 = m_in.i32();
        } else if (p == Primitive::Decimal || p == Primitive::String) {
            m_in.string();
        } else if (p == Primitive::Char) {
            std::uint8_t lead = m_in.u8();
            // The lead byte of a UTF-8 character tells how many bytes follow: E2 means two more,
            // 41 none.
            m_in.take(lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0);
        } else {
            m_in.take(primitiveSize(checkedPrimitive(p)));
        }
        return v;
    }

    Cursor m_in;
    Graph& m_graph;
    std::size_t m_valuesLeft;
    std::map<std::int32_t, std::shared_ptr<const ClassInfo>> m_metadata;
    std::set<std::int32_t> m_libraries;
};

engine::Status Graph::parse(std::span<const std::uint8_t> bytes) {
    // Cleared at the start so objects of an earlier parse do not mix in, and again on failure so
    // no half-read graph remains.
    m_objects.clear();
    try {
        Parser(bytes, *this).run();
    } catch (const Malformed& bad) {
        m_objects.clear();
        return engine::Status::failure("not a serialized object stream: " + bad.why);
    }
    return engine::Status::success();
}

} // namespace nrbf
