#pragma once

#include "engine/services/CloudService.h"
#include "engine/services/CurlTransfer.h"
#include "engine/services/WorkerThreads.h"

#include <memory>
#include <string>

namespace engine {

// The cloud on a vantrek-cloud server, over its JSON API (docs/cloud-api.md):
// libcurl on worker threads, TLS verification on, a time limit per call.
// The session token lives in this object only. Paths are checked before
// they go into a URL; HTTP errors, transport errors and unreadable answers
// fail the call, and the log names the route and the status (never a body).
class RestCloudService final : public CloudService {
public:
    // baseUrl: https://host[:port][/prefix], or http: on loopback only.
    RestCloudService(MainLoopQueue& queue, std::string baseUrl, double timeoutSeconds);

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

private:
    // What an answer's JSON body means for the call, once its status was 2xx.
    using Interpret = std::function<void(const CloudValue& body, CloudResult& result)>;
    using Apply = std::function<void(CloudResult&)>;
    struct Exchange {
        std::string method;
        std::string route; // for the log: no ids, no query
        std::string path;  // after the base address, escaped
        CloudValue body;   // absent: none
        std::string token;
    };
    void call(Exchange exchange, Handle<Object> target, CloudCallback done, Interpret interpret = {},
              Apply apply = {});
    CloudResult perform(const Exchange& exchange, const Interpret& interpret);
    // The tree URL of a record path, or why it cannot be used.
    CloudReply<std::string> treePath(const CloudPath& path) const;
    // Checks the path, then the value's problem (if any), then sends.
    void recordCall(const std::string& method, const CloudPath& path, CloudValue body, Handle<Object> target,
                    CloudCallback done, Interpret interpret = {}, const CloudStatus& valueProblem = {});
    void failSoon(CloudResult result, Handle<Object> target, CloudCallback done);

    MainLoopQueue& m_queue;
    std::string m_base;
    std::string m_addressProblem;
    long m_timeoutMs;
    std::shared_ptr<CloudSessionState> m_session = std::make_shared<CloudSessionState>();
    WorkerThreads m_workers; // last: its threads use the members above
};

} // namespace engine
