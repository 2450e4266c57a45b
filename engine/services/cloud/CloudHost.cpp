/*
 * Applies the rules for accounts, sessions and records and leaves the lasting state to the store.
 * Calls that take input check its form first, so a malformed address or token costs neither a hash
 * nor a store access. Tokens and passwords reach the store only as hashes. signIn goes from the
 * failure counts to the password and then to a session, whose token the record calls pass through
 * access(). Times come from now(), so a clock in the settings drives limits and expiries alike.
 */
#include "engine/services/cloud/CloudHost.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace engine {

namespace {
// argon2id is bound by memory bandwidth: on a 15-core machine four hashes at
// once get 15 a second and fifteen at once 17, at almost four times the memory.
unsigned hashSlots() { return std::clamp(std::thread::hardware_concurrency(), 1u, 4u); }

// The prefix keeps addresses and clients apart among the subjects that failures are counted under,
// even if a client is named like an address.
std::string accountSubject(const std::string& email) { return "account:" + email; }

CloudStatus wrongSignIn() {
    return CloudStatus::failure(CloudErrc::Unauthorized, "the address or the password is wrong");
}
} // namespace

// Members are initialised in the order the class declares them, so m_settings must stay declared
// before m_mailer, which reads it. There is at least one slot because hardware_concurrency() may
// return 0 and acquire() would then wait forever; the upper bound of 4 is the maximum of the
// semaphore's type.
CloudHost::CloudHost(std::shared_ptr<CloudStore> store, CloudHostSettings settings)
    : m_store(std::move(store)), m_settings(std::move(settings)), m_mailer(m_settings.mail),
      m_hashSlots(hashSlots()) {}

double CloudHost::now() const {
    if (m_settings.clock)
        return m_settings.clock();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Waits for a free slot. An empty result means that no hash could be made, which both callers
// report as Unavailable.
std::optional<std::string> CloudHost::hash(std::string_view password) {
    m_hashSlots.acquire();
    auto hashed = cloud::hashPassword(password, m_settings.passwordCost);
    m_hashSlots.release();
    return hashed;
}

bool CloudHost::verify(const std::string& hash, std::string_view password) {
    m_hashSlots.acquire();
    bool right = cloud::verifyPassword(hash, password);
    m_hashSlots.release();
    return right;
}

CloudReply<std::string> CloudHost::createAccount(std::string_view email, std::string_view password) {
    // Both checks run before the loop looks at them; if both fail, the address is the one
    // reported.
    for (const CloudStatus& s : {cloud::checkEmail(email), cloud::checkPassword(password)})
        if (!s.ok())
            return CloudReply<std::string>::from(s);
    auto hashed = hash(password);
    if (!hashed)
        return CloudReply<std::string>::failure(CloudErrc::Unavailable, "no memory to hash the password");
    std::string id = cloud::newAccountId();
    // signIn and sendPasswordReset normalise the address in the same way, so each spelling that
    // normalises alike leads to the same account.
    if (auto s = m_store->addAccount(cloud::normaliseEmail(email), id, *hashed, now()); !s.ok())
        return CloudReply<std::string>::from(s);
    return CloudReply<std::string>::success(std::move(id));
}

// failures: of the address, then of the client when there is one.
CloudStatus CloudHost::refuseWhenLimited(const std::vector<int>& failures) {
    // Relies on the order of the subjects in signIn. With the default limit of 10, nine failures
    // of an address still let an attempt through; once ten are counted, the next is refused.
    for (std::size_t i = 0; i < failures.size(); ++i) {
        int limit = i == 0 ? m_settings.failuresPerAccount : m_settings.failuresPerClient;
        if (failures[i] >= limit)
            return CloudStatus::failure(CloudErrc::TooManyAttempts,
                                        "too many failed sign-ins; try again in a few minutes");
    }
    return CloudStatus::success();
}

CloudReply<CloudSession> CloudHost::signIn(std::string_view email, std::string_view password,
                                           std::string_view client) {
    if (auto s = cloud::checkEmail(email); !s.ok())
        return CloudReply<CloudSession>::from(s);
    std::string address = cloud::normaliseEmail(email);
    // The address must come first: refuseWhenLimited applies the account limit to index 0, and
    // startSession is given subjects[0].
    std::vector<std::string> subjects{accountSubject(address)};
    if (!client.empty())
        subjects.push_back("client:" + std::string(client));
    auto state = m_store->signInState(address, subjects, now() - m_settings.failureWindowSeconds);
    if (!state.ok())
        return CloudReply<CloudSession>::from(state);
    // Comes before verify(), so a refused attempt costs no argon2id run. While the limit holds,
    // the right password is refused too.
    if (auto s = refuseWhenLimited(state.value.failures); !s.ok())
        return CloudReply<CloudSession>::from(s);

    const auto& account = state.value.account;
    if (!account || !verify(account->passwordHash, password)) {
        // An unknown address is recorded as a failure just like a wrong password. The time is read
        // again because verify() may have waited for a slot.
        double t = now();
        if (auto s = m_store->addSignInFailure(subjects, t, t - m_settings.failureWindowSeconds); !s.ok())
            return CloudReply<CloudSession>::from(s);
        return CloudReply<CloudSession>::from(wrongSignIn());
    }
    CloudSession session{account->id, cloud::newToken(), m_settings.sessionSeconds};
    // The session runs from here, not from the start of the call: with the default 3600 seconds,
    // one begun at 1000 expires at 4600.
    double t = now();
    if (auto s = m_store->startSession(cloud::hashToken(session.token), session.accountId,
                                       t + m_settings.sessionSeconds, subjects[0], t);
        !s.ok())
        return CloudReply<CloudSession>::from(s);
    return CloudReply<CloudSession>::success(std::move(session));
}

CloudStatus CloudHost::signOut(std::string_view token) {
    if (!cloud::isTokenShaped(token))
        return CloudStatus::success(); // no such session: nothing to end
    return m_store->endSession(cloud::hashToken(token));
}

CloudStatus CloudHost::sendPasswordReset(std::string_view email) {
    if (auto s = cloud::checkEmail(email); !s.ok())
        return s;
    std::string address = cloud::normaliseEmail(email);
    std::string token = cloud::newToken();
    double t = now();
    // The hash is stored before the mail goes out, so that a link cannot arrive before the store
    // knows its token.
    if (auto s = m_store->addResetToken(address, cloud::hashToken(token), t + m_settings.resetSeconds, t);
        !s.ok())
        return s;
    auto sent = m_mailer.send(resetMail(address, token));
    if (!sent.ok())
        return CloudStatus::from(sent);
    logInfo("cloud: a password reset mail went to " + sent.value);
    return CloudStatus::success();
}

Mail CloudHost::resetMail(const std::string& address, const std::string& token) const {
    // Whole minutes, rounded down: 1800 seconds give 30, and 90 would give 1.
    int minutes = static_cast<int>(m_settings.resetSeconds / 60);
    std::string note = m_settings.resetNote.empty() ? "" : m_settings.resetNote + "\n\n";
    return {address, "Vantrek: reset your cloud password",
            "Someone asked to reset the password of the Vantrek cloud account for this address.\n\n"
            "To choose a new password, open this link within " +
                std::to_string(minutes) + " minutes. It works once.\n\n" + m_settings.resetPage +
                "?token=" + token + "\n\n" + note +
                "If you did not ask for this, ignore this mail: your password stays as it is.\n"};
}

CloudStatus CloudHost::resetPassword(std::string_view resetToken, std::string_view newPassword) {
    if (!cloud::isTokenShaped(resetToken))
        return CloudStatus::failure(CloudErrc::NotFound, "the reset link is unknown, used or expired");
    if (auto s = cloud::checkPassword(newPassword); !s.ok())
        return s;
    auto hashed = hash(newPassword);
    if (!hashed)
        return CloudStatus::failure(CloudErrc::Unavailable, "no memory to hash the password");
    return m_store->resetPassword(cloud::hashToken(resetToken), *hashed, now());
}

CloudReply<CloudStore::RecordAccess> CloudHost::access(std::string_view token, const CloudPath& path) {
    using Reply = CloudReply<CloudStore::RecordAccess>;
    if (!cloud::isTokenShaped(token))
        return Reply::failure(CloudErrc::Unauthorized, "not signed in");
    if (auto s = cloud::checkRecordPath(path); !s.ok())
        return Reply::from(s);
    // The path check has to come first, since path[1], the account the path names, is read without
    // a bounds check. No session is looked up here; the token's hash, the account and the time go
    // to the store with the record call.
    return Reply::success({cloud::hashToken(token), path[1], now()});
}

CloudReply<CloudValue> CloudHost::read(std::string_view token, const CloudPath& path) {
    auto who = access(token, path);
    if (!who.ok())
        return CloudReply<CloudValue>::from(who);
    return m_store->readRecord(who.value, cloud::belowAccount(path));
}

CloudStatus CloudHost::replace(std::string_view token, const CloudPath& path, const CloudValue& value) {
    auto who = access(token, path);
    if (!who.ok())
        return CloudStatus::from(who);
    CloudPath below = cloud::belowAccount(path);
    if (auto s = cloud::checkValue(value, below.size()); !s.ok())
        return s;
    return m_store->replaceRecord(who.value, below, value);
}

CloudStatus CloudHost::update(std::string_view token, const CloudPath& path,
                              const CloudValue::Map& children) {
    auto who = access(token, path);
    if (!who.ok())
        return CloudStatus::from(who);
    CloudPath below = cloud::belowAccount(path);
    // The children are wrapped in a map value so that they go through the same check as a value in
    // replace().
    if (auto s = cloud::checkValue(CloudValue(children), below.size()); !s.ok())
        return s;
    return m_store->updateRecord(who.value, below, children);
}

} // namespace engine
