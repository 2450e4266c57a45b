#pragma once

#include "engine/services/ScreenCapture.h"
#include "engine/services/SystemService.h"

namespace engine {

class Engine;
class SceneRenderer;

// The browser and version through SDL and the build.
class DesktopSystemService final : public SystemService {
public:
    Status openUrl(std::string_view url) override;
    std::string versionString() const override;
};

// Provides the system, capture, advert and share services of a window;
// captures are written by the renderer from the frame it has just drawn.
void installDesktopServices(Engine& engine, SceneRenderer& renderer);

} // namespace engine
