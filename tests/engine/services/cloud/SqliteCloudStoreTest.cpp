// What only the SQLite store does; the rest is the stores' shared contract
// (CloudStoreContractTest).
#include "engine/services/cloud/SqliteCloudStore.h"
#include "engine/services/Sqlite.h"
#include "tests/engine/services/cloud/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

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
