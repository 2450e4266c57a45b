#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;

// A named factory. Instantiating it makes a fresh root "<name>(Clone)" and
// runs build on it; build makes the copy's inner references itself, and
// anything outside the copy is captured when the template is defined.
struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
};

using TemplateRef = std::shared_ptr<const Template>;

inline TemplateRef makeTemplate(std::string name, std::function<void(GameObject&)> build) {
    return std::make_shared<const Template>(Template{std::move(name), std::move(build)});
}

} // namespace engine
