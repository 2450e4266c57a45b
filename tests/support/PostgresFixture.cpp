// test_postgres_cluster start|stop STATE: the PostgreSQL server that the
// tests of one ctest run share, started before them and stopped after them
// (a CTest fixture). STATE is the file that tells the tests where it is.
#include "tests/support/PostgresCluster.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    std::string action = argc == 3 ? argv[1] : "";
    if (action != "start" && action != "stop") {
        std::fprintf(stderr, "usage: test_postgres_cluster start|stop STATE\n");
        return 2;
    }
    std::filesystem::path state = argv[2];
    // A server left behind by a run that was cut short goes first.
    if (std::filesystem::exists(state))
        (void)testing_pg::PostgresCluster::stopHandedOver(state);
    if (action == "stop")
        return 0;
    testing_pg::PostgresCluster cluster;
    engine::Status started = cluster.status();
    if (started)
        started = cluster.handOver(state);
    if (!started) {
        std::fprintf(stderr, "test_postgres_cluster: no PostgreSQL for the tests: %s\n",
                     started.reason.c_str());
        return 1;
    }
    std::printf("PostgreSQL for the tests: %s\n", cluster.tcpUri("postgres").c_str());
    return 0;
}
