/*
 * Builds the account creation dialog from the shared cloud parts and binds its two buttons to
 * CanvasCreateId. The component receives the connector, the backup screen and its own panel,
 * message and input fields, so it has no need to search the scene for them.
 */
#include "content/CreateIdScreen.h"

#include "content/Bind.h"
#include "content/CloudDialog.h"
#include "game/backup/CanvasCreateId.h"
#include "game/battle/GameManager.h"

namespace content {

CreateIdScreen buildCreateIdScreen(engine::Scene& scene, GameManager& gameManager,
                                   engine::GameObject& firebaseConnector, engine::GameObject& canvasBackup) {
    CloudDialog d = cloudDialog(scene, "CanvasCreateId", "ID新規作成");
    auto& create = d.panel->addComponent<CanvasCreateId>();
    create.gameManager = engine::Handle<GameManager>(&gameManager);
    create.canvasBackup = canvasBackup;
    create.canvasCreateId = *d.panel;
    create.textMessage = *d.message;
    create.firebaseConnector = firebaseConnector;
    // Both fields are children of the dialog's box, which cloudDialog has already created; the row
    // chooses label, content type and length limit.
    create.inputFieldId = cloudField(*d.box, "InputFieldId", FieldRow::Id);
    create.inputFieldPw = cloudField(*d.box, "InputFieldPw", FieldRow::Password);
    onClick(cloudButton(*d.box, "ButtonYes", "作成", ButtonRow::Bottom, Side::Left), create,
            &CanvasCreateId::onClickOk);
    onClick(cloudButton(*d.box, "ButtonNo", "戻る", ButtonRow::Bottom, Side::Right), create,
            &CanvasCreateId::onClickCancel);
    return {d.panel, &create};
}

} // namespace content
