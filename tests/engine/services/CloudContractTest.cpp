// One contract for every cloud backend: the embedded one on an SQLite file,
// and the REST client talking to a vantrek-cloud that the test starts, on an
// SQLite file and on a PostgreSQL database.
#include "engine/core/Log.h"
#include "engine/services/EmbeddedCloudService.h"
#include "engine/services/RestCloudService.h"
#include "tests/engine/services/CloudTestSupport.h"
#include "tests/server/ServerProcess.h"
#include "tests/support/PostgresCluster.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;
using testing_cloud::await;
using testing_cloud::TempDir;
using Outcome = CloudResult::Outcome;

namespace {

// A backend type gives the typed suite a name, a client factory and the folder its mails go to;
// the tests use nothing else of it. This one runs the service inside the test process.
struct EmbeddedBackend {
    static constexpr const char* kName = "embedded";
    TempDir dir;
    std::filesystem::path store() const { return dir.path() / "vantrek-cloud" / "cloud.sqlite3"; }
    // One client per data folder; all of them share the store.
    std::unique_ptr<CloudService> client(MainLoopQueue& queue) {
        CloudHostSettings settings;
        // The lowest password cost keeps the many account and sign-in calls short.
        settings.passwordCost = cloud::PasswordCost::minimum();
        return std::make_unique<EmbeddedCloudService>(queue, store(), settings);
    }
    std::filesystem::path outbox() const { return EmbeddedCloudService::outboxFor(store()); }
};

// Members are made in declaration order and destroyed in reverse, so the folder is there before
// the server starts on a file in it, and outlives the server.
struct RemoteBackend {
    static constexpr const char* kName = "remote";
    TempDir dir;
    testing_cloud::ServerProcess server{dir.path() / "cloud.sqlite3"};
    // One client per device; all of them reach the one server.
    std::unique_ptr<CloudService> client(MainLoopQueue& queue) {
        return std::make_unique<RestCloudService>(queue, server.url(), 10);
    }
    std::filesystem::path outbox() const { return dir.path() / "outbox"; }
};

// The same order rule holds here: folder and database come before the server that is given both,
// and go after it.
struct RemotePostgresBackend {
    static constexpr const char* kName = "remote_postgres";
    TempDir dir;
    testing_pg::TestDatabase database;
    // storeOf() runs while this member is being initialised, so a database that is not ready is
    // reported before the server is started.
    testing_cloud::ServerProcess server{storeOf(database), dir.path()};
    std::unique_ptr<CloudService> client(MainLoopQueue& queue) {
        return std::make_unique<RestCloudService>(queue, server.url(), 10);
    }
    // Without SMTP, a server on PostgreSQL writes mails into its folder.
    std::filesystem::path outbox() const { return dir.path() / "outbox"; }
    // ADD_FAILURE records the failure and carries on, which suits a function that has to return a
    // value; the test is marked as failed even though the URI is still handed on.
    static std::string storeOf(const testing_pg::TestDatabase& database) {
        if (!database.ready())
            ADD_FAILURE() << "no PostgreSQL for the tests: " << database.why();
        return database.uri();
    }
};

// The helpers turn asynchronous service calls into plain results: each hands its callback to
// await(), together with the queue that completions arrive on. They take the client as a
// parameter, so one test can use two. Tests write this-> before members because the base class
// depends on the template parameter, and plain names would not be looked up in it.
template <class Backend> class CloudContract : public ::testing::Test {
protected:
    // The echo setting belongs to the process-wide log, so the destructor turns it on again for
    // other suites.
    CloudContract() { Log::instance().setEchoToStderr(false); }
    ~CloudContract() override { Log::instance().setEchoToStderr(true); }

    CloudResult createAccount(CloudService& c, const std::string& email, const std::string& password) {
        return await(queue, [&](CloudCallback done) { c.createAccount(email, password, &target, done); });
    }
    CloudResult signIn(CloudService& c, const std::string& email, const std::string& password) {
        return await(queue, [&](CloudCallback done) { c.signIn(email, password, &target, done); });
    }
    CloudResult signOut(CloudService& c) {
        return await(queue, [&](CloudCallback done) { c.signOut(&target, done); });
    }
    CloudResult resetPassword(CloudService& c, const std::string& email) {
        return await(queue, [&](CloudCallback done) { c.sendPasswordReset(email, &target, done); });
    }
    CloudResult read(CloudService& c, const CloudPath& path) {
        return await(queue, [&](CloudCallback done) { c.read(path, &target, done); });
    }
    CloudResult replace(CloudService& c, const CloudPath& path, const CloudValue& value) {
        return await(queue, [&](CloudCallback done) { c.replace(path, value, &target, done); });
    }
    CloudResult update(CloudService& c, const CloudPath& path, const CloudValue::Map& children) {
        return await(queue, [&](CloudCallback done) { c.update(path, children, &target, done); });
    }
    // An account made and signed in on `c`; its node's path.
    CloudPath signedInAccount(CloudService& c, const std::string& email) {
        // EXPECT is used because the ASSERT macros return without a value and do not compile in a
        // function that returns a path.
        EXPECT_TRUE(createAccount(c, email, "secret1").succeeded());
        CloudResult in = signIn(c, email, "secret1");
        EXPECT_TRUE(in.succeeded()) << in.message;
        // The path has two parts, the root and the account ID, so element 1 is the ID; the test of
        // foreign nodes builds on that.
        return {std::string(cloud::kRoot), in.accountId};
    }
    // Covers the kinds of value a backend has to keep apart: a nested map, small integers, a
    // double, a bool, and 1 << 40, which does not fit in 32 bits. EXP is text made of digits and
    // has to stay text.
    static CloudValue record() {
        CloudValue::Map chara{{"level", 12}, {"hitPoint", 90}, {"exp", 100}};
        return CloudValue::Map{{"CHARA_1", chara}, {"STAGE", 7},   {"EXP", "12345678901"},
                               {"rate", 0.5},      {"seen", true}, {"big", std::int64_t{1} << 40},
                               {"backupCount", 3}};
    }

    // The order of these members matters. client is built from backend and queue, so it is
    // declared last; it is then destroyed first, while the queue and any server it talks to still
    // exist.
    MainLoopQueue queue;
    Object target; // the caller a completion is addressed to
    Backend backend;
    std::unique_ptr<CloudService> client = backend.client(queue);
};

struct BackendName {
    // GoogleTest calls this for each type, so results carry the backend's name instead of an
    // index.
    template <class T> static std::string GetName(int) { return T::kName; }
};
using Backends = ::testing::Types<EmbeddedBackend, RemoteBackend, RemotePostgresBackend>;
TYPED_TEST_SUITE(CloudContract, Backends, BackendName);

TYPED_TEST(CloudContract, CreatesAccountsOncePerAddressWhateverTheCase) {
    CloudResult made = this->createAccount(*this->client, "Player@Example.org", "secret1");
    ASSERT_TRUE(made.succeeded()) << made.message;
    EXPECT_TRUE(cloud::isAccountId(made.accountId));
    // Only the letter case of the address differs, and the password is another one, so the
    // conflict has to come from comparing addresses without regard to case.
    CloudResult again = this->createAccount(*this->client, "player@example.ORG", "other-secret");
    EXPECT_EQ(again.outcome, Outcome::Failed);
    EXPECT_EQ(again.error, CloudErrc::Conflict);
    CloudResult other = this->createAccount(*this->client, "second@example.org", "secret1");
    ASSERT_TRUE(other.succeeded());
    EXPECT_NE(other.accountId, made.accountId);
}

TYPED_TEST(CloudContract, RefusesMalformedAddressesAndShortPasswords) {
    // The rows cover a missing or doubled @, an empty part on either side of it, a domain without
    // a dot, line breaks, and passwords below six characters. The line-break row matters for mail:
    // in a message header, CR LF would begin a new header line.
    const std::pair<const char*, const char*> cases[] = {
        {"", "secret1"},
        {"no-at.example.org", "secret1"},
        {"@example.org", "secret1"},
        {"a@", "secret1"},
        {"a@b@example.org", "secret1"},
        {"a@nodot", "secret1"},
        {"a\r\nBcc: x@example.org", "secret1"},
        {"a@example.org", "five5"},
        {"a@example.org", ""},
    };
    for (auto [email, password] : cases) {
        CloudResult r = this->createAccount(*this->client, email, password);
        EXPECT_EQ(r.error, CloudErrc::Invalid) << email << " / " << password;
    }
    // Six characters are enough where five were not. The address is one that was refused above for
    // its passwords, so this also shows that a refused attempt does not take the address.
    EXPECT_TRUE(this->createAccount(*this->client, "a@example.org", "sixsix").succeeded());
}

TYPED_TEST(CloudContract, SignInNeedsTheRightPassword) {
    ASSERT_TRUE(this->createAccount(*this->client, "p@example.org", "secret1").succeeded());
    // A wrong password and an unknown address give the same error, and neither leaves an account
    // signed in. Secret1 differs from the real password only in case, which counts for passwords.
    for (auto [email, password] :
         {std::pair{"p@example.org", "Secret1"}, std::pair{"q@example.org", "secret1"}}) {
        CloudResult wrong = this->signIn(*this->client, email, password);
        EXPECT_EQ(wrong.error, CloudErrc::Unauthorized) << email << " / " << password;
        EXPECT_FALSE(this->client->currentAccountId());
    }
    // Case does not count in the address, so this signs in to the account made in lower case.
    CloudResult right = this->signIn(*this->client, "P@EXAMPLE.org", "secret1");
    ASSERT_TRUE(right.succeeded()) << right.message;
    EXPECT_EQ(this->client->currentAccountId(), right.accountId);
}

TYPED_TEST(CloudContract, ResetMailsGoOnlyToKnownAddresses) {
    ASSERT_TRUE(this->createAccount(*this->client, "p@example.org", "secret1").succeeded());
    CloudResult unknown = this->resetPassword(*this->client, "nobody@example.org");
    EXPECT_EQ(unknown.error, CloudErrc::NotFound);
    // The folder itself must be missing: it may appear only with the first mail, so no mail was
    // written for the unknown address.
    EXPECT_FALSE(std::filesystem::exists(this->backend.outbox()));

    CloudResult known = this->resetPassword(*this->client, "p@example.org");
    ASSERT_TRUE(known.succeeded()) << known.message;
    // A default-made directory_iterator marks the end, so the distance is the number of entries,
    // one for each mail.
    auto mails = std::distance(std::filesystem::directory_iterator(this->backend.outbox()), {});
    EXPECT_EQ(mails, 1);
}

TYPED_TEST(CloudContract, ReplacedNodesReadBackAndMissingOnesReadAbsent) {
    CloudPath node = this->signedInAccount(*this->client, "p@example.org");
    // A new account has nothing stored yet. Reading its node succeeds with an absent value and is
    // not an error, so callers have to check the value as well as the outcome.
    CloudResult missing = this->read(*this->client, node);
    ASSERT_TRUE(missing.succeeded()) << missing.message;
    EXPECT_TRUE(missing.value.isAbsent());

    ASSERT_TRUE(this->replace(*this->client, node, this->record()).succeeded());
    CloudResult back = this->read(*this->client, node);
    ASSERT_TRUE(back.succeeded()) << back.message;
    EXPECT_EQ(back.value, this->record());
    // Kinds survive the trip: an integral double stays a double.
    EXPECT_TRUE(back.value.child("rate").asDouble());
    EXPECT_EQ(*back.value.child("big").asInt(), std::int64_t{1} << 40);

    CloudPath chara = node;
    chara.push_back("CHARA_1");
    // A path may go below the account's node; the read then returns that child alone.
    CloudResult part = this->read(*this->client, chara);
    EXPECT_EQ(part.value, this->record().child("CHARA_1"));

    // Replacing with an empty value removes the node, which then reads like one that was never
    // written.
    ASSERT_TRUE(this->replace(*this->client, node, CloudValue{}).succeeded());
    EXPECT_TRUE(this->read(*this->client, node).value.isAbsent());
}

TYPED_TEST(CloudContract, UpdateReplacesOnlyTheGivenChildrenWhole) {
    CloudPath node = this->signedInAccount(*this->client, "p@example.org");
    ASSERT_TRUE(this->replace(*this->client, node, this->record()).succeeded());
    // CHARA_1 is replaced whole, not merged: hitPoint and exp go, and only level 13 is left. The
    // empty value removes seen. STAGE, EXP, rate and big are not named and keep their values.
    CloudValue::Map children{{"backupCount", 2}, {"CHARA_1", CloudValue::Map{{"level", 13}}}, {"seen", {}}};
    ASSERT_TRUE(this->update(*this->client, node, children).succeeded());

    CloudValue expected = this->record();
    expected.put({"backupCount"}, 2);
    expected.put({"CHARA_1"}, CloudValue::Map{{"level", 13}});
    expected.put({"seen"}, {});
    EXPECT_EQ(this->read(*this->client, node).value, expected);
}

TYPED_TEST(CloudContract, AnAccountReachesOnlyItsOwnNode) {
    CloudPath first = this->signedInAccount(*this->client, "first@example.org");
    ASSERT_TRUE(this->replace(*this->client, first, this->record()).succeeded());
    // Signing in as second takes over the client's session, so from here on the first account's
    // node belongs to someone else.
    CloudPath second = this->signedInAccount(*this->client, "second@example.org");

    EXPECT_EQ(this->read(*this->client, first).error, CloudErrc::Forbidden);
    EXPECT_EQ(this->replace(*this->client, first, 1).error, CloudErrc::Forbidden);
    EXPECT_EQ(this->update(*this->client, first, {{"STAGE", 1}}).error, CloudErrc::Forbidden);
    // Paths that stop above an account's node are refused as well, and so is the signed-in
    // account's own ID below a different first part.
    for (const CloudPath& outside : {CloudPath{}, CloudPath{"VANTREK"}, CloudPath{"OTHER", second[1]}})
        EXPECT_EQ(this->read(*this->client, outside).error, CloudErrc::Forbidden);

    // Back as the first account, the record is unchanged, so the refused replace and update wrote
    // nothing.
    ASSERT_TRUE(this->signIn(*this->client, "first@example.org", "secret1").succeeded());
    EXPECT_EQ(this->read(*this->client, first).value, this->record());
}

TYPED_TEST(CloudContract, RecordCallsFailWhenSignedOut) {
    CloudPath node = this->signedInAccount(*this->client, "p@example.org");
    ASSERT_TRUE(this->signOut(*this->client).succeeded());
    EXPECT_FALSE(this->client->currentAccountId());
    // Unauthorized means that nobody is signed in; Forbidden is kept for a signed-in account that
    // reaches outside its own node.
    EXPECT_EQ(this->read(*this->client, node).error, CloudErrc::Unauthorized);
    EXPECT_EQ(this->replace(*this->client, node, this->record()).error, CloudErrc::Unauthorized);
    EXPECT_EQ(this->update(*this->client, node, {{"STAGE", 1}}).error, CloudErrc::Unauthorized);
}

TYPED_TEST(CloudContract, RefusesBadKeysAndValuesNestedTooDeeply) {
    CloudPath node = this->signedInAccount(*this->client, "p@example.org");
    CloudValue deep = 1;
    // Each round wraps the value in one more map, so deep ends up with kMaxValueDepth maps around
    // the 1. That is the deepest value accepted; the replace with one more map around it is
    // refused.
    for (int level = 0; level < cloud::kMaxValueDepth; ++level)
        deep = CloudValue::Map{{"k", deep}};
    EXPECT_TRUE(this->replace(*this->client, node, deep).succeeded());
    EXPECT_EQ(this->replace(*this->client, node, CloudValue::Map{{"k", deep}}).error, CloudErrc::Invalid);
    // An empty key, a slash, two dots and a control character are refused. Each is tried as a
    // child name in an update and as a part of a read path, since keys come in both ways.
    for (const char* key : {"", "a/b", "..", "tab\there"}) {
        EXPECT_EQ(this->update(*this->client, node, {{key, 1}}).error, CloudErrc::Invalid) << key;
        CloudPath below = node;
        below.push_back(key);
        EXPECT_EQ(this->read(*this->client, below).error, CloudErrc::Invalid) << key;
    }
    // Only the first replace got through, so the node still holds its value.
    EXPECT_EQ(this->read(*this->client, node).value, deep);
}

TYPED_TEST(CloudContract, ABackupOnOneClientRestoresOnAnother) {
    CloudPath node = this->signedInAccount(*this->client, "p@example.org");
    ASSERT_TRUE(this->replace(*this->client, node, this->record()).succeeded());
    // The second client shares the store but not the session: it has no current account until it
    // signs in itself.
    auto other = this->backend.client(this->queue);
    EXPECT_FALSE(other->currentAccountId());
    ASSERT_TRUE(this->signIn(*other, "p@example.org", "secret1").succeeded());
    EXPECT_EQ(this->read(*other, node).value, this->record());
}

TYPED_TEST(CloudContract, ACompletionForAGoneTargetIsDroppedButItsSignInHolds) {
    ASSERT_TRUE(this->createAccount(*this->client, "p@example.org", "secret1").succeeded());
    bool called = false;
    {
        // The caller is gone at the end of this block, and the queue is not drained inside it, so
        // the completion comes up for delivery when its target no longer exists.
        Object caller;
        this->client->signIn("p@example.org", "secret1", &caller, [&](const CloudResult&) { called = true; });
    }
    // The callback is not expected to run, so there is nothing to await. The loop watches the
    // client's account instead, draining the queue as it goes; after 20 seconds it gives up, and
    // the last check fails instead of the test hanging.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!this->client->currentAccountId() && std::chrono::steady_clock::now() < deadline) {
        this->queue.waitForExpected(std::chrono::milliseconds(20));
        this->queue.drain();
    }
    EXPECT_FALSE(called);
    EXPECT_TRUE(this->client->currentAccountId());
}

} // namespace
