#pragma once

// The built vantrek-cloud, started by a test on a free loopback port with a
// store in the test's folder (or a PostgreSQL database), and killed when
// the test ends. It runs in that folder, where its log goes.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace testing_cloud {

class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& store, std::vector<std::string> extra = {})
        : ServerProcess(store.string(), store.parent_path(), std::move(extra)) {}
    ServerProcess(const std::string& store, const std::filesystem::path& folder,
                  std::vector<std::string> extra = {})
        : m_folder(folder) {
        std::vector<std::string> args{
            VANTREK_CLOUD_BINARY,  "--store", store, "--listen", "127.0.0.1:0", "--password-opslimit", "1",
            "--password-memlimit", "8192"};
        args.insert(args.end(), extra.begin(), extra.end());
        m_log = folder / ("vantrek-cloud-" + std::to_string(++count()) + ".log");
        start(args);
    }
    ~ServerProcess() { kill(SIGKILL); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    const std::string& url() const { return m_url; }
    // The first line it printed: where it serves, and from which store.
    const std::string& banner() const { return m_banner; }
    std::string log() const {
        std::ifstream in(m_log);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    int port() const { return m_port; }
    // The server's resident memory in KiB, or -1 once it has gone.
    long residentKiB() const {
        std::ifstream in("/proc/" + std::to_string(m_pid) + "/status");
        for (std::string line; std::getline(in, line);)
            if (line.starts_with("VmRSS:"))
                return std::stol(line.substr(6));
        return -1;
    }
    // Sends the signal and waits for the exit; the exit status, or -1.
    int kill(int signal) {
        if (m_pid <= 0)
            return -1;
        ::kill(m_pid, signal);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    void start(std::vector<std::string>& args) {
        int out[2];
        ASSERT_EQ(pipe(out), 0);
        m_pid = fork();
        ASSERT_GE(m_pid, 0);
        if (m_pid == 0) {
            if (chdir(m_folder.c_str()) != 0)
                _exit(126);
            dup2(out[1], STDOUT_FILENO);
            // The server's log goes beside its store, out of the test's output.
            if (std::FILE* log = std::fopen(m_log.c_str(), "a"))
                dup2(fileno(log), STDERR_FILENO);
            close(out[0]);
            close(out[1]);
            std::vector<char*> argv;
            for (auto& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(out[1]);
        // The first line names the address it serves.
        std::FILE* stream = fdopen(out[0], "r");
        char line[512] = {};
        bool got = std::fgets(line, sizeof line, stream) != nullptr;
        std::fclose(stream);
        ASSERT_TRUE(got) << "vantrek-cloud did not start: " << log();
        std::smatch m;
        std::string text = line;
        m_banner = text;
        ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(https?://127\.0\.0\.1:(\d+))"))) << text;
        m_url = m[0];
        m_port = std::stoi(m[1]);
    }

    // Servers started by this process so far: each gets a log of its own.
    static int& count() {
        static int n = 0;
        return n;
    }

    std::filesystem::path m_folder;
    std::filesystem::path m_log;
    pid_t m_pid = -1;
    std::string m_url;
    std::string m_banner;
    int m_port = 0;
};

// Runs a shell command: its exit status, ":", and what it printed.
inline std::string runCommand(const std::string& command) {
    std::string out;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    int status = pclose(pipe);
    return std::to_string(WEXITSTATUS(status)) + ":" + out;
}

} // namespace testing_cloud
