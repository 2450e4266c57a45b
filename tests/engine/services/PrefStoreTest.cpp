/*
 * Checks the preference stores: first the behaviour that the memory and SQLite stores share, then
 * what concerns the SQLite file alone. Setters and deleteKey change what the getters see at once,
 * while the file changes only on flush, so the file tests write, flush or not, and then open the
 * file again to see what it holds. Each test works in a temporary folder of its own. The last
 * tests give open() files and folders it has to refuse, and check that what was there is
 * unchanged.
 */
#include "engine/services/MemoryPrefStore.h"
#include "engine/services/SqlitePrefStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>

namespace fs = std::filesystem;
using engine::MemoryPrefStore;
using engine::PrefStore;
using engine::SqliteDatabase;
using engine::SqlitePrefStore;

namespace {

// A folder of its own for each test, removed with its contents at the end. It has to outlive the
// stores opened in it, so it is declared before them.
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        m_path = fs::temp_directory_path() / ("vantrek-prefs-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(m_path);
    }
    ~TempDir() {
        // With an error_code remove_all reports a failure instead of throwing, which a destructor
        // must not do; a folder that cannot be removed is left behind.
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    fs::path file() const { return m_path / SqlitePrefStore::kFileName; }

private:
    fs::path m_path;
};

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Gives null when the open fails, after recording the reason as a test failure.
std::shared_ptr<SqlitePrefStore> openStore(const fs::path& file) {
    std::shared_ptr<SqlitePrefStore> store;
    auto s = SqlitePrefStore::open(file, store);
    EXPECT_TRUE(s) << s.reason;
    return store;
}

// Runs SQL on a connection of its own, creating the file if need be, so a test can build databases
// that SqlitePrefStore would not write. A failed ASSERT leaves only this helper, not the calling
// test.
void execOn(const fs::path& file, const std::string& sql) {
    SqliteDatabase db;
    ASSERT_TRUE(SqliteDatabase::open(file, SqliteDatabase::Mode::ReadWriteCreate, db));
    auto s = db.exec(sql);
    ASSERT_TRUE(s) << s.reason;
}

// The same behaviour from both stores: memory, and a file freshly opened.
class PrefStoreKinds : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (GetParam())
            m_store = openStore(m_dir.file());
        else
            m_store = std::make_shared<MemoryPrefStore>();
        // A fatal failure in SetUp keeps the test body from running, so the bodies can use m_store
        // without checking it.
        ASSERT_TRUE(m_store);
    }
    // Members are destroyed in reverse order, so the store is released before its folder is
    // removed.
    TempDir m_dir;
    std::shared_ptr<PrefStore> m_store;
};

TEST_P(PrefStoreKinds, TypesDefaultsAndOtherTypeGetters) {
    PrefStore& p = *m_store;
    EXPECT_EQ(p.getInt("STAGE"), 0);
    EXPECT_EQ(p.getInt("STAGE", 1), 1);
    EXPECT_EQ(p.getFloat("VOL_BGM"), 0.0f);
    EXPECT_EQ(p.getString("EXP", "0"), "0");
    // Reading with a default does not create the key: the getters above have asked for STAGE
    // twice.
    EXPECT_FALSE(p.hasKey("STAGE"));

    p.setInt("STAGE", 42);
    p.setFloat("VOL_BGM", -12.5f);
    p.setString("EXP", "123456789012");
    // The defaults passed here differ from the stored values, so a getter that fell back to its
    // default would show.
    EXPECT_EQ(p.getInt("STAGE", 1), 42);
    EXPECT_EQ(p.getFloat("VOL_BGM", 3.0f), -12.5f);
    EXPECT_EQ(p.getString("EXP", "0"), "123456789012");

    // A getter of another type reads the default, for every pairing.
    EXPECT_EQ(p.getFloat("STAGE", 7.0f), 7.0f);
    // Nothing is converted: STAGE holds 42, yet read as a string it gives "d" and not "42".
    EXPECT_EQ(p.getString("STAGE", "d"), "d");
    EXPECT_EQ(p.getInt("VOL_BGM", 5), 5);
    EXPECT_EQ(p.getString("VOL_BGM", "d"), "d");
    EXPECT_EQ(p.getInt("EXP", 5), 5);
    EXPECT_EQ(p.getFloat("EXP", 7.0f), 7.0f);

    // Writing another type replaces the value and its type.
    p.setString("STAGE", "text");
    EXPECT_EQ(p.getInt("STAGE", 1), 1);
    EXPECT_EQ(p.getString("STAGE"), "text");
}

TEST_P(PrefStoreKinds, HasAndDelete) {
    PrefStore& p = *m_store;
    p.setInt("STARTUP_CNT", 3);
    p.setString("GAME_END_TIME", "");
    EXPECT_TRUE(p.hasKey("STARTUP_CNT"));
    EXPECT_TRUE(p.hasKey("GAME_END_TIME")) << "an empty text is still a value";
    p.deleteKey("STARTUP_CNT");
    // Deleting a key that does not exist is allowed and leaves the store able to flush.
    p.deleteKey("never_written");
    EXPECT_FALSE(p.hasKey("STARTUP_CNT"));
    EXPECT_EQ(p.getInt("STARTUP_CNT", 9), 9);
    EXPECT_TRUE(p.flush());
}

INSTANTIATE_TEST_SUITE_P(Stores, PrefStoreKinds, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sqlite" : "Memory"; });

TEST(SqlitePrefStore, CreatesTheTableOfTheSchema) {
    TempDir dir;
    auto store = openStore(dir.file());
    // A second connection reads the file while the store is still open. sqlite_master keeps the
    // text of each CREATE statement, so the comparison covers columns, types and constraints at
    // once, and the Done at the end shows there is no second table.
    SqliteDatabase db;
    ASSERT_TRUE(SqliteDatabase::open(dir.file(), SqliteDatabase::Mode::ReadOnly, db));
    engine::SqliteStatement q;
    ASSERT_TRUE(db.prepare("SELECT sql FROM sqlite_master WHERE type = 'table'", q));
    ASSERT_EQ(q.step(), engine::SqliteStatement::Step::Row);
    EXPECT_EQ(q.columnText(0), SqlitePrefStore::kSchema);
    EXPECT_EQ(q.step(), engine::SqliteStatement::Step::Done);
}

TEST(SqlitePrefStore, FlushedValuesSurviveReopening) {
    TempDir dir;
    // The length is passed because the text has a nul inside; built from the bare literal, the
    // string would end after "nul".
    const std::string odd("line\nbreak, \"quote\", nul\0end, 日本語", 37);
    {
        auto store = openStore(dir.file());
        store->setInt("STAGE", 5000);
        store->setInt("MIN", std::numeric_limits<std::int32_t>::min());
        store->setFloat("VOL_SE", -80.25f);
        // The smallest positive float comes back equal only if no digits are lost on the way
        // through the file.
        store->setFloat("TINY", std::numeric_limits<float>::denorm_min());
        // SQLite turns a NaN bound as a double into NULL, so the store has to bring NaN back by
        // its own means. The read below passes 1.0f as default, which tells a kept NaN from a
        // missing key.
        store->setFloat("NAN", std::numeric_limits<float>::quiet_NaN());
        store->setFloat("INF", -std::numeric_limits<float>::infinity());
        store->setString("ODD", odd);
        store->setString("GONE", "x");
        ASSERT_TRUE(store->flush());
        // The first flush has put STAGE and GONE into the file, so the second has to change and
        // remove existing rows as well as add one.
        store->setInt("STAGE", 5001); // an update
        store->deleteKey("GONE");     // a delete
        store->setString("LATE", ""); // an insert
        ASSERT_TRUE(store->flush());
    }
    auto store = openStore(dir.file());
    EXPECT_EQ(store->getInt("STAGE"), 5001);
    EXPECT_EQ(store->getInt("MIN"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store->getFloat("VOL_SE"), -80.25f);
    EXPECT_EQ(store->getFloat("TINY"), std::numeric_limits<float>::denorm_min());
    EXPECT_TRUE(std::isnan(store->getFloat("NAN", 1.0f)));
    EXPECT_EQ(store->getFloat("INF"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(store->getString("ODD"), odd);
    EXPECT_FALSE(store->hasKey("GONE"));
    EXPECT_TRUE(store->hasKey("LATE"));
}

TEST(SqlitePrefStore, UnflushedChangesDoNotReachTheFile) {
    TempDir dir;
    {
        auto store = openStore(dir.file());
        store->setInt("STAGE", 2);
    }
    // The first store is gone by now, so this also shows that destroying a store does not flush
    // it.
    EXPECT_FALSE(openStore(dir.file())->hasKey("STAGE"));
}

// Another connection holding the file's exclusive lock makes the flush fail;
// nothing is lost, and the next flush writes it all.
TEST(SqlitePrefStore, FailedFlushKeepsChangesForTheNextFlush) {
    TempDir dir;
    auto store = openStore(dir.file());
    store->setInt("KEEP", 1);
    store->setInt("DROP", 1);
    ASSERT_TRUE(store->flush());

    // The file now holds KEEP = 1 and DROP = 1. The pending changes are one update, one delete and
    // one insert, so a flush applied in part would show in the checks below.
    store->setInt("KEEP", 2);
    store->deleteKey("DROP");
    store->setString("NEW", "n");
    {
        SqliteDatabase locker;
        ASSERT_TRUE(SqliteDatabase::open(dir.file(), SqliteDatabase::Mode::ReadWrite, locker));
        // The lock is taken at once, which works only while the store holds no lock on the file
        // between flushes.
        ASSERT_TRUE(locker.exec("BEGIN EXCLUSIVE"));
        auto failed = store->flush();
        EXPECT_FALSE(failed);
        EXPECT_FALSE(failed.reason.empty());
        // Getters go on answering with the pending values, though the file still has the old ones.
        EXPECT_EQ(store->getInt("KEEP"), 2);
        EXPECT_FALSE(store->hasKey("DROP"));
        EXPECT_TRUE(store->hasUnflushedChanges());
        // The lock has to go before the file is opened again below, or that open could not read
        // it.
        ASSERT_TRUE(locker.exec("ROLLBACK"));
    }
    EXPECT_EQ(openStore(dir.file())->getInt("KEEP"), 1) << "the failed flush wrote nothing";
    ASSERT_TRUE(store->flush());
    EXPECT_FALSE(store->hasUnflushedChanges());
    auto reopened = openStore(dir.file());
    EXPECT_EQ(reopened->getInt("KEEP"), 2);
    EXPECT_FALSE(reopened->hasKey("DROP"));
    EXPECT_EQ(reopened->getString("NEW"), "n");
}

// Files that are not our store fail to open and keep every byte.
TEST(SqlitePrefStore, InvalidFilesFailAndStayUntouched) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    // The inner lambda copies the text, since it runs in the loop below, long after this call has
    // returned.
    auto writeText = [](std::string text) {
        return [text](const fs::path& p) { std::ofstream(p, std::ios::binary) << text; };
    };
    auto sqlite = [](std::string sql) { return [sql](const fs::path& p) { execOn(p, sql); }; };
    // The header case has the 16 bytes a SQLite file begins with, then 30 more, well short of the
    // full 100-byte header. 4294967296 is 2^32, one past the largest 32-bit unsigned value; cut to
    // 32 bits it would pass as 0, so the range has to be checked before narrowing.
    const std::vector<Case> cases{
        {"not SQLite",
         writeText("these are not the bytes of a database, but long enough to look like one....")},
        {"truncated SQLite header",
         writeText(std::string("SQLite format 3\0", 16) + std::string(30, '\x01'))},
        {"other table only", sqlite("CREATE TABLE saves (id INTEGER)")},
        {"prefs of other columns", sqlite("CREATE TABLE prefs (key TEXT PRIMARY KEY, value)")},
        {"prefs without the key",
         sqlite("CREATE TABLE prefs (key TEXT, type TEXT NOT NULL, value NOT NULL)")},
        {"int that is text",
         sqlite(std::string(SqlitePrefStore::kSchema) + "; INSERT INTO prefs VALUES ('A','int','x')")},
        {"int out of range",
         sqlite(std::string(SqlitePrefStore::kSchema) + "; INSERT INTO prefs VALUES ('A','int',4294967296)")},
        {"string that is a blob",
         sqlite(std::string(SqlitePrefStore::kSchema) + "; INSERT INTO prefs VALUES ('A','string',x'00')")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        c.make(dir.file());
        const std::string before = readBytes(dir.file());
        std::shared_ptr<SqlitePrefStore> store;
        auto s = SqlitePrefStore::open(dir.file(), store);
        EXPECT_FALSE(s);
        EXPECT_FALSE(s.reason.empty());
        EXPECT_FALSE(store);
        EXPECT_EQ(readBytes(dir.file()), before);
        // SQLite puts its rollback journal beside the database under this name; one left here
        // would mean that open() had begun to write.
        EXPECT_FALSE(fs::exists(dir.file().string() + "-journal"));
    }
}

// SQLite's own file system, except that no journal can be made: what a
// folder without write permission does to a writable store in it. Tests run
// as root here, where permissions would not show it.
class NoJournalFileSystem {
public:
    // Copies the default file system and replaces only xOpen, then registers the copy as the
    // default, so it affects databases opened from here on. xOpen is a plain function pointer and
    // its lambda can capture nothing, which is why the real file system is kept in a static. That
    // static is shared, so only one instance may exist at a time.
    NoJournalFileSystem() {
        s_base = sqlite3_vfs_find(nullptr);
        m_vfs = *s_base;
        m_vfs.zName = "vantrek-no-journal";
        m_vfs.xOpen = [](sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
            if (flags & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_WAL))
                return SQLITE_READONLY_DIRECTORY; // what the unix file system says for such a folder
            return s_base->xOpen(s_base, name, file, flags, outFlags);
        };
        sqlite3_vfs_register(&m_vfs, 1);
    }
    // Makes the real file system the default again. Connections opened through the copy must be
    // closed by then, as m_vfs goes with this object.
    ~NoJournalFileSystem() {
        sqlite3_vfs_unregister(&m_vfs);
        sqlite3_vfs_register(s_base, 1);
    }

private:
    static inline sqlite3_vfs* s_base = nullptr;
    sqlite3_vfs m_vfs{};
};

TEST(SqlitePrefStore, FolderThatRefusesTheJournalIsRefusedAtOpenLikeAReadOnlyFile) {
    TempDir dir;
    {
        // The store is made while journals still work, so the file is valid and only the journal
        // can be the reason for the refusal.
        auto store = openStore(dir.file());
        store->setInt("STAGE", 8);
        ASSERT_TRUE(store->flush());
    }
    const std::string before = readBytes(dir.file());
    // Declared before the store, so it would outlive a store that opened by mistake.
    NoJournalFileSystem noJournal;
    std::shared_ptr<SqlitePrefStore> store;
    // The refusal has to come from open() itself and not from a later flush, when the player's
    // changes would already depend on it.
    auto s = SqlitePrefStore::open(dir.file(), store);
    EXPECT_FALSE(s);
    EXPECT_EQ(s.reason.rfind("cannot open " + dir.file().string() + " for writing", 0), 0u) << s.reason;
    EXPECT_FALSE(store);
    EXPECT_EQ(readBytes(dir.file()), before);
}

TEST(SqlitePrefStore, PathThatIsNoFileFails) {
    TempDir dir;
    // A folder stands where the file should be. The second path below lies in a folder that does
    // not exist.
    fs::create_directories(dir.file());
    std::shared_ptr<SqlitePrefStore> store;
    EXPECT_FALSE(SqlitePrefStore::open(dir.file(), store));
    EXPECT_FALSE(SqlitePrefStore::open(dir.file() / "missing-dir" / "prefs.sqlite3", store));
    EXPECT_TRUE(fs::is_directory(dir.file()));
}

} // namespace
