/*
 * Sets up the title's sound at start, then waits for its two buttons. The start button stops the
 * music, runs the controller's Init and hides the panel, while the skip button only ends the title
 * animation.
 */
#include "game/menus/CanvasTitle.h"

#include "engine/core/Log.h"
#include "engine/media/Animator.h"
#include "engine/media/AudioSource.h"
#include "game/battle/GameManager.h"
#include "game/battle/SceneLookup.h"
#include "game/battle/SharedAudio.h"

void CanvasTitle::start() {
    // Fewer than three sources fail here, naming the object, before any is read.
    SharedAudio::take(scene::deref(gameManager, "gameManager"), *this);
    if (engine::AudioSource* music = audioSourceBGM.get()) {
        music->setClip(bgm_opening);
        music->play();
    }
}

void CanvasTitle::ButtonStart() {
    GameManager& gm = scene::component<GameManager>(scene::deref(gameManager, "gameManager"), "GameManager");
    if (gm.isStartPushed) {
        engine::logInfo("the game has already started");
        return;
    }
    if (engine::AudioSource* music = audioSourceBGM.get())
        music->stop();
    // Set before Init, so a press after a failed Init meets the check above. The panel is hidden
    // last, once Init has returned.
    gm.isStartPushed = true;
    gm.Init();
    scene::deref(canvasTitle, "canvasTitle").setActive(false);
}

void CanvasTitle::ButtonSkip() {
    engine::GameObject& anime =
        scene::child(scene::deref(canvasTitle, "canvasTitle"), "ImageTitleBack/TitleAnimeObject");
    auto& animator = scene::component<engine::Animator>(anime, "Animator");
    // The jump follows a play of the current state, so no state name is needed here.
    animator.play(animator.currentState());
    animator.jumpToEnd();
    scene::child(anime, "ButtonSkip").setActive(false);
}
