#pragma once

#include "app/Options.h"

namespace engine {
class Engine;
class ScriptRunner;
} // namespace engine

namespace app {

// Settings, data folder and log, shared by both ways of running.
engine::Status prepare(const Options& options);
double fixedTickRate();
// The services both ways of running provide: HTTP for the network time,
// and the cloud for backups.
void installServices(engine::Engine& engine);
// The script commands of both ways of running, and of --help.
void addScriptCommands(engine::ScriptRunner& runner);
int runHeadless(const Options& options);
int runWindowed(const Options& options);
// Quitting flushes the store, as on any quit. A flush that fails says so on
// standard error (and to a player at the window, in a dialog) and turns the
// exit status into a failure.
int saveAtQuit(int status, const Options& options);

} // namespace app
