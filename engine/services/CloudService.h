#pragma once

#include "engine/core/MainLoopQueue.h"
#include "engine/core/Object.h"
#include "engine/services/cloud/CloudReply.h"
#include "engine/services/cloud/CloudRules.h"
#include "engine/services/cloud/CloudValue.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct CloudResult {
    enum class Outcome { Succeeded, Failed, Cancelled };
    Outcome outcome = Outcome::Failed;
    CloudErrc error = CloudErrc::None; // why it failed
    std::string message;               // for the log; empty on success
    CloudValue value;                  // what a read found (absent: nothing there)
    std::string accountId;             // of a created or signed-in account

    bool succeeded() const { return outcome == Outcome::Succeeded; }
    static CloudResult cancelled() { return {Outcome::Cancelled, CloudErrc::None, "cancelled", {}, {}}; }
    static CloudResult failed(CloudErrc error, std::string message) {
        return {Outcome::Failed, error, std::move(message), {}, {}};
    }
    template <class T> static CloudResult of(const CloudReply<T>& reply) {
        return reply.ok() ? CloudResult{Outcome::Succeeded, CloudErrc::None, {}, {}, {}}
                          : failed(reply.code, reply.message);
    }
};

// Runs on the main loop with the call's result.
using CloudCallback = std::function<void(const CloudResult&)>;

// Cloud accounts and the backup tree. Every call starts one request and
// returns at once; its completion comes exactly once — succeeded, failed
// or cancelled — through the main-loop queue, never inside the call, and
// is dropped when `target` is gone by then. The service's own state (the
// current account) changes on the main loop with the completion, also when
// the target is gone. Calls started without waiting for one another may run
// and complete in any order.
//
// Record calls use the signed-in account's node only: a path of
// cloud::kRoot, that account's id, then keys. Anything else fails.
class CloudService {
public:
    virtual ~CloudService() = default;

    virtual void createAccount(const std::string& email, const std::string& password, Handle<Object> target,
                               CloudCallback done) = 0;
    // Fails with NotFound for an address that has no account.
    virtual void sendPasswordReset(const std::string& email, Handle<Object> target, CloudCallback done) = 0;
    // On success the account becomes the current one (result.accountId).
    virtual void signIn(const std::string& email, const std::string& password, Handle<Object> target,
                        CloudCallback done) = 0;
    // The current account is forgotten at once; the session ends with the call.
    virtual void signOut(Handle<Object> target, CloudCallback done) = 0;
    virtual std::optional<std::string> currentAccountId() const = 0;

    // A one-shot read of a node (absent when nothing is there).
    virtual void read(const CloudPath& path, Handle<Object> target, CloudCallback done) = 0;
    // Puts the node whole; an absent value removes it.
    virtual void replace(const CloudPath& path, const CloudValue& value, Handle<Object> target,
                         CloudCallback done) = 0;
    // Replaces the given children of the node whole and keeps the others.
    virtual void update(const CloudPath& path, const CloudValue::Map& children, Handle<Object> target,
                        CloudCallback done) = 0;
};

// The signed-in account as a backend keeps it: touched on the main loop only.
struct CloudSessionState {
    std::string accountId;
    std::string token; // in memory only
    bool signedIn() const { return !accountId.empty(); }
    std::optional<std::string> account() const {
        return signedIn() ? std::optional<std::string>(accountId) : std::nullopt;
    }
};

// For a record call made with `token`: a refusal of that session (over, or
// ended elsewhere) signs the account out, unless another sign-in has
// replaced the session since.
std::function<void(CloudResult&)> forgetRefusedSession(std::shared_ptr<CloudSessionState> session,
                                                       std::string token);

// Hands a result to the main loop through the call's promise: `apply`
// (the backend's own state) always runs there, `done` only while the
// target lives.
void postCloudResult(PendingPost& pending, Handle<Object> target, CloudCallback done, CloudResult result,
                     std::function<void(CloudResult&)> apply = {});

} // namespace engine
