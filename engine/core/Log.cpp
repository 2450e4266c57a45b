#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

Log& Log::instance() {
    static Log log;
    return log;
}

Log::~Log() {
    if (m_file)
        std::fclose(m_file);
}

void Log::write(Level level, std::string_view text) {
    std::lock_guard lock(m_mutex);
    const char* tag = level == Level::Error ? "[error] " : "";
    if (m_echo)
        std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(text.size()), text.data());
    if (m_file) {
        std::fprintf(m_file, "%s%.*s\n", tag, static_cast<int>(text.size()), text.data());
        std::fflush(m_file);
    }
    if (m_capture)
        m_lines.push_back({level, std::string(text)});
}

void Log::setFile(const std::filesystem::path& path) {
    std::lock_guard lock(m_mutex);
    if (m_file)
        std::fclose(m_file);
    m_file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void Log::setEchoToStderr(bool echo) {
    std::lock_guard lock(m_mutex);
    m_echo = echo;
}

void Log::setCapture(bool capture) {
    std::lock_guard lock(m_mutex);
    m_capture = capture;
}

std::vector<Log::Line> Log::captured() const {
    std::lock_guard lock(m_mutex);
    return m_lines;
}

void Log::clearCaptured() {
    std::lock_guard lock(m_mutex);
    m_lines.clear();
}

bool Log::contains(std::string_view fragment) const {
    std::lock_guard lock(m_mutex);
    return std::any_of(m_lines.begin(), m_lines.end(),
                       [&](const Line& l) { return l.text.find(fragment) != std::string::npos; });
}

} // namespace engine
