#include "engine/services/CurlHttpClient.h"

#include "engine/core/MainLoopQueue.h"
#include "engine/services/CurlTransfer.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine {

std::string httpAddressProblem(const std::string& url) {
    if (url.empty())
        return "no address is set";
    std::string u = url;
    for (auto& c : u)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (u.rfind("https://", 0) == 0 && !urlHost(u).empty())
        return {};
    if (u.rfind("http://", 0) == 0 && isLoopbackHost(urlHost(u)))
        return {};
    return "only https: addresses are allowed (plain http: only on loopback): " + url;
}

long httpTimeoutMs(double seconds) {
    constexpr double kDay = 24 * 3600;
    if (std::isnan(seconds))
        seconds = kDay;
    return std::lround(std::clamp(seconds, 0.001, kDay) * 1000);
}

CurlHttpClient::CurlHttpClient(MainLoopQueue& queue, double timeoutSeconds)
    : m_queue(queue), m_timeoutMs(httpTimeoutMs(timeoutSeconds)) {}

std::shared_ptr<HttpRequest> CurlHttpClient::get(const std::string& url) {
    auto request = std::make_shared<HttpRequest>();
    if (std::string problem = httpAddressProblem(url); !problem.empty()) {
        // Reported like a failed download, on a later frame.
        m_queue.post([request, problem] { request->complete({false, 0, {}, problem}); });
        return request;
    }
    // Promised before the thread exists, so a runner that waits for answers
    // sees this one from the moment get() returns. Shared, as the task must
    // be copyable; the promise itself is one.
    auto completion = std::make_shared<PendingPost>(m_queue.expect());
    m_workers.start([this, url, request, completion] { run(url, request, *completion); });
    return request;
}

// A transfer aborted by the client's destruction posts nothing; dropping the
// completion keeps its promise.
void CurlHttpClient::run(std::string url, std::shared_ptr<HttpRequest> request, PendingPost& completion) {
    HttpResult result = fetch(url);
    if (m_workers.stopping())
        return;
    completion.post(
        [request, result = std::move(result)]() mutable { request->complete(std::move(result)); });
}

HttpResult CurlHttpClient::fetch(const std::string& url) {
    CurlRequest request;
    request.url = url;
    request.timeoutMs = m_timeoutMs;
    // Answers the game reads are a few hundred bytes.
    request.maxAnswerBytes = 1 << 20;
    CurlAnswer answer = performCurl(request, m_workers.stopping());
    HttpResult result{false, answer.status, std::move(answer.body), std::move(answer.error)};
    if (answer.arrived && (result.status < 200 || result.status > 299))
        result.error = "HTTP status " + std::to_string(result.status);
    result.ok = result.error.empty();
    return result;
}

} // namespace engine
