#include "app/DemoScene.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace app {

namespace {
class FrameCounter final : public engine::Component {
public:
    void update() override { ++frames; }
    long long frames = 0;
};
} // namespace

void buildDemoScene(engine::Scene& scene) {
    scene.createObject("Demo").addComponent<FrameCounter>();
}

} // namespace app
