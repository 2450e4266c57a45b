#pragma once

#include "engine/core/Step.h"

#include <memory>
#include <string>

namespace engine {

struct HttpResult {
    bool ok = false; // a 2xx answer arrived
    long status = 0; // HTTP status, 0 when none arrived
    std::string body;
    std::string error; // why it failed; empty when ok
};

// One GET in flight. Its result is set on the main loop, so a timed step can
// poll it between frames without locking.
class HttpRequest {
public:
    bool done() const { return m_done; }
    const HttpResult& result() const { return m_result; }
    void complete(HttpResult result) {
        m_result = std::move(result);
        m_done = true;
    }

private:
    bool m_done = false;
    HttpResult m_result;
};

// HTTP GET with a text result and an error string. Only https: addresses are
// allowed, and plain http: on loopback (local test servers).
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual std::shared_ptr<HttpRequest> get(const std::string& url) = 0;
};

// Checks an address against that rule; empty when it may be used.
std::string httpAddressProblem(const std::string& url);

// Suspends a timed step until the request completes.
inline auto waitFor(std::shared_ptr<HttpRequest> request) {
    return waitUntil([request] { return request->done(); });
}

} // namespace engine
