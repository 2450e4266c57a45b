// vantrek-cloud over TLS, and a client that checks the certificate.
#include "engine/core/Log.h"
#include "engine/services/RestCloudService.h"
#include "tests/engine/services/CloudTestSupport.h"
#include "tests/server/ServerProcess.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>

using namespace engine;

TEST(VantrekCloudTls, ServesHttpsAndTheClientRefusesACertificateItCannotTrust) {
    testing_cloud::TempDir dir;
    auto cert = dir.path() / "cert.pem";
    auto key = dir.path() / "key.pem";
    std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout '" +
                       key.string() + "' -out '" + cert.string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(make.c_str()), 0) << "openssl makes the test's certificate";
    testing_cloud::ServerProcess server(dir.path() / "cloud.sqlite3",
                                        {"--tls-cert", cert.string(), "--tls-key", key.string()});
    ASSERT_EQ(server.url().rfind("https://", 0), 0u) << server.url();

    httplib::SSLClient raw("127.0.0.1", server.port());
    raw.enable_server_certificate_verification(false);
    auto res =
        raw.Post("/v1/accounts", R"({"email": "p@example.org", "password": "secret1"})", "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 201);

    Log::instance().setEchoToStderr(false);
    MainLoopQueue queue;
    Object target;
    RestCloudService cloud(queue, server.url(), 5);
    CloudResult refused = testing_cloud::await(
        queue, [&](CloudCallback done) { cloud.signIn("p@example.org", "secret1", &target, done); });
    Log::instance().setEchoToStderr(true);
    EXPECT_EQ(refused.error, CloudErrc::Unavailable);
    EXPECT_NE(refused.message.find("certificate"), std::string::npos) << refused.message;
    EXPECT_FALSE(cloud.currentAccountId());
}
