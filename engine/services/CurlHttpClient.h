#pragma once

#include "engine/core/MainLoopQueue.h"
#include "engine/services/HttpClient.h"
#include "engine/services/WorkerThreads.h"

namespace engine {

// libcurl on worker threads, one per request; each completion is promised
// to the main loop when the request starts and posted when it ends. TLS
// verification stays on. Destruction aborts transfers still running and
// joins their threads.
class CurlHttpClient final : public HttpClient {
public:
    CurlHttpClient(MainLoopQueue& queue, double timeoutSeconds);

    std::shared_ptr<HttpRequest> get(const std::string& url) override;
    // Worker threads not yet joined: those running and those finished since
    // the last request started.
    std::size_t workerCount() const { return m_workers.count(); }

private:
    void run(std::string url, std::shared_ptr<HttpRequest> request, PendingPost& completion);
    HttpResult fetch(const std::string& url);

    MainLoopQueue& m_queue;
    long m_timeoutMs;
    WorkerThreads m_workers; // last: its threads use the members above
};

// The transfer limit in milliseconds for a limit in seconds from settings:
// kept between 1 ms and a day, so the conversion is always in range; NaN
// counts as a day.
long httpTimeoutMs(double seconds);

} // namespace engine
