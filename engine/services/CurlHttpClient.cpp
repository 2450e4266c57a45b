#include "engine/services/CurlHttpClient.h"

#include "engine/core/Log.h"
#include "engine/core/MainLoopQueue.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

namespace engine {

namespace {
struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};

// Answers the game reads are a few hundred bytes; a server that sends more
// than this is cut off rather than allowed to fill memory.
constexpr std::size_t kMaxBodyBytes = 1 << 20;

size_t appendBody(char* data, size_t size, size_t count, void* user) {
    auto& body = *static_cast<std::string*>(user);
    std::size_t bytes = size * count;
    if (body.size() + bytes > kMaxBodyBytes)
        return 0; // makes curl fail the transfer with a write error
    body.append(data, bytes);
    return bytes;
}

int abortWhenStopping(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(user)->load() ? 1 : 0;
}

std::string lower(std::string s) {
    for (auto& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The host part of scheme://[user@]host[:port]/…, brackets kept for IPv6.
std::string hostOf(const std::string& url) {
    auto start = url.find("://");
    if (start == std::string::npos)
        return {};
    start += 3;
    auto end = url.find_first_of("/?#", start);
    std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (auto at = authority.rfind('@'); at != std::string::npos)
        authority = authority.substr(at + 1);
    if (!authority.empty() && authority[0] == '[')
        return authority.substr(0, authority.find(']') + 1);
    return authority.substr(0, authority.find(':'));
}

// 127.0.0.0/8 written as a dotted quad, localhost or [::1].
bool isLoopback(const std::string& host) {
    if (host == "localhost" || host == "[::1]")
        return true;
    if (host.rfind("127.", 0) != 0)
        return false;
    int dots = 0;
    for (char c : host) {
        if (c == '.')
            ++dots;
        else if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return dots == 3;
}
} // namespace

std::string httpAddressProblem(const std::string& url) {
    if (url.empty())
        return "no address is set";
    std::string u = lower(url);
    if (u.rfind("https://", 0) == 0 && !hostOf(u).empty())
        return {};
    if (u.rfind("http://", 0) == 0 && isLoopback(hostOf(u)))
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
    : m_queue(queue), m_timeoutMs(httpTimeoutMs(timeoutSeconds)) {
    static CurlGlobal global;
}

CurlHttpClient::~CurlHttpClient() {
    m_stopping = true;
    std::lock_guard lock(m_mutex);
    for (auto& w : m_workers)
        w.thread.join();
}

std::size_t CurlHttpClient::workerCount() const {
    std::lock_guard lock(m_mutex);
    return m_workers.size();
}

// Called with the mutex held.
void CurlHttpClient::joinFinished() {
    std::erase_if(m_workers, [](Worker& w) {
        if (!w.finished)
            return false;
        w.thread.join();
        return true;
    });
}

std::shared_ptr<HttpRequest> CurlHttpClient::get(const std::string& url) {
    auto request = std::make_shared<HttpRequest>();
    if (std::string problem = httpAddressProblem(url); !problem.empty()) {
        // Reported like a failed download, on a later frame.
        m_queue.post([request, problem] { request->complete({false, 0, {}, problem}); });
        return request;
    }
    // Promised before the thread exists, so a runner that waits for answers
    // sees this one from the moment get() returns.
    PendingPost completion = m_queue.expect();
    std::lock_guard lock(m_mutex);
    joinFinished();
    Worker& worker = m_workers.emplace_back();
    worker.thread = std::thread([this, &worker, url, request, completion = std::move(completion)]() mutable {
        run(url, request, std::move(completion));
        worker.finished = true;
    });
    return request;
}

// A transfer aborted by the client's destruction posts nothing; dropping the
// completion keeps its promise.
void CurlHttpClient::run(std::string url, std::shared_ptr<HttpRequest> request, PendingPost completion) {
    HttpResult result = fetch(url);
    if (m_stopping)
        return;
    completion.post(
        [request, result = std::move(result)]() mutable { request->complete(std::move(result)); });
}

HttpResult CurlHttpClient::fetch(const std::string& url) {
    HttpResult result;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        result.error = "cannot start a download";
        return result;
    }
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, m_timeoutMs);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &result.body);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, abortWhenStopping);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &m_stopping);
    CURLcode code = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.status);
    if (code == CURLE_WRITE_ERROR) {
        result.error = "the answer is larger than " + std::to_string(kMaxBodyBytes) + " bytes";
        result.body.clear();
    } else if (code != CURLE_OK) {
        result.error = errorText[0] ? errorText : curl_easy_strerror(code);
    } else if (result.status < 200 || result.status > 299) {
        result.error = "HTTP status " + std::to_string(result.status);
    } else {
        result.ok = true;
    }
    return result;
}

} // namespace engine
