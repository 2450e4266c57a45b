#pragma once

#include "engine/services/ScreenCapture.h"
#include "engine/services/ScriptedAdvertising.h"
#include "engine/services/ShareSheet.h"
#include "engine/services/SystemService.h"

#include <memory>
#include <string>

namespace engine {

class Engine;

struct ScriptedServices {
    std::shared_ptr<ScriptedSystemService> system;
    std::shared_ptr<ScriptedScreenCapture> capture;
    std::shared_ptr<ScriptedAdvertising> adverts;
    std::shared_ptr<ScriptedShareSheet> share;
};

// The services of a run without a window: no browser opens, nothing is
// drawn or captured, no advert network is asked and shares are recorded.
ScriptedServices installScriptedServices(Engine& engine, std::string version = "0.0.0");

} // namespace engine
