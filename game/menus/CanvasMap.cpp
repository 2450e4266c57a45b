/*
 * Draws the stage map one chapter at a time from the controller's current stage. The version
 * without an argument colours the chapter markers and then hands the current chapter to the
 * version that takes one, which fills in the title, the eleven cells and the roads. The only state
 * kept between draws is the token's handle, so the old token is removed before each redraw and
 * when the map closes.
 */
#include "game/menus/CanvasMap.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/battle/GameManager.h"
#include "game/battle/SceneLookup.h"
#include "game/data/CmnStage.h"

#include <string>

using Common::CmnStage;

namespace {
constexpr std::int32_t kStagesPerCell = 100;
constexpr std::int32_t kLastCell = CmnStage::kColumns - 1; // stage 5000 alone
} // namespace

std::int32_t CanvasMap::chapterOf(std::int32_t stage) {
    // Both ends are clamped, so the result is always a valid row: stage 999 gives 0, 2345 gives 2,
    // and 5000, which plain division would put at 5, stays at 4.
    if (stage < kStagesPerChapter)
        return 0;
    if (stage >= (kChapters - 1) * kStagesPerChapter)
        return kChapters - 1;
    return stage / kStagesPerChapter;
}

engine::GameObject& CanvasMap::mapImage() const {
    return scene::child(scene::deref(canvasMap, "canvasMap"), "ImageMap");
}

// Markers are numbered from 2, as chapter 0 has none. Whitening them all first clears the colours
// of an earlier draw. At stage 2345 the chapter is 2, so markers 2 and 3 turn green while 4 and 5
// stay white.
void CanvasMap::DisplayVgnt() {
    std::int32_t stage = scene::deref(gameManager, "gameManager").stage;
    engine::GameObject& map = mapImage();
    for (int marker = 2; marker <= kChapters; ++marker)
        scene::setSprite(scene::child(map, "ImagePos_" + std::to_string(marker)), "Images/03_white");
    std::int32_t chapter = chapterOf(stage);
    for (int marker = 2; marker <= chapter + 1; ++marker)
        scene::setSprite(scene::child(map, "ImagePos_" + std::to_string(marker)), "Images/03_green");
    DisplayVgnt(chapter);
}

// The grid is chosen for the whole chapter: a chapter reached shows every
// cell's vignette, also those beyond the current stage.
void CanvasMap::DisplayVgnt(std::int32_t pos) {
    // Rejected before anything is touched, so the chapter already drawn and its token stay as they
    // are.
    if (pos < 0 || pos >= kChapters) {
        engine::logError("the map has no chapter " + std::to_string(pos));
        return;
    }
    destroyToken();
    std::int32_t stage = scene::deref(gameManager, "gameManager").stage;
    engine::GameObject& map = mapImage();
    auto row = static_cast<std::size_t>(pos);
    scene::setText(scene::child(map, "TextChapter"), kChapterTitles[row]);
    std::int32_t first = pos * kStagesPerChapter;
    const CmnStage::Grid& vignettes = stage >= first ? CmnStage::stageVgnt() : CmnStage::stageVgntNull();
    for (std::size_t i = 0; i < CmnStage::kColumns; ++i) {
        engine::GameObject& cell = scene::child(map, "ImageStage_" + std::to_string(i));
        // Cell 10 of chapters 0 to 3 has no name: "Images/" loads a stand-in,
        // and the cell is hidden below.
        scene::setSprite(cell, "Images/" + vignettes[row][i]);
        scene::setText(scene::child(cell, "Text"), CmnStage::stageText()[row][i]);
    }
    // The token goes on a cell only when the current stage lies in the drawn chapter: stage 2345
    // in chapter 2 gives (2345 - 2000) / 100, which is cell 3.
    if (stage >= first && stage < first + kStagesPerChapter)
        placeToken(scene::child(map, "ImageStage_" + std::to_string((stage - first) / kStagesPerCell)));
    if (stage >= GameManager::MAX_STAGE)
        placeToken(scene::child(map, "ImageStage_" + std::to_string(kLastCell)));
    // The last chapter ends in an eleventh cell with its own road; the others show the road onward
    // instead.
    bool last = pos >= kChapters - 1;
    scene::child(map, "ImageRoad10").setActive(last);
    scene::child(map, "ImageRoadTo").setActive(!last);
    scene::child(map, "ImageStage_" + std::to_string(kLastCell)).setActive(last);
}

// Kept at its local placement under the cell, at the cell's centre, drawn
// over the cell's label.
void CanvasMap::placeToken(engine::GameObject& cell) {
    engine::GameObject& token = scene().instantiate(battleTokenPrefab);
    battleToken = token;
    token.setParent(&cell, engine::KeepPlacement::Local);
    token.setLocalPosition({0, 0, 0});
    token.setAsLastSibling();
}

void CanvasMap::destroyToken() {
    // The handle may be empty, as on the first draw, and then there is nothing to destroy.
    if (engine::GameObject* token = battleToken.get())
        scene().destroy(*token);
    battleToken.reset();
}

void CanvasMap::ButtonRtn() {
    destroyToken();
    scene::deref(canvasMap, "canvasMap").setActive(false);
}
