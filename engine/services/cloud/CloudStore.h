#pragma once

#include "engine/services/cloud/CloudReply.h"
#include "engine/services/cloud/CloudRules.h"
#include "engine/services/cloud/CloudValue.h"

#include <string>

namespace engine {

// Everything the cloud keeps: accounts with their password hashes, session
// and reset tokens (hashed), failed sign-ins for the rate limit, and each
// account's record node. Nothing of it lives in process memory, so several
// servers can share one store.
//
// Every call is one transaction and is safe from any thread. Each asks for
// a whole operation, so that a store on a database server can do it in one
// statement: a conditional update rather than a read and a later write.
// Inputs arrive checked (CloudHost enforces the rules); times are seconds
// since the epoch. Failures of the store itself are Unavailable.
class CloudStore {
public:
    struct Account {
        std::string id;
        std::string passwordHash;
    };

    virtual ~CloudStore() = default;

    // Conflict when the address has an account already. The address is
    // normalised.
    virtual CloudStatus addAccount(const std::string& email, const std::string& id,
                                   const std::string& passwordHash, double now) = 0;
    // NotFound when the address has no account.
    virtual CloudReply<Account> findAccount(const std::string& email) = 0;

    // Failed sign-ins of one subject (an address, a client) since a time.
    virtual CloudReply<int> countFailures(const std::string& subject, double since) = 0;
    // Records one failure for each subject; drops those older than `forget`.
    virtual CloudStatus addFailure(const std::vector<std::string>& subjects, double now, double forget) = 0;
    virtual CloudStatus clearFailures(const std::string& subject) = 0;

    // A session; drops sessions over by `now`.
    virtual CloudStatus addSession(const std::string& tokenHash, const std::string& accountId, double expiresAt,
                                   double now) = 0;
    // The account of a session still running at `now`; Unauthorized otherwise.
    virtual CloudReply<std::string> sessionAccount(const std::string& tokenHash, double now) = 0;
    virtual CloudStatus removeSession(const std::string& tokenHash) = 0;

    // A password-reset token; drops tokens over by `now`.
    virtual CloudStatus addResetToken(const std::string& tokenHash, const std::string& accountId,
                                      double expiresAt, double now) = 0;
    // Uses a token still valid at `now` once: sets the account's password
    // hash and ends its sessions. NotFound for an unknown, used or expired
    // token.
    virtual CloudStatus resetPassword(const std::string& tokenHash, const std::string& passwordHash,
                                      double now) = 0;

    // An account's record node, at a path below it.
    virtual CloudReply<CloudValue> readRecord(const std::string& accountId, const CloudPath& below) = 0;
    // Puts the value (absent: removes the node). TooLarge when the account's
    // node would exceed cloud::kMaxBodyBytes as JSON.
    virtual CloudStatus replaceRecord(const std::string& accountId, const CloudPath& below,
                                      const CloudValue& value) = 0;
    // Replaces the given children of the node whole (an absent one is
    // removed) and keeps the others. TooLarge as for replaceRecord.
    virtual CloudStatus updateRecord(const std::string& accountId, const CloudPath& below,
                                     const CloudValue::Map& children) = 0;
};

} // namespace engine
