// The line-up: forming it anew, rebuilding it in place, and the rankings and
// queries the screens use.
#include "game/battle/GameManager.h"

#include "engine/core/Engine.h"
#include "game/battle/CharaManager.h"
#include "game/battle/SceneLookup.h"
#include "game/data/CmnChara.h"

#include <algorithm>
#include <map>
#include <stdexcept>

using Common::CmnChara;

namespace {

// This name alone tells character units from the field's other children, so a unit renamed after
// spawning would no longer be counted, cleared or replaced here.
constexpr std::string_view kCharaUnit = "CharaObject(Clone)";

// Stable, so equal levels keep the order in which the caller collected them. That order decides
// who makes the cut when a tie falls on the limit.
void sortByLevelDesc(GameManager::Ranking& ranking) {
    std::stable_sort(ranking.begin(), ranking.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
}

} // namespace

// Returns a separate list, so callers can destroy or spawn units while looping without changing
// the child list they walk.
std::vector<engine::GameObject*> GameManager::fieldedCharas() const {
    std::vector<engine::GameObject*> out;
    for (const auto& c : field().children())
        if (c->name() == kCharaUnit)
            out.push_back(c.get());
    return out;
}

engine::GameObject& GameManager::spawnChara(const std::string& id, const CharaEntity& entity) {
    engine::GameObject& unit = scene().instantiate(charaObjectPrefab, &field());
    charaObject = unit;
    const std::string* sprite = CmnChara::imageOf(id);
    if (!sprite)
        throw std::out_of_range("no sprite for " + id);
    scene::setSprite(scene::child(unit, "ImageChara"), *sprite);
    auto& chara = scene::component<CharaManager>(unit, "CharaManager");
    chara.gameManager = engine::Handle<GameManager>(this);
    chara.canvasGame = canvasGame;
    chara.canvasField = canvasField;
    chara.i_chara = id;
    // The stats are a copy taken at spawn time, and the unit starts with full hit points.
    // RebornChara later compares this copied level with the current one in dicCharaEntity.
    chara.level = entity.level;
    chara.hitPointMax = entity.hitPointMax;
    chara.attack = entity.attack;
    chara.defence = entity.defence;
    chara.magic = entity.magic;
    chara.hitPoint = entity.hitPointMax;
    // Units land at or to the right of x = 0, the line where monsters stop walking. Draws of 100
    // and 100 give the position (100, -300).
    float a = static_cast<float>(rng().next(400));
    float b = static_cast<float>(rng().next(800));
    unit.setLocalPosition({a, b - 400, 0});
    return unit;
}

engine::Step GameManager::DispAllChara(float sec) {
    // The main screen runs this too, so the controller may be gone by then.
    engine::Handle<GameManager> self(this);
    co_await engine::waitSeconds(sec);
    // No member may be touched between the wait and this check, as the object behind this could
    // already be destroyed.
    if (!self)
        co_return;
    for (engine::GameObject* unit : fieldedCharas())
        scene().destroy(*unit);
    Ranking ranking;
    // Reads the table directly, whereas CharaOrderDesc takes only the IDs listed in
    // CmnChara::mapId.
    for (const auto& [id, entity] : dicCharaEntity)
        ranking.emplace_back(id, entity.level);
    sortByLevelDesc(ranking);
    if (ranking.size() > MAX_CHARA_CNT)
        ranking.resize(MAX_CHARA_CNT);
    // Each ID was taken from the table just above, so the lookup finds an entry.
    for (const auto& [id, level] : ranking)
        spawnChara(id, *dicCharaEntity.find(id));
}

// Walks the known IDs and skips those without an entry in dicCharaEntity. The result is not cut to
// MAX_CHARA_CNT; callers apply the limit themselves.
GameManager::Ranking GameManager::CharaOrderDesc() const {
    Ranking ranking;
    for (const auto& [shortName, id] : CmnChara::mapId())
        if (const CharaEntity* entity = dicCharaEntity.find(id))
            ranking.emplace_back(id, entity->level);
    sortByLevelDesc(ranking);
    return ranking;
}

// Brings the field in line with the ranking without clearing it, so units that stay keep their
// position and, unless hpFull is set, their hit points. Free places are filled first; after that a
// stronger newcomer replaces the weakest remaining unit. On a full field whose lowest levels are 3
// and 5, newcomers of level 9 and 4 lead to one swap: 9 replaces 3, but 4 does not beat 5.
void GameManager::RebornChara(bool hpFull) {
    if (isBossBattle || !canDispZako)
        return;
    Ranking ranking = CharaOrderDesc();
    // The first unit of each roster ID on the field, with the level it was
    // spawned at; the field list goes lowest first, ties in child order.
    std::map<std::string, engine::GameObject*, std::less<>> fielded;
    std::vector<std::pair<std::string, std::int32_t>> fieldList;
    for (engine::GameObject* unit : fieldedCharas()) {
        auto& chara = scene::component<CharaManager>(*unit, "CharaManager");
        if (fielded.emplace(chara.i_chara, unit).second)
            fieldList.emplace_back(chara.i_chara, chara.level);
    }
    std::stable_sort(fieldList.begin(), fieldList.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    std::size_t cursor = 0;
    for (const auto& [id, level] : ranking) {
        if (auto it = fielded.find(id); it != fielded.end()) {
            // Healing goes up to the maximum copied at spawn; the unit's level and other stats are
            // not refreshed from the table.
            if (hpFull) {
                auto& chara = scene::component<CharaManager>(*it->second, "CharaManager");
                chara.hitPoint = chara.hitPointMax;
            }
        } else if (fielded.size() < MAX_CHARA_CNT) {
            fielded.emplace(id, &spawnChara(id, *dicCharaEntity.find(id)));
        } else if (cursor < fieldList.size() && fieldList[cursor].second < level) {
            // The entry at cursor is still in fielded, because units are erased only here and
            // cursor then moves past them. Newcomers are not added to fieldList, so one pass
            // cannot evict a unit it has just spawned.
            auto weakest = fielded.find(fieldList[cursor].first);
            scene().destroy(*weakest->second);
            fielded.erase(weakest);
            fielded.emplace(id, &spawnChara(id, *dicCharaEntity.find(id)));
            ++cursor;
        }
    }
}

// Answers from the ranking, not from the units on the field, so it can differ from what is
// displayed until the field is rebuilt.
bool GameManager::isCharaStamen(std::string_view i_chara) const {
    Ranking ranking = CharaOrderDesc();
    std::size_t n = std::min<std::size_t>(ranking.size(), MAX_CHARA_CNT);
    return std::any_of(ranking.begin(), ranking.begin() + static_cast<std::ptrdiff_t>(n),
                       [&](const auto& entry) { return entry.first == i_chara; });
}

namespace {

template <class Field>
bool countReaches(const GameManager::CharaTable& table, std::int32_t target, std::int32_t charaCnt,
                  Field field) {
    // A target of 0 counts as reached even with an empty table and whatever charaCnt asks for.
    // Otherwise, levels 5, 8 and 10 with target 8 give a count of 2, which satisfies a charaCnt of
    // 2 but not 3.
    if (target == 0)
        return true;
    std::int32_t count = 0;
    for (const auto& [id, entity] : table)
        if (field(entity) >= target)
            ++count;
    return count >= charaCnt;
}

} // namespace

bool GameManager::IsReachedLevel(std::int32_t targetLevel, std::int32_t charaCnt) const {
    return countReaches(dicCharaEntity, targetLevel, charaCnt, [](const CharaEntity& e) { return e.level; });
}

bool GameManager::IsReachedMagic(std::int32_t targetMagic, std::int32_t charaCnt) const {
    return countReaches(dicCharaEntity, targetMagic, charaCnt, [](const CharaEntity& e) { return e.magic; });
}
