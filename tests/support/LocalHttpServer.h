#pragma once

#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

// A loopback HTTP server on a free port for tests: add its routes, start
// it, and it stops when it goes.
class LocalHttpServer {
public:
    LocalHttpServer() = default;
    ~LocalHttpServer() {
        if (!m_thread.joinable())
            return;
        m_server.stop();
        m_thread.join();
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // A route; every answer first waits `delay` milliseconds when the
    // request asks for it (…?delay=250).
    void answer(const std::string& pattern, httplib::Server::Handler handler) {
        m_server.Get(pattern, [handler](const httplib::Request& req, httplib::Response& res) {
            if (req.has_param("delay"))
                std::this_thread::sleep_for(
                    std::chrono::milliseconds(std::stoi(req.get_param_value("delay"))));
            handler(req, res);
        });
    }
    void start() {
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Paths become addresses on this server; anything else is used as it is.
    std::string url(const std::string& target) const {
        if (target.empty() || target[0] != '/')
            return target;
        return "http://127.0.0.1:" + std::to_string(m_port) + target;
    }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
};

// The answers of a time service: "/st/N" is {"st": N}; "/status",
// "/notjson" and "/nost" fail in one way each. Not yet started, so a test
// can add routes of its own.
class LocalTimeServer : public LocalHttpServer {
public:
    LocalTimeServer() {
        answer(R"(/st/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(R"({"st": )" + std::string(req.matches[1]) + R"(, "other": "x"})",
                            "application/json");
        });
        answer("/status", [](const httplib::Request&, httplib::Response& res) {
            res.status = 503;
            res.set_content(R"({"st": 1720000000})", "application/json");
        });
        answer("/notjson", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>busy</html>", "text/html");
        });
        answer("/nost", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"time": 1720000000})", "application/json");
        });
    }
};
