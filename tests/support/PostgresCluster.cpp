/*
 * Runs PostgreSQL's command line tools as child processes to make, start, stop and remove a
 * throwaway server, and makes test databases on it. create() makes the folder, runs initdb, writes
 * the configuration and starts the server; initdb and pg_ctl both go through runAsServer(), while
 * SQL goes through a PgConnection in exec(). A state file with the folder and the port carries a
 * running server between processes: handOver() writes it, attach() reads it. m_owned decides
 * whether the destructor stops the server and deletes its folder.
 */
#include "tests/support/PostgresCluster.h"

#include "engine/services/cloud/postgres/PgConnection.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>
#include <random>
#include <sstream>
#include <system_error>
#include <vector>

namespace testing_pg {

using engine::Status;

namespace {
// Debian keeps each major version's server programs apart; the newest wins.
std::filesystem::path serverPrograms() {
    std::filesystem::path best;
    // Versions compare as numbers, so 15 beats 9. A name that is no number counts as 0, which
    // still beats this start value if it holds initdb.
    int bestVersion = -1;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", ec)) {
        int version = std::atoi(entry.path().filename().c_str());
        if (version > bestVersion && std::filesystem::exists(entry.path() / "bin" / "initdb")) {
            bestVersion = version;
            best = entry.path() / "bin";
        }
    }
    return best;
}

// The server's own user: "nobody" when we are root, else ourselves.
struct ServerUser {
    bool switchTo = false;
    uid_t uid = 0;
    gid_t gid = 0;
};

ServerUser serverUser() {
    if (geteuid() != 0)
        return {};
    const passwd* nobody = getpwnam("nobody");
    // Without a "nobody" entry there is no switch: the programs run as root, and initdb's refusal
    // comes back as the failure.
    return nobody ? ServerUser{true, nobody->pw_uid, nobody->pw_gid} : ServerUser{};
}

std::string tail(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string text{std::istreambuf_iterator<char>(in), {}};
    return text.size() > 2000 ? text.substr(text.size() - 2000) : text;
}

// Runs a program of PostgreSQL's as the server's user, its output into the
// log; success when it exits with 0.
Status runAsServer(const std::vector<std::string>& args, const std::filesystem::path& log) {
    ServerUser user = serverUser();
    // execv takes writable char pointers, so argv points into these copies, which must outlive it
    // and not be resized.
    std::vector<std::string> copies = args;
    std::vector<char*> argv;
    for (std::string& a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid < 0)
        return Status::failure("cannot fork");
    if (pid == 0) {
        // Opened before the change of user, so the log needs no rights for "nobody". Appending
        // keeps the output of earlier tools.
        int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        int in = open("/dev/null", O_RDONLY);
        dup2(in, STDIN_FILENO);
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        // The server outlives this test: it must hold none of its pipes.
        if (close_range(3, ~0U, 0) != 0)
            for (int fd = 3; fd < 1024; ++fd)
                close(fd);
        // The groups and the gid go first, as setuid gives up the right to change them. If a step
        // fails the child exits rather than run the program as root.
        if (user.switchTo && (setgroups(0, nullptr) != 0 || setgid(user.gid) != 0 || setuid(user.uid) != 0))
            _exit(126);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit leaves the parent's exit handlers and its copied
        // stdio buffers alone.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // Death by a signal is a failure too, as are the child's own 126 and 127.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return Status::success();
    return Status::failure(args[0] + " failed; its log ends:\n" + tail(log));
}

// Binding to port 0 lets the kernel choose a free port, which getsockname reads back. The socket
// is closed again, so the port is not reserved. Returns 0 on failure.
int freePort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    close(fd);
    return port;
}

// Two random numbers in hex after a "t": 0x1f and 0xa0 would give "t1fa0".
std::string randomName() {
    std::random_device random;
    std::ostringstream out;
    out << "t" << std::hex << random() << random();
    return out.str();
}
} // namespace

PostgresCluster::PostgresCluster(Durability durability) { m_status = create(durability); }

PostgresCluster::PostgresCluster(std::filesystem::path folder, int port)
    : m_folder(std::move(folder)), m_port(port) {}

PostgresCluster::~PostgresCluster() {
    // The folder is empty when create() failed before making one.
    if (!m_owned || m_folder.empty())
        return;
    (void)pgCtl("stop -m immediate");
    std::error_code ec;
    std::filesystem::remove_all(m_folder, ec);
}

Status PostgresCluster::create(Durability durability) {
    std::filesystem::path programs = serverPrograms();
    if (programs.empty())
        return Status::failure("PostgreSQL's server programs are not installed (no "
                               "/usr/lib/postgresql/*/bin/initdb): scripts/install-deps installs them");
    // /tmp, so that "nobody" can reach it and the socket's path stays short.
    std::string pattern = "/tmp/vantrek-pg-XXXXXX";
    // mkdtemp fills in the X's in place and makes the folder for its owner alone, hence the chown
    // below before initdb runs as another user.
    if (!mkdtemp(pattern.data()))
        return Status::failure("cannot make a folder in /tmp");
    m_folder = pattern;
    ServerUser user = serverUser();
    if (user.switchTo && chown(m_folder.c_str(), user.uid, user.gid) != 0)
        return Status::failure("cannot give " + m_folder.string() + " to nobody");
    std::filesystem::path log = m_folder / "tools.log";
    if (auto s = runAsServer({(programs / "initdb").string(), "-D", (m_folder / "data").string(), "-U",
                              "vantrek", "-A", "trust", "-E", "UTF8", "--no-locale", "--no-sync"},
                             log);
        !s)
        return s;
    // Appended after initdb's own settings: PostgreSQL takes the last value given for a name.
    std::ofstream conf(m_folder / "data" / "postgresql.conf", std::ios::app);
    conf << "listen_addresses = '127.0.0.1'\nunix_socket_directories = '" << m_folder.string() << "'\n"
         << "max_connections = 300\n";
    if (durability == Durability::Fast)
        conf << "fsync = off\nsynchronous_commit = off\nfull_page_writes = off\n";
    // Another process can take the free port between our look and the
    // server's bind: try a few.
    Status started = Status::failure("no free port");
    // Any failed start is retried, and the last failure is returned. Each attempt adds a port
    // line, so after 40001 fails and 40002 follows, the file holds both and 40002 counts.
    for (int attempt = 0; attempt < 5 && !started; ++attempt) {
        m_port = freePort();
        conf << "port = " << m_port << "\n";
        // The file stays open across attempts, so the line must be flushed before the server reads
        // it.
        conf.flush();
        started = start();
    }
    return started;
}

Status PostgresCluster::pgCtl(const std::string& action) {
    std::vector<std::string> args{(serverPrograms() / "pg_ctl").string(),
                                  "-D",
                                  (m_folder / "data").string(),
                                  "-l",
                                  (m_folder / "server.log").string(),
                                  "-w",
                                  "-t",
                                  "60"};
    // Splits at whitespace, with no quoting: "stop -m fast" becomes three arguments. The -w above
    // makes pg_ctl wait, up to 60 seconds, until the action is complete.
    std::istringstream words(action);
    for (std::string word; words >> word;)
        args.push_back(word);
    return runAsServer(args, m_folder / "tools.log");
}

Status PostgresCluster::start() { return pgCtl("start"); }

Status PostgresCluster::stop() { return pgCtl("stop -m fast"); }

std::string PostgresCluster::uri(const std::string& database) const {
    // The host in the URI is empty; a host parameter that starts with a slash is libpq's way to
    // name a socket folder.
    return "postgresql:///" + database + "?host=" + m_folder.string() + "&port=" + std::to_string(m_port) +
           "&user=vantrek";
}

std::string PostgresCluster::tcpUri(const std::string& database) const {
    return "postgresql://vantrek@127.0.0.1:" + std::to_string(m_port) + "/" + database;
}

Status PostgresCluster::exec(const std::string& database, const std::string& sql) {
    engine::PgConnection connection;
    if (auto s = engine::PgConnection::connect(uri(database), connection); !s)
        return s;
    engine::PgResult result = connection.exec(sql);
    return result.ok() ? Status::success() : Status::failure(result.errorMessage());
}

// Names come from randomName(): letters and digits only.
Status PostgresCluster::createDatabase(const std::string& name) {
    return exec("postgres", "CREATE DATABASE \"" + name + "\"");
}

Status PostgresCluster::dropDatabase(const std::string& name) {
    // FORCE ends sessions still open on the database, which would otherwise make the drop fail.
    return exec("postgres", "DROP DATABASE IF EXISTS \"" + name + "\" WITH (FORCE)");
}

Status PostgresCluster::handOver(const std::filesystem::path& stateFile) {
    std::ofstream out(stateFile);
    out << m_folder.string() << "\n" << m_port << "\n";
    // Ownership is given up only once the file is written; on failure the destructor still removes
    // the server.
    if (!out.flush())
        return Status::failure("cannot write " + stateFile.string());
    m_owned = false;
    return Status::success();
}

std::unique_ptr<PostgresCluster> PostgresCluster::attach(const std::filesystem::path& stateFile,
                                                         Status& status) {
    std::ifstream in(stateFile);
    std::string folder;
    int port = 0;
    if (!std::getline(in, folder) || !(in >> port)) {
        status = Status::failure("no PostgreSQL is described in " + stateFile.string());
        return nullptr;
    }
    std::unique_ptr<PostgresCluster> cluster(new PostgresCluster(folder, port));
    cluster->m_owned = false;
    engine::PgConnection probe;
    // The cluster is returned even when the server does not answer, so callers must check the
    // status as well as the pointer.
    status = engine::PgConnection::connect(cluster->uri("postgres"), probe);
    return cluster;
}

Status PostgresCluster::stopHandedOver(const std::filesystem::path& stateFile) {
    Status status = Status::success();
    auto cluster = attach(stateFile, status);
    if (cluster)
        cluster->m_owned = true; // stopped and removed as it goes
    std::error_code ec;
    std::filesystem::remove(stateFile, ec);
    // Tells whether the server was found and answered; the stop itself happens afterwards, as
    // cluster goes, and its result is dropped.
    return status;
}

PostgresCluster* sharedCluster(std::string& why) {
    static std::once_flag once;
    static std::unique_ptr<PostgresCluster> shared;
    static std::string reason;
    // Runs once per process, so a failure is not retried: later calls get null and the same
    // reason. The cluster stays owned here.
    std::call_once(once, [] {
        Status status = Status::success();
        shared = PostgresCluster::attach(VANTREK_TEST_POSTGRES_STATE, status);
        if (shared && status)
            return;
        // Not under ctest (or its server is gone): a server of our own.
        shared = std::make_unique<PostgresCluster>();
        if (!shared->status()) {
            reason = shared->status().reason;
            shared.reset();
        }
    });
    why = reason;
    return shared.get();
}

TestDatabase::TestDatabase() : m_name(randomName()) {
    PostgresCluster* cluster = sharedCluster(m_why);
    if (!cluster)
        return;
    if (auto s = cluster->createDatabase(m_name); !s) {
        m_why = s.reason;
        return;
    }
    // Set last, so ready() holds and the destructor drops the database only when it was really
    // created.
    m_cluster = cluster;
}

TestDatabase::~TestDatabase() {
    if (m_cluster)
        (void)m_cluster->dropDatabase(m_name);
}

std::string TestDatabase::uri() const { return m_cluster ? m_cluster->uri(m_name) : std::string(); }

std::string TestDatabase::tcpUri() const { return m_cluster ? m_cluster->tcpUri(m_name) : std::string(); }

} // namespace testing_pg
