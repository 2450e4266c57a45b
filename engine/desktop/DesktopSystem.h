#pragma once

#include "engine/core/Settings.h"

#include <string>
#include <string_view>

namespace engine {

// The application's version string ("0.1.0"), from the build's project version.
std::string applicationVersion();

// A desktop dialog with the message, for a player who started the game from
// an icon and sees no terminal. Blocks until it is closed; does nothing
// where no dialog can be shown.
void showErrorBox(std::string_view title, std::string_view message);

// Opens a web address in the system browser. Only http and https
// addresses are passed on; anything else could start a local program.
Status openUrl(std::string_view url);

} // namespace engine
