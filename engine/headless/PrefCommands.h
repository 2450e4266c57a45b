#pragma once

namespace engine {

class ScriptRunner;

// The runner's "pref KEY" command: prints "KEY = value" from the installed
// preference store, or "KEY = (absent)". Ints print as digits, floats in
// their shortest exact form, texts as JSON strings.
void addPrefCommands(ScriptRunner& runner);

} // namespace engine
