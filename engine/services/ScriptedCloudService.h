#pragma once

#include "engine/services/CloudHostCalls.h"
#include "engine/services/CloudService.h"
#include "engine/services/cloud/CloudHost.h"

#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace engine {

// The cloud for tests of game code: the real rules on a store in memory,
// done at once on the calling thread, each completion still coming through
// the main-loop queue. Scripts make a call fail, be cancelled, complete
// late or out of order (held until released), or never complete.
class ScriptedCloudService final : public CloudService {
public:
    enum class Call { CreateAccount, SendPasswordReset, SignIn, SignOut, Read, Replace, Update };
    enum class Answer {
        Normal, // as the rules say
        Fail,   // fails with the scripted message; nothing is done
        Cancel, // completes cancelled; nothing is done
        Hold,   // done now; its completion waits for release()
        Never,  // done now; its completion never comes
    };

    // Passwords are hashed at libsodium's least cost unless settings say more.
    explicit ScriptedCloudService(MainLoopQueue& queue, CloudHostSettings settings = fastSettings());
    static CloudHostSettings fastSettings();

    // The next call of that kind answers so; scripts of one kind are used
    // in the order given, and calls without one answer Normal.
    void script(Call call, Answer answer, std::string message = "scripted failure");
    // Completions held back, oldest first. release(i) hands the i-th to the
    // queue now, so releasing them in another order delivers them out of order.
    std::size_t heldCount() const { return m_held.size(); }
    void release(std::size_t index = 0);
    void releaseAll();
    int callCount(Call call) const;
    // The reset mails sent so far (their links carry the reset token).
    const std::vector<Mail>& mails() const { return *m_mails; }
    CloudHost& host() { return *m_host; }

    void createAccount(const std::string& email, const std::string& password, Handle<Object> target,
                       CloudCallback done) override;
    void sendPasswordReset(const std::string& email, Handle<Object> target, CloudCallback done) override;
    void signIn(const std::string& email, const std::string& password, Handle<Object> target,
                CloudCallback done) override;
    void signOut(Handle<Object> target, CloudCallback done) override;
    std::optional<std::string> currentAccountId() const override { return m_session->account(); }
    void read(const CloudPath& path, Handle<Object> target, CloudCallback done) override;
    void replace(const CloudPath& path, const CloudValue& value, Handle<Object> target,
                 CloudCallback done) override;
    void update(const CloudPath& path, const CloudValue::Map& children, Handle<Object> target,
                CloudCallback done) override;

private:
    struct Scripted {
        Answer answer;
        std::string message;
    };
    struct Held {
        Handle<Object> target;
        CloudCallback done;
        CloudResult result;
        std::function<void(CloudResult&)> apply;
    };
    void run(Call call, Handle<Object> target, CloudCallback done, HostCall hostCall);
    Scripted next(Call call);

    MainLoopQueue& m_queue;
    std::shared_ptr<std::vector<Mail>> m_mails = std::make_shared<std::vector<Mail>>();
    std::unique_ptr<CloudHost> m_host;
    std::shared_ptr<CloudSessionState> m_session = std::make_shared<CloudSessionState>();
    std::map<Call, std::deque<Scripted>> m_scripts;
    std::map<Call, int> m_calls;
    std::vector<Held> m_held;
};

} // namespace engine
