/*
 * Assembles the backup dialog from the shared cloud dialog parts and binds its four buttons to one
 * CanvasBackup component. The result hands back both the panel and the component, so the caller
 * can go on wiring it.
 */
#include "content/BackupScreen.h"

#include "content/Bind.h"
#include "content/CloudDialog.h"
#include "game/backup/CanvasBackup.h"
#include "game/battle/GameManager.h"

namespace content {

BackupScreen buildBackupScreen(engine::Scene& scene, GameManager& gameManager,
                               engine::GameObject& firebaseConnector) {
    CloudDialog d = cloudDialog(scene, "CanvasBackup", "データのバックアップ");
    // The component sits on the panel itself, while the fields and buttons go into the box inside
    // it.
    auto& backup = d.panel->addComponent<CanvasBackup>();
    backup.gameManager = engine::Handle<GameManager>(&gameManager);
    backup.canvasBackup = *d.panel;
    backup.firebaseConnector = firebaseConnector;
    backup.inputFieldId = cloudField(*d.box, "InputFieldId", FieldRow::Id);
    backup.inputFieldPw = cloudField(*d.box, "InputFieldPw", FieldRow::Password);
    // Row and side place each button: the two account actions share the Extra row, with OK and
    // Cancel in the Bottom row.
    onClick(cloudButton(*d.box, "ButtonCreateId", "ID新規作成", ButtonRow::Extra, Side::Left), backup,
            &CanvasBackup::onClickCreateId);
    onClick(cloudButton(*d.box, "ButtonResetPW", "パスワード再設定", ButtonRow::Extra, Side::Right), backup,
            &CanvasBackup::onClickResetPW);
    onClick(cloudButton(*d.box, "ButtonOK", "バックアップ", ButtonRow::Bottom, Side::Left), backup,
            &CanvasBackup::onClickOk);
    onClick(cloudButton(*d.box, "ButtonCancel", "戻る", ButtonRow::Bottom, Side::Right), backup,
            &CanvasBackup::onClickCancel);
    return {d.panel, &backup};
}

} // namespace content
