#pragma once

#include "engine/core/Settings.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

typedef struct pg_conn PGconn;
typedef struct pg_result PGresult;

namespace engine {

// The outcome of one statement, freed when the object goes.
class PgResult {
public:
    PgResult() = default;
    explicit PgResult(PGresult* result);

    // Ran, with or without rows.
    bool ok() const;
    // The five-character SQLSTATE of a failure ("23505"), empty when none.
    std::string sqlState() const;
    // The constraint a failure broke, empty when none.
    std::string constraint() const;
    std::string errorMessage() const;

    int rows() const;
    bool isNull(int row, int column) const;
    std::string text(int row, int column) const;

private:
    struct Clear {
        void operator()(PGresult* result) const;
    };
    std::unique_ptr<PGresult, Clear> m_result;
};

// One connection to a PostgreSQL server. Used by one thread at a time.
class PgConnection {
public:
    // A parameter: text in PostgreSQL's input form, or SQL NULL.
    using Param = std::optional<std::string>;

    // Connects to a libpq URI ("postgresql://…") or key=value string; a
    // connect timeout applies unless the string names its own.
    [[nodiscard]] static Status connect(const std::string& conninfo, PgConnection& out);

    bool isOpen() const { return m_conn != nullptr; }
    // False once the server has closed the connection, said it will, or
    // the connection broke. Looks at the socket without waiting: a server
    // that shuts down tells its idle clients so before it goes.
    bool isAlive();
    // Idle and healthy: fit to serve another request.
    bool isReusable() const;

    // One statement; values reach it only as parameters ($1, $2, …),
    // never as SQL text.
    PgResult run(std::string_view sql, const std::vector<Param>& params);
    // Statements without parameters (the schema's), several in one text.
    PgResult exec(const std::string& sql);
    std::string lastError() const;

private:
    struct Finish {
        void operator()(PGconn* conn) const;
    };
    // Told by libpq of messages outside any statement; kept apart from the
    // object so that it stays put when the connection moves.
    struct Notices {
        // The server said that it ends this connection (a shutdown).
        bool ending = false;
    };
    static void receiveNotice(void* notices, const PGresult* message);

    std::unique_ptr<Notices> m_notices = std::make_unique<Notices>();
    std::unique_ptr<PGconn, Finish> m_conn;
};

// Parameters in PostgreSQL's own text forms.
namespace pg {
// A double as the shortest text that reads back as the same double.
std::string number(double value);
// A text[] literal: every element quoted, so that no key can end it early.
std::string textArray(const std::vector<std::string>& items);
// The connection string's place without its password, for the log:
// "postgresql://user@host:port/db".
std::string describe(const std::string& conninfo);
// Whether a --store argument names a PostgreSQL database.
bool isConnectionUri(std::string_view store);
} // namespace pg

} // namespace engine
