#pragma once

#include "engine/services/cloud/CloudReply.h"
#include "engine/services/cloud/CloudValue.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

// Everything the cloud keeps: accounts with their password hashes, session
// and reset tokens (hashed), failed sign-ins for the rate limit, and each
// account's record node. Nothing of it lives in process memory, so several
// servers can share one store.
//
// Every call is one transaction and is safe from any thread. Each asks for
// a whole step of a request, so that a store on a database server can do it
// in one statement: a conditional update rather than a read and a later
// write. A request is one call, except sign-in, which reads, verifies the
// password outside any transaction (it takes a good fraction of a second),
// then writes. Inputs arrive checked (CloudHost enforces the rules);
// addresses are normalised, tokens hashed, times in seconds since the
// epoch. Failures of the store itself are Unavailable.
class CloudStore {
public:
    struct Account {
        std::string id;
        std::string passwordHash;
    };
    struct SignInState {
        std::optional<Account> account;
        // Failed sign-ins since the window's start, one count per subject.
        std::vector<int> failures;
    };
    // Who asks for a record: a session token's hash, and the account whose
    // node the path names. Unauthorized when the session is unknown or over
    // by `now`, Forbidden when it belongs to another account.
    struct RecordAccess {
        std::string tokenHash;
        std::string accountId;
        double now = 0;
    };

    virtual ~CloudStore() = default;

    // Conflict when the address has an account already.
    virtual CloudStatus addAccount(const std::string& email, const std::string& id,
                                   const std::string& passwordHash, double now) = 0;

    // What a sign-in needs to decide: the account (if any) and the failures
    // of each subject (the address, the client) since `since`.
    virtual CloudReply<SignInState> signInState(const std::string& email,
                                                const std::vector<std::string>& subjects, double since) = 0;
    // One more failure for each subject; those from before `forget` go.
    virtual CloudStatus addSignInFailure(const std::vector<std::string>& subjects, double now,
                                         double forget) = 0;
    // A session for a sign-in that succeeded: forgets the failures of
    // `subject` and drops sessions over by `now`.
    virtual CloudStatus startSession(const std::string& tokenHash, const std::string& accountId,
                                     double expiresAt, const std::string& subject, double now) = 0;
    virtual CloudStatus endSession(const std::string& tokenHash) = 0;

    // A password-reset token for the address's account; NotFound when it
    // has none. Drops tokens over by `now`.
    virtual CloudStatus addResetToken(const std::string& email, const std::string& tokenHash,
                                      double expiresAt, double now) = 0;
    // Uses a token still valid at `now` once: sets the account's password
    // hash and ends its sessions. NotFound for an unknown, used or expired
    // token.
    virtual CloudStatus resetPassword(const std::string& tokenHash, const std::string& passwordHash,
                                      double now) = 0;

    // The node at a path below the account's node.
    virtual CloudReply<CloudValue> readRecord(const RecordAccess& access, const CloudPath& below) = 0;
    // Puts the value (absent: removes the node). TooLarge when the account's
    // node would exceed cloud::kMaxBodyBytes as JSON.
    virtual CloudStatus replaceRecord(const RecordAccess& access, const CloudPath& below,
                                      const CloudValue& value) = 0;
    // Replaces the given children of the node whole (an absent one is
    // removed) and keeps the others. TooLarge as for replaceRecord.
    virtual CloudStatus updateRecord(const RecordAccess& access, const CloudPath& below,
                                     const CloudValue::Map& children) = 0;

    // Whether the store answers now (the health check of a load balancer).
    virtual CloudStatus checkHealth() = 0;

protected:
    // The replies every store gives, worded once.
    static CloudStatus addressTaken();
    static CloudStatus noAccountForAddress();
    static CloudStatus resetLinkUnusable();
    static CloudStatus recordTooLarge();
    static CloudStatus unavailable(const std::string& why);
    // Access to a record for the owner of the session (none: the session
    // is unknown or over).
    static CloudStatus checkOwner(const std::optional<std::string>& owner, const RecordAccess& access);
};

} // namespace engine
