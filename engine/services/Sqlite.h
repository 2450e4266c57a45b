#pragma once

#include "engine/core/Settings.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStatement;

// One connection to an SQLite file, closed when the object goes.
class SqliteDatabase {
public:
    enum class Mode { ReadWriteCreate, ReadWrite, ReadOnly };

    [[nodiscard]] static Status open(const std::filesystem::path& path, Mode mode, SqliteDatabase& out);
    // Opens or creates the file of a store that must be able to save:
    // refused for a path that is no regular file and for a file that opens
    // read-only, with the busy timeout set.
    [[nodiscard]] static Status openWritable(const std::filesystem::path& path, int busyTimeoutMs,
                                             SqliteDatabase& out);

    bool isOpen() const { return m_db != nullptr; }
    bool isReadOnly() const;
    // Runs statements that return no rows.
    Status exec(std::string_view sql);
    // Begins a write, rewrites the file's header unchanged and rolls back:
    // fails where a change could never be saved, also where the file itself
    // is writable but its folder refuses the journal.
    Status probeWrite();
    Status prepare(std::string_view sql, SqliteStatement& out);
    void setBusyTimeout(int milliseconds);
    std::string lastError() const;

private:
    struct Close {
        void operator()(sqlite3* db) const;
    };
    std::unique_ptr<sqlite3, Close> m_db;
};

// A prepared statement, finalised when the object goes. Columns and
// parameters count as SQLite counts them: parameters from 1, columns from 0.
class SqliteStatement {
public:
    enum class Step { Row, Done, Failed };
    // SQLite's storage classes.
    enum class Type { Integer = 1, Real = 2, Text = 3, Blob = 4, Null = 5 };

    void bindText(int index, std::string_view text);
    void bindInt(int index, std::int64_t value);
    void bindDouble(int index, double value);
    [[nodiscard]] Step step();
    void reset();

    Type columnType(int column) const;
    std::int64_t columnInt(int column) const;
    double columnDouble(int column) const;
    std::string columnText(int column) const;

private:
    friend class SqliteDatabase;
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };
    std::unique_ptr<sqlite3_stmt, Finalize> m_statement;
};

} // namespace engine
