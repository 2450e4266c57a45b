#pragma once

#include "engine/services/cloud/CloudReply.h"
#include "engine/services/cloud/CloudRules.h"
#include "engine/services/cloud/CloudSecrets.h"
#include "engine/services/cloud/CloudStore.h"
#include "engine/services/cloud/Mailer.h"

#include <functional>
#include <memory>
#include <semaphore>
#include <string>
#include <string_view>

namespace engine {

struct CloudHostSettings {
    cloud::PasswordCost passwordCost = cloud::PasswordCost::interactive();
    // Failed sign-ins allowed per address, and per client of the server,
    // within the window; further attempts are refused until it has passed.
    int failuresPerAccount = 10;
    int failuresPerClient = 50;
    double failureWindowSeconds = 600;
    double sessionSeconds = 3600;
    double resetSeconds = 1800;
    // The reset page; the mail's link adds "?token=…".
    std::string resetPage = "http://127.0.0.1:8787/reset";
    // An extra paragraph for the reset mail (how to open the page).
    std::string resetNote;
    MailSettings mail;
    // Seconds since the epoch; null: the system clock.
    std::function<double()> clock;
};

// A session as sign-in gives it. The token is the only copy there is: the
// store keeps its hash.
struct CloudSession {
    std::string accountId;
    std::string token;
    double expiresIn = 0;
};

// The cloud's accounts and tree under the rules of cloud::, on a store:
// what the embedded backend runs in the game and vantrek-cloud behind
// HTTP. Safe from any thread; everything it knows is in the store.
class CloudHost {
public:
    CloudHost(std::shared_ptr<CloudStore> store, CloudHostSettings settings);

    // The new account's id.
    CloudReply<std::string> createAccount(std::string_view email, std::string_view password);
    // `client` names the caller for the per-client limit (the server's peer
    // address); empty: only the per-address limit applies.
    CloudReply<CloudSession> signIn(std::string_view email, std::string_view password,
                                    std::string_view client = {});
    CloudStatus signOut(std::string_view token);
    // Mails a one-time link to the reset page; NotFound for an address
    // without an account.
    CloudStatus sendPasswordReset(std::string_view email);
    CloudStatus resetPassword(std::string_view resetToken, std::string_view newPassword);

    // Record operations, with a session token; paths from the root.
    CloudReply<CloudValue> read(std::string_view token, const CloudPath& path);
    CloudStatus replace(std::string_view token, const CloudPath& path, const CloudValue& value);
    CloudStatus update(std::string_view token, const CloudPath& path, const CloudValue::Map& children);

    // Whether the store answers: the server's health check.
    CloudStatus checkHealth() { return m_store->checkHealth(); }

    const CloudHostSettings& settings() const { return m_settings; }

private:
    double now() const;
    Mail resetMail(const std::string& address, const std::string& token) const;
    // Who asks, once the token and the path are checked for their form.
    CloudReply<CloudStore::RecordAccess> access(std::string_view token, const CloudPath& path);
    CloudStatus refuseWhenLimited(const std::vector<int>& failures);
    std::optional<std::string> hash(std::string_view password);
    bool verify(const std::string& hash, std::string_view password);

    std::shared_ptr<CloudStore> m_store;
    CloudHostSettings m_settings;
    Mailer m_mailer;
    // Each argon2id run takes its memory limit (64 MiB by default): bounding
    // how many run at once bounds the memory a burst of sign-ins can take.
    std::counting_semaphore<4> m_hashSlots;
};

} // namespace engine
