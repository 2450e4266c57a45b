/*
 * Keeps typed preferences in one SQLite table and loads them through restore() when the store
 * opens. open() works in steps that build on each other: connect, create or check the table, read
 * the rows, then probe a write; the caller's pointer is set only when they have all succeeded.
 * Saving goes the other way: persist() puts writeChanges() into a transaction, and bindValue
 * writes the pair of type name and value that decodeValue reads back. Those two and kSchema have
 * to change together.
 */
#include "engine/services/SqlitePrefStore.h"

#include <cmath>
#include <limits>
#include <system_error>

namespace engine {

namespace {
// Another process holding the file waits this long before a flush gives up.
constexpr int kBusyTimeoutMs = 250;
// SQLite stores a NaN as NULL, which the schema refuses; it goes as text.
constexpr const char* kNaNText = "NaN";

struct Column {
    std::string name;
    std::string type;
    bool notNull;
    bool primaryKey;
    bool operator==(const Column&) const = default;
};

// Mirrors kSchema as SQLite reports it: key is the primary key but not declared NOT NULL, hence
// false, then true. If only kSchema changes, prepareSchema refuses files the store itself has
// created.
const std::vector<Column>& expectedColumns() {
    static const std::vector<Column> columns{
        {"key", "TEXT", false, true}, {"type", "TEXT", true, false}, {"value", "", true, false}};
    return columns;
}

Status invalid(const std::string& why) { return Status::failure("not a valid preference store: " + why); }

// A stored row as the value its type names; fails for a value of another kind.
Status decodeValue(const std::string& type, const SqliteStatement& row, PrefValue& out) {
    using Type = SqliteStatement::Type;
    Type stored = row.columnType(2);
    if (type == "int" && stored == Type::Integer) {
        std::int64_t v = row.columnInt(2);
        // SQLite integers have 64 bits, so a value that does not fit is refused rather than cut:
        // 2147483647 loads, 2147483648 fails.
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
            return invalid("int out of range");
        out = static_cast<std::int32_t>(v);
    } else if (type == "float" && (stored == Type::Real || stored == Type::Integer)) {
        // The value column has no declared type, so a double bound by bindValue stays a Real. An
        // Integer is accepted as well, so a stored 3 loads as 3.0.
        out = static_cast<float>(row.columnDouble(2));
    } else if (type == "float" && stored == Type::Text && row.columnText(2) == kNaNText) {
        out = std::numeric_limits<float>::quiet_NaN();
    } else if (type == "string" && stored == Type::Text) {
        out = row.columnText(2);
    } else {
        return invalid("a value does not match its type '" + type + "'");
    }
    return Status::success();
}

// Fills parameters 2 and 3 of the upsert; writeChanges binds the key as parameter 1.
void bindValue(SqliteStatement& statement, const PrefValue& value) {
    if (auto* i = std::get_if<std::int32_t>(&value)) {
        statement.bindText(2, "int");
        statement.bindInt(3, *i);
    } else if (auto* f = std::get_if<float>(&value)) {
        statement.bindText(2, "float");
        if (std::isnan(*f))
            statement.bindText(3, kNaNText);
        else
            statement.bindDouble(3, *f);
    } else {
        statement.bindText(2, "string");
        statement.bindText(3, std::get<std::string>(value));
    }
}
} // namespace

Status SqlitePrefStore::open(const std::filesystem::path& file, std::shared_ptr<SqlitePrefStore>& out) {
    // A store we could read but never save would lose the player's progress.
    std::shared_ptr<SqlitePrefStore> store(new SqlitePrefStore());
    if (auto s = SqliteDatabase::openWritable(file, kBusyTimeoutMs, store->m_db); !s)
        return s;
    // The schema goes first, since loadRows selects from a table that must already have the
    // expected columns. A failure drops the half-built store and leaves out untouched.
    for (auto step : {&SqlitePrefStore::prepareSchema, &SqlitePrefStore::loadRows})
        if (auto s = (store.get()->*step)(); !s)
            return Status::failure(file.string() + ": " + s.reason);
    // A folder that refuses the journal lets the file open for writing and
    // fails every save; find that out now.
    if (auto s = store->m_db.probeWrite(); !s)
        return Status::failure("cannot open " + file.string() + " for writing (" + s.reason + ")");
    out = std::move(store);
    return Status::success();
}

// Creates the table in a file that holds nothing yet; anything else must
// already be our table, column for column.
Status SqlitePrefStore::prepareSchema() {
    SqliteStatement objects;
    if (auto s = m_db.prepare("SELECT count(*) FROM sqlite_master", objects); !s)
        return s;
    if (objects.step() != SqliteStatement::Step::Row)
        return Status::failure(m_db.lastError());
    // The schema is created only when the file holds no table, index, view or trigger. A single
    // foreign object makes the count 1 and leads to the column check, which writes nothing.
    if (objects.columnInt(0) == 0)
        return m_db.exec(kSchema);

    SqliteStatement info;
    if (auto s = m_db.prepare("PRAGMA table_info(prefs)", info); !s)
        return s;
    std::vector<Column> columns;
    // Fields 1, 2, 3 and 5 of table_info are name, type, notnull and pk. A missing table gives no
    // rows, so the list stays empty and the comparison fails.
    while (info.step() == SqliteStatement::Step::Row)
        columns.push_back(
            {info.columnText(1), info.columnText(2), info.columnInt(3) != 0, info.columnInt(5) != 0});
    if (columns != expectedColumns())
        return invalid("no prefs table of the expected columns");
    return Status::success();
}

Status SqlitePrefStore::loadRows() {
    SqliteStatement rows;
    if (auto s = m_db.prepare("SELECT key, type, value FROM prefs", rows); !s)
        return s;
    for (;;) {
        auto step = rows.step();
        if (step == SqliteStatement::Step::Done)
            return Status::success();
        if (step == SqliteStatement::Step::Failed)
            return Status::failure(m_db.lastError());
        // The schema does not ensure this: SQLite lets NULL into a TEXT primary key, and a blob
        // stays a blob in a TEXT column.
        if (rows.columnType(0) != SqliteStatement::Type::Text)
            return invalid("a key that is not text");
        PrefValue value;
        if (auto s = decodeValue(rows.columnText(1), rows, value); !s)
            return Status::failure(s.reason + " (key " + rows.columnText(0) + ")");
        restore(rows.columnText(0), std::move(value));
    }
}

Status SqlitePrefStore::persist(const std::vector<Change>& changes) {
    // IMMEDIATE takes the write lock at once, so a database locked by another process fails here,
    // before any change has been made.
    if (auto s = m_db.exec("BEGIN IMMEDIATE"); !s)
        return s;
    Status written = writeChanges(changes);
    if (written)
        written = m_db.exec("COMMIT");
    // The result of the rollback is dropped so that the caller gets the first error. A transaction
    // left open would make the next BEGIN fail.
    if (!written)
        (void)m_db.exec("ROLLBACK");
    return written;
}

Status SqlitePrefStore::writeChanges(const std::vector<Change>& changes) {
    SqliteStatement upsert;
    SqliteStatement remove;
    if (auto s = m_db.prepare("INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                              "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                              upsert);
        !s)
        return s;
    if (auto s = m_db.prepare("DELETE FROM prefs WHERE key = ?1", remove); !s)
        return s;
    for (const Change& change : changes) {
        // A change without a value is a removal. Deleting a key that has no row still ends in
        // Done.
        SqliteStatement& statement = change.value ? upsert : remove;
        statement.bindText(1, change.key);
        if (change.value)
            bindValue(statement, *change.value);
        if (statement.step() != SqliteStatement::Step::Done)
            return Status::failure(m_db.lastError());
        // SQLite refuses new bindings on a statement that has been stepped and not reset, and the
        // next change may use the same one.
        statement.reset();
    }
    return Status::success();
}

} // namespace engine
