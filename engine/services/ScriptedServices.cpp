/*
 * Builds the scripted services and gives them to the engine, returning the same shared objects for
 * tests to steer and inspect.
 */
#include "engine/services/ScriptedServices.h"

#include "engine/core/Engine.h"

namespace engine {

ScriptedServices installScriptedServices(Engine& engine, std::string version) {
    ScriptedServices s;
    s.system = std::make_shared<ScriptedSystemService>(std::move(version));
    s.capture = std::make_shared<ScriptedScreenCapture>();
    // install provides this one itself, so no provide call follows.
    s.adverts = ScriptedAdvertising::install(engine);
    s.share = std::make_shared<ScriptedShareSheet>();
    engine.provide<SystemService>(s.system);
    engine.provide<ScreenCapture>(s.capture);
    engine.provide<ShareSheet>(s.share);
    return s;
}

} // namespace engine
