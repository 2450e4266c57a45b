#pragma once

#include "engine/core/Settings.h"

#include <string>
#include <string_view>

namespace engine {

// The application's version string ("0.1.0"), from the build's project version.
std::string applicationVersion();

// Opens a web address in the system browser. Only http and https
// addresses are passed on; anything else could start a local program.
Status openUrl(std::string_view url);

} // namespace engine
