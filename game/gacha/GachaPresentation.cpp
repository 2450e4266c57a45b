// The result's presentation: a fixed timeline of timed steps from the
// press, the touch layer that ends it, and the screen's return.
//
// A presentation whose screen is closed before its touch layer shows runs
// on: its steps belong to this component, which lives as long as the scene,
// and every piece, the touch layer and the share button go under the hidden
// screen. They are waiting there when the screen opens again, and the touch
// takes them down as usual; nothing of it reaches another screen. (The
// scene's button guard covers the return button, so only a guard hidden by
// an earlier press's step lets the screen close mid-presentation.)
#include "game/gacha/CanvasGacha.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Image.h"
#include "game/battle/GameManager.h"
#include "game/battle/SceneLookup.h"
#include "game/battle/SharedAudio.h"
#include "game/data/CmnChara.h"
#include "game/services/CountedClose.h"

#include <array>
#include <string_view>

using Common::CmnChara;

namespace {

constexpr std::array<std::string_view, 3> kCapsuleSprites{"Images/capsule_blue", "Images/capsule_orange",
                                                          "Images/capsule_red"};

// FinishGacha takes down the first direct child of each of these names.
constexpr std::array<std::string_view, 6> kPieces{"CapChara(Clone)",       "CapChara10(Clone)",
                                                  "ImageWhiteOut(Clone)",  "ImageGachaBack(Clone)",
                                                  "ObjectCharaCnt(Clone)", "logoMagicUp(Clone)"};

constexpr int kLast = 999;
constexpr int kBeneathLaterChildren = 2;

void playOneShot(const engine::Handle<engine::AudioSource>& source, const engine::AudioClipRef& clip) {
    if (engine::AudioSource* s = source.get())
        s->playOneShot(clip);
}

} // namespace

// The sprite of the first roster entry with that ID; an ID the roster does
// not know (a table from elsewhere) shows the blank picture.
engine::SpriteRef CanvasGacha::charaSprite(const std::string& id) const {
    const std::string* path = CmnChara::imageOf(id);
    if (!path)
        engine::logWarning("gacha: no roster sprite for " + id);
    return scene::loadSprite(engine(), path ? std::string_view(*path) : CmnChara::IMG_NULL);
}

// The copy was made under its parent, so it keeps the template's local
// placement; a sibling value below 999 puts it at the third place.
void CanvasGacha::place(engine::GameObject& copy, int sibling) const {
    if (sibling < kLast)
        copy.setSiblingIndex(kBeneathLaterChildren);
    else
        copy.setAsLastSibling();
}

void CanvasGacha::presentSingle(const std::string& id, std::int32_t count, engine::Random& random) {
    engine::GameObject& f = frame();
    scene::trigger(scene::child(f, "ImageGacha"), "isShake");
    playOneShot(GameManager::audioSourceSE, sound_gacha);
    startStep(DelaySoundPlay(sound_gacha_fan, 1.5f));
    engine::GameObject& copy = scene().instantiate(capsulePrefab, &f);
    capsule = copy;
    scene::setSprite(copy, kCapsuleSprites[static_cast<std::size_t>(random.next(3))]);
    scene().destroyAfter(copy, 2.2);
    engine::SpriteRef sprite = charaSprite(id);
    // Started in this order, the steps due together stack the white-out
    // directly beneath the character and the backdrop beneath both.
    startStep(DelayDispPrefab(capCharaPrefab, sprite, canvasGacha, 2.0f, kBeneathLaterChildren));
    startStep(DelayDispPrefab(imageWhiteOutPrefab, canvasGacha, 2.0f, kBeneathLaterChildren));
    startStep(DelayDispPrefab(imageGachaBackPrefab, canvasGacha, 3.0f, kBeneathLaterChildren));
    startStep(DelayDispCharaCntPrefab(objectCharaCntPrefab, canvasGacha, count, 4.0f, kLast));
    if (count >= 2)
        startStep(DelayDispPrefab(logoMagicUpPrefab, canvasGacha, 4.5f, kLast));
    startStep(DelayTouchScreen(5.0f));
    startStep(DelayButtonEnable(5.1f));
}

void CanvasGacha::presentTen(const Ten& ids) {
    for (int i = 0; i < 3; ++i)
        playOneShot(GameManager::audioSourceSE, sound_gacha);
    startStep(DelaySoundPlay(sound_gacha_fan10, 1.0f));
    engine::GameObject& f = frame();
    scene::trigger(scene::child(f, "ImageGacha"), "isShake");
    engine::GameObject& copy = scene().instantiate(capsulePrefab10, &f);
    capsule = copy;
    scene().destroyAfter(copy, 3.0);
    startStep(DelayDispCharaPrefab10(capCharaPrefab10, ids, canvasGacha, 2.0f, kBeneathLaterChildren));
    startStep(DelayDispPrefab(imageWhiteOutPrefab, canvasGacha, 2.0f, kBeneathLaterChildren));
    startStep(DelayDispPrefab(imageGachaBackPrefab, canvasGacha, 3.0f, kBeneathLaterChildren));
    startStep(DelayTouchScreen(7.0f));
    startStep(DelayButtonEnable(7.1f));
}

engine::Step CanvasGacha::DelaySoundPlay(engine::AudioClipRef clip, float sec) {
    co_await engine::waitSeconds(sec);
    playOneShot(GameManager::audioSourceGacha, clip);
}

engine::Step CanvasGacha::DelayDispPrefab(engine::TemplateRef prefab,
                                          engine::Handle<engine::GameObject> parent, float sec, int sibling) {
    co_await engine::waitSeconds(sec);
    engine::GameObject& copy = scene().instantiate(prefab, &scene::deref(parent, "presentation parent"));
    place(copy, sibling);
}

engine::Step CanvasGacha::DelayDispPrefab(engine::TemplateRef prefab, engine::SpriteRef sprite,
                                          engine::Handle<engine::GameObject> parent, float sec, int sibling) {
    co_await engine::waitSeconds(sec);
    engine::GameObject& copy = scene().instantiate(prefab, &scene::deref(parent, "presentation parent"));
    scene::component<engine::Image>(copy, "Image").setSprite(sprite);
    place(copy, sibling);
}

// A new character shows "New!"; a repeat shows its count with "人目".
engine::Step CanvasGacha::DelayDispCharaCntPrefab(engine::TemplateRef prefab,
                                                  engine::Handle<engine::GameObject> parent, std::int32_t cnt,
                                                  float sec, int sibling) {
    co_await engine::waitSeconds(sec);
    engine::GameObject& copy = scene().instantiate(prefab, &scene::deref(parent, "presentation parent"));
    engine::GameObject& count = scene::child(copy, "TextCharaCnt");
    bool isNew = cnt == 1;
    count.setActive(!isNew);
    if (!isNew)
        scene::setText(count, std::to_string(cnt));
    scene::child(copy, "ImageNinme").setActive(!isNew);
    scene::child(copy, "TextNew").setActive(isNew);
    place(copy, sibling);
}

// The counts are read now, two seconds after the press.
engine::Step CanvasGacha::DelayDispCharaPrefab10(engine::TemplateRef prefab, Ten ids,
                                                 engine::Handle<engine::GameObject> parent, float sec,
                                                 int sibling) {
    co_await engine::waitSeconds(sec);
    engine::GameObject& copy = scene().instantiate(prefab, &scene::deref(parent, "presentation parent"));
    for (std::size_t i = 0; i < ids.size(); ++i)
        scene::component<engine::Image>(scene::child(copy, "ImageChara" + std::to_string(i)), "Image")
            .setSprite(charaSprite(ids[i]));
    for (std::size_t i = 0; i < ids.size(); ++i) {
        std::int32_t cnt = charaCnt[i];
        scene::setText(scene::child(copy, "ImageChara" + std::to_string(i) + "/TextCnt"),
                       cnt == 1 ? std::string("New!") : std::to_string(cnt) + "人目!");
    }
    place(copy, sibling);
}

// The touch layer goes last, over every piece; the share button after it,
// so that it can still be pressed.
engine::Step CanvasGacha::DelayTouchScreen(float sec) {
    co_await engine::waitSeconds(sec);
    engine::GameObject& parent = screen();
    engine::GameObject& layer = scene().instantiate(imageInvisibleGachaTouchPrefab, &parent);
    invisibleGachaTouch = layer;
    layer.setAsLastSibling();
    engine::GameObject& share = scene().instantiate(tweetButtonPrefab, &parent);
    buttonTweet = share;
    share.setAnchors({1, 0}, {1, 0});
    share.setLocalPosition({-80, 250, 0});
}

// Runs at its time even when the touch came first, or a later press has
// shown the guard again meanwhile.
engine::Step CanvasGacha::DelayButtonEnable(float sec) {
    co_await engine::waitSeconds(sec);
    scene::child(frame(), "ImageBtnGuard").setActive(false);
}

// Of each piece, the first of its name goes. So does the first share
// button rather than only the latest one in buttonTweet: when presentations
// overlap (a guard hidden by an earlier press's step lets a second press
// through), each touch then takes one share button with one touch layer,
// and none is left that no touch could remove.
void CanvasGacha::FinishGacha() {
    engine::GameObject& parent = screen();
    scene::child(parent, "ImageFrame/ImageBtnGuard").setActive(false);
    for (std::string_view name : kPieces)
        if (engine::GameObject* piece = parent.find(name))
            scene().destroy(*piece);
    if (tweetButtonPrefab)
        if (engine::GameObject* share = parent.find(tweetButtonPrefab->name + "(Clone)"))
            scene().destroy(*share);
    if (engine::GameObject* layer = parent.find("ImageInvisibleGachaTouch(Clone)"))
        scene().destroy(*layer);
}

// The pieces of a running presentation stay as they are.
void CanvasGacha::ButtonRtn() {
    GameManager& gm = controller();
    countedScreenClose(gm);
    gm.RebornChara(false);
    SharedAudio::endMusicDucking(engine());
    screen().setActive(false);
    gm.passTutorial(GameManager::Tutorial::PostGacha, GameManager::Tutorial::PreChara);
}
