/*
 * Places one digit-sized object in the parent's top-left corner and gives it a NumberImageRenderer
 * and a Sample.
 */
#include "content/SampleNumber.h"

#include "content/Widgets.h"
#include "content/placeholder/PlaceholderArt.h"
#include "game/battle/NumberImageRenderer.h"
#include "game/battle/Sample.h"

#include <string>

namespace content {

namespace {
constexpr engine::Vec2 kDigitSize{48, 64};
constexpr engine::Vec2 kMargin{16, -16};
} // namespace

void buildSampleNumber(engine::Scene& scene, engine::GameObject& parent) {
    engine::GameObject& object = scene.createObject("Sample", &parent);
    object.enableRect();
    // Anchor and pivot are both the top-left corner, so kMargin puts the rect 16 in from the left
    // and, with y growing upwards, 16 down from the top.
    object.setAnchors({0, 1}, {0, 1});
    object.setPivot({0, 1});
    object.setSizeDelta(kDigitSize);
    object.setAnchoredPosition(kMargin);
    auto& renderer = object.addComponent<NumberImageRenderer>();
    // The digits hang under the sample's own rect and take its size.
    renderer.data = NumberImageRenderer::TextNumRenderData(
        std::string(placeholder::PlaceholderArt::digitSheet), object, colors::white, 0);
    object.addComponent<Sample>();
}

} // namespace content
