/*
 * Checks which addresses may be opened in a browser, and that the scripted service applies the
 * same test before it records one.
 */
#include "engine/services/SystemService.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WebAddress, OnlyHttpAndHttpsWithoutControlCharactersPass) {
    // The last case gives its length, 21, because the plain literal would end at the zero byte and
    // leave a valid address of 20 characters.
    const std::pair<std::string, bool> cases[] = {
        {"https://policy.test/policy/policy_vantrek.html", true},
        {"HTTP://policy.test/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"policy.test/policy", false},
        {"", false},
        {"https://policy.test/\n--new-window", false},
        {std::string("https://policy.test/\0x", 21), false},
    };
    for (const auto& [url, ok] : cases)
        EXPECT_EQ(static_cast<bool>(engine::checkWebAddress(url)), ok) << url;
}

// The scripted service refuses what the desktop one refuses, so a test of
// a caller sees the same answers.
TEST(ScriptedSystem, RecordsOnlyTheAddressesItWouldOpen) {
    engine::ScriptedSystemService system("2.0.1");
    EXPECT_TRUE(system.openUrl("https://a.test/"));
    // The refusal carries a reason and leaves the list of opened addresses as it was.
    engine::Status refused = system.openUrl("file:///tmp/x");
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.reason.find("not a web address"), std::string::npos);
    EXPECT_EQ(system.opened(), std::vector<std::string>{"https://a.test/"});
    EXPECT_EQ(system.versionString(), "2.0.1");
}

} // namespace
