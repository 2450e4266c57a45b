#pragma once

#include "engine/core/Engine.h"

#include <memory>

namespace engine {

// The engine's instance of a media service, provided default-made on first
// use so that media calls never find it missing.
template <class T> T& providedService(Engine& engine) {
    if (T* existing = engine.service<T>())
        return *existing;
    auto made = std::make_shared<T>();
    T& ref = *made;
    engine.provide<T>(std::move(made));
    return ref;
}

} // namespace engine
