#pragma once

#include <string>

namespace app {

// What --help prints: every option, every script command and every
// setting, one line each.
std::string helpText();

} // namespace app
