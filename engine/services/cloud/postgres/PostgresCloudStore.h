#pragma once

#include "engine/services/cloud/CloudStore.h"
#include "engine/services/cloud/postgres/PgPool.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// The cloud store in a PostgreSQL database, which any number of servers
// may share: everything lives in the database, and every call is one
// statement that the database applies whole, on a pool of connections.
// A record is one jsonb node that a write changes in place, so concurrent
// writes of one account's node each apply to what the other left.
class PostgresCloudStore final : public CloudStore {
public:
    // Connects and brings the schema up to date; fails when the database
    // cannot be reached or is not one this server can use.
    [[nodiscard]] static Status open(PgPoolSettings settings, std::shared_ptr<PostgresCloudStore>& out);

    CloudStatus addAccount(const std::string& email, const std::string& id, const std::string& passwordHash,
                           double now) override;
    CloudReply<SignInState> signInState(const std::string& email, const std::vector<std::string>& subjects,
                                        double since) override;
    CloudStatus addSignInFailure(const std::vector<std::string>& subjects, double now,
                                 double forget) override;
    CloudStatus startSession(const std::string& tokenHash, const std::string& accountId, double expiresAt,
                             const std::string& subject, double now) override;
    CloudStatus endSession(const std::string& tokenHash) override;
    CloudStatus addResetToken(const std::string& email, const std::string& tokenHash, double expiresAt,
                              double now) override;
    CloudStatus resetPassword(const std::string& tokenHash, const std::string& passwordHash,
                              double now) override;
    CloudReply<CloudValue> readRecord(const RecordAccess& access, const CloudPath& below) override;
    CloudStatus replaceRecord(const RecordAccess& access, const CloudPath& below,
                              const CloudValue& value) override;
    CloudStatus updateRecord(const RecordAccess& access, const CloudPath& below,
                             const CloudValue::Map& children) override;
    CloudStatus checkHealth() override;

    PgPool& pool() { return m_pool; }

private:
    explicit PostgresCloudStore(PgPoolSettings settings) : m_pool(std::move(settings)) {}
    // One statement on a pooled connection. Failures of the database are
    // Unavailable, except a record over the size limit.
    CloudReply<PgResult> run(std::string_view sql, const std::vector<PgConnection::Param>& params);
    // A record write, `argument` as JSON: the value to put at the path, or
    // the children to put below it.
    enum class Write { Value, Children };
    CloudStatus writeRecord(const RecordAccess& access, const CloudPath& below, PgConnection::Param argument,
                            Write write);

    PgPool m_pool;
};

} // namespace engine
