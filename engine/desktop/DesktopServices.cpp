/*
 * Backs the system, capture, advert and share services of a window. Captures form a queue, because
 * the renderer is handed one file at a time: the front request is the one it is working on, and
 * the end-of-frame hook completes that request and passes on the next.
 */
#include "engine/desktop/DesktopServices.h"

#include "engine/core/Engine.h"
#include "engine/core/FrameHook.h"
#include "engine/desktop/DesktopShareSheet.h"
#include "engine/desktop/DesktopSystem.h"
#include "engine/desktop/HouseAdverts.h"
#include "engine/desktop/SceneRenderer.h"

#include <deque>

namespace engine {

Status DesktopSystemService::openUrl(std::string_view url) { return engine::openUrl(url); }

std::string DesktopSystemService::versionString() const { return applicationVersion(); }

namespace {

// Hands one capture at a time to the renderer and completes it once the
// renderer has written it, in the same end-of-frame step.
class DesktopCapture final : public ScreenCapture {
public:
    explicit DesktopCapture(SceneRenderer& renderer) : m_renderer(renderer) {}

    std::shared_ptr<CaptureRequest> capture(std::filesystem::path file) override {
        auto request = std::make_shared<CaptureRequest>(CaptureRequest{std::move(file), false, false});
        m_waiting.push_back(request);
        // A lone request goes to the renderer at once; later ones wait until afterFrame() reaches
        // them.
        if (m_waiting.size() == 1)
            m_renderer.requestCapture(request->file);
        return request;
    }

    void afterFrame() {
        // While the renderer still has the capture pending, the front request stays open for a
        // later frame.
        if (m_waiting.empty() || m_renderer.capturePending())
            return;
        auto& done = *m_waiting.front();
        // A missing result counts as a failed capture, and ok is filled in before done is raised.
        done.ok = m_renderer.lastCaptureOk().value_or(false);
        done.done = true;
        m_waiting.pop_front();
        if (!m_waiting.empty())
            m_renderer.requestCapture(m_waiting.front()->file);
    }

private:
    SceneRenderer& m_renderer;
    std::deque<std::shared_ptr<CaptureRequest>> m_waiting;
};

} // namespace

void installDesktopServices(Engine& engine, SceneRenderer& renderer) {
    engine.provide<SystemService>(std::make_shared<DesktopSystemService>());
    auto capture = std::make_shared<DesktopCapture>(renderer);
    engine.provide<ScreenCapture>(capture);
    // The hook shares ownership of the capture, which holds a plain reference to the renderer, so
    // the renderer must outlive the frames run with this hook.
    addFrameHook(engine, {.afterFrame = [capture] { capture->afterFrame(); }});
    HouseAdvertising::install(engine);
    DesktopShareSheet::install(engine);
}

} // namespace engine
