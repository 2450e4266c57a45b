#pragma once

#include "engine/services/Sqlite.h"
#include "engine/services/cloud/CloudStore.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>

namespace engine {

// The cloud store in one SQLite file, in WAL mode with full syncs, so that
// an acknowledged change survives a crash. The game's embedded backend and
// vantrek-cloud open the same format, and may open the same file at once.
// A file that is not a cloud store is never written to.
class SqliteCloudStore final : public CloudStore {
public:
    // Opens or creates the store (":memory:" for one that lives in memory).
    [[nodiscard]] static Status open(const std::filesystem::path& file,
                                     std::shared_ptr<SqliteCloudStore>& out);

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

private:
    struct Param;
    SqliteCloudStore() = default;
    Status prepareSchema();
    // Runs a statement to its end; the rows it gives go to `row`.
    Status run(std::string_view sql, std::initializer_list<Param> params,
               const std::function<void(const SqliteStatement&)>& row = {});
    enum class Kind { Read, Write };
    // Runs `body` in one transaction, rolled back when it fails.
    template <class T> CloudReply<T> transaction(Kind kind, const std::function<CloudReply<T>()>& body);
    CloudStatus checkAccess(const RecordAccess& access);
    CloudReply<CloudValue> loadNode(const std::string& accountId);
    CloudStatus storeNode(const std::string& accountId, const CloudValue& node);
    CloudStatus changeNode(const RecordAccess& access, const std::function<void(CloudValue&)>& change);

    std::mutex m_mutex; // one connection, one transaction at a time
    SqliteDatabase m_db;
};

} // namespace engine
