#pragma once

#include "content/Widgets.h"
#include "engine/core/Template.h"

// The main screen's tap-magic templates. Popups and effects never take taps,
// so a tap on them is still a tap on the field.
namespace content {

// A text whose digits and colour the code sets.
engine::TemplateRef popupMagicDamageTemplate(PopupLook look);
// A ring with the particle effect at "Shock" / "par1".
engine::TemplateRef effectAuraTemplate();
// The magic shot; it has a rect, since it is tweened.
engine::TemplateRef effectTabTemplate();
engine::TemplateRef effectExplodeTemplate();
// A text in its own colour; the code sets the digits.
engine::TemplateRef popupTotalMagicDamageTemplate();

} // namespace content
