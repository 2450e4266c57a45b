// One contract for both cloud stores: SQLite, and PostgreSQL on a database
// of the test's own. Each test may open the same data twice, as two
// servers (or a server and the game) would.
#include "engine/core/Log.h"
#include "engine/services/cloud/CloudJson.h"
#include "engine/services/cloud/SqliteCloudStore.h"
#include "engine/services/cloud/postgres/PostgresCloudStore.h"
#include "tests/engine/services/cloud/TempDir.h"
#include "tests/support/PostgresCluster.h"

#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <set>
#include <thread>

using namespace engine;

namespace {
// Each call to open gives a separate store on the one file in dir, which is how a test gets two
// servers on the same data.
struct SqliteStores {
    static constexpr const char* kName = "sqlite";
    testing_cloud::TempDir dir;
    std::string why() const { return {}; }
    std::shared_ptr<CloudStore> open() {
        std::shared_ptr<SqliteCloudStore> store;
        Status s = SqliteCloudStore::open(dir.path() / "cloud.sqlite3", store);
        EXPECT_TRUE(s) << s.reason;
        return store;
    }
};

// Stores opened from one instance share its database. When that database is not ready, why returns
// a text, and SetUp fails the test with it instead of skipping.
struct PostgresStores {
    static constexpr const char* kName = "postgres";
    testing_pg::TestDatabase database;
    std::string why() const { return database.ready() ? "" : "no PostgreSQL: " + database.why(); }
    std::shared_ptr<CloudStore> open() {
        std::shared_ptr<PostgresCloudStore> store;
        Status s = PostgresCloudStore::open({database.uri(), 4}, store);
        EXPECT_TRUE(s) << s.reason;
        return store;
    }
};

// Both ids are 28 characters long and differ in the first one only.
constexpr const char* kId = "A234567890123456789012345678";
constexpr const char* kOtherId = "B234567890123456789012345678";

template <class Stores> class CloudStoreContract : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(stores.why(), "");
        store = stores.open();
        ASSERT_TRUE(store);
    }
    // An account with a session on it: its access at time 2.
    CloudStore::RecordAccess signedIn(CloudStore& on, const char* id = kId) {
        std::string email = std::string(id) + "@example.org";
        EXPECT_TRUE(on.addAccount(email, id, "$hash", 1).ok());
        std::string token = std::string("session-") + id;
        EXPECT_TRUE(on.startSession(token, id, 100, "account:" + email, 1).ok());
        return {token, id, 2};
    }

    // Declared before store so that it is destroyed after it: the directory or database should
    // outlast the store that uses it.
    Stores stores;
    std::shared_ptr<CloudStore> store;
};

// Puts sqlite or postgres into the test names in place of the type's index.
struct StoreName {
    template <class T> static std::string GetName(int) { return T::kName; }
};
using Stores = ::testing::Types<SqliteStores, PostgresStores>;
TYPED_TEST_SUITE(CloudStoreContract, Stores, StoreName);

TYPED_TEST(CloudStoreContract, KeepsEverythingAcrossReopening) {
    CloudStore::RecordAccess access{"session-hash", kId, 50};
    {
        // Hides the fixture's store and is released at the end of the block; the checks after it
        // go through another newly opened one.
        auto store = this->stores.open();
        ASSERT_TRUE(store->addAccount("p@example.org", kId, "$hash", 1).ok());
        ASSERT_TRUE(store->startSession("session-hash", kId, 100, "account:p@example.org", 1).ok());
        ASSERT_TRUE(store->replaceRecord(access, {}, CloudValue::Map{{"STAGE", 4}}).ok());
        ASSERT_TRUE(store->addSignInFailure({"account:p@example.org", "client:x"}, 5, 0).ok());
    }
    auto store = this->stores.open();
    // The failure at 5 is later than 4, so the first two subjects count one each and client:y
    // none, in the order asked. Asked since 5, the same failure no longer counts: the window
    // leaves out its own start.
    auto state = store->signInState("p@example.org", {"account:p@example.org", "client:x", "client:y"}, 4);
    ASSERT_TRUE(state.ok()) << state.message;
    EXPECT_EQ(state.value.account->id, kId);
    EXPECT_EQ(state.value.account->passwordHash, "$hash");
    EXPECT_EQ(state.value.failures, (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(store->signInState("p@example.org", {"account:p@example.org"}, 5).value.failures[0], 0);
    EXPECT_FALSE(store->signInState("q@example.org", {}, 0).value.account);
    EXPECT_EQ(store->readRecord(access, {"STAGE"}).value, CloudValue(4));
    // The session ends at 100 and is already over at that very moment.
    access.now = 100;
    EXPECT_EQ(store->readRecord(access, {}).code, CloudErrc::Unauthorized);
    EXPECT_TRUE(store->checkHealth().ok());
}

TYPED_TEST(CloudStoreContract, RecordsNeedTheirAccountsLiveSession) {
    CloudStore& store = *this->store;
    ASSERT_TRUE(store.addAccount("p@example.org", kId, "$hash", 1).ok());
    ASSERT_TRUE(store.addAccount("q@example.org", kOtherId, "$hash", 1).ok());
    ASSERT_TRUE(store.startSession("p-session", kId, 100, "account:p@example.org", 1).ok());
    // A live session used on another account's record is Forbidden; one that is unknown, expired
    // or ended is Unauthorized.
    EXPECT_EQ(store.replaceRecord({"p-session", kOtherId, 2}, {}, 1).code, CloudErrc::Forbidden);
    EXPECT_EQ(store.readRecord({"p-session", kOtherId, 2}, {}).code, CloudErrc::Forbidden);
    EXPECT_EQ(store.updateRecord({"unknown", kId, 2}, {}, {{"a", 1}}).code, CloudErrc::Unauthorized);
    EXPECT_EQ(store.replaceRecord({"p-session", kId, 100}, {}, 1).code, CloudErrc::Unauthorized);
    ASSERT_TRUE(store.endSession("p-session").ok());
    EXPECT_EQ(store.readRecord({"p-session", kId, 2}, {}).code, CloudErrc::Unauthorized);
    EXPECT_EQ(store.addResetToken("nobody@example.org", "reset-hash", 100, 1).code, CloudErrc::NotFound);
}

// The limit is on the node as compact JSON, to the byte, on every store.
TYPED_TEST(CloudStoreContract, RefusesARecordOverTheLimitAndKeepsTheOldOne) {
    auto access = this->signedIn(*this->store);
    CloudValue::Map node;
    // Many small members make the size depend on the compact form: a space after each colon and
    // comma, as in the text of PostgreSQL's jsonb, would add up to a different total.
    for (int i = 0; i < 40; ++i)
        node["k" + std::to_string(i)] =
            CloudValue::Map{{"x", i}, {"y", true}, {"z", CloudValue::Map{{"t", "u"}}}};
    node["pad"] = "";
    // The empty pad is already in the node, so its key and quotes are counted and each p adds
    // exactly one byte.
    std::size_t room = cloud::kMaxBodyBytes - cloud::toJson(node).size();
    node["pad"] = std::string(room, 'p');
    ASSERT_EQ(cloud::toJson(node).size(), cloud::kMaxBodyBytes);
    ASSERT_TRUE(this->store->replaceRecord(access, {}, node).ok());
    EXPECT_EQ(this->store->updateRecord(access, {}, {{"pad", std::string(room + 1, 'p')}}).code,
              CloudErrc::TooLarge);
    // Going from 0 to 10 adds a digit to a node that is exactly full; the 9 written at the end
    // does not.
    EXPECT_EQ(this->store->replaceRecord(access, {"k0", "x"}, 10).code, CloudErrc::TooLarge);
    EXPECT_EQ(this->store->readRecord(access, {}).value, CloudValue(node));
    EXPECT_TRUE(this->store->replaceRecord(access, {"k0", "x"}, 9).ok()); // the same size
}

TYPED_TEST(CloudStoreContract, KindsTextsAndAwkwardKeysComeBackAsTheyWent) {
    auto access = this->signedIn(*this->store);
    CloudValue::Map numbers{
        {"whole", 1e18},
        {"huge", 1e300},
        {"tiny", std::numeric_limits<double>::denorm_min()},
        {"tenth", 0.1},
        {"negative", -0.125},
        {"min", std::numeric_limits<std::int64_t>::min()},
        {"max", std::numeric_limits<std::int64_t>::max()},
        {"no", false},
    };
    CloudValue::Map node{{"numbers", numbers}, {"text", "quote\" back\\ line\n tab\t 日本 \x7f"}};
    // Quotes, backslashes, commas, braces, outer spaces and the word NULL have a meaning in the
    // text form of a PostgreSQL array, yet a key made of them must still work as a step of a path.
    const std::string keys[] = {"with \"quote\"", "back\\slash", "a,b", "{braces}",
                                "NULL",           " spaced ",    "日本"};
    for (const std::string& key : keys)
        node[key] = CloudValue::Map{{key, key}};
    ASSERT_TRUE(this->store->replaceRecord(access, {}, node).ok());
    auto back = this->store->readRecord(access, {});
    ASSERT_TRUE(back.ok()) << back.message;
    EXPECT_EQ(back.value, CloudValue(node));
    EXPECT_TRUE(back.value.at({"numbers", "whole"}).asDouble());
    for (const std::string& key : keys) {
        EXPECT_EQ(this->store->readRecord(access, {key, key}).value, CloudValue(key)) << key;
        ASSERT_TRUE(this->store->updateRecord(access, {key}, {{"more", 1}}).ok()) << key;
        EXPECT_EQ(this->store->readRecord(access, {key, "more"}).value, CloudValue(1)) << key;
    }
}

TYPED_TEST(CloudStoreContract, WritesMakeMapsOnTheWayAndPruneWhatTheyEmpty) {
    CloudStore& store = *this->store;
    auto access = this->signedIn(store);
    ASSERT_TRUE(store.replaceRecord(access, {"a"}, 5).ok());
    ASSERT_TRUE(store.replaceRecord(access, {"a", "b", "c"}, 1).ok()); // through a leaf
    EXPECT_EQ(store.readRecord(access, {}).value,
              CloudValue(CloudValue::Map{{"a", CloudValue::Map{{"b", CloudValue::Map{{"c", 1}}}}}}));
    EXPECT_TRUE(store.readRecord(access, {"a", "b", "c", "d"}).value.isAbsent());
    // Removing c and writing an empty map to e leaves b empty, then a, and the pruning goes on up
    // until the node itself is absent.
    ASSERT_TRUE(store.updateRecord(access, {"a", "b"}, {{"c", {}}, {"e", CloudValue::Map{}}}).ok());
    EXPECT_TRUE(store.readRecord(access, {}).value.isAbsent());
    ASSERT_TRUE(store.replaceRecord(access, {}, CloudValue::Map{{"x", CloudValue::Map{{"y", {}}}}}).ok());
    EXPECT_TRUE(store.readRecord(access, {}).value.isAbsent());
    // An update without children must not leave p and q behind as empty maps.
    ASSERT_TRUE(store.updateRecord(access, {"p", "q"}, {}).ok());
    EXPECT_TRUE(store.readRecord(access, {}).value.isAbsent());
}

TYPED_TEST(CloudStoreContract, SignInFailuresCountWithinTheWindowAndASessionClearsThem) {
    CloudStore& store = *this->store;
    ASSERT_TRUE(store.addAccount("p@example.org", kId, "$hash", 1).ok());
    std::vector<std::string> subjects{"account:p@example.org", "client:a"};
    for (double t : {10.0, 20.0, 30.0})
        ASSERT_TRUE(store.addSignInFailure(subjects, t, 0).ok());
    ASSERT_TRUE(store.addSignInFailure({"client:a"}, 40, 15).ok()); // forgets the one at 10
    auto counted = [&](double since) {
        return store.signInState("p@example.org", subjects, since).value.failures;
    };
    // Forgetting reached the account too, although only the client was named: it keeps 20 and 30,
    // while the client has 20, 30 and the new 40.
    EXPECT_EQ(counted(0), (std::vector<int>{2, 3}));
    EXPECT_EQ(counted(25), (std::vector<int>{1, 2}));
    // A session clears the failures of the subject it names and leaves those of the client.
    ASSERT_TRUE(store.startSession("token", kId, 100, "account:p@example.org", 41).ok());
    EXPECT_EQ(counted(0), (std::vector<int>{0, 3}));
}

TYPED_TEST(CloudStoreContract, AResetTokenSetsThePasswordOnceAndEndsTheSessions) {
    CloudStore& store = *this->store;
    auto access = this->signedIn(store);
    std::string email = std::string(kId) + "@example.org";
    ASSERT_TRUE(store.addResetToken(email, "reset", 50, 1).ok());
    ASSERT_TRUE(store.addResetToken(email, "stale", 3, 1).ok());
    // This token expires at 3 and is refused at 3; the other, good until 50, still works at 2.
    EXPECT_EQ(store.resetPassword("stale", "$new", 3).code, CloudErrc::NotFound);
    ASSERT_TRUE(store.resetPassword("reset", "$new", 2).ok());
    EXPECT_EQ(store.resetPassword("reset", "$newer", 2).code, CloudErrc::NotFound);
    EXPECT_EQ(store.signInState(email, {}, 0).value.account->passwordHash, "$new");
    // By its own times the session would last until 100; the reset has ended it.
    EXPECT_EQ(store.readRecord(access, {}).code, CloudErrc::Unauthorized);
}

// Writers on two stores over one file or database, at once: every child
// that each writer put is there afterwards, and a child that all of them
// replace holds one writer's map whole.
TYPED_TEST(CloudStoreContract, TwoStoresOnOneDataLoseNoWrite) {
    auto second = this->stores.open();
    auto access = this->signedIn(*this->store);
    constexpr int kWriters = 8, kWrites = 25;
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w)
        writers.emplace_back([&, w] {
            // Odd writers use the second store and even ones the first, so stores compete as well
            // as threads.
            CloudStore& on = w % 2 ? *second : *this->store;
            for (int i = 1; i <= kWrites; ++i) {
                // No two writes share this key, so a lost one shows in the count: 8 times 25 is
                // 200, and shared makes 201.
                std::string key = "w" + std::to_string(w) + "_" + std::to_string(i);
                ASSERT_TRUE(on.updateRecord(access, {}, {{key, i}}).ok());
                // The check ties the other two fields together: writer 3 at write 7 stores 3007,
                // and a map mixed from different writes would not add up.
                CloudValue::Map whole{{"writer", w}, {"write", i}, {"check", w * 1000 + i}};
                ASSERT_TRUE(on.replaceRecord(access, {"shared"}, whole).ok());
            }
        });
    for (auto& t : writers)
        t.join();
    auto read = second->readRecord(access, {});
    const CloudValue::Map* node = read.value.asMap();
    ASSERT_TRUE(node);
    EXPECT_EQ(node->size(), kWriters * kWrites + 1u);
    const CloudValue& shared = read.value.child("shared");
    // Both numbers are dereferenced further down, so they must be known to be integers first.
    ASSERT_TRUE(shared.child("writer").asInt() && shared.child("write").asInt());
    EXPECT_EQ(shared.asMap()->size(), 3u);
    EXPECT_EQ(*shared.child("check").asInt(),
              *shared.child("writer").asInt() * 1000 + *shared.child("write").asInt());
}

TYPED_TEST(CloudStoreContract, OfCreationsOfOneAddressAtOnceExactlyOneWins) {
    auto second = this->stores.open();
    constexpr int kRacers = 12;
    std::atomic<int> made{0}, refused{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> racers;
    for (int r = 0; r < kRacers; ++r)
        racers.emplace_back([&, r] {
            // The ids differ in their last letter, from a to l, so only the shared address can
            // make two creations collide.
            std::string id = std::string(27, 'R') + static_cast<char>('a' + r);
            // Racers wait here until all the threads have been created, so that the creations
            // overlap as far as possible.
            while (!go)
                std::this_thread::yield();
            auto added = (r % 2 ? *second : *this->store).addAccount("same@example.org", id, "$hash", 1);
            (added.ok() ? made : refused) += 1;
            // Losing has to be reported as a conflict; any other error, such as a busy database,
            // fails the test.
            EXPECT_TRUE(added.ok() || added.code == CloudErrc::Conflict) << added.message;
        });
    go = true;
    for (auto& t : racers)
        t.join();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(refused, kRacers - 1);
    EXPECT_TRUE(this->store->signInState("same@example.org", {}, 0).value.account);
}

} // namespace
