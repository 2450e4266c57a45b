/*
 * Wraps SQLite connections and prepared statements in owning handles. A database prepares a
 * statement, which is then bound, stepped and read row by row, and reset before it is bound for
 * another run. Opening, exec and prepare report failure as a Status with SQLite's text; a failed
 * step gives only Step::Failed, and lastError on the database has the reason.
 */
#include "engine/services/Sqlite.h"

#include <sqlite3.h>

namespace engine {

// The v2 close lets a connection linger until its last statement is finalized, so a statement may
// be destroyed after its database.
void SqliteDatabase::Close::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqliteStatement::Finalize::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Status SqliteDatabase::open(const std::filesystem::path& path, Mode mode, SqliteDatabase& out) {
    int flags = SQLITE_OPEN_READONLY;
    if (mode == Mode::ReadWrite)
        flags = SQLITE_OPEN_READWRITE;
    else if (mode == Mode::ReadWriteCreate)
        flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.string().c_str(), &raw, flags, nullptr);
    // SQLite usually returns a handle even when opening fails, and it must still be closed, so it
    // is owned before the check. It is null when memory ran out, and the message then comes from
    // the code alone.
    std::unique_ptr<sqlite3, Close> db(raw);
    if (rc != SQLITE_OK) {
        std::string why = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        return Status::failure("cannot open " + path.string() + ": " + why);
    }
    sqlite3_extended_result_codes(raw, 1);
    out.m_db = std::move(db);
    return Status::success();
}

Status SqliteDatabase::openWritable(const std::filesystem::path& path, int busyTimeoutMs,
                                    SqliteDatabase& out) {
    std::error_code ec;
    // With the error code this does not throw for a missing file, which passes the check below and
    // is created by open.
    auto status = std::filesystem::status(path, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return Status::failure("cannot open " + path.string() + ": not a regular file");
    SqliteDatabase db;
    if (auto s = open(path, Mode::ReadWriteCreate, db); !s)
        return s;
    // SQLite may open a write-protected file read-only and still report success, so the mode is
    // asked for. `out` is assigned only after this passes.
    if (db.isReadOnly())
        return Status::failure("cannot open " + path.string() + " for writing");
    db.setBusyTimeout(busyTimeoutMs);
    out = std::move(db);
    return Status::success();
}

bool SqliteDatabase::isReadOnly() const { return sqlite3_db_readonly(m_db.get(), "main") == 1; }

Status SqliteDatabase::exec(std::string_view sql) {
    char* message = nullptr;
    // The copy supplies the terminating zero that a string_view may lack.
    int rc = sqlite3_exec(m_db.get(), std::string(sql).c_str(), nullptr, nullptr, &message);
    if (rc == SQLITE_OK)
        return Status::success();
    std::string why = message ? message : sqlite3_errstr(rc);
    // SQLite allocated the message, so SQLite's own free must release it, after the text has been
    // copied.
    sqlite3_free(message);
    return Status::failure(why);
}

// Tests writing by storing the user version it just read and rolling back: a version of 7 is
// written as 7. Must not be called inside a transaction, since BEGIN would fail.
Status SqliteDatabase::probeWrite() {
    SqliteStatement version;
    if (auto s = prepare("PRAGMA user_version", version); !s)
        return s;
    if (version.step() != SqliteStatement::Step::Row)
        return Status::failure(lastError());
    std::string rewrite = "PRAGMA user_version = " + std::to_string(version.columnInt(0));
    // Finalizes the read before the transaction starts.
    version = {};
    // IMMEDIATE asks for the write lock at once, so a competing writer shows up here.
    if (auto s = exec("BEGIN IMMEDIATE"); !s)
        return s;
    // The result is kept until after the rollback, so a failed write does not leave the
    // transaction open.
    Status written = exec(rewrite);
    (void)exec("ROLLBACK");
    return written;
}

Status SqliteDatabase::prepare(std::string_view sql, SqliteStatement& out) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(m_db.get(), sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
    // Finalizes whatever statement `out` held. After an error raw is null, so `out` ends up empty.
    out.m_statement.reset(raw);
    if (rc != SQLITE_OK)
        return Status::failure(lastError());
    return Status::success();
}

void SqliteDatabase::setBusyTimeout(int milliseconds) { sqlite3_busy_timeout(m_db.get(), milliseconds); }

std::string SqliteDatabase::lastError() const { return sqlite3_errmsg(m_db.get()); }

void SqliteStatement::bindText(int index, std::string_view text) {
    // Parameters count from 1. SQLITE_TRANSIENT makes SQLite copy the text, so the view may end
    // after this call.
    sqlite3_bind_text(m_statement.get(), index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void SqliteStatement::bindInt(int index, std::int64_t value) {
    sqlite3_bind_int64(m_statement.get(), index, value);
}

void SqliteStatement::bindDouble(int index, double value) {
    sqlite3_bind_double(m_statement.get(), index, value);
}

SqliteStatement::Step SqliteStatement::step() {
    switch (sqlite3_step(m_statement.get())) {
    case SQLITE_ROW:
        return Step::Row;
    case SQLITE_DONE:
        return Step::Done;
    default:
        return Step::Failed;
    }
}

void SqliteStatement::reset() {
    sqlite3_reset(m_statement.get());
    // sqlite3_reset keeps the bound values; clearing them makes parameters not bound again NULL.
    sqlite3_clear_bindings(m_statement.get());
}

SqliteStatement::Type SqliteStatement::columnType(int column) const {
    // The cast holds only while Type's values equal SQLite's own type codes.
    return static_cast<Type>(sqlite3_column_type(m_statement.get(), column));
}

std::int64_t SqliteStatement::columnInt(int column) const {
    return sqlite3_column_int64(m_statement.get(), column);
}

double SqliteStatement::columnDouble(int column) const {
    return sqlite3_column_double(m_statement.get(), column);
}

std::string SqliteStatement::columnText(int column) const {
    // Text is fetched before its size, because fetching may convert the value and change its byte
    // count. A NULL column gives an empty string.
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement.get(), column));
    int bytes = sqlite3_column_bytes(m_statement.get(), column);
    return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

} // namespace engine
