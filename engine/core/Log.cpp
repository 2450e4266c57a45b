/*
 * Sends each log line to up to three places: a terminal stream, a size-limited file and an
 * in-memory list. The public calls lock one mutex, so writeFile and rotate run with it already
 * held and must not lock it again. The file's size is counted in memory as lines are written, and
 * rotate moves the file aside before a line would take it past the limit. The two settings
 * declared here take effect only when applySettings runs.
 */
#include "engine/core/Log.h"

#include "engine/core/SettingRegistry.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {
// The order must match Log::Level, because parseLevel casts an index here straight to a level:
// "warning" is at index 3, which is Level::Warning.
constexpr std::array<std::string_view, 5> kLevelNames{"trace", "debug", "info", "warning", "error"};

// Must stay above the two settings, since objects in one source file are initialised in order and
// both settings read this list.
const std::vector<std::string> kLevelChoices(kLevelNames.begin(), kLevelNames.end());
const Setting kTerminalLevel{"log.level", SettingType::Choice, "info",
                             "lowest level of the lines shown on the terminal", kLevelChoices};
const Setting kFileLevel{"log.file_level", SettingType::Choice, "trace",
                         "lowest level of the lines written to vantrek.log", kLevelChoices};

// Info falls to the default and gets no tag, so ordinary lines appear as plain text.
const char* tagOf(Log::Level level) {
    switch (level) {
    case Log::Level::Trace:
        return "[trace] ";
    case Log::Level::Debug:
        return "[debug] ";
    case Log::Level::Warning:
        return "[warning] ";
    case Log::Level::Error:
        return "[error] ";
    default:
        return "";
    }
}
} // namespace

Log& Log::instance() {
    static Log log;
    return log;
}

Log::~Log() {
    if (m_file)
        std::fclose(m_file);
}

std::optional<Log::Level> Log::parseLevel(std::string_view name) {
    for (std::size_t i = 0; i < kLevelNames.size(); ++i)
        if (kLevelNames[i] == name)
            return static_cast<Level>(i);
    return std::nullopt;
}

void Log::write(Level level, std::string_view text) {
    std::lock_guard lock(m_mutex);
    const char* tag = tagOf(level);
    if (m_terminal && level >= m_terminalLevel)
        std::fprintf(m_terminal, "%s%.*s\n", tag, static_cast<int>(text.size()), text.data());
    if (m_file && level >= m_fileLevel)
        writeFile(tag, text);
    // Captured text is stored without its tag.
    if (m_capture)
        m_lines.push_back({level, std::string(text)});
}

void Log::writeFile(const char* tag, std::string_view text) {
    // One line never takes more than a sixteenth of the file, so a huge
    // value cannot push the log past its limit.
    std::uintmax_t room = m_limit / 16;
    std::string cut;
    // With the default limit of 1048576 the room is 65536, so a 70000-byte text keeps its first
    // 65536 bytes and ends with a note of 4464 more.
    if (text.size() > room) {
        cut = " … (" + std::to_string(text.size() - room) + " more bytes)";
        text = text.substr(0, room);
    }
    // The final 1 counts the newline.
    std::uintmax_t size = std::string_view(tag).size() + text.size() + cut.size() + 1;
    // An empty file is never rotated, so a line longer than a tiny limit is still written rather
    // than replacing the previous file with an empty one.
    if (m_fileSize > 0 && m_fileSize + size > m_limit)
        rotate();
    // The reopen in rotate can fail and leave no file.
    if (!m_file)
        return;
    std::fprintf(m_file, "%s%.*s%s\n", tag, static_cast<int>(text.size()), text.data(), cut.c_str());
    std::fflush(m_file);
    m_fileSize += size;
}

// Needs an open m_file, as fclose does not accept null.
void Log::rotate() {
    std::fclose(m_file);
    std::error_code ec;
    std::filesystem::rename(m_path, m_path.string() + ".1", ec);
    // When the old file cannot be moved aside it is started over.
    m_file = std::fopen(m_path.c_str(), "w");
    m_fileSize = 0;
}

void Log::setFile(const std::filesystem::path& path, std::uintmax_t limit) {
    std::lock_guard lock(m_mutex);
    if (m_file)
        std::fclose(m_file);
    m_file = nullptr;
    m_path = path;
    // The floor of 16 keeps the sixteenth used by writeFile at one byte or more.
    m_limit = std::max<std::uintmax_t>(limit, 16);
    m_fileSize = 0;
    if (path.empty())
        return;
    m_file = std::fopen(path.c_str(), "a");
    std::error_code ec;
    m_fileSize = std::filesystem::file_size(path, ec);
    // On error file_size returns the largest possible value, which would look like a full file and
    // force a rotation.
    if (ec)
        m_fileSize = 0;
    if (m_file && m_fileSize >= m_limit)
        rotate();
}

void Log::setTerminal(std::FILE* out) {
    std::lock_guard lock(m_mutex);
    m_terminal = out;
}

void Log::setTerminalLevel(Level level) {
    std::lock_guard lock(m_mutex);
    m_terminalLevel = level;
}

void Log::setFileLevel(Level level) {
    std::lock_guard lock(m_mutex);
    m_fileLevel = level;
}

void Log::applySettings() {
    // Each setter takes the mutex itself, so holding it here would deadlock.
    setTerminalLevel(parseLevel(kTerminalLevel.text()).value_or(Level::Info));
    setFileLevel(parseLevel(kFileLevel.text()).value_or(Level::Trace));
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
