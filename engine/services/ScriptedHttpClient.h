#pragma once

#include "engine/services/HttpClient.h"

#include <map>
#include <vector>

namespace engine {

class MainLoopQueue;

// Answers from a table, one frame later, for tests. An address without an
// answer fails as an unreachable host would.
class ScriptedHttpClient final : public HttpClient {
public:
    explicit ScriptedHttpClient(MainLoopQueue& queue) : m_queue(queue) {}

    void answer(const std::string& url, HttpResult result) { m_answers[url] = std::move(result); }
    std::shared_ptr<HttpRequest> get(const std::string& url) override;
    const std::vector<std::string>& requested() const { return m_requested; }

private:
    MainLoopQueue& m_queue;
    std::map<std::string, HttpResult> m_answers;
    std::vector<std::string> m_requested;
};

} // namespace engine
