// Tap magic: a tap on the field makes every fielded character cast at its
// nearest monster, and sends a magic shot from the tap point to the first
// monster, where it explodes with half the magic of every owned character.
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleEffect.h"
#include "engine/media/Tween.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Input.h"
#include "game/battle/CanvasGame.h"
#include "game/battle/CharaManager.h"
#include "game/battle/GameManager.h"
#include "game/battle/MonsterManager.h"
#include "game/battle/SceneLookup.h"
#include "game/battle/UnitRules.h"
#include "game/data/CmnChara.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using Common::CmnChara;

namespace {

constexpr float kTapSpacing = 0.5f;
// Flight time of the shot. It has to stay below the one second after which shootMagic destroys the
// shot, so that the arrival callback comes first.
constexpr double kShotSeconds = 0.5;
constexpr engine::Color kMagicPopupColor{0, 1, 1, 1};

// Stops at the nearest 32-bit limit instead of wrapping, so a huge total cannot turn negative.
std::int32_t saturate(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The shot needs a finger lifted in this very frame.
const engine::Touch* firstEndedTouch(const engine::Input& input) {
    for (const engine::Touch& touch : input.touches())
        if (touch.phase == engine::TouchPhase::Ended)
            return &touch;
    return nullptr;
}

// Damage may run hit points below zero; the monster's own step sees it die.
void strike(engine::GameObject& monster, std::int32_t damage) {
    MonsterManager& unit = scene::component<MonsterManager>(monster, "MonsterManager");
    // The damage is widened before the minus sign, since the lowest 32-bit value has no positive
    // counterpart in 32 bits.
    unit.hitPoint = UnitRules::wrapAdd(unit.hitPoint, -std::int64_t{damage});
}

} // namespace

// Turns a magic value into power through the table. Past the last entry each further point adds
// 10, so three points beyond it give the last entry plus 30.
std::int32_t CanvasGame::magicPower(std::int32_t magic) {
    const std::vector<std::int32_t>& table = CmnChara::magicPower();
    constexpr std::int32_t last = static_cast<std::int32_t>(CmnChara::kMagicEntries) - 1;
    if (magic > last)
        return saturate(std::int64_t{table[last]} + 10 * (std::int64_t{magic} - last));
    // A negative value can only come from a damaged record; it casts as 0.
    return table[static_cast<std::size_t>(std::max(magic, 0))];
}

// Sums over the characters in the controller's dictionary, fielded or not. The halving is done
// once on the 64-bit total: powers 5 and 5 give 5, where halving each first would give 4.
std::int32_t CanvasGame::totalMagicPower() const {
    std::int64_t total = 0;
    for (const auto& [id, entity] : controller().dicCharaEntity)
        total += magicPower(entity.magic);
    return saturate(total / 2);
}

void CanvasGame::ClickInvisibleScreen() {
    // A tap that comes too soon is dropped whole and does not restart the interval.
    if (timeElapsed < kTapSpacing)
        return;
    timeElapsed = 0;
    // The early returns in shootMagic end only the shot; the characters still cast when there was
    // no lifted finger or no target.
    shootMagic();
    castCharaMagic();
}

void CanvasGame::shootMagic() {
    const engine::Touch* touch = firstEndedTouch(engine::Input::of(engine()));
    if (!touch)
        return;
    GameManager& gm = controller();
    // Done before the search for a target, so a tap on a field without monsters records the time
    // as well.
    if (gm.flgHouchiExp)
        gm.storeGameEndTime();
    // monsterObject and vec carry the target and its place to explodeMagic and have room for one
    // shot only. Clearing the handle first means that a tap which finds no monster leaves no old
    // target behind.
    monsterObject = {};
    engine::GameObject& field = scene::deref(canvasField, "canvasField");
    engine::GameObject* target = field.find(UnitRules::kMonsterUnit);
    if (!target)
        return;
    monsterObject = *target;
    if (engine::AudioSource* se = GameManager::audioSourceSE.get())
        se->playOneShot(sound_MagicShot);

    engine::Camera* camera = engine::Camera::main(scene());
    if (!camera)
        throw std::runtime_error("the scene has no main camera");
    engine::Vec3 world = camera->screenToWorld(touch->position);
    engine::GameObject& shot = scene().instantiate(effectTabPrefab, &field);
    // Placed in world space first, then read back below as a local position, because the path and
    // the target's position are in the field's local space.
    shot.setPosition({world.x, world.y, 0});
    shot.setLocalRotation(0);
    // The target's place is fixed here; the shot flies to this point even if the monster moves on.
    vec = target->localPosition();
    vec.z = 0;
    engine::Vec3 from = shot.localPosition();
    // The bend pushes the curve outward, above or below according to the start's height: a start
    // at (100, -50) bends through (150, -300).
    engine::Vec3 bend{1.5f * from.x, from.y >= 0 ? 300.0f : -300.0f, 0};
    // The tween may end after this canvas is gone, so the callback holds a handle and checks it
    // rather than capturing this.
    engine::Handle<CanvasGame> self(*this);
    engine::PathTweenOptions options;
    options.resolution = 10;
    options.ease = engine::Ease::OutQuad;
    options.onComplete = [self] {
        if (CanvasGame* c = self.get())
            c->explodeMagic();
    };
    engine::tweenLocalPath(shot, {bend, vec}, kShotSeconds, std::move(options));
    scene().destroyAfter(shot, 1.0);
}

void CanvasGame::castCharaMagic() {
    // Handles are gathered before any cast, because casting spawns objects and could change the
    // list of children during the walk. Each handle is checked again before its turn.
    std::vector<engine::Handle<engine::GameObject>> charas;
    for (const auto& child : scene::deref(canvasField, "canvasField").children())
        if (child->name() == UnitRules::kCharaUnit)
            charas.emplace_back(*child);
    for (const auto& chara : charas)
        if (engine::GameObject* c = chara.get())
            castOn(*c);
}

// Draws, in order: the damage factor, then (as the popup starts) its delay.
void CanvasGame::castOn(engine::GameObject& chara) {
    CharaManager& unit = scene::component<CharaManager>(chara, "CharaManager");
    // Each character picks its own target, so several may hit the same monster; with none found,
    // no random number is drawn and no aura appears.
    engine::GameObject* monster = unit.searchNearObject(chara);
    if (!monster)
        return;
    int r = CmnChara::random().range(95, 106);
    std::int32_t damage = UnitRules::percentDamage(r, magicPower(unit.magic));
    // The hit points drop at once, while the number follows after a short random delay.
    strike(*monster, damage);
    scene::component<MonsterManager>(*monster, "MonsterManager").isMagicked = true;
    startStep(DelayPopupMagicDamage(damage, engine::Handle<engine::GameObject>(*monster)));

    engine::GameObject& aura = UnitRules::spawnFor(effectAuraPrefab, chara, 1.0);
    // Local zero puts the aura at the origin of its parent. The spark lifetime below grows with
    // magic: a value of 200 gives 0.5 and 0.7.
    aura.setLocalPosition({0, 0, 0});
    scene::component<engine::ParticleEffect>(scene::child(aura, "Shock/par1"), "ParticleEffect")
        .setStartLifetime(0.5, 0.5 + unit.magic * 0.001);
}

// Waits up to about half a second, so numbers from characters casting together do not all appear
// at the same moment.
engine::Step CanvasGame::DelayPopupMagicDamage(std::int32_t damage,
                                               engine::Handle<engine::GameObject> monster) {
    int w = CmnChara::random().range(0, 50);
    co_await engine::waitSeconds(w / 100.0);
    engine::GameObject* target = monster.get();
    // The monster may have died during the wait; its number is then dropped, and the choice
    // between the two popups is not drawn.
    if (!target)
        co_return;
    bool second = CmnChara::random().range(0, 2) == 1;
    engine::GameObject& popup = UnitRules::spawnDamageNumber(
        second ? popupMagicDamagePrefab2 : popupMagicDamagePrefab, *target, damage);
    scene::setColor(popup, kMagicPopupColor);
}

// At the shot's arrival. The factor is drawn even when the target is gone;
// the explosion is drawn where the target stood at the tap.
void CanvasGame::explodeMagic() {
    int r = CmnChara::random().range(90, 111);
    // Worked out on arrival, so it reflects the characters owned at that moment rather than at the
    // tap.
    std::int32_t damage = UnitRules::percentDamage(r, totalMagicPower());
    engine::GameObject* target = monsterObject.get();
    if (!target)
        return;
    engine::GameObject& field = scene::deref(canvasField, "canvasField");
    // vec was taken in the field's local space, so the effect must be placed under the field for
    // the point to match.
    UnitRules::spawnFor(effectExplodePrefab, field, 1.0).setLocalPosition(vec);
    engine::GameObject& popup = UnitRules::spawnFor(popupTotalMagicDamagePrefab, *target, 1.0);
    scene::setText(popup, std::to_string(damage));
    // The total damage lands here, when the shot arrives, and goes to the monster chosen at the
    // tap wherever it now stands.
    strike(*target, damage);
}
