/*
 * Holds the database schema as numbered SQL scripts and applies the ones a database has not had
 * yet. migrate opens a transaction around migrateLocked, which takes a lock, reads the highest
 * version noted in the database, then runs and notes each newer script in turn. Success ends in a
 * commit and a failure in a rollback, so a database is left either up to date or as it was. The
 * script also defines the SQL functions that the store's record writes call, and the size
 * constraint whose name the store looks for.
 */
#include "engine/services/cloud/postgres/PostgresSchema.h"

#include "engine/services/cloud/CloudRules.h"

#include <iterator>

namespace engine::pgschema {

namespace {
// The record's size limit is part of the schema below.
static_assert(cloud::kMaxBodyBytes == 65536);

// Records are one jsonb node per account, changed in place by the
// functions here, so that a write is one statement that the database
// applies to the newest row: two writers never lose each other's children.
constexpr const char* kVersion1 = R"(
CREATE TABLE accounts (
    id text PRIMARY KEY,
    email text NOT NULL UNIQUE,
    password_hash text NOT NULL,
    created_at double precision NOT NULL);
CREATE TABLE sessions (
    token_hash text PRIMARY KEY,
    account_id text NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
    expires_at double precision NOT NULL);
CREATE INDEX sessions_by_account ON sessions (account_id);
CREATE INDEX sessions_by_expiry ON sessions (expires_at);
CREATE TABLE reset_tokens (
    token_hash text PRIMARY KEY,
    account_id text NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
    expires_at double precision NOT NULL);
CREATE INDEX reset_tokens_by_expiry ON reset_tokens (expires_at);
CREATE TABLE sign_in_failures (
    id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    subject text NOT NULL,
    at double precision NOT NULL);
CREATE INDEX sign_in_failures_by_subject ON sign_in_failures (subject, at);
CREATE INDEX sign_in_failures_by_time ON sign_in_failures (at);

-- The node with `value` put at `path` below it (NULL: absent, and the
-- child removed). Nodes on the way become objects where they are not, and
-- objects left empty go: a stored tree never holds an empty object.
CREATE FUNCTION cloud_put(node jsonb, path text[], value jsonb) RETURNS jsonb
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    base jsonb := CASE WHEN jsonb_typeof(node) = 'object' THEN node ELSE '{}' END;
    child jsonb;
BEGIN
    IF cardinality(path) = 0 THEN
        RETURN CASE WHEN value IN ('null', '{}') THEN NULL ELSE value END;
    END IF;
    child := cloud_put(base -> path[1], path[2:], value);
    base := CASE WHEN child IS NULL THEN base - path[1] ELSE base || jsonb_build_object(path[1], child) END;
    RETURN CASE WHEN base = '{}' THEN NULL ELSE base END;
END $$;

-- Each member of `children` put below the node at `path`.
CREATE FUNCTION cloud_update(node jsonb, path text[], children jsonb) RETURNS jsonb
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    key text;
    child jsonb;
BEGIN
    FOR key, child IN SELECT * FROM jsonb_each(children) LOOP
        node := cloud_put(node, path || key, child);
    END LOOP;
    RETURN node;
END $$;

-- Bytes of the node as compact JSON: its text form less the blank that
-- follows each ":" and each ",".
CREATE FUNCTION cloud_json_size(value jsonb) RETURNS bigint
LANGUAGE sql IMMUTABLE AS $$
    SELECT octet_length(value::text)
           - 2 * ((SELECT count(*) FROM jsonb_path_query(value, 'strict $.**')) - 1)
           + (SELECT count(*) FROM jsonb_path_query(value, 'strict $.** ? (@.type() == "object")'))
$$;

-- value NULL: the account has no node (a write removed it).
CREATE TABLE records (
    account_id text PRIMARY KEY REFERENCES accounts (id) ON DELETE CASCADE,
    value jsonb,
    CONSTRAINT records_fit CHECK (cloud_json_size(value) <= 65536));
)";

struct Migration {
    int version;
    const char* sql;
};
// Must stay in ascending order: the loop below runs the entries as they stand, and latestVersion
// takes the last one. A schema change needs a new entry, because a database that has noted version
// 1 skips kVersion1 and would not see an edit to it.
constexpr Migration kMigrations[] = {{1, kVersion1}};

// Goes through exec, without parameters, because a script holds many statements and PostgreSQL
// accepts only one in a statement with parameters.
Status step(PgConnection& connection, const std::string& sql) {
    PgResult result = connection.exec(sql);
    return result.ok() ? Status::success() : Status::failure(result.errorMessage());
}

// Needs an open transaction: outside one, the lock would end with the statement that takes it, and
// two servers could run the scripts side by side.
Status migrateLocked(PgConnection& connection) {
    // The lock is the database's own (advisory locks are per database) and
    // ends with the transaction.
    if (auto s = step(connection, "SELECT pg_advisory_xact_lock(1448364867)"); !s)
        return s;
    // Made before the version is read, so that the query below also works on a new database.
    if (auto s =
            step(connection, "CREATE TABLE IF NOT EXISTS cloud_schema_version ("
                             "version integer PRIMARY KEY, applied_at timestamptz NOT NULL DEFAULT now())");
        !s)
        return s;
    // An empty table gives 0, which is below the first version, so a new database gets all the
    // scripts.
    PgResult current = connection.exec("SELECT coalesce(max(version), 0) FROM cloud_schema_version");
    if (!current.ok() || current.rows() != 1)
        return Status::failure(current.errorMessage());
    int version = std::stoi(current.text(0, 0));
    // Checked before any script runs, since this server cannot know what a later schema changed.
    if (version > latestVersion())
        return Status::failure("the database's schema is version " + std::to_string(version) +
                               ", newer than this server's " + std::to_string(latestVersion()) +
                               ": run a newer vantrek-cloud");
    for (const Migration& m : kMigrations) {
        // With 0 noted, version 1 runs; with 1 noted, it is skipped and nothing changes.
        if (m.version <= version)
            continue;
        // The scripts create tables without IF NOT EXISTS, so a table of the same name that is
        // already there fails the step instead of being taken over.
        if (auto s = step(connection, m.sql); !s)
            return Status::failure("schema version " + std::to_string(m.version) + ": " + s.reason);
        // Noted in the same transaction as the script, so the version cannot be recorded without
        // its tables, nor the tables kept without their version.
        PgResult noted = connection.run("INSERT INTO cloud_schema_version (version) VALUES ($1::integer)",
                                        {std::to_string(m.version)});
        if (!noted.ok())
            return Status::failure(noted.errorMessage());
    }
    return Status::success();
}
} // namespace

int latestVersion() { return std::prev(std::end(kMigrations))->version; }

Status migrate(PgConnection& connection) {
    if (auto s = step(connection, "BEGIN"); !s)
        return s;
    Status migrated = migrateLocked(connection);
    if (migrated)
        migrated = step(connection, "COMMIT");
    // Also reached when COMMIT fails. After an error PostgreSQL refuses further statements until
    // the transaction is ended, so the connection would be of no use without this. The result is
    // dropped so that the caller gets the first reason.
    if (!migrated)
        (void)step(connection, "ROLLBACK");
    return migrated;
}

} // namespace engine::pgschema
