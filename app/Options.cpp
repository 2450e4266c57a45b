/*
 * Turns the command line into an Options value in one pass from left to right. The first argument
 * that is unknown, lacks its value or gives unusable seconds ends the pass with a reason, and what
 * was read before it stays in the result. A repeated option replaces its earlier value, except
 * --set, whose values collect in order.
 */
#include "app/Options.h"

#include "engine/headless/ScriptRunner.h"

#include <string_view>

namespace app {

const char* usage() {
    return "usage: vantrek [--headless] [--data-dir DIR] [--set key=value]... [--script FILE]\n"
           "               [--seconds S] [--screenshot FILE]\n";
}

engine::Status parseOptions(int argc, char** argv, Options& out) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Taking a value also advances the loop's index, so the value is not read again as an
        // option: in "--script --help", "--help" is the file name.
        auto value = [&](std::string& v) -> engine::Status {
            if (i + 1 >= argc)
                return engine::Status::failure(std::string(a) + " needs a value");
            v = argv[++i];
            return engine::Status::success();
        };
        std::string v;
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--data-dir" || a == "--set" || a == "--script" || a == "--seconds" ||
                   a == "--screenshot") {
            if (auto s = value(v); !s)
                return s;
            if (a == "--data-dir")
                out.dataDir = v;
            else if (a == "--set")
                out.overrides.push_back(v);
            else if (a == "--script")
                out.script = v;
            else if (a == "--screenshot")
                out.screenshot = v;
            else {
                // Only --seconds gets here, since the other four names are handled above.
                double s = 0;
                if (auto parsed = engine::ScriptRunner::parseSeconds(v, s); !parsed)
                    return engine::Status::failure("--seconds: " + parsed.reason);
                out.seconds = s;
            }
        } else {
            return engine::Status::failure("unknown argument " + std::string(a));
        }
    }
    return engine::Status::success();
}

} // namespace app
