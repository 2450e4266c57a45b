#pragma once

#include "engine/core/Settings.h"

#include <ctime>
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// The folder that `xdg-user-dir PICTURES` printed, when it is one: a single
// line naming an absolute path of an existing directory. Anything else is
// not trusted.
std::optional<std::filesystem::path> acceptPicturesFolder(std::string_view printed);

// The user's pictures folder: xdg-user-dir's answer when it can be trusted
// and is not the home folder itself (its answer when none is set), else
// ~/Pictures, made when missing.
Status picturesFolder(std::filesystem::path& out);

// A new file name in the folder for a picture taken at that local time:
// "vantrek-20270101-093000.png", then "…-2.png" and on while one exists.
std::filesystem::path datedPictureName(const std::filesystem::path& folder, const std::tm& local);

} // namespace engine
