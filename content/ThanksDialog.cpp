/*
 * Supplies the title and text of the thanks page and leaves the building of the dialog to
 * infoDialog.
 */
#include "content/ThanksDialog.h"

#include "content/InfoDialog.h"
#include "game/menus/InfoDialogs.h"

namespace content {

ThanksDialog buildThanksDialog(engine::Scene& scene) {
    const InfoPage page{1000, "Special Thanks", "TextThanks",
                        "遊んでくださっている皆さま\n"
                        "絵と音を作ってくださった皆さま\n"
                        "テストに協力してくださった皆さま\n\n"
                        "本当にありがとうございます！",
                        40};
    // infoDialog returns a reference, so the pointer is set.
    return {&infoDialog(scene, "CanvasThanks", page, &CanvasThanks::canvasThanks)};
}

} // namespace content
