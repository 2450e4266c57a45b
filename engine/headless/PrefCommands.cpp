#include "engine/headless/PrefCommands.h"

#include "engine/headless/ScriptRunner.h"
#include "engine/services/PrefStore.h"

#include <charconv>
#include <cmath>
#include <ostream>

namespace engine {

namespace {
// The store tells no types, but a getter of another type returns whatever
// default it is given: a value that ignores two different defaults is of
// that getter's type.
std::string describe(const PrefStore& store, std::string_view key) {
    if (!store.hasKey(key))
        return "(absent)";
    if (std::int32_t i = store.getInt(key, 0); i == store.getInt(key, 1))
        return std::to_string(i);
    float a = store.getFloat(key, 0.0f);
    float b = store.getFloat(key, 1.0f);
    if (a == b || (std::isnan(a) && std::isnan(b))) {
        char text[32];
        auto end = std::to_chars(text, text + sizeof text, a).ptr;
        return std::string(text, end);
    }
    return jsonQuote(store.getString(key));
}
} // namespace

void addPrefCommands(ScriptRunner& runner) {
    runner.setCommand("pref", [](ScriptRunner& r, const std::vector<std::string>& args) {
        if (!r.expectArgs(args, 1, "pref KEY"))
            return;
        const PrefStore* store = prefs();
        if (!store)
            return r.printError("pref: no preference store");
        r.out() << args[0] << " = " << describe(*store, args[0]) << '\n';
    });
}

} // namespace engine
