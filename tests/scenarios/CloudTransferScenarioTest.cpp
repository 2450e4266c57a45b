// A game carried from one data folder to another by the built binary: on
// the embedded store that the folders share, on a vantrek-cloud, and on two
// vantrek-clouds that share one PostgreSQL database.
#include "tests/scenarios/CloudTransfer.h"
#include "tests/server/ServerProcess.h"
#include "tests/support/PostgresCluster.h"

#include <filesystem>

namespace {

TEST(CloudTransferScenario, AGameGoesFromOneFolderToAnotherThroughTheSharedLocalStore) {
    ASSERT_BINARY_BUILT();
    Scratch scratch;
    std::string cloud = cloudtransfer::localCloud(scratch.quoted("cloud/cloud.sqlite3"));
    cloudtransfer::expectCarried(cloudtransfer::run(scratch, cloud, cloud));
}

TEST(CloudTransferScenario, AGameGoesFromOneFolderToAnotherThroughVantrekCloud) {
    ASSERT_BINARY_BUILT();
    Scratch scratch;
    std::filesystem::create_directories(scratch.dir() / "server");
    testing_cloud::ServerProcess server(scratch.dir() / "server" / "cloud.sqlite3");
    std::string cloud = cloudtransfer::remoteCloud(server.url());
    cloudtransfer::expectCarried(cloudtransfer::run(scratch, cloud, cloud));
}

// Folder A backs up through one server and folder B restores through the
// other, as players behind a load balancer may.
TEST(CloudTransferScenario, AGameGoesFromOneFolderToAnotherThroughTwoVantrekCloudsOnOnePostgres) {
    ASSERT_BINARY_BUILT();
    testing_pg::TestDatabase database;
    ASSERT_TRUE(database.ready()) << "no PostgreSQL: " << database.why();
    Scratch scratch;
    std::filesystem::create_directories(scratch.dir() / "servers");
    testing_cloud::ServerProcess first(database.uri(), scratch.dir() / "servers");
    testing_cloud::ServerProcess second(database.tcpUri(), scratch.dir() / "servers");
    cloudtransfer::expectCarried(cloudtransfer::run(scratch, cloudtransfer::remoteCloud(first.url()),
                                                    cloudtransfer::remoteCloud(second.url())));
    // Each server logs a request after its answer: all are in once they have gone.
    ASSERT_EQ(first.kill(SIGTERM), 0);
    ASSERT_EQ(second.kill(SIGTERM), 0);
    EXPECT_NE(first.log().find("PUT /v1/tree/VANTREK/"), std::string::npos) << first.log();
    EXPECT_NE(second.log().find("PATCH /v1/tree/VANTREK/"), std::string::npos) << second.log();
}

} // namespace
