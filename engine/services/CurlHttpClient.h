#pragma once

#include "engine/core/MainLoopQueue.h"
#include "engine/services/HttpClient.h"

#include <atomic>
#include <list>
#include <mutex>
#include <thread>

namespace engine {

// libcurl on worker threads, one per request; each completion is promised
// to the main loop when the request starts and posted when it ends. TLS
// verification stays on. Threads of finished requests are joined when the
// next request starts; destruction aborts transfers still running and joins
// their threads.
class CurlHttpClient final : public HttpClient {
public:
    CurlHttpClient(MainLoopQueue& queue, double timeoutSeconds);
    ~CurlHttpClient() override;

    std::shared_ptr<HttpRequest> get(const std::string& url) override;
    // Worker threads not yet joined: those running and those finished since
    // the last request started.
    std::size_t workerCount() const;

private:
    struct Worker {
        std::thread thread;
        std::atomic<bool> finished{false};
    };
    void run(std::string url, std::shared_ptr<HttpRequest> request, PendingPost completion);
    HttpResult fetch(const std::string& url);
    void joinFinished();

    MainLoopQueue& m_queue;
    long m_timeoutMs;
    std::atomic<bool> m_stopping{false};
    mutable std::mutex m_mutex;
    std::list<Worker> m_workers; // a list: each thread holds on to its own entry
};

// The transfer limit in milliseconds for a limit in seconds from settings:
// kept between 1 ms and a day, so the conversion is always in range; NaN
// counts as a day.
long httpTimeoutMs(double seconds);

} // namespace engine
