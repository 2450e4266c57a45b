#pragma once

#include "engine/core/Settings.h"

#include <filesystem>
#include <string>

namespace engine {

// The GNU build id of an executable or shared object of this machine: the
// linker's hash of the file's contents, in lower-case hex. Read from the
// file itself, so none of the file's code runs to tell it.
Status readBuildId(const std::filesystem::path& file, std::string& out);

} // namespace engine
