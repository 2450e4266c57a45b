/*
 * Keeps accounts, sessions, reset tokens, sign-in failures and one JSON record per account in a
 * SQLite file. The public calls put their work into a lambda that transaction() runs between BEGIN
 * and COMMIT under the mutex, and the lambda reaches the tables through run(). Record calls first
 * check the session, then load the whole record; changes edit it in memory and write it back
 * whole. A failed reply rolls back everything the lambda did, so the lambdas return early without
 * undoing earlier steps. Since they hold the mutex, they must use the private helpers and not
 * another public call, which would lock it again.
 */
#include "engine/services/cloud/SqliteCloudStore.h"

#include "engine/services/cloud/CloudJson.h"

#include <system_error>
#include <variant>

namespace engine {

namespace {
// "VTKC" in the file header tells our files from any other SQLite file.
constexpr int kApplicationId = 0x56544B43;
// Stored in the file's user_version. prepareSchema() refuses a file with another number and
// converts nothing, so raising it shuts out existing files, while changing kSchema without raising
// it lets files with the old tables pass.
constexpr int kSchemaVersion = 1;
// The game and a server on the same file wait for each other this long.
constexpr int kBusyTimeoutMs = 5000;

// The cascades work only on a connection that has foreign_keys switched on, which prepareSchema()
// does at its end. sign_in_failures has no key, so two failures of one subject at the same moment
// count as two; its index serves the count by subject and time in signInState().
constexpr const char* kSchema = R"(
CREATE TABLE accounts (id TEXT PRIMARY KEY, email TEXT NOT NULL UNIQUE, password_hash TEXT NOT NULL,
                       created_at REAL NOT NULL);
CREATE TABLE sessions (token_hash TEXT PRIMARY KEY,
                       account_id TEXT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
                       expires_at REAL NOT NULL);
CREATE TABLE reset_tokens (token_hash TEXT PRIMARY KEY,
                           account_id TEXT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
                           expires_at REAL NOT NULL);
CREATE TABLE sign_in_failures (subject TEXT NOT NULL, at REAL NOT NULL);
CREATE INDEX sign_in_failures_by_subject ON sign_in_failures (subject, at);
CREATE TABLE records (account_id TEXT PRIMARY KEY REFERENCES accounts (id) ON DELETE CASCADE,
                      value TEXT NOT NULL);
)";

} // namespace

// One value for run(), text or number. Text is held as a view, so the string behind it must live
// until run() returns. The constructors are implicit so that calls can write {id, now}; the
// std::string one is needed because C++ does not chain two user-defined conversions, string to
// view to Param.
struct SqliteCloudStore::Param {
    std::variant<std::string_view, double> value;
    Param(std::string_view text) : value(text) {}
    Param(const std::string& text) : value(std::string_view(text)) {}
    Param(double number) : value(number) {}
};

// The store is handed out after both steps have succeeded; on failure `out` keeps what it held and
// the half-opened store is destroyed. The constructor is private, which rules out make_shared
// here.
Status SqliteCloudStore::open(const std::filesystem::path& file, std::shared_ptr<SqliteCloudStore>& out) {
    std::shared_ptr<SqliteCloudStore> store(new SqliteCloudStore());
    if (auto s = SqliteDatabase::openWritable(file, kBusyTimeoutMs, store->m_db); !s)
        return s;
    if (auto s = store->prepareSchema(); !s)
        return Status::failure(file.string() + ": " + s.reason);
    out = std::move(store);
    return Status::success();
}

// Creates the tables in a file that holds nothing yet; any other file must
// carry our application id. The check and the creation are one transaction,
// so two processes opening a new file at once create it once.
Status SqliteCloudStore::prepareSchema() {
    if (auto s = m_db.exec("BEGIN IMMEDIATE"); !s)
        return s;
    // The -1 values cannot pass for an empty file or a matching version if the query gives no row.
    long long objects = -1, application = -1, version = -1;
    Status read = run(
        "SELECT (SELECT count(*) FROM sqlite_master), (SELECT application_id FROM pragma_application_id), "
        "(SELECT user_version FROM pragma_user_version)",
        {}, [&](const SqliteStatement& row) {
            objects = row.columnInt(0);
            application = row.columnInt(1);
            version = row.columnInt(2);
        });
    Status ready = read;
    // A file with no objects and application id 0 counts as new and gets tables, id and version
    // together. A file with 3 foreign tables and id 0 falls to "not a cloud store"; one with our
    // id but user_version 2 is refused as another version.
    if (ready && objects == 0 && application == 0)
        ready = m_db.exec(std::string(kSchema) + "PRAGMA application_id = " + std::to_string(kApplicationId) +
                          "; PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";");
    else if (ready && application != kApplicationId)
        ready = Status::failure("not a cloud store");
    else if (ready && version != kSchemaVersion)
        ready = Status::failure("a cloud store of another version (" + std::to_string(version) + ")");
    if (ready)
        ready = m_db.exec("COMMIT");
    // Also reached when COMMIT itself failed, which can leave the transaction open.
    if (!ready) {
        (void)m_db.exec("ROLLBACK");
        return ready;
    }
    // WAL lets readers run beside the one writer; FULL syncs every commit.
    return m_db.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;");
}

// Binds the parameters in list order to ?1, ?2 and so on, then steps until the statement is done
// or fails. A statement that matches nothing succeeds without calling `row`, so callers detect
// "not found" by a variable their callback did not set. It takes no lock and starts no transaction
// itself.
Status SqliteCloudStore::run(std::string_view sql, std::initializer_list<Param> params,
                             const std::function<void(const SqliteStatement&)>& row) {
    SqliteStatement statement;
    if (auto s = m_db.prepare(sql, statement); !s)
        return s;
    // SQLite counts parameters from 1, while result columns count from 0.
    int index = 1;
    for (const Param& p : params) {
        if (auto* text = std::get_if<std::string_view>(&p.value))
            statement.bindText(index++, *text);
        else
            statement.bindDouble(index++, std::get<double>(p.value));
    }
    // Rows are stepped through even without a callback, because the statement has finished its
    // work only at Done. The `continue` goes on with the loop, not the switch.
    for (;;) {
        switch (statement.step()) {
        case SqliteStatement::Step::Row:
            if (row)
                row(statement);
            continue;
        case SqliteStatement::Step::Done:
            return Status::success();
        case SqliteStatement::Step::Failed:
            return Status::failure(m_db.lastError());
        }
    }
}

// Any reply that is not ok rolls back, whether the database failed or the body refused, as with a
// taken address. The mutex is held from BEGIN to the end, since all threads share one connection
// and SQLite has no nested BEGIN.
template <class T>
CloudReply<T> SqliteCloudStore::transaction(Kind kind, const std::function<CloudReply<T>()>& body) {
    std::lock_guard lock(m_mutex);
    // A writer takes the lock at the start, so that it never has to give up
    // half-way behind another process's write.
    if (auto s = m_db.exec(kind == Kind::Write ? "BEGIN IMMEDIATE" : "BEGIN"); !s)
        return CloudReply<T>::from(unavailable(s.reason));
    CloudReply<T> reply = body();
    // A failed COMMIT turns the reply into a failure, so the check after it rolls back and the
    // caller does not take the change for stored.
    if (reply.ok()) {
        if (auto s = m_db.exec("COMMIT"); !s)
            reply = CloudReply<T>::from(unavailable(s.reason));
    }
    if (!reply.ok())
        (void)m_db.exec("ROLLBACK");
    return reply;
}

CloudStatus SqliteCloudStore::addAccount(const std::string& email, const std::string& id,
                                         const std::string& passwordHash, double now) {
    return transaction<std::monostate>(Kind::Write, [&]() -> CloudStatus {
        bool added = false;
        // On a known email the insert does nothing and RETURNING gives no row, so `added` stays
        // false. This settles the question in one statement, without a lookup first. The conflict
        // clause covers the email alone: a duplicate id fails the statement and is reported as
        // unavailable.
        if (auto s =
                run("INSERT INTO accounts (id, email, password_hash, created_at) VALUES (?1, ?2, ?3, ?4) "
                    "ON CONFLICT (email) DO NOTHING RETURNING id",
                    {id, email, passwordHash, now}, [&](const SqliteStatement&) { added = true; });
            !s)
            return unavailable(s.reason);
        if (!added)
            return addressTaken();
        return CloudStatus::success();
    });
}

// Account and counts are read in one transaction and so show the same state of the file. An
// unknown email is no error: state.account keeps its default value.
CloudReply<CloudStore::SignInState> SqliteCloudStore::signInState(const std::string& email,
                                                                  const std::vector<std::string>& subjects,
                                                                  double since) {
    return transaction<SignInState>(Kind::Read, [&]() -> CloudReply<SignInState> {
        SignInState state;
        if (auto s = run("SELECT id, password_hash FROM accounts WHERE email = ?1", {email},
                         [&](const SqliteStatement& row) {
                             state.account = Account{row.columnText(0), row.columnText(1)};
                         });
            !s)
            return CloudReply<SignInState>::from(unavailable(s.reason));
        // Pushes one count per subject, zeros included, so failures[i] belongs to subjects[i]. The
        // bound is strict: with since = 100 a failure at 100 is not counted, one at 100.5 is.
        for (const std::string& subject : subjects) {
            int count = 0;
            if (auto s = run("SELECT count(*) FROM sign_in_failures WHERE subject = ?1 AND at > ?2",
                             {subject, since},
                             [&](const SqliteStatement& row) { count = static_cast<int>(row.columnInt(0)); });
                !s)
                return CloudReply<SignInState>::from(unavailable(s.reason));
            state.failures.push_back(count);
        }
        return CloudReply<SignInState>::success(std::move(state));
    });
}

CloudStatus SqliteCloudStore::addSignInFailure(const std::vector<std::string>& subjects, double now,
                                               double forget) {
    return transaction<std::monostate>(Kind::Write, [&]() -> CloudStatus {
        // Clears old failures of all subjects, not just the given ones, which keeps the table from
        // growing without end. A `forget` later than the `since` given to signInState() would
        // delete failures that still count there.
        if (auto s = run("DELETE FROM sign_in_failures WHERE at <= ?1", {forget}); !s)
            return unavailable(s.reason);
        for (const std::string& subject : subjects)
            if (auto s = run("INSERT INTO sign_in_failures (subject, at) VALUES (?1, ?2)", {subject, now});
                !s)
                return unavailable(s.reason);
        return CloudStatus::success();
    });
}

// Clears the failures of the one subject given; other subjects keep theirs. If the insert fails,
// for example because the account id does not exist, the rollback brings the deleted failures
// back.
CloudStatus SqliteCloudStore::startSession(const std::string& tokenHash, const std::string& accountId,
                                           double expiresAt, const std::string& subject, double now) {
    return transaction<std::monostate>(Kind::Write, [&]() -> CloudStatus {
        Status s = run("DELETE FROM sign_in_failures WHERE subject = ?1", {subject});
        // Removes expired sessions of all accounts. The test is the exact opposite of the one in
        // checkAccess(): a session with expires_at equal to now is already over in both.
        if (s)
            s = run("DELETE FROM sessions WHERE expires_at <= ?1", {now});
        if (s)
            s = run("INSERT INTO sessions (token_hash, account_id, expires_at) VALUES (?1, ?2, ?3)",
                    {tokenHash, accountId, expiresAt});
        return s ? CloudStatus::success() : unavailable(s.reason);
    });
}

// An unknown or already ended token deletes no row and still succeeds, so the call can be
// repeated.
CloudStatus SqliteCloudStore::endSession(const std::string& tokenHash) {
    return transaction<std::monostate>(Kind::Write, [&]() -> CloudStatus {
        if (auto s = run("DELETE FROM sessions WHERE token_hash = ?1", {tokenHash}); !s)
            return unavailable(s.reason);
        return CloudStatus::success();
    });
}

CloudStatus SqliteCloudStore::addResetToken(const std::string& email, const std::string& tokenHash,
                                            double expiresAt, double now) {
    return transaction<std::monostate>(Kind::Write, [&]() -> CloudStatus {
        bool added = false;
        Status s = run("DELETE FROM reset_tokens WHERE expires_at <= ?1", {now});
        // The SELECT supplies the account id, so an unknown email inserts no row and leaves
        // `added` false. The noAccountForAddress() reply then also rolls back the clearing of
        // expired tokens; a later call does it again.
        if (s)
            s = run("INSERT INTO reset_tokens (token_hash, account_id, expires_at) "
                    "SELECT ?1, id, ?2 FROM accounts WHERE email = ?3 RETURNING account_id",
                    {tokenHash, expiresAt, email}, [&](const SqliteStatement&) { added = true; });
        if (!s)
            return unavailable(s.reason);
        if (!added)
            return noAccountForAddress();
        return CloudStatus::success();
    });
}

// Uses up the token, sets the new hash and ends all sessions of the account as one change. If a
// later step fails, the rollback restores the token, so the same link can be tried again.
CloudStatus SqliteCloudStore::resetPassword(const std::string& tokenHash, const std::string& passwordHash,
                                            double now) {
    return transaction<std::monostate>(Kind::Write, [&]() -> CloudStatus {
        std::optional<std::string> account;
        // Finding and deleting the token in one statement makes it good for a single reset. An
        // expired token matches as little as an unknown one, and both give the same reply.
        if (auto s =
                run("DELETE FROM reset_tokens WHERE token_hash = ?1 AND expires_at > ?2 RETURNING account_id",
                    {tokenHash, now}, [&](const SqliteStatement& row) { account = row.columnText(0); });
            !s)
            return unavailable(s.reason);
        if (!account)
            return resetLinkUnusable();
        // The numbers, not the order in the SQL text, tie values to places: the account is ?1 and
        // the hash ?2, although ?2 comes first in the statement.
        Status s = run("UPDATE accounts SET password_hash = ?2 WHERE id = ?1", {*account, passwordHash});
        if (s)
            s = run("DELETE FROM sessions WHERE account_id = ?1", {*account});
        return s ? CloudStatus::success() : unavailable(s.reason);
    });
}

// Called inside a transaction.
CloudStatus SqliteCloudStore::checkAccess(const RecordAccess& access) {
    // Stays empty for an unknown as well as an expired token; checkOwner() gets it in that form
    // together with the access to judge.
    std::optional<std::string> owner;
    if (auto s = run("SELECT account_id FROM sessions WHERE token_hash = ?1 AND expires_at > ?2",
                     {access.tokenHash, access.now},
                     [&](const SqliteStatement& row) { owner = row.columnText(0); });
        !s)
        return unavailable(s.reason);
    return checkOwner(owner, access);
}

// Called inside a transaction.
CloudReply<CloudValue> SqliteCloudStore::loadNode(const std::string& accountId) {
    std::optional<std::string> text;
    if (auto s = run("SELECT value FROM records WHERE account_id = ?1", {accountId},
                     [&](const SqliteStatement& row) { text = row.columnText(0); });
        !s)
        return CloudReply<CloudValue>::from(unavailable(s.reason));
    // An account without a row is a normal case and yields a default CloudValue, so a first write
    // can start from it.
    if (!text)
        return CloudReply<CloudValue>::success({});
    auto parsed = cloud::parseJson(*text);
    // Failing here also makes changeNode() stop before it writes, so a record that cannot be
    // parsed is not overwritten.
    if (!parsed.ok())
        return CloudReply<CloudValue>::from(unavailable("a stored record cannot be read: " + parsed.message));
    return parsed;
}

// Called inside a transaction.
CloudStatus SqliteCloudStore::storeNode(const std::string& accountId, const CloudValue& node) {
    // An absent node is stored as no row at all, the same state loadNode() reports for an account
    // that has written nothing.
    if (node.isAbsent()) {
        if (auto s = run("DELETE FROM records WHERE account_id = ?1", {accountId}); !s)
            return unavailable(s.reason);
        return CloudStatus::success();
    }
    std::string text = cloud::toJson(node);
    // Measures the whole record after the change, so even a small write can be refused when it
    // pushes the total over the limit. A text of exactly kMaxBodyBytes still fits. The refusal
    // rolls back and the old record stays.
    if (text.size() > cloud::kMaxBodyBytes)
        return recordTooLarge();
    if (auto s = run("INSERT INTO records (account_id, value) VALUES (?1, ?2) "
                     "ON CONFLICT (account_id) DO UPDATE SET value = excluded.value",
                     {accountId, text});
        !s)
        return unavailable(s.reason);
    return CloudStatus::success();
}

// Reads, changes and writes the record under one write lock, so no other process can write in
// between and have its change lost. The access check comes first, before any record is loaded.
// `change` sees the whole record and has no way to report a failure.
CloudStatus SqliteCloudStore::changeNode(const RecordAccess& access,
                                         const std::function<void(CloudValue&)>& change) {
    return transaction<std::monostate>(Kind::Write, [&]() -> CloudStatus {
        if (auto s = checkAccess(access); !s.ok())
            return s;
        auto node = loadNode(access.accountId);
        if (!node.ok())
            return CloudStatus::from(node);
        change(node.value);
        return storeNode(access.accountId, node.value);
    });
}

// Loads and parses the whole record even when `below` names a small part of it.
CloudReply<CloudValue> SqliteCloudStore::readRecord(const RecordAccess& access, const CloudPath& below) {
    return transaction<CloudValue>(Kind::Read, [&]() -> CloudReply<CloudValue> {
        if (auto s = checkAccess(access); !s.ok())
            return CloudReply<CloudValue>::from(s);
        auto node = loadNode(access.accountId);
        if (!node.ok())
            return node;
        return CloudReply<CloudValue>::success(node.value.at(below));
    });
}

CloudStatus SqliteCloudStore::replaceRecord(const RecordAccess& access, const CloudPath& below,
                                            const CloudValue& value) {
    return changeNode(access, [&](CloudValue& node) { node.put(below, value); });
}

CloudStatus SqliteCloudStore::updateRecord(const RecordAccess& access, const CloudPath& below,
                                           const CloudValue::Map& children) {
    return changeNode(access, [&](CloudValue& node) {
        for (const auto& [key, child] : children) {
            // Starts from a fresh copy of `below` for each child, or the keys would pile up: for
            // below = a and children x and y the paths are a/x and a/y, not a/x/y. All children
            // are stored in one write, so they take effect together or not at all.
            CloudPath path = below;
            path.push_back(key);
            node.put(path, child);
        }
    });
}

// Passes through the mutex, BEGIN and a real read of the accounts table, so it fails when any of
// them does. The count itself is dropped; what matters is that the statement runs.
CloudStatus SqliteCloudStore::checkHealth() {
    return transaction<std::monostate>(Kind::Read, [&]() -> CloudStatus {
        if (auto s = run("SELECT count(*) FROM accounts WHERE id = ''", {}); !s)
            return unavailable(s.reason);
        return CloudStatus::success();
    });
}

} // namespace engine
