/*
 * Plays out the life of accounts, sessions and password resets on a host that keeps a real SQLite
 * file, with time and mail in the test's hands. The host reads its clock through the settings, so
 * moving m_now ages sessions, lockouts and reset links. Sent mails land in m_mails, from where a
 * test takes the reset token. Session and lockout limits are checked just before and just after
 * they pass.
 */
#include "engine/services/cloud/CloudHost.h"
#include "engine/core/Log.h"
#include "engine/services/cloud/SqliteCloudStore.h"
#include "tests/engine/services/cloud/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>

using namespace engine;

namespace {
// A host on a store file, a clock the test moves, and the mails it sent.
class CloudHostTest : public ::testing::Test {
protected:
    CloudHostTest() {
        Log::instance().setEchoToStderr(false);
        std::shared_ptr<SqliteCloudStore> store;
        EXPECT_TRUE(SqliteCloudStore::open(file(), store));
        CloudHostSettings settings;
        // Password hashing is slow by design; the lowest cost keeps the many sign-ins here quick.
        settings.passwordCost = cloud::PasswordCost::minimum();
        settings.failuresPerClient = 15;
        settings.clock = [this] { return m_now; };
        settings.mail.sink = [this](const Mail& mail) { m_mails.push_back(mail); };
        host = std::make_unique<CloudHost>(store, settings);
    }
    ~CloudHostTest() override { Log::instance().setEchoToStderr(true); }

    std::filesystem::path file() const { return m_dir.path() / "cloud.sqlite3"; }
    // Takes the token from the latest mail, and yields an empty string when there is no mail or no
    // link in it.
    std::string lastResetToken() const {
        std::smatch m;
        EXPECT_FALSE(m_mails.empty());
        if (m_mails.empty() ||
            !std::regex_search(m_mails.back().body, m, std::regex(R"(\?token=([A-Za-z0-9_-]+))")))
            return {};
        return m[1];
    }
    CloudPath nodeOf(const std::string& id) const { return {std::string(cloud::kRoot), id}; }

    // Destroyed after host, which is declared last: the store file should be closed before its
    // directory goes, and the lambdas in the settings use the clock and the mails.
    testing_cloud::TempDir m_dir;
    double m_now = 1'700'000'000;
    std::vector<Mail> m_mails;
    std::unique_ptr<CloudHost> host;
};
} // namespace

TEST_F(CloudHostTest, SessionsLastOneHour) {
    std::string id = host->createAccount("p@example.org", "secret1").value;
    auto session = host->signIn("p@example.org", "secret1");
    ASSERT_TRUE(session.ok());
    // 3599 seconds lie within the hour; the 2 added next make 3601 and pass it.
    m_now += 3599;
    EXPECT_TRUE(host->read(session.value.token, nodeOf(id)).ok());
    m_now += 2;
    EXPECT_EQ(host->read(session.value.token, nodeOf(id)).code, CloudErrc::Unauthorized);
    auto again = host->signIn("p@example.org", "secret1");
    ASSERT_TRUE(host->signOut(again.value.token).ok());
    EXPECT_EQ(host->read(again.value.token, nodeOf(id)).code, CloudErrc::Unauthorized);
}

TEST_F(CloudHostTest, TenFailedSignInsLockTheAddressForTenMinutes) {
    ASSERT_TRUE(host->createAccount("p@example.org", "secret1").ok());
    // Nine and not ten, so the address is not locked yet. If the success did not clear them, the
    // first failure of the next round would be the tenth.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(host->signIn("p@example.org", "wrong-1").code, CloudErrc::Unauthorized);
    // A success forgets the failures before it.
    EXPECT_TRUE(host->signIn("P@example.org", "secret1").ok());
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(host->signIn("p@example.org", "wrong-1").code, CloudErrc::Unauthorized);
    // Even the right password is refused while the lock lasts: still at 599 seconds, no longer at
    // 601.
    EXPECT_EQ(host->signIn("p@example.org", "secret1").code, CloudErrc::TooManyAttempts);
    m_now += 599;
    EXPECT_EQ(host->signIn("p@example.org", "secret1").code, CloudErrc::TooManyAttempts);
    m_now += 2;
    EXPECT_TRUE(host->signIn("p@example.org", "secret1").ok());
}

TEST_F(CloudHostTest, FailuresAreAlsoCountedPerClient) {
    ASSERT_TRUE(host->createAccount("p@example.org", "secret1").ok());
    // A different address each time leaves each with one failure, so only the count for the client
    // can reach 15. The account p has no failures of its own and is still refused from that
    // client.
    for (int i = 0; i < 15; ++i)
        EXPECT_FALSE(host->signIn("guess" + std::to_string(i) + "@example.org", "wrong-1", "192.0.2.7").ok());
    EXPECT_EQ(host->signIn("p@example.org", "secret1", "192.0.2.7").code, CloudErrc::TooManyAttempts);
    EXPECT_TRUE(host->signIn("p@example.org", "secret1", "192.0.2.8").ok());
}

TEST_F(CloudHostTest, AResetLinkWorksOnceWithinHalfAnHour) {
    std::string id = host->createAccount("p@example.org", "secret1").value;
    auto before = host->signIn("p@example.org", "secret1");
    ASSERT_TRUE(host->sendPasswordReset("P@Example.org").ok());
    ASSERT_EQ(m_mails.size(), 1u);
    EXPECT_EQ(m_mails[0].to, "p@example.org");
    std::string token = lastResetToken();
    // A refused password does not use up the token, which the next call still spends.
    EXPECT_EQ(host->resetPassword(token, "short").code, CloudErrc::Invalid);
    ASSERT_TRUE(host->resetPassword(token, "newsecret").ok());
    EXPECT_EQ(host->resetPassword(token, "another1").code, CloudErrc::NotFound);
    EXPECT_EQ(host->signIn("p@example.org", "secret1").code, CloudErrc::Unauthorized);
    EXPECT_TRUE(host->signIn("p@example.org", "newsecret").ok());
    // The sessions from before the reset are over.
    EXPECT_EQ(host->read(before.value.token, nodeOf(id)).code, CloudErrc::Unauthorized);

    ASSERT_TRUE(host->sendPasswordReset("p@example.org").ok());
    // The new token has not been used, so age alone makes it fail, at 1801 seconds.
    m_now += 1801;
    EXPECT_EQ(host->resetPassword(lastResetToken(), "newsecret2").code, CloudErrc::NotFound);
    EXPECT_EQ(host->resetPassword("not-a-token", "newsecret2").code, CloudErrc::NotFound);
}

TEST_F(CloudHostTest, NoSecretReachesTheStoreOrTheLogInClear) {
    Log::instance().setCapture(true);
    Log::instance().clearCaptured();
    ASSERT_TRUE(host->createAccount("p@example.org", "PlainSecret77").ok());
    auto session = host->signIn("p@example.org", "PlainSecret77");
    ASSERT_TRUE(host->sendPasswordReset("p@example.org").ok());
    std::string reset = lastResetToken();
    ASSERT_TRUE(host->resetPassword(reset, "OtherSecret88").ok());
    Log::instance().setCapture(false);

    std::string stored;
    // Reads all files in the directory, because SQLite may keep recent writes in a journal or log
    // file next to the database.
    for (const auto& entry : std::filesystem::directory_iterator(m_dir.path())) {
        std::ifstream in(entry.path(), std::ios::binary);
        stored.append(std::istreambuf_iterator<char>(in), {});
    }
    std::string logged;
    for (const auto& line : Log::instance().captured())
        logged += line.text + "\n";
    for (const std::string& secret :
         {std::string("PlainSecret77"), std::string("OtherSecret88"), session.value.token, reset}) {
        EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
        EXPECT_EQ(logged.find(secret), std::string::npos) << secret;
    }
    // Shows that the scan did see the stored hash; on empty text the searches before it would pass
    // without meaning.
    EXPECT_NE(stored.find("$argon2id$"), std::string::npos);
    EXPECT_EQ(logged.find("p@example.org"), std::string::npos) << logged;
}
