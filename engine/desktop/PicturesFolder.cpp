/*
 * Finds the folder for saved pictures and a free file name in it. An outside tool is asked first
 * and its output is checked by acceptPicturesFolder; a refused answer, or one naming the home
 * folder, leads on to a folder made under HOME. datedPictureName creates nothing, it just probes
 * for names.
 */
#include "engine/desktop/PicturesFolder.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <string>
#include <system_error>

extern char** environ;

namespace engine {

namespace {

constexpr int kAnswerLimitMs = 2000;
constexpr std::size_t kAnswerLimitBytes = 4096;

// Runs `xdg-user-dir PICTURES` without a shell and returns what it printed,
// or nothing when it is missing, fails or takes too long.
std::optional<std::string> askXdgUserDir() {
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy on standard output survives exec, while both original pipe ends close there through
    // O_CLOEXEC.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    char program[] = "xdg-user-dir";
    char argument[] = "PICTURES";
    char* argv[] = {program, argument, nullptr};
    pid_t pid = 0;
    int spawned = posix_spawnp(&pid, program, &actions, nullptr, argv, environ);
    // The parent's write end must close before the read loop: while it stayed open, read would
    // never report end of file.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0) {
        ::close(pipeFds[0]);
        return std::nullopt;
    }
    std::string printed;
    std::array<char, 512> buffer{};
    pollfd readable{pipeFds[0], POLLIN, 0};
    // The time limit applies to each wait. Size is tested before reading, so the text can pass the
    // limit by up to 511 bytes.
    while (printed.size() < kAnswerLimitBytes && ::poll(&readable, 1, kAnswerLimitMs) > 0) {
        ssize_t n = ::read(pipeFds[0], buffer.data(), buffer.size());
        if (n <= 0)
            break;
        printed.append(buffer.data(), static_cast<std::size_t>(n));
    }
    ::close(pipeFds[0]);
    ::kill(pid, SIGKILL); // done or overdue; a finished one ignores it
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by the signal has not exited normally, so whatever it printed is dropped.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return printed;
}

} // namespace

std::optional<std::filesystem::path> acceptPicturesFolder(std::string_view printed) {
    if (printed.ends_with('\n'))
        printed.remove_suffix(1);
    // The length 3 is needed, as a view built from the bare literal would stop before its NUL.
    if (printed.empty() || printed.find_first_of(std::string_view("\n\r\0", 3)) != std::string_view::npos)
        return std::nullopt;
    std::filesystem::path folder(printed);
    std::error_code ec;
    if (!folder.is_absolute() || !std::filesystem::is_directory(folder, ec))
        return std::nullopt;
    return folder.lexically_normal();
}

Status picturesFolder(std::filesystem::path& out) {
    const char* homeVar = std::getenv("HOME");
    // With HOME unset this is empty; equivalent then fails and gives false, so the tool's answer
    // still stands.
    std::filesystem::path home = homeVar ? homeVar : "";
    std::error_code ec;
    // xdg-user-dir answers the home folder itself when no pictures folder is set.
    if (auto printed = askXdgUserDir())
        if (auto folder = acceptPicturesFolder(*printed);
            folder && !std::filesystem::equivalent(*folder, home, ec)) {
            out = *folder;
            return Status::success();
        }
    if (!home.is_absolute())
        return Status::failure("no pictures folder: HOME is not set");
    std::filesystem::path folder = home / "Pictures";
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return Status::failure("cannot make " + folder.string() + ": " + ec.message());
    out = folder;
    return Status::success();
}

std::filesystem::path datedPictureName(const std::filesystem::path& folder, const std::tm& local) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "vantrek-%Y%m%d-%H%M%S", &local);
    std::filesystem::path candidate = folder / (std::string(stamp) + ".png");
    std::error_code ec;
    // With two pictures already stored for that second, the third gets "-3". A failed check counts
    // as absent and ends the loop.
    for (int n = 2; std::filesystem::exists(candidate, ec); ++n)
        candidate = folder / (std::string(stamp) + "-" + std::to_string(n) + ".png");
    return candidate;
}

} // namespace engine
