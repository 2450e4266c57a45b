#pragma once

#include "tests/game/battle/GameFixture.h"

#include "engine/media/AudioMixer.h"
#include "engine/media/RecordingAudioBackend.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

#include <string_view>

// The game scene with what the menu tests touch: clicks routed as a
// player's would be, the screens' components, the mixer and what was played.
class MenuFixture : public GameFixture {
protected:
    // Refused, with the reason, when the control is hidden or not interactable.
    engine::Status click(std::string_view target) {
        auto* control = find(target).getComponent<engine::Selectable>();
        if (!control)
            return engine::Status::failure(std::string(target) + " is no control");
        return engine::UiSystem::of(engine()).router().click(*control);
    }
    template <class T> T& component(std::string_view target) {
        T* c = find(target).getComponent<T>();
        if (!c)
            throw std::runtime_error("no such component on " + std::string(target));
        return *c;
    }
    bool shown(std::string_view target) { return find(target).activeInHierarchy(); }
    float mixer(std::string_view parameter) {
        return engine::AudioMixer::of(engine()).getFloat(parameter).value_or(-999.0f);
    }
    int played(std::string_view clip) {
        auto& mixer = engine::AudioMixer::of(engine());
        return static_cast<engine::RecordingAudioBackend&>(mixer.backend()).playCount(clip);
    }
    std::string sprite(std::string_view target) {
        const auto& s = component<engine::Image>(target).sprite();
        return s ? s->path : std::string();
    }
};
