/*
 * Declares the cloud and mail settings and builds the backend they select. checkCloudSettings has
 * to pass before makeCloudService, which reads the values again and reports no problem itself. The
 * remote backend gets only the address and the timeout; the local one gets the store path, the
 * password cost and the mail settings.
 */
#include "engine/services/CloudSettings.h"

#include "engine/core/SettingRegistry.h"
#include "engine/services/EmbeddedCloudService.h"
#include "engine/services/RestCloudService.h"

namespace engine {

namespace {
const Setting kBackend{"cloud.backend",
                       SettingType::Choice,
                       "local",
                       "where backups go: local (a store on this computer) or remote (cloud.url)",
                       {"local", "remote"}};
const Setting kLocalPath{"cloud.local_path", SettingType::Text, "",
                         "the local cloud store (empty: $XDG_DATA_HOME/vantrek-cloud/cloud.sqlite3)"};
const Setting kUrl{"cloud.url", SettingType::Text, "",
                   "the vantrek-cloud server (https, or http on loopback)"};
// Serves both backends: the limit handed to the remote service, and the mail timeout of the local
// one.
const Setting kTimeout{"cloud.timeout_seconds", SettingType::Number, "30",
                       "seconds a cloud request may take"};
const Setting kResetPage{"cloud.reset_page", SettingType::Text, "http://127.0.0.1:8787/reset",
                         "where the local store's reset links point"};
// The default is taken from PasswordCost and turned into text, so it follows the interactive cost
// if that changes.
const Setting kOpsLimit{"cloud.password_opslimit", SettingType::Integer,
                        std::to_string(cloud::PasswordCost::interactive().opsLimit),
                        "argon2id passes for new local passwords (lower only in tests)"};
const Setting kMemLimit{"cloud.password_memlimit", SettingType::Integer,
                        std::to_string(cloud::PasswordCost::interactive().memLimit),
                        "argon2id bytes for new local passwords (lower only in tests)"};
const Setting kSmtpUrl{"smtp.url", SettingType::Text, "",
                       "the mail server for reset mails (empty: an outbox folder beside the store)"};
const Setting kSmtpFrom{"smtp.from", SettingType::Text, "vantrek-cloud@localhost.localdomain",
                        "the sender of reset mails"};
const Setting kSmtpUser{"smtp.user", SettingType::Text, "", "the mail server's user name"};
const Setting kSmtpPassword{"smtp.password", SettingType::Text, "", "the mail server's password"};
} // namespace

std::filesystem::path defaultCloudStorePath() { return xdgDataHome() / "vantrek-cloud" / "cloud.sqlite3"; }

Status checkCloudSettings() {
    // A setting that yields no integer counts as 0 and is refused with the same message as 0 or a
    // negative number. makeCloudService relies on this when it casts to unsigned types, where -1
    // would become a huge limit.
    for (const Setting* limit : {&kOpsLimit, &kMemLimit})
        if (limit->integer().value_or(0) <= 0)
            return Status::failure(limit->key() + " must be a positive whole number");
    // The sender is checked whichever backend is chosen, and also when smtp.url is empty.
    if (auto from = cloud::checkEmail(kSmtpFrom.text()); !from.ok())
        return Status::failure(kSmtpFrom.key() + ": " + from.message);
    return Status::success();
}

std::shared_ptr<CloudService> makeCloudService(MainLoopQueue& queue) {
    if (kBackend.text() == "remote")
        return std::make_shared<RestCloudService>(queue, kUrl.text(), kTimeout.number());
    CloudHostSettings host;
    // The fallbacks only give value_or something to return; values that passed checkCloudSettings
    // never reach them.
    host.passwordCost = {static_cast<unsigned long long>(kOpsLimit.integer().value_or(1)),
                         static_cast<std::size_t>(kMemLimit.integer().value_or(0))};
    host.resetPage = kResetPage.text();
    host.mail.smtpUrl = kSmtpUrl.text();
    host.mail.from = kSmtpFrom.text();
    host.mail.user = kSmtpUser.text();
    host.mail.password = kSmtpPassword.text();
    host.mail.timeoutSeconds = kTimeout.number();
    std::filesystem::path store = kLocalPath.text();
    return std::make_shared<EmbeddedCloudService>(queue, store.empty() ? defaultCloudStorePath() : store,
                                                  std::move(host));
}

} // namespace engine
