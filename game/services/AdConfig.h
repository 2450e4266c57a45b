#pragma once

#include "engine/services/Advertising.h"

#include <string>

// The advert unit identifiers and test devices, from the settings.
namespace AdConfig {

std::string bannerUnit();
std::string interstitialUnit();
std::string secondInterstitialUnit(); // kept beside the first, never used
std::string rewardedUnit();
// Every request carries the same list of test devices
// ("ads.test_devices", comma-separated).
engine::AdRequest request();

} // namespace AdConfig
