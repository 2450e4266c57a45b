#pragma once

#include "engine/core/Settings.h"
#include "engine/services/cloud/CloudHost.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace cloudserver {

struct ServerSettings {
    std::string host = "127.0.0.1";
    int port = 8787; // 0: any free port
    std::filesystem::path tlsCert;
    std::filesystem::path tlsKey;
    // Plain HTTP beyond loopback, for a TLS proxy in front.
    bool insecureHttp = false;
    // Peers whose X-Forwarded-For names the real client (a reverse proxy).
    std::vector<std::string> trustedProxies;
    int threads = 64;
};

// vantrek-cloud's HTTP front: the JSON API of docs/cloud-api.md and the
// password-reset page, on a CloudHost. Requests run on a pool of threads;
// stop() lets those in flight finish.
class CloudServer {
public:
    explicit CloudServer(ServerSettings settings);
    ~CloudServer();
    CloudServer(const CloudServer&) = delete;
    CloudServer& operator=(const CloudServer&) = delete;

    // Takes the address; refused beyond loopback without TLS or
    // insecureHttp, and when the certificate or the port cannot be used.
    [[nodiscard]] engine::Status bind();
    // Serves the host until stop(); false when serving could not start.
    // The host comes after bind(), as its reset links name the bound port.
    bool listen(std::shared_ptr<engine::CloudHost> host);
    void stop();
    int port() const { return m_port; }
    // http(s)://host:port of the bound socket.
    std::string url() const;

private:
    using Request = httplib::Request;
    using Response = httplib::Response;
    void addRoutes();
    void checkHealth(const Request& req, Response& res);
    void createAccount(const Request& req, Response& res);
    void signIn(const Request& req, Response& res);
    void signOut(const Request& req, Response& res);
    void sendPasswordReset(const Request& req, Response& res);
    void showResetPage(const Request& req, Response& res);
    void resetPassword(const Request& req, Response& res);
    void read(const Request& req, Response& res);
    void replace(const Request& req, Response& res);
    void update(const Request& req, Response& res);
    std::string clientOf(const Request& req) const;

    std::shared_ptr<engine::CloudHost> m_host;
    ServerSettings m_settings;
    std::unique_ptr<httplib::Server> m_server;
    int m_port = 0;
    std::atomic<bool> m_listening{false};
    std::atomic<bool> m_stopRequested{false};
};

} // namespace cloudserver
