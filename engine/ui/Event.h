#pragma once

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// An ordered list of handlers, as a control's onClick. Handlers bound with
// fixed arguments capture them. A failing handler is logged with the
// control's path and the others still run.
template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    void add(Handler handler) { m_handlers.push_back(std::make_shared<Handler>(std::move(handler))); }
    void clear() { m_handlers.clear(); }
    bool empty() const { return m_handlers.empty(); }
    std::size_t size() const { return m_handlers.size(); }

    // Runs the handlers present when it begins, so one may add or clear
    // handlers meanwhile. Handlers are shared, not copied: a handler that
    // keeps state keeps it across calls.
    void invoke(const Component* where, Args... args) const {
        auto handlers = m_handlers;
        for (auto& h : handlers)
            Scene::guard(where, "Event handler", [&] { (*h)(args...); });
    }

private:
    std::vector<std::shared_ptr<Handler>> m_handlers;
};

} // namespace engine
