/*
 * Delivers cloud results on the main loop and forgets the session when the store refuses it.
 */
#include "engine/services/CloudService.h"

namespace engine {

void postCloudResult(PendingPost& pending, Handle<Object> target, CloudCallback done, CloudResult result,
                     std::function<void(CloudResult&)> apply) {
    pending.post(
        [target, done = std::move(done), result = std::move(result), apply = std::move(apply)]() mutable {
            // The session changes before `done` runs, so game code called there already sees the
            // new state.
            if (apply)
                apply(result);
            if (done && target.alive())
                done(result);
        });
}

std::function<void(CloudResult&)> forgetRefusedSession(std::shared_ptr<CloudSessionState> session,
                                                       std::string token) {
    return [session = std::move(session), token = std::move(token)](CloudResult& result) {
        // A read made with token A may be refused after a new sign-in stored B; the tokens differ,
        // so B stays.
        if (result.error == CloudErrc::Unauthorized && !token.empty() && session->token == token)
            *session = {};
    };
}

} // namespace engine
