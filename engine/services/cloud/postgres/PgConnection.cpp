/*
 * Wraps libpq: PgResult owns the result of a statement, PgConnection owns a connection, and the pg
 * functions turn values and connection strings into text. Statement failures come back inside the
 * PgResult, so callers check ok() before they read rows. Messages from outside a statement reach
 * receiveNotice(), which may mark the connection as ending; isAlive() and isReusable() read that
 * mark to decide whether it can serve again.
 */
#include "engine/services/cloud/postgres/PgConnection.h"

#include "engine/core/Log.h"

#include <libpq-fe.h>
#include <poll.h>

#include <array>
#include <charconv>

namespace engine {

namespace {
// libpq ends its messages with a newline, which would break up log lines and failure reasons. Null
// gives an empty string.
std::string trimmed(const char* text) {
    std::string out = text ? text : "";
    while (!out.empty() && (out.back() == '\n' || out.back() == ' '))
        out.pop_back();
    return out;
}

std::string field(const PGresult* result, int code) {
    const char* value = result ? PQresultErrorField(result, code) : nullptr;
    return value ? value : "";
}
} // namespace

void PgResult::Clear::operator()(PGresult* result) const { PQclear(result); }

PgResult::PgResult(PGresult* result) : m_result(result) {}

// No result at all counts as a failure; errorMessage() then has its own text for it.
bool PgResult::ok() const {
    if (!m_result)
        return false;
    ExecStatusType status = PQresultStatus(m_result.get());
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

std::string PgResult::sqlState() const { return field(m_result.get(), PG_DIAG_SQLSTATE); }

std::string PgResult::constraint() const { return field(m_result.get(), PG_DIAG_CONSTRAINT_NAME); }

std::string PgResult::errorMessage() const {
    return m_result ? trimmed(PQresultErrorMessage(m_result.get())) : "no result (out of memory)";
}

// Gives 0 without a result, so a loop over the rows does not reach isNull() or text(), which need
// a result and a row and column in range.
int PgResult::rows() const { return m_result ? PQntuples(m_result.get()) : 0; }

bool PgResult::isNull(int row, int column) const { return PQgetisnull(m_result.get(), row, column) != 0; }

// An SQL NULL reads as an empty string here, just like a stored empty text; isNull() tells the two
// apart.
std::string PgResult::text(int row, int column) const {
    return {PQgetvalue(m_result.get(), row, column),
            static_cast<std::size_t>(PQgetlength(m_result.get(), row, column))};
}

void PgConnection::Finish::operator()(PGconn* conn) const { PQfinish(conn); }

// Instead of libpq's own printing to standard error.
void PgConnection::receiveNotice(void* notices, const PGresult* message) {
    // The nonlocalized severity stays in English whatever language the server speaks, so the
    // comparisons below hold.
    std::string severity = field(message, PG_DIAG_SEVERITY_NONLOCALIZED);
    std::string text = trimmed(PQresultErrorField(message, PG_DIAG_MESSAGE_PRIMARY));
    if (severity == "FATAL" || severity == "PANIC") {
        // Nothing sets this back to false: once marked, the connection is not reusable any more.
        static_cast<Notices*>(notices)->ending = true;
        logInfo("cloud store: the database ends a connection: " + text);
    } else {
        logDebug("cloud store: the database says: " + text);
    }
}

Status PgConnection::connect(const std::string& conninfo, PgConnection& out) {
    // Entries before "dbname" give way to what the string itself says; a
    // database that does not answer fails a request within seconds rather
    // than after the system's TCP timeout.
    const char* keywords[] = {"connect_timeout", "application_name", "dbname", nullptr};
    const char* values[] = {"5", "vantrek-cloud", conninfo.c_str(), nullptr};
    PgConnection connection;
    // The final 1 makes libpq expand the dbname entry as a whole connection string or URI. A null
    // return means no memory; other failures give an object with a bad status, which holds the
    // message read below and is still freed by m_conn.
    connection.m_conn.reset(PQconnectdbParams(keywords, values, 1));
    if (!connection.m_conn)
        return Status::failure("no memory for a database connection");
    if (PQstatus(connection.m_conn.get()) != CONNECTION_OK)
        return Status::failure(connection.lastError());
    // libpq keeps the raw Notices pointer, so that object must outlive the connection. m_conn is
    // declared after m_notices and is therefore destroyed first.
    PQsetNoticeReceiver(connection.m_conn.get(), &PgConnection::receiveNotice, connection.m_notices.get());
    out = std::move(connection);
    return Status::success();
}

bool PgConnection::isAlive() {
    if (!m_conn || PQstatus(m_conn.get()) != CONNECTION_OK)
        return false;
    // With a timeout of 0 poll() returns at once. A hang-up or socket error also gives a result
    // above 0 and so takes the same path as arriving data.
    pollfd socket{PQsocket(m_conn.get()), POLLIN, 0};
    // Nothing to read on an idle connection is the healthy case. Anything
    // there (a shutdown notice, the end of the stream) is taken in; the
    // notice receiver and the status then tell whether it survived that.
    if (poll(&socket, 1, 0) > 0) {
        if (!PQconsumeInput(m_conn.get()))
            return false;
        (void)PQisBusy(m_conn.get()); // parses what came, a notice included
    }
    return isReusable();
}

// m_conn is tested first because a moved-from connection has lost m_notices too. The transaction
// status must be idle, or the next user would land inside a transaction left open or failed by the
// last one.
bool PgConnection::isReusable() const {
    return m_conn && !m_notices->ending && PQstatus(m_conn.get()) == CONNECTION_OK &&
           PQtransactionStatus(m_conn.get()) == PQTRANS_IDLE;
}

// Sends the values apart from the SQL, as text, and leaves their types to the server; the results
// come back as text too. An empty optional becomes a null pointer, which libpq sends as SQL NULL.
// PQexecParams takes a single statement per call.
PgResult PgConnection::run(std::string_view sql, const std::vector<Param>& params) {
    std::vector<const char*> values;
    values.reserve(params.size());
    for (const Param& p : params)
        values.push_back(p ? p->c_str() : nullptr);
    // A string_view need not end in a zero byte, which libpq requires, hence the copy.
    std::string text(sql);
    return PgResult(PQexecParams(m_conn.get(), text.c_str(), static_cast<int>(values.size()), nullptr,
                                 values.data(), nullptr, nullptr, 0));
}

// PQexec runs several statements as one transaction unless the text has its own BEGIN or COMMIT,
// and returns the result of the last one run.
PgResult PgConnection::exec(const std::string& sql) { return PgResult(PQexec(m_conn.get(), sql.c_str())); }

std::string PgConnection::lastError() const {
    return m_conn ? trimmed(PQerrorMessage(m_conn.get())) : "not connected";
}

namespace pg {

// Does not depend on the locale, so the decimal sign is a point: 0.5 gives "0.5". The longest
// case, such as -1.7976931348623157e+308, takes 24 characters and fits the buffer.
std::string number(double value) {
    std::array<char, 32> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return ec == std::errc() ? std::string(buffer.data(), end) : "NaN";
}

// The items a"b and c become {"a\"b","c"}, and no items give {}. The quotes also keep an empty
// item, a comma, a brace or the word NULL as plain text.
std::string textArray(const std::vector<std::string>& items) {
    std::string out = "{";
    for (const std::string& item : items) {
        if (out.size() > 1)
            out += ',';
        out += '"';
        for (char c : item) {
            if (c == '"' || c == '\\')
                out += '\\';
            out += c;
        }
        out += '"';
    }
    return out + "}";
}

std::string describe(const std::string& conninfo) {
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(conninfo.c_str(), &error);
    PQfreemem(error);
    if (!options)
        return "postgresql://(a connection string that cannot be read)";
    std::string user, host, port, dbname;
    for (PQconninfoOption* o = options; o->keyword; ++o) {
        std::string_view keyword = o->keyword;
        std::string value = o->val ? o->val : "";
        // A host name wins over hostaddr in either order: a later host overwrites the address, and
        // an address after a host is ignored.
        if (keyword == "user")
            user = value;
        else if (keyword == "host" || (keyword == "hostaddr" && host.empty()))
            host = value;
        else if (keyword == "port")
            port = value;
        else if (keyword == "dbname")
            dbname = value;
    }
    PQconninfoFree(options);
    return "postgresql://" + (user.empty() ? "" : user + "@") + host + (port.empty() ? "" : ":" + port) +
           "/" + dbname;
}

// A key=value string gives false, although connect() accepts that form as well.
bool isConnectionUri(std::string_view store) {
    return store.starts_with("postgresql://") || store.starts_with("postgres://");
}

} // namespace pg

} // namespace engine
