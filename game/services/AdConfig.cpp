#include "game/services/AdConfig.h"

#include "engine/core/Settings.h"

#include <sstream>

namespace AdConfig {

std::string bannerUnit() { return engine::settings().getString("ads.banner_unit", "vantrek-banner"); }

std::string interstitialUnit() {
    return engine::settings().getString("ads.interstitial_unit", "vantrek-interstitial");
}

std::string secondInterstitialUnit() {
    return engine::settings().getString("ads.interstitial_unit_2", "vantrek-interstitial-2");
}

std::string rewardedUnit() { return engine::settings().getString("ads.rewarded_unit", "vantrek-rewarded"); }

engine::AdRequest request() {
    engine::AdRequest out;
    std::istringstream list(engine::settings().getString("ads.test_devices", ""));
    for (std::string device; std::getline(list, device, ',');) {
        auto first = device.find_first_not_of(' ');
        auto last = device.find_last_not_of(' ');
        if (first != std::string::npos)
            out.testDevices.push_back(device.substr(first, last - first + 1));
    }
    return out;
}

} // namespace AdConfig
