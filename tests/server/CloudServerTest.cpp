// The server's HTTP front in process, with a clock the test moves.
#include "server/CloudServer.h"
#include "engine/core/Log.h"
#include "engine/services/cloud/CloudJson.h"
#include "engine/services/cloud/SqliteCloudStore.h"
#include "tests/engine/services/cloud/TempDir.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <regex>
#include <thread>

using namespace engine;
using cloudserver::CloudServer;

namespace {
class CloudServerTest : public ::testing::Test {
protected:
    CloudServerTest() {
        Log::instance().setEchoToStderr(false);
        std::shared_ptr<SqliteCloudStore> store;
        EXPECT_TRUE(SqliteCloudStore::open(m_dir.path() / "cloud.sqlite3", store));
        CloudHostSettings settings;
        settings.passwordCost = cloud::PasswordCost::minimum();
        settings.failuresPerClient = 12;
        settings.clock = [this] { return m_now.load(); };
        settings.mail.sink = [this](const Mail& mail) { m_mails.push_back(mail); };
        cloudserver::ServerSettings server;
        server.port = 0;
        server.trustedProxies = {"127.0.0.1"};
        m_server = std::make_unique<CloudServer>(server);
        EXPECT_TRUE(m_server->bind());
        auto host = std::make_shared<CloudHost>(store, settings);
        m_thread = std::thread([this, host] { m_server->listen(host); });
        m_client = std::make_unique<httplib::Client>("127.0.0.1", m_server->port());
    }
    ~CloudServerTest() override {
        m_server->stop();
        m_thread.join();
        Log::instance().setEchoToStderr(true);
    }

    httplib::Result post(const std::string& path, const std::string& body, httplib::Headers headers = {}) {
        return m_client->Post(path.c_str(), headers, body, "application/json");
    }
    // An account and a session on it: {id, token}.
    std::pair<std::string, std::string> session(const std::string& email = "p@example.org") {
        std::string credentials = R"({"email": ")" + email + R"(", "password": "secret1"})";
        post("/v1/accounts", credentials);
        auto res = post("/v1/sessions", credentials);
        EXPECT_EQ(res->status, 200);
        auto body = cloud::parseJson(res->body).value;
        return {*body.child("id").asText(), *body.child("token").asText()};
    }
    static httplib::Headers bearer(const std::string& token) {
        return {{"Authorization", "Bearer " + token}};
    }

    testing_cloud::TempDir m_dir;
    std::atomic<double> m_now{1'700'000'000};
    std::vector<Mail> m_mails;
    std::unique_ptr<CloudServer> m_server;
    std::thread m_thread;
    std::unique_ptr<httplib::Client> m_client;
};
} // namespace

TEST_F(CloudServerTest, TheHealthCheckAsksTheStore) {
    auto res = m_client->Get("/v1/health");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(cloud::parseJson(res->body).value.child("status"), CloudValue("ok"));
    EXPECT_EQ(res->get_header_value("Cache-Control"), "no-store");
}

TEST_F(CloudServerTest, MalformedBodiesAreRefusedWith400) {
    auto [id, token] = session();
    std::string node = "/v1/tree/VANTREK/" + id;
    std::string deep = R"({"value": )" + std::string(8, '{') + std::string(8, '}') + "}";
    const std::pair<std::string, std::string> cases[] = {
        {"/v1/accounts", "not json"},
        {"/v1/accounts", R"(["p@example.org", "secret1"])"},
        {"/v1/accounts", R"({"email": "p@example.org"})"},
        {"/v1/accounts", R"({"email": "p@example.org", "password": 123456})"},
        {"/v1/accounts", R"({"email": "p@example.org", "password": "secret1", "admin": true})"},
        {"/v1/sessions", R"({"email": "p@example.org", "password": "secret1", "password": "x"})"},
        {"/v1/password-resets", R"({"email": null})"},
    };
    for (const auto& [path, body] : cases)
        EXPECT_EQ(post(path, body)->status, 400) << path << " " << body;
    for (const std::string& body :
         {std::string("{}"), std::string(R"({"value": [1]})"), deep, std::string(R"({"value": {"a/b": 1}})")})
        EXPECT_EQ(m_client->Put(node.c_str(), bearer(token), body, "application/json")->status, 400) << body;
    for (const std::string& body : {std::string(R"({"children": 5})"), std::string(R"({"value": {}})")})
        EXPECT_EQ(m_client->Patch(node.c_str(), bearer(token), body, "application/json")->status, 400)
            << body;
    EXPECT_EQ(m_client->Get((node + "/a//b").c_str(), bearer(token))->status, 400);
    auto res = m_client->Get("/v1/nothing");
    EXPECT_EQ(res->status, 404);
    EXPECT_NE(res->body.find("no such route"), std::string::npos);
}

TEST_F(CloudServerTest, BodiesOver64KiBAreRefusedWith413) {
    auto [id, token] = session();
    std::string big = R"({"value": ")" + std::string(64 * 1024, 'x') + "\"}";
    auto res = m_client->Put(("/v1/tree/VANTREK/" + id).c_str(), bearer(token), big, "application/json");
    EXPECT_EQ(res->status, 413);
    EXPECT_EQ(cloud::parseJson(res->body).value.child("error"), CloudValue("the body is larger than 64 KiB"));
}

TEST_F(CloudServerTest, RecordsNeedALiveSessionOfTheirOwnAccount) {
    auto [id, token] = session();
    auto [otherId, otherToken] = session("q@example.org");
    std::string node = "/v1/tree/VANTREK/" + id;
    std::string unknown = "bULyRKLnN7b8x8B4lBnI39lElwWYNypD6cxaXuk-q24";
    const std::pair<httplib::Headers, int> cases[] = {
        {{}, 401},
        {{{"Authorization", "Basic " + token}}, 401},
        {bearer("garbage"), 401},
        {bearer(unknown), 401},
        {bearer(otherToken), 403},
        {bearer(token), 200},
    };
    for (const auto& [headers, status] : cases)
        EXPECT_EQ(m_client->Get(node.c_str(), headers)->status, status);
    EXPECT_EQ(m_client->Get("/v1/tree/VANTREK", bearer(token))->status, 403);

    m_now = m_now + 3601;
    EXPECT_EQ(m_client->Get(node.c_str(), bearer(token))->status, 401);
    EXPECT_EQ(m_client->Put(node.c_str(), bearer(token), R"({"value": 1})", "application/json")->status, 401);
}

TEST_F(CloudServerTest, TooManyFailedSignInsGet429PerAddressAndPerClient) {
    session();
    std::string wrong = R"({"email": "p@example.org", "password": "wrong-1"})";
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(post("/v1/sessions", wrong)->status, 401);
    std::string right = R"({"email": "p@example.org", "password": "secret1"})";
    EXPECT_EQ(post("/v1/sessions", right)->status, 429);
    m_now = m_now + 601;
    EXPECT_EQ(post("/v1/sessions", right)->status, 200);

    // Behind the trusted proxy, each forwarded client counts on its own.
    httplib::Headers guesser{{"X-Forwarded-For", "203.0.113.9, 192.0.2.1"}};
    for (int i = 0; i < 12; ++i)
        post("/v1/sessions",
             R"({"email": "n)" + std::to_string(i) + R"(@example.org", "password": "x1x1x1"})", guesser);
    EXPECT_EQ(post("/v1/sessions", right, guesser)->status, 429);
    EXPECT_EQ(post("/v1/sessions", right, {{"X-Forwarded-For", "192.0.2.2"}})->status, 200);
}

TEST_F(CloudServerTest, TheResetPageSetsANewPasswordOnce) {
    session();
    EXPECT_EQ(post("/v1/password-resets", R"({"email": "p@example.org"})")->status, 202);
    ASSERT_EQ(m_mails.size(), 1u);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(m_mails[0].body, m, std::regex(R"(/reset\?token=([A-Za-z0-9_-]+))")));
    std::string token = m[1];

    auto page = m_client->Get(("/reset?token=" + token).c_str());
    EXPECT_EQ(page->status, 200);
    EXPECT_NE(page->body.find("value=\"" + token + "\""), std::string::npos);
    EXPECT_EQ(page->get_header_value("Cache-Control"), "no-store");
    auto bad = m_client->Get("/reset?token=%22%3E%3Cscript%3E");
    EXPECT_EQ(bad->status, 404);
    EXPECT_EQ(bad->body.find("<script>"), std::string::npos);

    httplib::Params form{{"token", token}, {"password", "brand-new-1"}};
    EXPECT_EQ(m_client->Post("/reset", form)->status, 200);
    EXPECT_EQ(m_client->Post("/reset", form)->status, 404);
    EXPECT_EQ(post("/v1/sessions", R"({"email": "p@example.org", "password": "brand-new-1"})")->status, 200);
    EXPECT_EQ(post("/v1/sessions", R"({"email": "p@example.org", "password": "secret1"})")->status, 401);
}

TEST(CloudServerBind, ListensBeyondLoopbackOnlyWithTlsOrWhenTold) {
    cloudserver::ServerSettings settings;
    settings.host = "0.0.0.0";
    settings.port = 0;
    auto refused = CloudServer(settings).bind();
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.reason.find("--insecure-http"), std::string::npos) << refused.reason;
    settings.insecureHttp = true;
    EXPECT_TRUE(CloudServer(settings).bind());
    settings.insecureHttp = false;
    settings.tlsCert = "/nonexistent/cert.pem";
    settings.tlsKey = "/nonexistent/key.pem";
    auto badTls = CloudServer(settings).bind();
    EXPECT_NE(badTls.reason.find("TLS"), std::string::npos) << badTls.reason;
}
