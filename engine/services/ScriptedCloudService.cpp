/*
 * Runs each cloud call on an in-memory host on the calling thread and decides separately when its
 * completion is posted. Each public call builds a host call and passes it to run, which counts it,
 * takes the next scripted answer, and then works or substitutes a result. The completion is
 * posted, held for release, or dropped. Reads and writes share one session object with sign-in and
 * sign-out, so calls build on each other's effects.
 */
#include "engine/services/ScriptedCloudService.h"

#include "engine/services/cloud/SqliteCloudStore.h"

#include <cassert>
#include <stdexcept>

namespace engine {

// Static, so it can serve as the constructor's default argument.
CloudHostSettings ScriptedCloudService::fastSettings() {
    CloudHostSettings settings;
    settings.passwordCost = cloud::PasswordCost::minimum();
    return settings;
}

ScriptedCloudService::ScriptedCloudService(MainLoopQueue& queue, CloudHostSettings settings)
    : m_queue(queue) {
    // Replaces any sink in the given settings. It captures the shared list and not `this`, so the
    // sink never depends on the service's address.
    settings.mail.sink = [mails = m_mails](const Mail& mail) { mails->push_back(mail); };
    std::shared_ptr<SqliteCloudStore> store;
    if (auto s = SqliteCloudStore::open(":memory:", store); !s)
        throw std::runtime_error("the scripted cloud has no store: " + s.reason);
    m_host = std::make_unique<CloudHost>(std::move(store), std::move(settings));
}

void ScriptedCloudService::script(Call call, Answer answer, std::string message) {
    m_scripts[call].push_back({answer, std::move(message)});
}

ScriptedCloudService::Scripted ScriptedCloudService::next(Call call) {
    // Counted before the script is looked at, so failed, cancelled and held calls count too.
    ++m_calls[call];
    // A kind without a script gets an empty queue here and answers Normal. With Fail then Hold
    // scripted for Read, the first read fails, the second is held and the third is normal.
    auto& queue = m_scripts[call];
    if (queue.empty())
        return {Answer::Normal, {}};
    Scripted s = std::move(queue.front());
    queue.pop_front();
    return s;
}

int ScriptedCloudService::callCount(Call call) const {
    auto it = m_calls.find(call);
    return it == m_calls.end() ? 0 : it->second;
}

void ScriptedCloudService::run(Call call, Handle<Object> target, CloudCallback done, HostCall hostCall) {
    // Taken before the answer is known; the early returns below let it go without a post.
    PendingPost pending = m_queue.expect();
    Scripted scripted = next(call);
    CloudResult result;
    switch (scripted.answer) {
    case Answer::Fail:
        result = CloudResult::failed(CloudErrc::Unavailable, scripted.message);
        break;
    case Answer::Cancel:
        result = CloudResult::cancelled();
        break;
    // Normal, Hold and Never all do the work now, so later calls see its effect even while the
    // completion is outstanding.
    default:
        result = hostCall.work(*m_host);
        break;
    }
    if (scripted.answer == Answer::Never)
        return; // the promise is kept unposted when `pending` goes
    if (scripted.answer == Answer::Hold) {
        // Nothing waits for a held completion: it comes when the test says.
        m_held.push_back({target, std::move(done), std::move(result), std::move(hostCall.apply)});
        return;
    }
    // Only Normal, Fail and Cancel get here. The last two did no work, so there is nothing to
    // apply.
    postCloudResult(pending, target, std::move(done), std::move(result),
                    scripted.answer == Answer::Normal ? std::move(hostCall.apply) : nullptr);
}

void ScriptedCloudService::release(std::size_t index) {
    assert(index < m_held.size());
    // Taken out of the list before posting, and later entries move down: with three held,
    // release(1) twice posts the second and then the third.
    Held held = std::move(m_held[index]);
    m_held.erase(m_held.begin() + static_cast<std::ptrdiff_t>(index));
    PendingPost pending = m_queue.expect();
    postCloudResult(pending, held.target, std::move(held.done), std::move(held.result),
                    std::move(held.apply));
}

void ScriptedCloudService::releaseAll() {
    // Each pass removes the front entry, so completions are posted in the order they were held.
    while (!m_held.empty())
        release(0);
}

void ScriptedCloudService::createAccount(const std::string& email, const std::string& password,
                                         Handle<Object> target, CloudCallback done) {
    // Built without the session, so creating an account leaves currentAccountId as it was.
    run(Call::CreateAccount, target, std::move(done), hostcalls::createAccount(email, password));
}

void ScriptedCloudService::sendPasswordReset(const std::string& email, Handle<Object> target,
                                             CloudCallback done) {
    run(Call::SendPasswordReset, target, std::move(done), hostcalls::sendPasswordReset(email));
}

void ScriptedCloudService::signIn(const std::string& email, const std::string& password,
                                  Handle<Object> target, CloudCallback done) {
    run(Call::SignIn, target, std::move(done), hostcalls::signIn(m_session, email, password));
}

void ScriptedCloudService::signOut(Handle<Object> target, CloudCallback done) {
    run(Call::SignOut, target, std::move(done), hostcalls::signOut(m_session));
}

void ScriptedCloudService::read(const CloudPath& path, Handle<Object> target, CloudCallback done) {
    run(Call::Read, target, std::move(done), hostcalls::read(m_session, path));
}

void ScriptedCloudService::replace(const CloudPath& path, const CloudValue& value, Handle<Object> target,
                                   CloudCallback done) {
    run(Call::Replace, target, std::move(done), hostcalls::replace(m_session, path, value));
}

void ScriptedCloudService::update(const CloudPath& path, const CloudValue::Map& children,
                                  Handle<Object> target, CloudCallback done) {
    run(Call::Update, target, std::move(done), hostcalls::update(m_session, path, children));
}

} // namespace engine
