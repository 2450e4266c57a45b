/*
 * Picks the character a draw yields and records it in the table of owned characters. Drawer::draw
 * only reads the table: it takes a uniform candidate first, and the walk may then replace it with
 * an owned character. applyDraw is the step that changes the table, so a caller that draws and
 * applies in turn lets each later draw see the earlier results.
 */
#include "game/gacha/GachaRules.h"

#include "engine/core/Log.h"
#include "game/data/CmnChara.h"

#include <algorithm>
#include <array>

using Common::CmnChara;

namespace GachaRules {

namespace {

// Indexed by v + 3.
constexpr std::array<std::int32_t, 7> kFlavorChance{40, 30, 20, 20, 20, 30, 40};

const char* flavorLine(bool level, bool ascending) {
    if (level)
        return ascending ? "レベルフレーバー：少" : "レベルフレーバー：多";
    return ascending ? "魔力フレーバー：少" : "魔力フレーバー：多";
}

} // namespace

std::int32_t flavorChance(std::int32_t v) {
    // This check also keeps the index v + 3 within 0 to 6.
    if (v < -3 || v > 3)
        return 20;
    return kFlavorChance[static_cast<std::size_t>(v + 3)];
}

std::string Drawer::draw(engine::Random& random, const CharaEntityMap& table, Flavor flavor) {
    const std::vector<std::string>& roster = CmnChara::id();
    auto rosterSize = static_cast<int>(CmnChara::mapId().size());
    std::string candidate = roster[static_cast<std::size_t>(random.next(rosterSize))];
    if (flavor.level == 0 && flavor.magic == 0)
        return candidate;
    // Half of the draws with a slider set stop here: 0 to 49 goes on to the walk, 50 to 99 keeps
    // the candidate.
    if (random.next(100) > 49)
        return candidate;
    Dimension dimension = Dimension::Magic;
    if (flavor.level != 0 && flavor.magic == 0)
        dimension = Dimension::Level;
    else if (flavor.level != 0)
        dimension = random.next(100) <= 49 ? Dimension::Level : Dimension::Magic;
    std::int32_t v = dimension == Dimension::Level ? flavor.level : flavor.magic;
    // The walk's result points at a key inside the table, so it is copied out before the table can
    // change.
    if (const std::string* taken = walk(random, table, dimension, v))
        return *taken;
    return candidate;
}

const std::string* Drawer::walk(engine::Random& random, const CharaEntityMap& table, Dimension dimension,
                                std::int32_t v) {
    m_list.clear();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const CharaEntity& e = table.entry(i).second;
        m_list.emplace_back(dimension == Dimension::Level ? e.level : e.magic, i);
    }
    // Equal values keep the table's order: the place breaks ties, which
    // sorts as a stable sort would without its buffer.
    bool ascending = v < 0;
    std::sort(m_list.begin(), m_list.end(), [ascending](const auto& a, const auto& b) {
        if (a.first != b.first)
            return ascending ? a.first < b.first : a.first > b.first;
        return a.second < b.second;
    });
    engine::logDebug(flavorLine(dimension == Dimension::Level, ascending));
    std::int32_t chance = flavorChance(v);
    // Each entry gets its own roll, so the front of the order is favoured: at 40 percent the first
    // is taken in 40 of 100 walks, the second in 24, the third in about 14. An empty table, or no
    // hit, leaves the candidate standing.
    for (const auto& [value, place] : m_list)
        if (random.next(100) < chance)
            return &table.entry(place).first;
    return nullptr;
}

std::int32_t applyDraw(CharaEntityMap& table, const std::string& id) {
    CharaEntity* owned = table.find(id);
    if (!owned) {
        table.insertOrAssign(id, newCharaRecord());
        return 1;
    }
    // Compared before adding, so 9998 becomes 9999 and 9999 stays; a value above the cap comes
    // down to it.
    if (owned->magic <= kMagicCap - 1)
        owned->magic += 1;
    else
        owned->magic = kMagicCap;
    return owned->magic;
}

} // namespace GachaRules
