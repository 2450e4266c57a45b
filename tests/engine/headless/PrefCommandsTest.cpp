/*
 * Runs a script of pref commands against an in-memory store and compares the whole output. The
 * store is installed globally first, then the runner gets its commands, and the output shows how
 * integers, floats, strings, absent keys and a missing argument print.
 */
#include "engine/headless/PrefCommands.h"
#include "engine/core/Engine.h"
#include "engine/headless/ScriptRunner.h"
#include "engine/services/MemoryPrefStore.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>

namespace {

TEST(PrefCommand, PrintsEachTypeInItsForm) {
    auto clock = std::make_unique<engine::ManualClock>();
    // Taken before the clock moves into the engine, since the runner needs it too.
    engine::ManualClock& manual = *clock;
    engine::Engine engine(engine::EngineConfig{std::move(clock), 50});
    auto store = std::make_shared<engine::MemoryPrefStore>();
    engine::installPrefs(store);
    store->setInt("STAGE", 1);
    store->setInt("NEG", -7);
    store->setFloat("VOL_BGM", -10.0f);
    store->setFloat("THIRD", 1.0f / 3.0f);
    store->setFloat("ONE", 1.0f); // equals one of the probing defaults
    store->setString("EXP", "0");
    store->setString("LINES", "a\nb \"c\"");

    std::ostringstream out;
    engine::ScriptRunner runner(engine, manual, out);
    engine::addPrefCommands(runner);
    ASSERT_TRUE(
        runner.runText("pref STAGE\npref NEG\npref VOL_BGM\npref THIRD\npref ONE\npref EXP\npref LINES\n"
                       "pref MISSING\npref\n"));
    EXPECT_EQ(out.str(), "STAGE = 1\nNEG = -7\nVOL_BGM = -10\nTHIRD = 0.33333334\nONE = 1\nEXP = \"0\"\n"
                         "LINES = \"a\\nb \\\"c\\\"\"\nMISSING = (absent)\nerror: usage: pref KEY\n");
    // Uninstalls the store so that it doesn't carry over into other tests in the process.
    engine::installPrefs(nullptr);
}

} // namespace
