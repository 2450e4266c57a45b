// vantrek-cloud: the cloud backup server.
#include "engine/core/Log.h"
#include "server/CloudServer.h"
#include "server/ServerOptions.h"
#include "server/ServerStore.h"

#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <iostream>
#include <thread>

namespace {
// SIGTERM and SIGINT are taken by one thread with sigwait, so the server
// is stopped from ordinary code rather than from a signal handler. They
// are blocked before any other thread starts, so no other thread gets them.
sigset_t stopSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    return set;
}
} // namespace

int main(int argc, char** argv) {
    cloudserver::ServerOptions options;
    if (auto s = cloudserver::parseServerOptions({argv + 1, argv + argc}, options); !s) {
        std::fprintf(stderr, "vantrek-cloud: %s\n\n%s", s.reason.c_str(), cloudserver::kUsage);
        return 2;
    }
    if (options.help) {
        std::fputs(cloudserver::kUsage, stdout);
        return 0;
    }
    sigset_t signals = stopSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    cloudserver::OpenedStore store;
    if (auto s = cloudserver::openStore(options, store); !s) {
        std::fprintf(stderr, "vantrek-cloud: cannot use the store (it is left untouched): %s\n",
                     s.reason.c_str());
        return 1;
    }
    cloudserver::CloudServer server(options.server);
    if (auto s = server.bind(); !s) {
        std::fprintf(stderr, "vantrek-cloud: %s\n", s.reason.c_str());
        return 1;
    }
    auto host =
        std::make_shared<engine::CloudHost>(store.store, cloudserver::hostSettings(options, server.url()));
    std::cout << "vantrek-cloud: serving " << server.url() << " from " << store.description << std::endl;

    std::thread stopper([&] {
        int received = 0;
        sigwait(&signals, &received);
        engine::logInfo("vantrek-cloud: stopping; requests in flight are finished first");
        server.stop();
    });
    bool served = server.listen(host);
    // Wakes the stopper when serving ended for another reason.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    if (!served) {
        std::fprintf(stderr, "vantrek-cloud: serving stopped with an error\n");
        return 1;
    }
    return 0;
}
