#pragma once

#include "engine/core/Settings.h"
#include "engine/services/CloudService.h"

#include <filesystem>
#include <memory>

namespace engine {

class MainLoopQueue;

// The cloud's settings (cloud.* and smtp.*, declared in CloudSettings.cpp):
// whether their values fit together. Each value's own type is checked
// where it is set.
Status checkCloudSettings();
// The backend the settings name; checkCloudSettings has passed.
std::shared_ptr<CloudService> makeCloudService(MainLoopQueue& queue);

// $XDG_DATA_HOME/vantrek-cloud/cloud.sqlite3: one store for every data
// folder of the user, used when cloud.local_path is empty.
std::filesystem::path defaultCloudStorePath();

} // namespace engine
