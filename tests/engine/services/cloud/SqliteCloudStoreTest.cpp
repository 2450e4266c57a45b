#include "engine/services/cloud/SqliteCloudStore.h"
#include "engine/services/Sqlite.h"
#include "tests/engine/services/cloud/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <thread>

using namespace engine;
using testing_cloud::TempDir;

namespace {
std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::shared_ptr<SqliteCloudStore> openStore(const std::filesystem::path& file) {
    std::shared_ptr<SqliteCloudStore> store;
    Status s = SqliteCloudStore::open(file, store);
    EXPECT_TRUE(s) << s.reason;
    return store;
}
} // namespace

TEST(SqliteCloudStore, LeavesFilesThatAreNoCloudStoreUntouched) {
    TempDir dir;
    auto foreign = dir.path() / "foreign.sqlite3";
    {
        SqliteDatabase db;
        ASSERT_TRUE(SqliteDatabase::open(foreign, SqliteDatabase::Mode::ReadWriteCreate, db));
        ASSERT_TRUE(db.exec("CREATE TABLE notes (text TEXT)"));
    }
    auto later = dir.path() / "later.sqlite3";
    openStore(later);
    {
        SqliteDatabase db;
        ASSERT_TRUE(SqliteDatabase::open(later, SqliteDatabase::Mode::ReadWrite, db));
        ASSERT_TRUE(db.exec("PRAGMA user_version = 99"));
    }
    auto text = dir.path() / "text.sqlite3";
    std::ofstream(text) << "a note, not a database\n";

    for (const auto& [file, fragment] :
         {std::pair{foreign, "not a cloud store"}, std::pair{later, "version (99)"},
          std::pair{text, "not a database"}}) {
        std::string before = bytesOf(file);
        std::shared_ptr<SqliteCloudStore> store;
        Status s = SqliteCloudStore::open(file, store);
        EXPECT_FALSE(s) << file;
        EXPECT_NE(s.reason.find(fragment), std::string::npos) << s.reason;
        EXPECT_EQ(bytesOf(file), before) << file;
    }
    std::shared_ptr<SqliteCloudStore> store;
    EXPECT_FALSE(SqliteCloudStore::open(dir.path(), store)); // a folder
}

constexpr const char* kId = "A234567890123456789012345678";
constexpr const char* kOtherId = "B234567890123456789012345678";

TEST(SqliteCloudStore, KeepsEverythingAcrossReopening) {
    TempDir dir;
    auto file = dir.path() / "cloud.sqlite3";
    CloudStore::RecordAccess access{"session-hash", kId, 50};
    {
        auto store = openStore(file);
        ASSERT_TRUE(store->addAccount("p@example.org", kId, "$hash", 1).ok());
        ASSERT_TRUE(store->startSession("session-hash", kId, 100, "account:p@example.org", 1).ok());
        ASSERT_TRUE(store->replaceRecord(access, {}, CloudValue::Map{{"STAGE", 4}}).ok());
        ASSERT_TRUE(store->addSignInFailure({"account:p@example.org", "client:x"}, 5, 0).ok());
    }
    auto store = openStore(file);
    auto state = store->signInState("p@example.org", {"account:p@example.org", "client:x", "client:y"}, 4);
    ASSERT_TRUE(state.ok());
    EXPECT_EQ(state.value.account->id, kId);
    EXPECT_EQ(state.value.account->passwordHash, "$hash");
    EXPECT_EQ(state.value.failures, (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(store->signInState("p@example.org", {"account:p@example.org"}, 5).value.failures[0], 0);
    EXPECT_FALSE(store->signInState("q@example.org", {}, 0).value.account);
    EXPECT_EQ(store->readRecord(access, {"STAGE"}).value, CloudValue(4));
    access.now = 100;
    EXPECT_EQ(store->readRecord(access, {}).code, CloudErrc::Unauthorized);
}

TEST(SqliteCloudStore, RecordsNeedTheirAccountsLiveSession) {
    TempDir dir;
    auto store = openStore(dir.path() / "cloud.sqlite3");
    ASSERT_TRUE(store->addAccount("p@example.org", kId, "$hash", 1).ok());
    ASSERT_TRUE(store->addAccount("q@example.org", kOtherId, "$hash", 1).ok());
    ASSERT_TRUE(store->startSession("p-session", kId, 100, "account:p@example.org", 1).ok());
    EXPECT_EQ(store->replaceRecord({"p-session", kOtherId, 2}, {}, 1).code, CloudErrc::Forbidden);
    EXPECT_EQ(store->updateRecord({"unknown", kId, 2}, {}, {{"a", 1}}).code, CloudErrc::Unauthorized);
    ASSERT_TRUE(store->endSession("p-session").ok());
    EXPECT_EQ(store->readRecord({"p-session", kId, 2}, {}).code, CloudErrc::Unauthorized);
    EXPECT_EQ(store->addResetToken("nobody@example.org", "reset-hash", 100, 1).code, CloudErrc::NotFound);
}

TEST(SqliteCloudStore, RefusesARecordOverTheLimitAndKeepsTheOldOne) {
    TempDir dir;
    auto store = openStore(dir.path() / "cloud.sqlite3");
    ASSERT_TRUE(store->addAccount("p@example.org", kId, "$hash", 1).ok());
    ASSERT_TRUE(store->startSession("session-hash", kId, 100, "", 1).ok());
    CloudStore::RecordAccess access{"session-hash", kId, 2};
    CloudValue kept = CloudValue::Map{{"a", std::string(40'000, 'a')}};
    ASSERT_TRUE(store->replaceRecord(access, {}, kept).ok());
    auto grown = store->updateRecord(access, {}, {{"b", std::string(40'000, 'b')}});
    EXPECT_EQ(grown.code, CloudErrc::TooLarge);
    EXPECT_EQ(store->readRecord(access, {}).value, kept);
}

// Two processes on one file (the game and a server, or two data folders)
// each see every change the other has made, none lost.
TEST(SqliteCloudStore, TwoConnectionsToOneFileLoseNoWrite) {
    TempDir dir;
    auto file = dir.path() / "cloud.sqlite3";
    auto first = openStore(file);
    auto second = openStore(file);
    ASSERT_TRUE(first->addAccount("p@example.org", kId, "$hash", 1).ok());
    ASSERT_TRUE(second->startSession("session-hash", kId, 100, "", 1).ok());
    CloudStore::RecordAccess access{"session-hash", kId, 2};
    constexpr int kWrites = 40;
    auto writer = [&](SqliteCloudStore& store, const std::string& key) {
        for (int i = 1; i <= kWrites; ++i)
            ASSERT_TRUE(store.updateRecord(access, {}, {{key + std::to_string(i), i}}).ok());
    };
    std::thread a([&] { writer(*first, "a"); });
    std::thread b([&] { writer(*second, "b"); });
    a.join();
    b.join();
    auto read = first->readRecord(access, {});
    const CloudValue::Map* node = read.value.asMap();
    ASSERT_TRUE(node);
    EXPECT_EQ(node->size(), 2u * kWrites);
    EXPECT_EQ(second->addAccount("p@example.org", kOtherId, "$hash", 2).code, CloudErrc::Conflict);
}
