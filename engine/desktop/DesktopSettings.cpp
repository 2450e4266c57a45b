/*
 * Defines the settings that choose how a window is drawn and how its house adverts load, fill and
 * reward.
 */
#include "engine/desktop/DesktopSettings.h"

namespace engine {

const Setting kRendererDriver{"renderer.driver",
                              SettingType::Choice,
                              "auto",
                              "how a window is drawn: auto (software where OpenGL draws in software), "
                              "software or accelerated",
                              {"auto", "software", "accelerated"}};

// HouseAdvertising clamps this to 0..600 when it is constructed, so a later change does not reach
// an existing service.
const Setting kAdLoadSeconds{"ads.load_seconds", SettingType::Number, "1",
                             "real seconds a window's house adverts take to load"};
// Clamped to 0..1 by its reader.
const Setting kAdFill{"ads.fill", SettingType::Number, "1",
                      "odds that a house advert load is filled (1 always, 0 never)"};
const Setting kAdRewardSeconds{"ads.reward_seconds", SettingType::Number, "5",
                               "seconds the house video counts down before its reward"};

} // namespace engine
