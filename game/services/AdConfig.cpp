/*
 * Keeps the advert settings in one place and hands them out as plain strings or as a ready
 * request. The unit functions return a setting's text unchanged, while request() splits the device
 * list into separate entries each time it is called.
 */
#include "game/services/AdConfig.h"

#include "engine/core/SettingRegistry.h"

#include <sstream>

namespace AdConfig {

namespace {
using engine::SettingType;
const engine::Setting kBanner{"ads.banner_unit", SettingType::Text, "vantrek-banner",
                              "unit identifier of the banner"};
const engine::Setting kInterstitial{"ads.interstitial_unit", SettingType::Text, "vantrek-interstitial",
                                    "unit identifier of the interstitial"};
const engine::Setting kInterstitial2{"ads.interstitial_unit_2", SettingType::Text, "vantrek-interstitial-2",
                                     "a second interstitial identifier, kept but not used"};
const engine::Setting kRewarded{"ads.rewarded_unit", SettingType::Text, "vantrek-rewarded",
                                "unit identifier of the rewarded video"};
const engine::Setting kTestDevices{"ads.test_devices", SettingType::Text, "",
                                   "devices given test adverts, comma-separated"};
} // namespace

std::string bannerUnit() { return kBanner.text(); }
std::string interstitialUnit() { return kInterstitial.text(); }
std::string secondInterstitialUnit() { return kInterstitial2.text(); }
std::string rewardedUnit() { return kRewarded.text(); }

engine::AdRequest request() {
    engine::AdRequest out;
    std::istringstream list(kTestDevices.text());
    // Splits at commas and trims spaces, but not tabs, at both ends; spaces inside an entry stay.
    // For "a, b c,,d" the devices are "a", "b c" and "d". An entry that is empty or all spaces has
    // no first character to find and is skipped, so an empty setting gives no devices.
    for (std::string device; std::getline(list, device, ',');) {
        auto first = device.find_first_not_of(' ');
        auto last = device.find_last_not_of(' ');
        if (first != std::string::npos)
            out.testDevices.push_back(device.substr(first, last - first + 1));
    }
    return out;
}

} // namespace AdConfig
