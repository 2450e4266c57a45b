#pragma once

#include "engine/services/CloudService.h"
#include "engine/services/cloud/CloudHost.h"

#include <functional>
#include <memory>

namespace engine {

// Each CloudService call as work on a CloudHost and what its completion
// changes in the backend's session: shared by the backends that run a host
// in the game's process (embedded and scripted). Made on the main loop;
// `work` may run on any thread, `apply` runs on the main loop.
struct HostCall {
    std::function<CloudResult(CloudHost&)> work;
    std::function<void(CloudResult&)> apply;
};

namespace hostcalls {
using Session = std::shared_ptr<CloudSessionState>;

HostCall createAccount(const std::string& email, const std::string& password);
HostCall sendPasswordReset(const std::string& email);
HostCall signIn(const Session& session, const std::string& email, const std::string& password);
// Forgets the session at once; the call ends it in the store.
HostCall signOut(const Session& session);
HostCall read(const Session& session, const CloudPath& path);
HostCall replace(const Session& session, const CloudPath& path, const CloudValue& value);
HostCall update(const Session& session, const CloudPath& path, const CloudValue::Map& children);
} // namespace hostcalls

} // namespace engine
