// Writes a late game's prefs.sqlite3 into a data folder, for hour-long runs
// of the real binary: make_late_store DIR.
#include "LateGame.h"

#include "engine/core/Log.h"
#include "engine/services/SqlitePrefStore.h"

#include <cstdio>
#include <filesystem>

// Opens the store in the given folder, fills it with the late game and flushes it to disk. The
// store must be installed before writeLateGame(), which is handed no store of its own. The exit
// code is 2 for wrong usage, 1 when opening or flushing fails and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make_late_store DIR\n", stderr);
        return 2;
    }
    engine::Log::instance().setEchoToStderr(false);
    std::filesystem::path dir = argv[1];
    std::error_code ec;
    // The error_code overload reports failure without throwing.
    std::filesystem::create_directories(dir, ec);
    std::shared_ptr<engine::SqlitePrefStore> store;
    if (auto s = engine::SqlitePrefStore::open(dir / engine::SqlitePrefStore::kFileName, store); !s) {
        std::fprintf(stderr, "make_late_store: %s\n", s.reason.c_str());
        return 1;
    }
    engine::installPrefs(store);
    bench::writeLateGame();
    auto flushed = store->flush();
    engine::installPrefs(nullptr);
    if (!flushed) {
        std::fprintf(stderr, "make_late_store: %s\n", flushed.reason.c_str());
        return 1;
    }
    return 0;
}
