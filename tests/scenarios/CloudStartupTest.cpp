// The game starts with a cloud service from its settings, and makes no
// cloud store until the cloud is used.
#include "tests/engine/services/cloud/TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
struct GameRun {
    int exitCode = -1;
    std::string out;
};

GameRun runHeadless(const testing_cloud::TempDir& dir, const std::string& args) {
    const char* binary = std::getenv("VANTREK_BINARY");
    if (!binary)
        return {};
    std::string home = dir.path().string();
    std::string cmd = "XDG_CONFIG_HOME='" + home + "/config' XDG_DATA_HOME='" + home + "/share' '" + binary +
                      "' --headless --data-dir '" + home + "/data' " + args + " 2>&1";
    GameRun run;
    FILE* pipe = popen(cmd.c_str(), "r");
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.out.append(buffer, n);
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
} // namespace

TEST(CloudStartup, TheLocalStoreIsMadeOnlyWhenTheCloudIsUsed) {
    testing_cloud::TempDir dir;
    GameRun run = runHeadless(dir, "--seconds 1");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "data"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "share" / "vantrek-cloud"));
}

TEST(CloudStartup, SettingsThatNameNoBackendStopTheGameWithAReason) {
    testing_cloud::TempDir dir;
    for (std::string setting :
         {"cloud.backend=elsewhere", "cloud.password_memlimit=-1", "smtp.from=nobody"}) {
        GameRun run = runHeadless(dir, "--seconds 1 --set " + setting);
        EXPECT_EQ(run.exitCode, 1) << setting;
        std::string key = setting.substr(0, setting.find('='));
        EXPECT_NE(run.out.find(key), std::string::npos) << run.out;
    }
}
