#pragma once

#include "engine/core/Settings.h"
#include "engine/services/CloudService.h"

#include <filesystem>
#include <memory>

namespace engine {

class MainLoopQueue;

// The cloud's settings: cloud.backend (local | remote), cloud.local_path
// (the embedded store), cloud.url and cloud.timeout_seconds (remote),
// cloud.reset_page and cloud.password_opslimit / cloud.password_memlimit
// (local), smtp.url, smtp.from, smtp.user and smtp.password (reset mails
// of the local backend).
void setCloudDefaults(Settings& settings);
// Whether the settings name a backend that can be made.
Status checkCloudSettings(const Settings& settings);
// The backend the settings name; checkCloudSettings has passed.
std::shared_ptr<CloudService> makeCloudService(MainLoopQueue& queue, const Settings& settings);

// $XDG_DATA_HOME/vantrek-cloud/cloud.sqlite3: one store for every data
// folder of the user.
std::filesystem::path defaultCloudStorePath();

} // namespace engine
