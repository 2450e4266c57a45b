#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The diagnostic log: plain and error lines, to standard error and to a log
// file in the data folder. Safe to call from any thread.
class Log {
public:
    enum class Level { Info, Error };
    struct Line {
        Level level;
        std::string text;
    };

    static Log& instance();

    void info(std::string_view text) { write(Level::Info, text); }
    void error(std::string_view text) { write(Level::Error, text); }
    void write(Level level, std::string_view text);

    // Appends to this file from now on; an empty path stops file output.
    void setFile(const std::filesystem::path& path);
    void setEchoToStderr(bool echo);
    // Keeps the lines in memory too, for tests that ask what was logged.
    void setCapture(bool capture);
    std::vector<Line> captured() const;
    void clearCaptured();
    bool contains(std::string_view fragment) const;

private:
    Log() = default;
    ~Log();
    mutable std::mutex m_mutex;
    std::FILE* m_file = nullptr;
    bool m_echo = true;
    bool m_capture = false;
    std::vector<Line> m_lines;
};

inline void logInfo(std::string_view text) { Log::instance().info(text); }
inline void logError(std::string_view text) { Log::instance().error(text); }

} // namespace engine
