/*
 * Builds the yes/no question shown before a restore, on the shared cloud dialog. It has no input
 * fields of its own: CanvasRestoreConfirm is pointed at those of the restore screen, so that
 * screen must be built first and its result passed in.
 */
#include "content/RestoreConfirmDialog.h"

#include "content/Bind.h"
#include "content/CloudDialog.h"
#include "game/backup/CanvasRestoreConfirm.h"
#include "game/battle/GameManager.h"

namespace content {

RestoreConfirmDialog buildRestoreConfirmDialog(engine::Scene& scene, GameManager& gameManager,
                                               engine::GameObject& firebaseConnector,
                                               const RestoreScreen& restore) {
    CloudDialog d = cloudDialog(scene, "CanvasRestoreConfirm", "復元の確認");
    // The question is the screen's whole content.
    d.message->setAnchoredPosition({0, 150});
    d.message->setSizeDelta({800, 600});
    auto& confirm = d.panel->addComponent<CanvasRestoreConfirm>();
    confirm.gameManager = engine::Handle<GameManager>(&gameManager);
    // Dereferenced unchecked, so restore must be the filled result of buildRestoreScreen and not a
    // default one.
    confirm.canvasRestore = *restore.canvasRestore;
    confirm.canvasRestoreConfirm = *d.panel;
    confirm.firebaseConnector = firebaseConnector;
    // These are the restore screen's own fields, so a change made through them shows there.
    confirm.inputFieldId = restore.inputFieldId;
    confirm.inputFieldPw = restore.inputFieldPw;
    onClick(cloudButton(*d.box, "ButtonYes", "はい", ButtonRow::Bottom, Side::Left), confirm,
            &CanvasRestoreConfirm::onClickYes);
    onClick(cloudButton(*d.box, "ButtonNo", "いいえ", ButtonRow::Bottom, Side::Right), confirm,
            &CanvasRestoreConfirm::onClickNo);
    return {d.panel, &confirm};
}

} // namespace content
