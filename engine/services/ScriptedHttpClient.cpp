/*
 * Looks up each requested address in a table and posts the answer to the main-loop queue, so get
 * returns before the request completes.
 */
#include "engine/services/ScriptedHttpClient.h"

#include "engine/core/MainLoopQueue.h"

namespace engine {

std::shared_ptr<HttpRequest> ScriptedHttpClient::get(const std::string& url) {
    m_requested.push_back(url);
    auto request = std::make_shared<HttpRequest>();
    HttpResult result{false, 0, {}, "no answer for " + url};
    if (auto it = m_answers.find(url); it != m_answers.end())
        result = it->second;
    // The copies keep the request alive and fix its answer at the time of the call.
    m_queue.post([request, result] { request->complete(result); });
    return request;
}

} // namespace engine
