/*
 * Exercises the settings store from its layers of values down to its refusals: defaults, a JSON
 * document and key=value overrides go in, then come back as text or typed values. The Setting
 * constants declare keys with their types, and tests read them through the store by key or through
 * the constant itself. The fixture's tests share one Settings singleton, so what a test stores
 * stays until clear() runs. The last two tests check the settings file path and the data folder,
 * which depend on the environment and the file system.
 */
#include "engine/core/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/SettingRegistry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace engine;

namespace {

// What the program's own code would declare beside its reads.
const Setting kPublicUrl{"time.public_url", SettingType::Text, "", "time service"};
// This shorter form carries a description and no fallback. The four-part form puts the fallback
// before the description, as "50" in kFixedTickRate.
const Setting kMakerUrl{"time.maker_url", SettingType::Text, "maker's time service"};
const Setting kRetries{"time.retries", SettingType::Integer, "retries"};
const Setting kDeep{"time.deep.x", SettingType::Boolean, "a nested flag"};
const Setting kFixedTickRate{"engine.fixed_tick_rate", SettingType::Number, "50", "ticks"};
const Setting kList{"list", SettingType::Text, "a list kept as text"};
const Setting kTickRate{"test.tick_rate", SettingType::Number, "50", "ticks"};
const Setting kFlag{"test.flag", SettingType::Boolean, "false", "a flag"};
// The allowed words come last, and a refusal lists them in this order: "trace, debug, info,
// warning or error".
const Setting kLevel{
    "test.level", SettingType::Choice, "info", "a level", {"trace", "debug", "info", "warning", "error"}};

// Holds a reference to the singleton and empties it when a test ends, so values do not leak into
// the next test. Declarations survive clear(): the override cases below clear the store before
// each assignment and declared keys are still accepted.
class SettingsTest : public ::testing::Test {
protected:
    ~SettingsTest() override { s.clear(); }
    Settings& s = Settings::instance();
};

TEST_F(SettingsTest, DefaultsThenFileThenOverrides) {
    s.setDefault("engine.fixed_tick_rate", "50");
    s.setDefault("time.public_url", "default");
    s.setDefault("only.default", "d");
    // A file may nest objects or spell out the dotted key. Here {"time": {"retries": 3}} is read
    // as time.retries, while "engine.fixed_tick_rate" is already a full key.
    ASSERT_TRUE(s.loadJson(R"({"time": {"public_url": "file", "retries": 3, "deep": {"x": true}},
                              "engine.fixed_tick_rate": 30, "list": [1, 2]})"));
    ASSERT_TRUE(s.applyOverride("time.public_url=https://example.invalid/a=b"));
    // A default set later never hides a value from the file or --set.
    s.setDefault("time.public_url", "late default");

    EXPECT_EQ(s.getString("time.public_url"), "https://example.invalid/a=b")
        << "--set wins; '=' in the value kept";
    EXPECT_EQ(s.getInt("engine.fixed_tick_rate", 0), 30) << "the file beats the default";
    EXPECT_EQ(s.getString("only.default"), "d");
    EXPECT_EQ(s.getInt("time.retries", 0), 3) << "nested keys join with dots";
    EXPECT_TRUE(s.getBool("time.deep.x", false));
    // An array is not split into keys; it is kept as compact JSON text, which is why the space in
    // [1, 2] is gone.
    EXPECT_EQ(s.getString("list"), "[1,2]");
    EXPECT_EQ(s.getString("missing", "fallback"), "fallback");
    EXPECT_FALSE(s.has("missing"));
    EXPECT_FALSE(s.has("random.unset.seed")) << "a family has no fallback";
}

TEST_F(SettingsTest, DeclaredFallbackAndTypedReads) {
    // Nothing has been stored yet, so the declared "50" alone makes has() true.
    EXPECT_TRUE(s.has("test.tick_rate"));
    EXPECT_DOUBLE_EQ(kTickRate.number(), 50) << "the declaration's fallback";
    EXPECT_EQ(kLevel.text(), "info");
    EXPECT_FALSE(kFlag.boolean());
    s.setDefault("test.tick_rate", "60");
    EXPECT_DOUBLE_EQ(kTickRate.number(), 60) << "a default beats the declaration";
    // Both overrides must be accepted; && would skip the second if the first were refused.
    ASSERT_TRUE(s.applyOverride("test.tick_rate=30") && s.applyOverride("test.flag=true"));
    EXPECT_DOUBLE_EQ(kTickRate.number(), 30);
    EXPECT_TRUE(kFlag.boolean());
    s.set("test.tick_rate", "fast"); // set() is the program's own and is not checked
    // The result is the declared 50, not the earlier default 60 or override 30: a failed parse
    // goes straight to the declaration.
    EXPECT_DOUBLE_EQ(kTickRate.number(), 50) << "text that does not parse reads as the fallback";
}

TEST_F(SettingsTest, OverridesOfUnknownKeysOrWrongTypesAreRefusedNamingTheKey) {
    struct Case {
        const char* assignment;
        const char* reason; // empty: accepted
    };
    // The random family takes exactly one non-empty name between "random." and ".seed", so
    // random.battle.seed passes while random.seed, random.a.b.seed and random..seed are unknown.
    // Its value must be a whole number in range: 1.5, nothing at all and twenty nines are refused
    // alike.
    const Case cases[] = {
        {"random.battle.seed=12", ""},
        {"random.battle.seed=-3", ""},
        {"random.battle.seed=abc", "setting random.battle.seed takes a whole number, got \"abc\""},
        {"random.battle.seed=1.5", "random.battle.seed takes a whole number"},
        {"random.battle.seed=", "random.battle.seed takes a whole number"},
        {"random.battle.seed=99999999999999999999", "random.battle.seed takes a whole number"},
        {"random.seed=1", "unknown setting \"random.seed\""},
        {"random.a.b.seed=1", "unknown setting \"random.a.b.seed\""},
        {"random..seed=1", "unknown setting \"random..seed\""},
        {"time.public_urll=x", "unknown setting \"time.public_urll\""},
        {"test.tick_rate=2.5", ""},
        {"test.tick_rate=fast", "setting test.tick_rate takes a number, got \"fast\""},
        {"test.tick_rate=inf", "test.tick_rate takes a number"},
        {"test.flag=0", ""},
        {"test.flag=yes", "setting test.flag takes true or false"},
        {"test.level=debug", ""},
        {"test.level=loud", "setting test.level takes trace, debug, info, warning or error, got \"loud\""},
        {"time.public_url=", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.assignment);
        // Each case starts from an empty store, so an accepted value cannot affect the next one.
        s.clear();
        Status st = s.applyOverride(c.assignment);
        EXPECT_EQ(st.ok, *c.reason == '\0') << st.reason;
        // A substring match, so a case may give just the part of the message it cares about. For
        // accepted cases the reason is empty and is found in whatever text there is.
        EXPECT_NE(st.reason.find(c.reason), std::string::npos) << st.reason;
    }
    // The store holds no tick rate at this point, as the loop cleared it before its last case, so
    // reading 50 shows that "fast" was not stored.
    EXPECT_FALSE(s.applyOverride("test.tick_rate=fast"));
    EXPECT_DOUBLE_EQ(kTickRate.number(), 50) << "a refused value is not kept";
}

TEST_F(SettingsTest, FileWithAWrongValueIsRefusedWholeAndUnknownKeysAreWarnedAbout) {
    // The warnings are checked through the captured log, with stderr kept quiet meanwhile. The log
    // is a singleton too, so both switches are put back at the end.
    Log::instance().setCapture(true);
    Log::instance().setEchoToStderr(false);
    // A valid key sits beside the bad one on purpose: a loader that stored values while still
    // checking would leave "from-file" behind.
    Status bad = s.loadJson(R"({"time": {"public_url": "from-file"}, "test": {"tick_rate": "fast"}})");
    EXPECT_FALSE(bad);
    EXPECT_NE(bad.reason.find("test.tick_rate"), std::string::npos) << bad.reason;
    EXPECT_NE(s.getString("time.public_url"), "from-file") << "nothing of a refused file is applied";

    ASSERT_TRUE(s.loadJson(R"({"time": {"public_url": "from-file", "publik_url": "typo"}})"));
    EXPECT_EQ(s.getString("time.public_url"), "from-file");
    // An unknown key in a file only warns and the rest still loads, whereas the same mistake in an
    // override is refused.
    EXPECT_TRUE(Log::instance().contains("unknown setting \"time.publik_url\""));
    EXPECT_FALSE(Log::instance().contains("\"time.public_url\""));
    Log::instance().setCapture(false);
    Log::instance().clearCaptured();
    Log::instance().setEchoToStderr(true);
}

TEST_F(SettingsTest, BadInputIsRefusedWithAReason) {
    // The array and the quoted text are valid JSON, but the top level must be an object. The last
    // entry fails for its trailing comma.
    for (const char* json : {"", "{", "[1, 2]", "\"text\"", "{\"a\": 1,}"}) {
        SCOPED_TRACE(json);
        Status st = s.loadJson(json);
        EXPECT_FALSE(st);
        EXPECT_FALSE(st.reason.empty());
    }
    // An assignment needs an '=' with a key before it.
    for (const char* assignment : {"novalue", "=value", ""}) {
        SCOPED_TRACE(assignment);
        EXPECT_FALSE(s.applyOverride(assignment));
    }
    // An empty value is allowed for a text setting and counts as set: time.maker_url declares no
    // fallback, so has() is true only through this override.
    EXPECT_TRUE(s.applyOverride("time.maker_url="));
    EXPECT_TRUE(s.has("time.maker_url"));
    EXPECT_FALSE(s.loadFile("/nonexistent/settings.json"));
}

// Reading nested values back recurses, so a deep file would overflow the
// stack; it is refused as a whole, and a sane nesting still reads.
TEST_F(SettingsTest, NestingBeyondASaneDepthIsRefused) {
    // Wraps inner in depth copies of open and close, inside one outer object. For depth 2 with the
    // object form and inner 1 the text is {"a": {"a": {"a": 1}}}.
    auto nested = [](int depth, const std::string& open, const std::string& inner, const std::string& close) {
        std::string text = "{\"a\": ";
        for (int i = 0; i < depth; ++i)
            text += open;
        text += inner;
        for (int i = 0; i < depth; ++i)
            text += close;
        return text + "}";
    };
    // Objects and arrays are tried separately, since either kind can nest deeply enough to exhaust
    // the stack.
    for (const std::string& json : {nested(30000, "{\"a\": ", "1", "}"), nested(30000, "[", "", "]")}) {
        Status st = s.loadJson(json);
        EXPECT_FALSE(st);
        EXPECT_NE(st.reason.find("nested more than 64 levels"), std::string::npos) << st.reason;
    }
    EXPECT_FALSE(s.has("a"));
    ASSERT_TRUE(s.loadJson(nested(10, "{\"a\": ", "7", "}")));
    // The outer object adds one "a" to the ten nested ones, hence eleven parts in the key.
    EXPECT_EQ(s.getInt("a.a.a.a.a.a.a.a.a.a.a", 0), 7);
}

TEST_F(SettingsTest, TypedReadsFallBackOnTextThatDoesNotParse) {
    struct Case {
        const char* text;
        std::optional<long long> asInt;
        double asDouble; // fallback -1
    };
    // The two reads can differ on the same text: "2.5" is no integer but a valid double, and
    // twenty nines overflow long long yet read as about 1e20. Infinity, NaN and 1e999, which is
    // beyond the range of double, give the fallback.
    const Case cases[] = {
        {"42", 42, 42},
        {"-7", -7, -7},
        {"2.5", std::nullopt, 2.5},
        {"12abc", std::nullopt, -1},
        {"", std::nullopt, -1},
        {"99999999999999999999", std::nullopt, 1e20},
        {"inf", std::nullopt, -1},
        {"nan", std::nullopt, -1},
        {"1e999", std::nullopt, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // "k" is not declared, so no declared fallback can stand in for text that does not parse.
        s.set("k", c.text);
        EXPECT_EQ(s.getInt("k"), c.asInt);
        EXPECT_DOUBLE_EQ(s.getDouble("k", -1), c.asDouble);
    }
}

TEST_F(SettingsTest, SettingsFileFollowsXdgConfigHome) {
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // Copied before setenv, which may invalidate the pointer getenv returned. The pointer itself
    // is used later only to tell whether the variable was set.
    std::string saved = old ? old : "";
    setenv("XDG_CONFIG_HOME", "/tmp/vantrek-config-test", 1);
    EXPECT_EQ(settingsFilePath(), std::filesystem::path("/tmp/vantrek-config-test/vantrek/settings.json"));
    if (old)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

TEST_F(SettingsTest, DataDirIsCreatedOrRefused) {
    // The process id keeps test runs at the same time out of each other's folder, and the removal
    // below clears what an earlier process with that id may have left.
    auto dir = std::filesystem::temp_directory_path() / ("vantrek-data-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::path out;
    // Neither dir nor nested exists here, so missing parents have to be created as well.
    ASSERT_TRUE(prepareDataDir(dir / "nested", out));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "nested"));
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // next check.
    std::ofstream(dir / "file") << "x";
    EXPECT_FALSE(prepareDataDir(dir / "file", out)) << "a file where the folder should be";
    std::filesystem::remove_all(dir);
}

} // namespace
