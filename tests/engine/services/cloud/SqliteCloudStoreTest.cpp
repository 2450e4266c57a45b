#include "engine/services/Sqlite.h"
#include "engine/services/cloud/SqliteCloudStore.h"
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

    for (const auto& [file, fragment] : {std::pair{foreign, "not a cloud store"}, std::pair{later, "version (99)"},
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

TEST(SqliteCloudStore, KeepsEverythingAcrossReopening) {
    TempDir dir;
    auto file = dir.path() / "cloud.sqlite3";
    std::string id = "A234567890123456789012345678";
    {
        auto store = openStore(file);
        ASSERT_TRUE(store->addAccount("p@example.org", id, "$hash", 1).ok());
        ASSERT_TRUE(store->addSession("session-hash", id, 100, 1).ok());
        ASSERT_TRUE(store->replaceRecord(id, {}, CloudValue::Map{{"STAGE", 4}}).ok());
        ASSERT_TRUE(store->addFailure({"account:p@example.org"}, 5, 0).ok());
    }
    auto store = openStore(file);
    EXPECT_EQ(store->findAccount("p@example.org").value.id, id);
    EXPECT_EQ(store->sessionAccount("session-hash", 50).value, id);
    EXPECT_EQ(store->sessionAccount("session-hash", 100).code, CloudErrc::Unauthorized);
    EXPECT_EQ(store->readRecord(id, {"STAGE"}).value, CloudValue(4));
    EXPECT_EQ(store->countFailures("account:p@example.org", 4).value, 1);
    EXPECT_EQ(store->countFailures("account:p@example.org", 5).value, 0);
}

TEST(SqliteCloudStore, RefusesARecordOverTheLimitAndKeepsTheOldOne) {
    TempDir dir;
    auto store = openStore(dir.path() / "cloud.sqlite3");
    std::string id = "A234567890123456789012345678";
    ASSERT_TRUE(store->addAccount("p@example.org", id, "$hash", 1).ok());
    ASSERT_TRUE(store->replaceRecord(id, {}, CloudValue::Map{{"a", std::string(40'000, 'a')}}).ok());
    auto grown = store->updateRecord(id, {}, {{"b", std::string(40'000, 'b')}});
    EXPECT_EQ(grown.code, CloudErrc::TooLarge);
    CloudValue kept = CloudValue::Map{{"a", std::string(40'000, 'a')}};
    EXPECT_EQ(store->readRecord(id, {}).value, kept);
}

// Two processes on one file (the game and a server, or two data folders)
// each see every change the other has made, none lost.
TEST(SqliteCloudStore, TwoConnectionsToOneFileLoseNoWrite) {
    TempDir dir;
    auto file = dir.path() / "cloud.sqlite3";
    auto first = openStore(file);
    auto second = openStore(file);
    std::string id = "A234567890123456789012345678";
    ASSERT_TRUE(first->addAccount("p@example.org", id, "$hash", 1).ok());
    constexpr int kWrites = 40;
    auto writer = [&](SqliteCloudStore& store, const std::string& key) {
        for (int i = 1; i <= kWrites; ++i)
            ASSERT_TRUE(store.updateRecord(id, {}, {{key + std::to_string(i), i}}).ok());
    };
    std::thread a([&] { writer(*first, "a"); });
    std::thread b([&] { writer(*second, "b"); });
    a.join();
    b.join();
    auto read = first->readRecord(id, {});
    const CloudValue::Map* node = read.value.asMap();
    ASSERT_TRUE(node);
    EXPECT_EQ(node->size(), 2u * kWrites);
    EXPECT_EQ(second->addAccount("p@example.org", "B234567890123456789012345678", "$hash", 2).code,
              CloudErrc::Conflict);
}
