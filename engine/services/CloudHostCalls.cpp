/*
 * Turns each cloud call into a pair: work to run against a CloudHost, and a completion that may
 * change the shared session. The work captures copies of its arguments and of the token, since it
 * may run on another thread while the main loop changes the session. Only signIn's completion
 * fills the session; those of the record calls can clear it.
 */
#include "engine/services/CloudHostCalls.h"

namespace engine::hostcalls {

HostCall createAccount(const std::string& email, const std::string& password) {
    return {[email, password](CloudHost& host) {
                auto created = host.createAccount(email, password);
                CloudResult result = CloudResult::of(created);
                result.accountId = created.value;
                return result;
            },
            {}};
}

HostCall sendPasswordReset(const std::string& email) {
    return {[email](CloudHost& host) { return CloudResult::of(host.sendPasswordReset(email)); }, {}};
}

HostCall signIn(const Session& session, const std::string& email, const std::string& password) {
    // The token goes from the work to the completion beside the result, so
    // that game code never sees it.
    auto token = std::make_shared<std::string>();
    return {[email, password, token](CloudHost& host) {
                auto signedIn = host.signIn(email, password);
                *token = signedIn.value.token;
                CloudResult result = CloudResult::of(signedIn);
                result.accountId = signedIn.value.accountId;
                return result;
            },
            [session, token](CloudResult& result) {
                // A failed sign-in leaves the session as it was, so an account signed in earlier
                // stays current.
                if (result.succeeded())
                    *session = {result.accountId, *token};
            }};
}

HostCall signOut(const Session& session) {
    // Takes the token and empties the session in one step, while the call is being made. There is
    // no completion, so a sign-out that fails in the store does not bring the account back.
    std::string token = std::exchange(*session, {}).token;
    return {[token](CloudHost& host) { return CloudResult::of(host.signOut(token)); }, {}};
}

HostCall read(const Session& session, const CloudPath& path) {
    // A reference is enough here: the lambda's capture copies the string, and forgetRefusedSession
    // takes its own copy to compare later.
    const std::string& token = session->token;
    return {[token, path](CloudHost& host) {
                auto node = host.read(token, path);
                CloudResult result = CloudResult::of(node);
                result.value = std::move(node.value);
                return result;
            },
            forgetRefusedSession(session, token)};
}

HostCall replace(const Session& session, const CloudPath& path, const CloudValue& value) {
    const std::string& token = session->token;
    return {
        [token, path, value](CloudHost& host) { return CloudResult::of(host.replace(token, path, value)); },
        forgetRefusedSession(session, token)};
}

HostCall update(const Session& session, const CloudPath& path, const CloudValue::Map& children) {
    const std::string& token = session->token;
    return {[token, path, children](CloudHost& host) {
                return CloudResult::of(host.update(token, path, children));
            },
            forgetRefusedSession(session, token)};
}

} // namespace engine::hostcalls
