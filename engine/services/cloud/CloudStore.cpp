/*
 * Builds the failure replies that store backends share, so that each backend gives the same code
 * and wording for the same case. It also holds the ownership decision for record access, which
 * needs the session's owner to have been looked up already.
 */
#include "engine/services/cloud/CloudStore.h"

#include "engine/services/cloud/CloudRules.h"

namespace engine {

CloudStatus CloudStore::addressTaken() {
    return CloudStatus::failure(CloudErrc::Conflict, "an account with this address exists already");
}

CloudStatus CloudStore::noAccountForAddress() {
    return CloudStatus::failure(CloudErrc::NotFound, "no account has this address");
}

CloudStatus CloudStore::resetLinkUnusable() {
    return CloudStatus::failure(CloudErrc::NotFound, "the reset link is unknown, used or expired");
}

CloudStatus CloudStore::recordTooLarge() {
    return CloudStatus::failure(CloudErrc::TooLarge,
                                "the record would exceed " + std::to_string(cloud::kMaxBodyBytes) + " bytes");
}

CloudStatus CloudStore::unavailable(const std::string& why) {
    return CloudStatus::failure(CloudErrc::Unavailable, "the cloud store failed: " + why);
}

CloudStatus CloudStore::checkOwner(const std::optional<std::string>& owner, const RecordAccess& access) {
    // The missing session is tested first, both because *owner needs a value and so that an ended
    // session reads as Unauthorized, not Forbidden.
    if (!owner)
        return CloudStatus::failure(CloudErrc::Unauthorized, "the session is unknown or over");
    if (*owner != access.accountId)
        return CloudStatus::failure(CloudErrc::Forbidden,
                                    "only the signed-in account's own node can be used");
    return CloudStatus::success();
}

} // namespace engine
