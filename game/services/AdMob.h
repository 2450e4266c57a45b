#pragma once

#include "engine/core/Component.h"
#include "engine/services/Advertising.h"

#include <memory>

// The banner at the top of the screen, requested at start and shown for the
// whole run.
class AdMob final : public engine::Component {
public:
    void start() override;
    void RequestBanner();

private:
    // Never hidden or reloaded; kept only so that it goes with this
    // component when a scene reload replaces it.
    std::unique_ptr<engine::BannerAd> m_banner;
};
