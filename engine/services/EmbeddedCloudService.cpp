/*
 * The public methods build a HostCall from their arguments and pass it to call(), which gets the
 * host from host() on a worker thread, runs the work there and posts the result with the caller's
 * target and callback. host() opens the store once and shares one CloudHost between the workers.
 * The calls that depend on who is signed in all carry the same m_session, which currentAccountId()
 * asks too.
 */
#include "engine/services/EmbeddedCloudService.h"

#include "engine/core/Log.h"
#include "engine/services/cloud/SqliteCloudStore.h"

namespace engine {

EmbeddedCloudService::EmbeddedCloudService(MainLoopQueue& queue, std::filesystem::path storeFile,
                                           CloudHostSettings settings)
    : m_queue(queue), m_file(std::move(storeFile)), m_settings(std::move(settings)) {
    // Settings left empty get defaults that depend on the store's place. They read m_file because
    // storeFile has been moved from by now.
    if (m_settings.mail.outbox.empty())
        m_settings.mail.outbox = outboxFor(m_file);
    if (m_settings.resetNote.empty())
        m_settings.resetNote =
            "The account is kept on this computer. If the link does not open, start the page "
            "first with: vantrek-cloud --store " +
            m_file.string();
}

std::filesystem::path EmbeddedCloudService::outboxFor(const std::filesystem::path& storeFile) {
    // A bare file name has an empty parent path, so "cloud.db" gives the relative folder "outbox",
    // while "/data/cloud.db" gives "/data/outbox".
    return storeFile.parent_path() / "outbox";
}

CloudReply<std::shared_ptr<CloudHost>> EmbeddedCloudService::host() {
    // Held during the whole opening, so that two workers with overlapping first calls cannot both
    // open the file: the second waits and then finds m_host set. A failure is not remembered, so
    // the next call tries again.
    std::lock_guard lock(m_openMutex);
    if (m_host)
        return CloudReply<std::shared_ptr<CloudHost>>::success(m_host);
    std::error_code ec;
    if (m_file.has_parent_path()) {
        // The overloads taking an error code do not throw on the worker thread; whether the store
        // can be used is decided by open() below.
        std::filesystem::create_directories(m_file.parent_path(), ec);
        // Replaces the folder's permissions, also when the folder existed before: on POSIX it ends
        // up as 0700, without access for group or others.
        std::filesystem::permissions(m_file.parent_path(), std::filesystem::perms::owner_all, ec);
    }
    std::shared_ptr<SqliteCloudStore> store;
    if (auto s = SqliteCloudStore::open(m_file, store); !s) {
        logError("cloud: cannot use the cloud store (it is left untouched): " + s.reason);
        return CloudReply<std::shared_ptr<CloudHost>>::failure(CloudErrc::Unavailable,
                                                               "cannot use the cloud store: " + s.reason);
    }
    m_host = std::make_shared<CloudHost>(std::move(store), m_settings);
    return CloudReply<std::shared_ptr<CloudHost>>::success(m_host);
}

void EmbeddedCloudService::call(Handle<Object> target, CloudCallback done, HostCall hostCall) {
    // Shared, as std::function wants copies; the promise itself is one.
    auto pending = std::make_shared<PendingPost>(m_queue.expect());
    m_workers.start(
        [this, pending, target, done = std::move(done), hostCall = std::move(hostCall)]() mutable {
            // A store that cannot be opened becomes an ordinary failed result, so the callback
            // hears of it the same way as of a failed operation.
            auto opened = host();
            CloudResult result = opened.ok() ? hostCall.work(*opened.value) : CloudResult::of(opened);
            // Work that has already run is not undone here: the store may hold a change whose
            // callback is never called.
            if (m_workers.stopping())
                return; // shutting down: nobody is left to tell
            postCloudResult(*pending, target, std::move(done), std::move(result), std::move(hostCall.apply));
        });
}

void EmbeddedCloudService::createAccount(const std::string& email, const std::string& password,
                                         Handle<Object> target, CloudCallback done) {
    // No session is passed, so creating an account does not sign the player in.
    call(target, std::move(done), hostcalls::createAccount(email, password));
}

void EmbeddedCloudService::sendPasswordReset(const std::string& email, Handle<Object> target,
                                             CloudCallback done) {
    call(target, std::move(done), hostcalls::sendPasswordReset(email));
}

void EmbeddedCloudService::signIn(const std::string& email, const std::string& password,
                                  Handle<Object> target, CloudCallback done) {
    call(target, std::move(done), hostcalls::signIn(m_session, email, password));
}

void EmbeddedCloudService::signOut(Handle<Object> target, CloudCallback done) {
    call(target, std::move(done), hostcalls::signOut(m_session));
}

std::optional<std::string> EmbeddedCloudService::currentAccountId() const { return m_session->account(); }

void EmbeddedCloudService::read(const CloudPath& path, Handle<Object> target, CloudCallback done) {
    call(target, std::move(done), hostcalls::read(m_session, path));
}

void EmbeddedCloudService::replace(const CloudPath& path, const CloudValue& value, Handle<Object> target,
                                   CloudCallback done) {
    call(target, std::move(done), hostcalls::replace(m_session, path, value));
}

void EmbeddedCloudService::update(const CloudPath& path, const CloudValue::Map& children,
                                  Handle<Object> target, CloudCallback done) {
    call(target, std::move(done), hostcalls::update(m_session, path, children));
}

} // namespace engine
