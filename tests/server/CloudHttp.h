#pragma once

// The API's first steps, as raw HTTP, for tests of the built server.
#include "engine/services/cloud/CloudJson.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <string>

namespace testing_cloud {

struct Account {
    std::string id;
    std::string token;
};

inline std::string credentials(const std::string& email) {
    return R"({"email": ")" + email + R"(", "password": "secret1"})";
}

inline httplib::Headers bearer(const std::string& token) { return {{"Authorization", "Bearer " + token}}; }

// Makes the account unless it exists, and signs in on `client`.
inline Account signedIn(httplib::Client& client, const std::string& email = "p@example.org") {
    client.Post("/v1/accounts", credentials(email), "application/json");
    auto res = client.Post("/v1/sessions", credentials(email), "application/json");
    EXPECT_TRUE(res && res->status == 200) << (res ? res->body : httplib::to_string(res.error()));
    if (!res || res->status != 200)
        return {};
    auto body = engine::cloud::parseJson(res->body).value;
    return {*body.child("id").asText(), *body.child("token").asText()};
}

} // namespace testing_cloud
