/*
 * Keeps accounts, sessions, reset tokens, sign-in failures and records in PostgreSQL tables, each
 * operation being one SQL statement with its checks inside. open comes first, as it brings the
 * schema up to date before it hands out a store. After that the calls go through run, which
 * borrows a connection for the one statement and turns database failures into replies. Callers
 * that need more than success read the returned row, where a missing row or a NULL stands for a
 * refusal or an absent value. Expiry is judged by times passed in as parameters, not by the
 * database's clock.
 */
#include "engine/services/cloud/postgres/PostgresCloudStore.h"

#include "engine/services/cloud/CloudJson.h"
#include "engine/services/cloud/postgres/PostgresSchema.h"

#include <charconv>

namespace engine {

namespace {
using Param = PgConnection::Param;

// The SQLSTATE of a broken CHECK: records_fit is the size limit.
constexpr std::string_view kCheckViolation = "23514";

// Expired rows go a hundred at a time as requests pass; SKIP LOCKED leaves
// the rows that another server is deleting to it rather than wait for them.

// An address taken already, also by a server that inserts it at this very
// moment, inserts nothing: the unique address is the one judge.
constexpr const char* kAddAccount = R"(
INSERT INTO accounts (id, email, password_hash, created_at) VALUES ($1, $2, $3, $4::double precision)
ON CONFLICT (email) DO NOTHING RETURNING id)";

// One row: the account (NULLs when there is none) and the failures of each
// subject, in the subjects' order, joined by commas.
constexpr const char* kSignInState = R"(
SELECT a.id, a.password_hash, array_to_string(ARRAY(
    SELECT (SELECT count(*) FROM sign_in_failures f WHERE f.subject = s.subject AND f.at > $3::double precision)
    FROM unnest($2::text[]) WITH ORDINALITY AS s (subject, n) ORDER BY s.n), ',')
FROM (VALUES (1)) AS one LEFT JOIN accounts a ON a.email = $1)";

// One row per subject in $1, all at time $2. The WITH part deletes although nothing reads from it,
// since PostgreSQL runs a data-changing WITH to its end regardless; with no subjects the statement
// still clears old rows.
constexpr const char* kAddSignInFailure = R"(
WITH forgotten AS (
    DELETE FROM sign_in_failures WHERE id IN (
        SELECT id FROM sign_in_failures WHERE at <= $3::double precision LIMIT 100 FOR UPDATE SKIP LOCKED))
INSERT INTO sign_in_failures (subject, at) SELECT unnest($1::text[]), $2::double precision)";

// Forgetting the failures of $4 and starting the session succeed or fail as one: a token hash
// already in the table breaks the insert, and the failures stay. A session is over once its time
// is reached: with expires_at 100 it may be deleted at $5 = 100, and kReadRecord, which wants
// expires_at later than now, refuses it from the same moment.
constexpr const char* kStartSession = R"(
WITH forgotten AS (DELETE FROM sign_in_failures WHERE subject = $4),
over AS (
    DELETE FROM sessions WHERE token_hash IN (
        SELECT token_hash FROM sessions WHERE expires_at <= $5::double precision LIMIT 100 FOR UPDATE SKIP LOCKED))
INSERT INTO sessions (token_hash, account_id, expires_at) VALUES ($1, $2, $3::double precision))";

constexpr const char* kEndSession = "DELETE FROM sessions WHERE token_hash = $1";

// The insert selects from accounts instead of taking an id, so an address without an account
// inserts nothing and returns no row. The address is unique, so there is at most one row.
constexpr const char* kAddResetToken = R"(
WITH over AS (
    DELETE FROM reset_tokens WHERE token_hash IN (
        SELECT token_hash FROM reset_tokens WHERE expires_at <= $3::double precision
        LIMIT 100 FOR UPDATE SKIP LOCKED))
INSERT INTO reset_tokens (token_hash, account_id, expires_at)
SELECT $1, id, $2::double precision FROM accounts WHERE email = $4 RETURNING account_id)";

// The token is used up by the statement that sets the password, so two
// requests with one token cannot both succeed.
constexpr const char* kResetPassword = R"(
WITH used AS (
    DELETE FROM reset_tokens WHERE token_hash = $1 AND expires_at > $3::double precision RETURNING account_id),
changed AS (UPDATE accounts SET password_hash = $2 WHERE id IN (SELECT account_id FROM used) RETURNING id),
ended AS (DELETE FROM sessions WHERE account_id IN (SELECT account_id FROM used))
SELECT count(*) FROM changed)";

// The session's owner, and the node below the path when the owner is the
// account asked for.
constexpr const char* kReadRecord = R"(
SELECT s.account_id,
       CASE WHEN s.account_id = $3 THEN
           (SELECT (r.value #> $4::text[])::text FROM records r WHERE r.account_id = $3) END
FROM sessions s WHERE s.token_hash = $1 AND s.expires_at > $2::double precision)";

// The session check and the write in one statement; it gives the session's
// owner. ON CONFLICT makes the change on the newest row, after any writer
// before it. $5 is the value to put at the path ($6 false) or the children
// to put below it ($6 true).
constexpr const char* kWriteRecord = R"(
WITH who AS (SELECT account_id FROM sessions WHERE token_hash = $1 AND expires_at > $2::double precision),
written AS (
    INSERT INTO records AS r (account_id, value)
    SELECT account_id, CASE WHEN $6::boolean THEN cloud_update(NULL, $4::text[], $5::jsonb)
                            ELSE cloud_put(NULL, $4::text[], $5::jsonb) END
    FROM who WHERE account_id = $3
    ON CONFLICT (account_id) DO UPDATE
    SET value = CASE WHEN $6::boolean THEN cloud_update(r.value, $4::text[], $5::jsonb)
                     ELSE cloud_put(r.value, $4::text[], $5::jsonb) END)
SELECT account_id FROM who)";

// Splits the joined counts of kSignInState. For "2,0,5", of size 5, the pieces start at 0, 2 and
// 4; the last has no comma and ends at 5, so start becomes 6 and the loop stops. An empty text,
// from no subjects, gives an empty vector.
std::vector<int> counts(const std::string& joined) {
    std::vector<int> out;
    for (std::size_t start = 0; start < joined.size();) {
        std::size_t comma = joined.find(',', start);
        std::size_t end = comma == std::string::npos ? joined.size() : comma;
        int n = 0;
        std::from_chars(joined.data() + start, joined.data() + end, n);
        out.push_back(n);
        start = end + 1;
    }
    return out;
}
} // namespace

// Sets out only after the migration has succeeded; on a failure the caller's pointer stays as it
// was.
Status PostgresCloudStore::open(PgPoolSettings settings, std::shared_ptr<PostgresCloudStore>& out) {
    // Plain new, because make_shared cannot reach the private constructor.
    std::shared_ptr<PostgresCloudStore> store(new PostgresCloudStore(std::move(settings)));
    // Declared after store and so destroyed before it: the lease must not outlive the pool it came
    // from.
    auto lease = store->m_pool.acquire();
    if (!lease.ok())
        return Status::failure(lease.message);
    if (auto s = pgschema::migrate(*lease.value); !s)
        return Status::failure("cannot prepare the database: " + s.reason);
    out = std::move(store);
    return Status::success();
}

CloudReply<PgResult> PostgresCloudStore::run(std::string_view sql, const std::vector<Param>& params) {
    auto lease = m_pool.acquire();
    if (!lease.ok())
        return CloudReply<PgResult>::from(lease);
    // The lease lasts until this function returns, so it is not held while the caller reads the
    // result.
    PgResult result = lease.value->run(sql, params);
    if (result.ok())
        return CloudReply<PgResult>::success(std::move(result));
    // The constraint is compared as well as the code, so another broken CHECK comes out as
    // unavailable. records_fit counts compact JSON: {"a": 1, "b": 2} is 16 bytes as text and has 3
    // nodes, one of them an object, so it measures 16 - 2 * (3 - 1) + 1 = 13.
    if (result.sqlState() == kCheckViolation && result.constraint() == "records_fit")
        return CloudReply<PgResult>::from(recordTooLarge());
    return CloudReply<PgResult>::from(unavailable(result.errorMessage()));
}

CloudStatus PostgresCloudStore::addAccount(const std::string& email, const std::string& id,
                                           const std::string& passwordHash, double now) {
    // Only a taken address is skipped quietly; an id that exists already breaks the primary key
    // and comes back as unavailable.
    auto added = run(kAddAccount, {id, email, passwordHash, pg::number(now)});
    if (!added.ok())
        return CloudStatus::from(added);
    return added.value.rows() == 1 ? CloudStatus::success() : addressTaken();
}

CloudReply<CloudStore::SignInState> PostgresCloudStore::signInState(const std::string& email,
                                                                    const std::vector<std::string>& subjects,
                                                                    double since) {
    auto read = run(kSignInState, {email, pg::textArray(subjects), pg::number(since)});
    if (!read.ok())
        return CloudReply<SignInState>::from(read);
    // There is a row even for an unknown address, as the query joins accounts to a constant row,
    // so row 0 can be read without a check.
    const PgResult& row = read.value;
    SignInState state;
    // The id is a primary key and cannot be NULL in the table, so NULL here means that the join
    // found no account.
    if (!row.isNull(0, 0))
        state.account = Account{row.text(0, 0), row.text(0, 1)};
    // One number per subject in the order given, 0 for a subject without failures; an unknown
    // address gets its counts too.
    state.failures = counts(row.text(0, 2));
    return CloudReply<SignInState>::success(std::move(state));
}

CloudStatus PostgresCloudStore::addSignInFailure(const std::vector<std::string>& subjects, double now,
                                                 double forget) {
    // forget is a point in time, not a duration: with now 1000 and forget 400, rows from 400 or
    // earlier may go.
    return CloudStatus::from(
        run(kAddSignInFailure, {pg::textArray(subjects), pg::number(now), pg::number(forget)}));
}

CloudStatus PostgresCloudStore::startSession(const std::string& tokenHash, const std::string& accountId,
                                             double expiresAt, const std::string& subject, double now) {
    return CloudStatus::from(
        run(kStartSession, {tokenHash, accountId, pg::number(expiresAt), subject, pg::number(now)}));
}

CloudStatus PostgresCloudStore::endSession(const std::string& tokenHash) {
    // A hash that matches no session deletes nothing and still succeeds, so ending a session twice
    // gives the same answer.
    return CloudStatus::from(run(kEndSession, {tokenHash}));
}

CloudStatus PostgresCloudStore::addResetToken(const std::string& email, const std::string& tokenHash,
                                              double expiresAt, double now) {
    auto added = run(kAddResetToken, {tokenHash, pg::number(expiresAt), pg::number(now), email});
    if (!added.ok())
        return CloudStatus::from(added);
    return added.value.rows() == 1 ? CloudStatus::success() : noAccountForAddress();
}

CloudStatus PostgresCloudStore::resetPassword(const std::string& tokenHash, const std::string& passwordHash,
                                              double now) {
    auto changed = run(kResetPassword, {tokenHash, passwordHash, pg::number(now)});
    if (!changed.ok())
        return CloudStatus::from(changed);
    // The count is 1 when a live token was used up, and 0 when the token is unknown, used already
    // or expired. With 1, the same statement has also ended the account's sessions.
    return changed.value.text(0, 0) == "1" ? CloudStatus::success() : resetLinkUnusable();
}

CloudReply<CloudValue> PostgresCloudStore::readRecord(const RecordAccess& access, const CloudPath& below) {
    auto read =
        run(kReadRecord, {access.tokenHash, pg::number(access.now), access.accountId, pg::textArray(below)});
    if (!read.ok())
        return CloudReply<CloudValue>::from(read);
    const PgResult& row = read.value;
    std::optional<std::string> owner;
    // No row means no live session, and the owner stays empty. This is settled before column 1 is
    // read, since without a row there is no column to read.
    if (row.rows() == 1)
        owner = row.text(0, 0);
    if (auto s = checkOwner(owner, access); !s.ok())
        return CloudReply<CloudValue>::from(s);
    // NULL here has three sources that all mean nothing is there: no records row, a row whose
    // value was removed, or a path that leads to no node. An empty path selects the whole record.
    if (row.isNull(0, 1))
        return CloudReply<CloudValue>::success({});
    auto parsed = cloud::parseJson(row.text(0, 1));
    if (!parsed.ok())
        return CloudReply<CloudValue>::from(unavailable("a stored record cannot be read: " + parsed.message));
    return parsed;
}

CloudStatus PostgresCloudStore::writeRecord(const RecordAccess& access, const CloudPath& below,
                                            Param argument, Write write) {
    auto written =
        run(kWriteRecord, {access.tokenHash, pg::number(access.now), access.accountId, pg::textArray(below),
                           std::move(argument), write == Write::Children ? "t" : "f"});
    if (!written.ok())
        return CloudStatus::from(written);
    const PgResult& row = written.value;
    std::optional<std::string> owner;
    if (row.rows() == 1)
        owner = row.text(0, 0);
    // The statement wrote nothing unless the session's owner is the account asked for, so a
    // refusal here has no change to undo.
    return checkOwner(owner, access);
}

CloudStatus PostgresCloudStore::replaceRecord(const RecordAccess& access, const CloudPath& below,
                                              const CloudValue& value) {
    CloudValue kept = value.pruned();
    // Left unset for an absent value, so that $5 is NULL and cloud_put removes the node. Removing
    // path a, b from {"a": {"b": 1}} empties a, which goes too, and then the root, so the row
    // stays with value NULL.
    Param json;
    if (!kept.isAbsent())
        json = cloud::toPositionalJson(kept);
    return writeRecord(access, below, std::move(json), Write::Value);
}

CloudStatus PostgresCloudStore::updateRecord(const RecordAccess& access, const CloudPath& below,
                                             const CloudValue::Map& children) {
    // Each child as it would be stored; an absent one (null) removes it.
    CloudValue::Map pruned;
    for (const auto& [key, child] : children)
        pruned.emplace(key, child.pruned());
    // With path a and the children b = 1 and c absent, the database sets a/b, removes a/c and
    // leaves other members of a alone, all in one statement.
    return writeRecord(access, below, cloud::toPositionalJson(pruned), Write::Children);
}

CloudStatus PostgresCloudStore::checkHealth() { return CloudStatus::from(run("SELECT 1", {})); }

} // namespace engine
