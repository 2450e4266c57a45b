/*
 * Creates the scene object that carries the FirebaseConnector component, hands it the game
 * controller and returns both, so the cloud screens can refer to them.
 */
#include "content/CloudConnector.h"

#include "game/backup/FirebaseConnector.h"
#include "game/battle/GameManager.h"

namespace content {

CloudConnector buildCloudConnector(engine::Scene& scene, GameManager& gameManager) {
    engine::GameObject& object = scene.createObject("FirebaseConnector");
    auto& connector = object.addComponent<FirebaseConnector>();
    connector.gameManager = engine::Handle<GameManager>(&gameManager);
    return {&object, &connector};
}

} // namespace content
