/*
 * Builds the restore form on the shared cloud dialog, with an id field, a password field and two
 * buttons bound to CanvasRestore. Both fields are given to the component and also returned,
 * because buildRestoreConfirmDialog needs the same two objects.
 */
#include "content/RestoreScreen.h"

#include "content/Bind.h"
#include "content/CloudDialog.h"
#include "game/backup/CanvasRestore.h"
#include "game/battle/GameManager.h"

namespace content {

RestoreScreen buildRestoreScreen(engine::Scene& scene, GameManager& gameManager,
                                 engine::GameObject& firebaseConnector) {
    CloudDialog d = cloudDialog(scene, "CanvasRestore", "データの復元");
    auto& restore = d.panel->addComponent<CanvasRestore>();
    engine::InputField& id = cloudField(*d.box, "InputFieldId", FieldRow::Id);
    engine::InputField& pw = cloudField(*d.box, "InputFieldPw", FieldRow::Password);
    restore.gameManager = engine::Handle<GameManager>(&gameManager);
    restore.canvasRestore = *d.panel;
    restore.firebaseConnector = firebaseConnector;
    restore.inputFieldId = id;
    restore.inputFieldPw = pw;
    onClick(cloudButton(*d.box, "ButtonOK", "復元", ButtonRow::Bottom, Side::Left), restore,
            &CanvasRestore::onClickOk);
    onClick(cloudButton(*d.box, "ButtonCancel", "戻る", ButtonRow::Bottom, Side::Right), restore,
            &CanvasRestore::onClickCancel);
    // All four pointers are set, as buildRestoreConfirmDialog expects; it dereferences the canvas
    // without a check.
    return {d.panel, &restore, &id, &pw};
}

} // namespace content
