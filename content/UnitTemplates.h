#pragma once

#include "content/Widgets.h"
#include "engine/core/Template.h"

// The unit templates and the small templates they copy: damage numbers, hit
// effects, the attack-up aura and the drop popups. Each call makes a fresh
// factory; a copy builds its own inner references.
namespace content {

// "CharaObject": CharaManager on the root, the child "ImageChara" with the
// triggers "isAttack", "isWin" and "isDied", the gauge and the level label.
engine::TemplateRef charaObjectTemplate();
// "MonsterObject": MonsterManager on the root (scale 1, isMagicked false),
// its picture with "Attack", "Attack2" and "Died", and the gauge.
engine::TemplateRef monsterObjectTemplate();

engine::TemplateRef popupDamageTemplate(PopupLook look);
// Drop popups; the item ones carry an image whose sprite the code sets.
engine::TemplateRef popupTicketTemplate();
engine::TemplateRef popupItemAttackTemplate();
engine::TemplateRef popupItemExpTemplate();

} // namespace content
