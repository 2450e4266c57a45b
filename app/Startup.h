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
// A failure the player must read, on standard error, and in a dialog too
// for a player at the window who may see no terminal.
void tellPlayer(const std::string& message, const Options& options);
// Quitting flushes the store, as on any quit. A flush that fails is told
// (tellPlayer) and turns the exit status into a failure.
int saveAtQuit(int status, const Options& options);

} // namespace app
