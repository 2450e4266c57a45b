#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// The whole text of a file; empty when it cannot be read.
inline std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
