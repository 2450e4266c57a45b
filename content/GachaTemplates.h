#pragma once

class CanvasGacha;
class SNSCtrl;

namespace content {

// The pieces of the gacha result's presentation, set on the screen's
// component: capsules, the character (one or ten), the white-out, the
// backdrop, the count panel, the magic-up logo, the touch layer and the
// share button. Each searched-for template carries the name its copies
// are found by ("CapChara", "logoMagicUp", "ImageInvisibleGachaTouch", …).
// Only the touch layer and the share button take taps; the share button's
// copies share through the scene's share controller.
void setGachaTemplates(CanvasGacha& gacha, SNSCtrl& share);

} // namespace content
