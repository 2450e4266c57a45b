// A game carried from one data folder to another by the built binary: on
// the embedded store that the folders share, and on a vantrek-cloud.
#include "tests/scenarios/CloudTransfer.h"
#include "tests/server/ServerProcess.h"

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

} // namespace
