/*
 * Builds the password reset panel on the shared cloud dialog: CanvasResetPw sits on the panel,
 * while the input field and the two buttons go into the dialog's box. The component is given its
 * references before its two click handlers are bound.
 */
#include "content/ResetPwScreen.h"

#include "content/Bind.h"
#include "content/CloudDialog.h"
#include "game/backup/CanvasResetPw.h"
#include "game/battle/GameManager.h"

namespace content {

ResetPwScreen buildResetPwScreen(engine::Scene& scene, GameManager& gameManager,
                                 engine::GameObject& firebaseConnector, engine::GameObject& canvasBackup) {
    CloudDialog d = cloudDialog(scene, "CanvasResetPw", "パスワード再設定");
    auto& reset = d.panel->addComponent<CanvasResetPw>();
    reset.gameManager = engine::Handle<GameManager>(&gameManager);
    // The backup screen has to be built first, since it is passed in by reference.
    reset.canvasBackup = canvasBackup;
    reset.canvasResetPW = *d.panel;
    reset.firebaseConnector = firebaseConnector;
    reset.inputFieldId = cloudField(*d.box, "InputFieldId", FieldRow::Id);
    onClick(cloudButton(*d.box, "ButtonReset", "メール送信", ButtonRow::Bottom, Side::Left), reset,
            &CanvasResetPw::onClickReset);
    onClick(cloudButton(*d.box, "ButtonCancel", "戻る", ButtonRow::Bottom, Side::Right), reset,
            &CanvasResetPw::onClickCancel);
    return {d.panel, &reset};
}

} // namespace content
