#pragma once

#include "engine/services/HttpClient.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class MainLoopQueue;

// libcurl on worker threads, one per request; each completion is handed to
// the main loop. TLS verification stays on. Destruction aborts transfers
// still running and joins their threads.
class CurlHttpClient final : public HttpClient {
public:
    CurlHttpClient(MainLoopQueue& queue, double timeoutSeconds);
    ~CurlHttpClient() override;

    std::shared_ptr<HttpRequest> get(const std::string& url) override;

private:
    void run(std::string url, std::shared_ptr<HttpRequest> request);
    HttpResult fetch(const std::string& url);

    MainLoopQueue& m_queue;
    long m_timeoutMs;
    std::atomic<bool> m_stopping{false};
    std::mutex m_mutex;
    std::vector<std::thread> m_threads;
};

} // namespace engine
