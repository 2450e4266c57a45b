/*
 * Runs one blocking HTTP transfer through the loaded libcurl, and picks hosts out of addresses.
 * performCurl sets up a handle, lets the callbacks collect the body and watch the abort flag, then
 * turns curl's code into an error text or `arrived`. urlHost yields the lower-case form that
 * isLoopbackHost expects.
 */
#include "engine/services/CurlTransfer.h"

#include "engine/services/CurlLibrary.h"

#include <cctype>
#include <memory>

namespace engine {

namespace {
struct Sink {
    std::string& body;
    std::size_t limit;
};

// A body of exactly `limit` bytes still fits. With a limit of 1000 and 900 bytes held, a chunk of
// 100 is taken and one of 101 ends the transfer.
size_t appendBody(char* data, size_t size, size_t count, void* user) {
    auto& sink = *static_cast<Sink*>(user);
    std::size_t bytes = size * count;
    if (sink.body.size() + bytes > sink.limit)
        return 0; // makes curl fail the transfer with a write error
    sink.body.append(data, bytes);
    return bytes;
}

// A result other than 0 makes curl abort the transfer, which performCurl then reports as an error.
int abortWhenAsked(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}
} // namespace

CurlAnswer performCurl(const CurlRequest& request, const std::atomic<bool>& abort) {
    CurlAnswer answer;
    const CurlLibrary* api = CurlLibrary::get(answer.error);
    if (!api)
        return answer;
    std::unique_ptr<CURL, decltype(api->easy_cleanup)> curl(api->easy_init(), api->easy_cleanup);
    if (!curl) {
        answer.error = "cannot start a transfer";
        return answer;
    }
    char errorText[CURL_ERROR_SIZE] = {};
    Sink sink{answer.body, request.maxAnswerBytes};
    std::unique_ptr<curl_slist, decltype(api->slist_free_all)> headers(nullptr, api->slist_free_all);
    // Append returns the list's head, so ownership is released to it and taken back on each turn.
    for (const std::string& h : request.headers)
        headers.reset(api->slist_append(headers.release(), h.c_str()));
    CURL* c = curl.get();
    // Curl keeps the pointers to the sink, error buffer, abort flag and headers, so they must live
    // until the transfer ends. Redirects are not followed: a 302 comes back as the status. Signals
    // are off because transfers may run on worker threads.
    auto set = api->easy_setopt;
    set(c, CURLOPT_URL, request.url.c_str());
    set(c, CURLOPT_PROTOCOLS_STR, "http,https");
    set(c, CURLOPT_FOLLOWLOCATION, 0L);
    set(c, CURLOPT_NOSIGNAL, 1L);
    set(c, CURLOPT_TIMEOUT_MS, request.timeoutMs);
    set(c, CURLOPT_WRITEFUNCTION, appendBody);
    set(c, CURLOPT_WRITEDATA, &sink);
    set(c, CURLOPT_ERRORBUFFER, errorText);
    set(c, CURLOPT_NOPROGRESS, 0L);
    set(c, CURLOPT_XFERINFOFUNCTION, abortWhenAsked);
    set(c, CURLOPT_XFERINFODATA, &abort);
    set(c, CURLOPT_HTTPHEADER, headers.get());
    // Curl does not copy the body, so `request` must outlive the transfer. The explicit size lets
    // the body contain zero bytes.
    if (request.method != "GET") {
        set(c, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        set(c, CURLOPT_POSTFIELDS, request.body.data());
        set(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    CURLcode code = api->easy_perform(c);
    api->easy_getinfo(c, CURLINFO_RESPONSE_CODE, &answer.status);
    // The refusal in appendBody surfaces as this code; the part already collected is dropped.
    if (code == CURLE_WRITE_ERROR) {
        answer.error = "the answer is larger than " + std::to_string(request.maxAnswerBytes) + " bytes";
        answer.body.clear();
    } else if (code != CURLE_OK) {
        answer.error = errorText[0] ? errorText : api->easy_strerror(code);
    } else {
        // Means only that an HTTP answer came in whole: a 404 arrives too, and the caller judges
        // the status.
        answer.arrived = true;
    }
    return answer;
}

std::string urlHost(const std::string& url) {
    auto start = url.find("://");
    if (start == std::string::npos)
        return {};
    start += 3;
    auto end = url.find_first_of("/?#", start);
    std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (auto at = authority.rfind('@'); at != std::string::npos)
        authority = authority.substr(at + 1);
    for (auto& ch : authority)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // An IPv6 host keeps its brackets, as its colons are not a port mark: "[::1]:8787" gives
    // "[::1]". Without a closing bracket, npos + 1 wraps to 0 and the host is empty.
    if (!authority.empty() && authority[0] == '[')
        return authority.substr(0, authority.find(']') + 1);
    return authority.substr(0, authority.find(':'));
}

bool isLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "[::1]")
        return true;
    if (host.rfind("127.", 0) != 0)
        return false;
    // The prefix alone would also accept a name such as "127.example.com"; the letters rule it out
    // here. "127.1" fails for having one dot.
    int dots = 0;
    for (char c : host) {
        if (c == '.')
            ++dots;
        else if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return dots == 3;
}

} // namespace engine
