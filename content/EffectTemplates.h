#pragma once

#include "engine/core/Template.h"

// The controller's own templates: the tap effect and the tutorial's message
// box and pointing hand.
namespace content {

engine::TemplateRef effectTapTemplate();
// "ImageMsgBox" with its text child "Text"; the code sets place and size.
engine::TemplateRef imageMsgBoxTemplate();
engine::TemplateRef imageHandTemplate();

} // namespace content
