#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The diagnostic log, to the terminal (standard error) and to a log file in
// the data folder, each with its own lowest level. Safe to call from any
// thread. The file is rotated at a size limit, keeping one previous file.
class Log {
public:
    enum class Level { Trace, Debug, Info, Warning, Error };
    struct Line {
        Level level;
        std::string text;
    };
    static constexpr std::uintmax_t kDefaultFileLimit = 1 << 20;

    static Log& instance();

    void trace(std::string_view text) { write(Level::Trace, text); }
    void debug(std::string_view text) { write(Level::Debug, text); }
    void info(std::string_view text) { write(Level::Info, text); }
    void warning(std::string_view text) { write(Level::Warning, text); }
    void error(std::string_view text) { write(Level::Error, text); }
    void write(Level level, std::string_view text);

    // Appends to this file from now on; an empty path stops file output.
    // When the file reaches the limit it becomes "<name>.1", replacing the
    // one before, and a new file starts.
    void setFile(const std::filesystem::path& path, std::uintmax_t limit = kDefaultFileLimit);
    // Where terminal lines go (standard error unless set; null: nowhere).
    void setTerminal(std::FILE* out);
    void setEchoToStderr(bool echo) { setTerminal(echo ? stderr : nullptr); }
    void setTerminalLevel(Level level);
    void setFileLevel(Level level);
    // Reads "log.level" and "log.file_level".
    void applySettings();
    // Keeps the lines in memory too, whatever their level, for tests that
    // ask what was logged.
    void setCapture(bool capture);
    std::vector<Line> captured() const;
    void clearCaptured();
    bool contains(std::string_view fragment) const;

    static std::optional<Level> parseLevel(std::string_view name);

private:
    Log() = default;
    ~Log();
    void writeFile(const char* tag, std::string_view text);
    void rotate();

    mutable std::mutex m_mutex;
    std::FILE* m_terminal = stderr;
    std::FILE* m_file = nullptr;
    std::filesystem::path m_path;
    std::uintmax_t m_limit = kDefaultFileLimit;
    std::uintmax_t m_fileSize = 0;
    Level m_terminalLevel = Level::Info;
    Level m_fileLevel = Level::Trace;
    bool m_capture = false;
    std::vector<Line> m_lines;
};

inline void logTrace(std::string_view text) { Log::instance().trace(text); }
inline void logDebug(std::string_view text) { Log::instance().debug(text); }
inline void logInfo(std::string_view text) { Log::instance().info(text); }
inline void logWarning(std::string_view text) { Log::instance().warning(text); }
inline void logError(std::string_view text) { Log::instance().error(text); }

} // namespace engine
