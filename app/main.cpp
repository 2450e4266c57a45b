/*
 * Parses the options and picks the run. A bad command line exits with 2, and --help is answered
 * before prepare() could touch the data folder.
 */
#include "app/Help.h"
#include "app/Options.h"
#include "app/Startup.h"
#include "app/WindowedRun.h"

#include <cstdio>

int main(int argc, char** argv) {
    app::Options options;
    if (auto s = app::parseOptions(argc, argv, options); !s) {
        std::fprintf(stderr, "vantrek: %s\n%s(vantrek --help tells more)\n", s.reason.c_str(), app::usage());
        return 2;
    }
    if (options.help) {
        std::fputs(app::helpText().c_str(), stdout);
        return 0;
    }
    return options.headless ? app::runHeadless(options) : app::runWindowed(options);
}
