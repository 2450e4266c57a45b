#pragma once

#include "engine/services/CloudHostCalls.h"
#include "engine/services/CloudService.h"
#include "engine/services/WorkerThreads.h"
#include "engine/services/cloud/CloudHost.h"

#include <filesystem>
#include <memory>
#include <mutex>

namespace engine {

// The cloud in the game's own process: a CloudHost on an SQLite file that
// every data folder of the user shares, so a backup made in one restores in
// another with nothing else running. Calls run on worker threads (password
// hashing takes a noticeable fraction of a second). The file is opened at
// the first call, so a player who never uses the cloud never gets one; a
// file that cannot be used fails each call with the reason and is left as
// it is.
class EmbeddedCloudService final : public CloudService {
public:
    EmbeddedCloudService(MainLoopQueue& queue, std::filesystem::path storeFile, CloudHostSettings settings);

    void createAccount(const std::string& email, const std::string& password, Handle<Object> target,
                       CloudCallback done) override;
    void sendPasswordReset(const std::string& email, Handle<Object> target, CloudCallback done) override;
    void signIn(const std::string& email, const std::string& password, Handle<Object> target,
                CloudCallback done) override;
    void signOut(Handle<Object> target, CloudCallback done) override;
    std::optional<std::string> currentAccountId() const override;
    void read(const CloudPath& path, Handle<Object> target, CloudCallback done) override;
    void replace(const CloudPath& path, const CloudValue& value, Handle<Object> target,
                 CloudCallback done) override;
    void update(const CloudPath& path, const CloudValue::Map& children, Handle<Object> target,
                CloudCallback done) override;

    // The reset mails' folder when no SMTP server is set: beside the store.
    static std::filesystem::path outboxFor(const std::filesystem::path& storeFile);

private:
    void call(Handle<Object> target, CloudCallback done, HostCall hostCall);
    CloudReply<std::shared_ptr<CloudHost>> host();

    MainLoopQueue& m_queue;
    std::filesystem::path m_file;
    CloudHostSettings m_settings;
    std::mutex m_openMutex;
    std::shared_ptr<CloudHost> m_host;
    std::shared_ptr<CloudSessionState> m_session = std::make_shared<CloudSessionState>();
    WorkerThreads m_workers; // last: its threads use the members above
};

} // namespace engine
