/*
 * Creates the "SNSCtrl" object with its component and returns pointers to both, neither null.
 */
#include "content/ShareController.h"

#include "game/services/SNSCtrl.h"

namespace content {

ShareController buildShareController(engine::Scene& scene) {
    engine::GameObject& object = scene.createObject("SNSCtrl");
    return {&object, &object.addComponent<SNSCtrl>()};
}

} // namespace content
