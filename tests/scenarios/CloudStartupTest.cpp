// The game starts with a cloud service from its settings, and makes no
// cloud store until the cloud is used.
#include "tests/scenarios/VantrekProcess.h"

#include <gtest/gtest.h>

TEST(CloudStartup, TheLocalStoreIsMadeOnlyWhenTheCloudIsUsed) {
    ASSERT_BINARY_BUILT();
    Scratch scratch;
    RunResult run = runVantrek(scratch, "--seconds 1 --set cloud.local_path=" + scratch.quoted("cloud/c.sqlite3"),
                               Stderr::Joined);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_FALSE(fs::exists(scratch.dir() / "cloud"));
}

TEST(CloudStartup, SettingsThatNameNoBackendStopTheGameWithAReason) {
    ASSERT_BINARY_BUILT();
    Scratch scratch;
    for (std::string setting : {"cloud.backend=elsewhere", "cloud.password_memlimit=-1", "smtp.from=nobody"}) {
        RunResult run = runVantrek(scratch, "--seconds 1 --set " + setting, Stderr::Joined);
        EXPECT_EQ(run.exitCode, 1) << setting;
        EXPECT_NE(run.out.find(setting.substr(0, setting.find('='))), std::string::npos) << run.out;
    }
}
