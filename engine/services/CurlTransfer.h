#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// One HTTP exchange over libcurl, as the game's clients make them: no
// redirects, TLS verification on, a time limit, and an answer cut off past
// a size rather than allowed to fill memory.
struct CurlRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::string> headers;
    std::string body; // sent when the method is not GET
    long timeoutMs = 10000;
    std::size_t maxAnswerBytes = 1 << 20;
};

struct CurlAnswer {
    bool arrived = false; // an HTTP answer came, whatever its status
    long status = 0;
    std::string body;
    std::string error; // why none arrived
};

// Runs the exchange on the calling thread; `abort` turning true ends it
// early. The first exchange of the process loads libcurl (CurlLibrary.h);
// without it, every answer says why none arrived.
CurlAnswer performCurl(const CurlRequest& request, const std::atomic<bool>& abort);

// The host part of scheme://[user@]host[:port]/…, lower-cased, brackets kept
// for IPv6.
std::string urlHost(const std::string& url);
// 127.0.0.0/8 written as a dotted quad, localhost or [::1].
bool isLoopbackHost(const std::string& host);

} // namespace engine
