#include "engine/services/CloudSettings.h"

#include "engine/services/EmbeddedCloudService.h"
#include "engine/services/RestCloudService.h"

namespace engine {

std::filesystem::path defaultCloudStorePath() { return xdgDataHome() / "vantrek-cloud" / "cloud.sqlite3"; }

void setCloudDefaults(Settings& s) {
    auto cost = cloud::PasswordCost::interactive();
    s.setDefault("cloud.backend", "local");
    s.setDefault("cloud.local_path", defaultCloudStorePath().string());
    s.setDefault("cloud.url", "");
    s.setDefault("cloud.timeout_seconds", "30");
    s.setDefault("cloud.reset_page", "http://127.0.0.1:8787/reset");
    s.setDefault("cloud.password_opslimit", std::to_string(cost.opsLimit));
    s.setDefault("cloud.password_memlimit", std::to_string(cost.memLimit));
    s.setDefault("smtp.url", "");
    s.setDefault("smtp.from", "vantrek-cloud@localhost.localdomain");
    s.setDefault("smtp.user", "");
    s.setDefault("smtp.password", "");
}

Status checkCloudSettings(const Settings& s) {
    std::string backend = s.getString("cloud.backend");
    if (backend != "local" && backend != "remote")
        return Status::failure("cloud.backend must be \"local\" or \"remote\", not \"" + backend + "\"");
    if (backend == "local" && s.getString("cloud.local_path").empty())
        return Status::failure("cloud.local_path is empty");
    for (const char* key : {"cloud.password_opslimit", "cloud.password_memlimit"})
        if (s.getInt(key).value_or(0) <= 0)
            return Status::failure(std::string(key) + " must be a positive whole number");
    if (auto from = cloud::checkEmail(s.getString("smtp.from")); !from.ok())
        return Status::failure("smtp.from: " + from.message);
    return Status::success();
}

std::shared_ptr<CloudService> makeCloudService(MainLoopQueue& queue, const Settings& s) {
    if (s.getString("cloud.backend") == "remote")
        return std::make_shared<RestCloudService>(queue, s.getString("cloud.url"),
                                                  s.getDouble("cloud.timeout_seconds", 30));
    auto interactive = cloud::PasswordCost::interactive();
    CloudHostSettings host;
    host.passwordCost = {static_cast<unsigned long long>(s.getInt(
                             "cloud.password_opslimit", static_cast<long long>(interactive.opsLimit))),
                         static_cast<std::size_t>(s.getInt("cloud.password_memlimit",
                                                           static_cast<long long>(interactive.memLimit)))};
    host.resetPage = s.getString("cloud.reset_page");
    host.mail.smtpUrl = s.getString("smtp.url");
    host.mail.from = s.getString("smtp.from");
    host.mail.user = s.getString("smtp.user");
    host.mail.password = s.getString("smtp.password");
    host.mail.timeoutSeconds = s.getDouble("cloud.timeout_seconds", 30);
    return std::make_shared<EmbeddedCloudService>(queue, s.getString("cloud.local_path"), std::move(host));
}

} // namespace engine
