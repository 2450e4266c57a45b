/*
 * Checks the rules that input must pass before it is stored: emails, passwords, keys, record paths
 * and values, and then the ids, tokens and hashes that guard an account. Most tests are tables of
 * an input and whether it passes, with cases on both sides of a limit. The path checks also tell a
 * malformed path, Invalid, from one that belongs to somebody else, Forbidden.
 */
#include "engine/services/cloud/CloudRules.h"
#include "engine/services/cloud/CloudJson.h"
#include "engine/services/cloud/CloudSecrets.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

using namespace engine;

TEST(CloudRules, EmailAddresses) {
    // The dot has to be in the domain, so a.b@c fails. Line breaks are refused because in a mail
    // header they would start a new field, such as the Bcc here.
    const std::pair<const char*, bool> cases[] = {
        {"a@b.c", true},     {"Player.One+tag@Example.org", true},
        {"", false},         {"plain", false},
        {"@b.c", false},     {"a@", false},
        {"a@b", false},      {"a@@b.c", false},
        {"a@b@c.d", false},  {"a.b@c", false},
        {"a\n@b.c", false},  {"a@b.c\r\nBcc: x@y.z", false},
        {"\xff@b.c", false},
    };
    for (auto [email, ok] : cases)
        EXPECT_EQ(cloud::checkEmail(email).ok(), ok) << email;
    EXPECT_EQ(cloud::normaliseEmail("Player@EXAMPLE.org"), "player@example.org");
}

TEST(CloudRules, PasswordsCountCharactersNotBytes) {
    // Six characters are the least: six kana pass, while five fail although they take 15 bytes.
    // The literal with the overlong slash is split because b to f are hex digits and would be read
    // as part of the escape.
    const std::pair<const char*, bool> cases[] = {
        {"12345", false},
        {"123456", true},
        {"ああああああ", true},
        {"あああああ", false},
        {"abcde\xff", false},
        {"\xc0\xaf"
         "bcdef",
         false}, // an overlong "/"
    };
    for (auto [password, ok] : cases)
        EXPECT_EQ(cloud::checkPassword(password).ok(), ok) << password;
}

TEST(CloudRules, KeysAndRecordPaths) {
    // The last key is a three-byte UTF-8 character cut off after two. Three dots pass below, since
    // only one or two dots alone are refused.
    for (const char* bad : {"", ".", "..", "a/b", "tab\t", "del\x7f", "\xe3\x81"})
        EXPECT_FALSE(cloud::checkKey(bad).ok()) << bad;
    for (const char* good : {"CHARA_1", "...", "a.b", "日本", "#$[]"})
        EXPECT_TRUE(cloud::checkKey(good).ok()) << good;
    EXPECT_FALSE(cloud::checkKey(std::string(cloud::kMaxKeyBytes + 1, 'k')).ok());

    std::string id = cloud::newAccountId();
    EXPECT_TRUE(cloud::checkOwnRecordPath({"VANTREK", id, "STAGE"}, id).ok());
    EXPECT_EQ(cloud::checkOwnRecordPath({"VANTREK"}, id).code, CloudErrc::Forbidden);
    // The other id is well formed, so the refusal comes from its not being the caller's own.
    EXPECT_EQ(cloud::checkOwnRecordPath({"VANTREK", cloud::newAccountId()}, id).code, CloudErrc::Forbidden);
    EXPECT_EQ(cloud::checkOwnRecordPath({"OTHER", id}, id).code, CloudErrc::Forbidden);
    EXPECT_EQ(cloud::checkOwnRecordPath({"VANTREK", id, "a/b"}, id).code, CloudErrc::Invalid);
    // No account is given to compare with here, yet the second step must still look like an
    // account id.
    EXPECT_EQ(cloud::checkRecordPath({"VANTREK", "not-an-id"}).code, CloudErrc::Forbidden);
    EXPECT_EQ(cloud::checkRecordPath(CloudPath{"VANTREK", id, "1", "2", "3", "4", "5", "6", "7"}).code,
              CloudErrc::Invalid);
    EXPECT_EQ(cloud::belowAccount({"VANTREK", id, "a", "b"}), (CloudPath{"a", "b"}));
}

TEST(CloudRules, ValuesEveryStoreCanKeep) {
    // JSON has no form for NaN or infinity. The text with a zero byte gives its length, 10, since
    // the literal would otherwise end after three characters.
    const std::pair<CloudValue, bool> cases[] = {
        {CloudValue::Map{{"a", "text"}}, true},           {std::numeric_limits<double>::quiet_NaN(), false},
        {std::numeric_limits<double>::infinity(), false}, {"\xff", false},
        {std::string("nul\0inside", 10), false},          {CloudValue::Map{{"a/b", 1}}, false},
    };
    for (const auto& [value, ok] : cases)
        EXPECT_EQ(cloud::checkValue(value, 0).ok(), ok) << cloud::toJson(value);
}

TEST(CloudSecrets, IdsAndTokensAreRandomAndWellFormed) {
    // Sets drop duplicates, so a size of 50 means that no id or token came twice.
    std::set<std::string> ids, tokens;
    for (int i = 0; i < 50; ++i) {
        ids.insert(cloud::newAccountId());
        tokens.insert(cloud::newToken());
    }
    EXPECT_EQ(ids.size(), 50u);
    EXPECT_EQ(tokens.size(), 50u);
    for (const auto& id : ids)
        EXPECT_TRUE(cloud::isAccountId(id)) << id;
    for (const auto& token : tokens) {
        EXPECT_TRUE(cloud::isTokenShaped(token)) << token;
        // A token's hash has to be repeatable, unlike a password's, which is salted and differs
        // each time.
        EXPECT_EQ(cloud::hashToken(token), cloud::hashToken(token));
        EXPECT_EQ(cloud::hashToken(token).find(token), std::string::npos);
    }
    EXPECT_FALSE(cloud::isAccountId("short"));
    EXPECT_FALSE(cloud::isTokenShaped(*tokens.begin() + "x"));
}

TEST(CloudSecrets, PasswordHashesVerifyOnlyTheirPassword) {
    auto hash = cloud::hashPassword("secret1", cloud::PasswordCost::minimum());
    ASSERT_TRUE(hash);
    EXPECT_EQ(hash->rfind("$argon2id$", 0), 0u) << *hash;
    EXPECT_EQ(hash->find("secret1"), std::string::npos);
    EXPECT_TRUE(cloud::verifyPassword(*hash, "secret1"));
    EXPECT_FALSE(cloud::verifyPassword(*hash, "secret2"));
    // Text that is no hash at all counts as a mismatch.
    EXPECT_FALSE(cloud::verifyPassword("not a hash", "secret1"));
    EXPECT_NE(*cloud::hashPassword("secret1", cloud::PasswordCost::minimum()), *hash); // salted
}
