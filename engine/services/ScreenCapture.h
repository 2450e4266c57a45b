#pragma once

#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

// One capture asked for. It completes once the frame has been drawn, before
// the steps waiting for the end of that frame resume.
struct CaptureRequest {
    std::filesystem::path file;
    bool done = false;
    bool ok = false;
};

// Saves the frame being drawn as a PNG file.
class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    virtual std::shared_ptr<CaptureRequest> capture(std::filesystem::path file) = 0;
};

// Nothing is drawn headless: a capture completes at once, as asked for by
// the script, and is recorded.
class ScriptedScreenCapture final : public ScreenCapture {
public:
    explicit ScriptedScreenCapture(bool succeed = true) : m_succeed(succeed) {}
    std::shared_ptr<CaptureRequest> capture(std::filesystem::path file) override {
        auto r = std::make_shared<CaptureRequest>(CaptureRequest{std::move(file), true, m_succeed});
        m_requests.push_back(r);
        return r;
    }
    const std::vector<std::shared_ptr<CaptureRequest>>& requests() const { return m_requests; }

private:
    bool m_succeed;
    std::vector<std::shared_ptr<CaptureRequest>> m_requests;
};

} // namespace engine
