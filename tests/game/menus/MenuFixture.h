#pragma once

#include "tests/game/battle/GameFixture.h"

#include "engine/media/AudioMixer.h"
#include "engine/ui/Image.h"

#include <string_view>

// The game scene with what the menu tests touch: the screens' components,
// the mixer and what was played.
class MenuFixture : public GameFixture {
protected:
    template <class T> T& component(std::string_view target) {
        T* c = find(target).getComponent<T>();
        if (!c)
            throw std::runtime_error("no such component on " + std::string(target));
        return *c;
    }
    float mixer(std::string_view parameter) {
        return engine::AudioMixer::of(engine()).getFloat(parameter).value_or(-999.0f);
    }
    int played(std::string_view clip) { return audio().playCount(clip); }
    std::string sprite(std::string_view target) {
        const auto& s = component<engine::Image>(target).sprite();
        return s ? s->path : std::string();
    }
};
