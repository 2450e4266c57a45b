#pragma once

#include "engine/core/SettingRegistry.h"

namespace engine {

// The window's settings. They are declared by the executable, not by the
// window's module that reads them (DesktopModule.h), so that every run
// knows them: a headless run checks settings.json and --set against them
// too, and --help lists them.
extern const Setting kRendererDriver;
// The house adverts a window shows (HouseAdverts.h).
extern const Setting kAdLoadSeconds;
extern const Setting kAdFill;
extern const Setting kAdRewardSeconds;

} // namespace engine
