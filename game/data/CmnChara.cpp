#include "game/data/CmnChara.h"

#include <array>
#include <cmath>

namespace Common {

namespace {

struct RosterEntry {
    std::string_view id;
    std::string_view shortName;
    std::string_view longName;
    std::string_view spritePath;
};

#define VANTREK_ROSTER_ENTRY(ID, SHORT, LONG, SPRITE) RosterEntry{#ID, SHORT, LONG, "Images/SD/sd_" SPRITE},
constexpr std::array kRoster{VANTREK_ROSTER(VANTREK_ROSTER_ENTRY)};
#undef VANTREK_ROSTER_ENTRY
static_assert(kRoster.size() == CmnChara::kRosterSize);

// Growth rates by the level reached, each band up to and including `upTo`.
struct LevelBand {
    int upTo;
    double hitPointAndAttack;
    double defence;
    double exp;
};
constexpr LevelBand kLevelBands[] = {
    {50, 1.05, 1.05, 1.05},    {100, 1.02, 1.02, 1.05},   {200, 1.01, 1.01, 1.01},
    {700, 1.005, 1.005, 1.01}, {800, 1.005, 1.001, 1.01}, {1000, 1.005, 1.0005, 1.01},
};

const LevelBand& levelBand(int level) {
    for (const auto& band : kLevelBands)
        if (level <= band.upTo)
            return band;
    return kLevelBands[std::size(kLevelBands) - 1];
}

// The exp sequence starts over at these levels instead of growing.
double expRestart(int level) {
    switch (level) {
    case 11:
        return 500;
    case 21:
        return 1000;
    case 31:
        return 2000;
    default:
        return 0;
    }
}

// Each level multiplies the unrounded value of the level before, in double
// precision; only the stored row is rounded down. Single precision loses
// whole points (104 hit points at level 2 instead of 105).
std::vector<CharaEntity> buildLevelTable() {
    double hp = 100, attack = 10, defence = 8, exp = 100;
    std::vector<CharaEntity> rows;
    rows.reserve(CmnChara::kLevelRows);
    for (int level = 1; level <= static_cast<int>(CmnChara::kLevelRows); ++level) {
        if (level > 1) {
            const auto& band = levelBand(level);
            hp *= band.hitPointAndAttack;
            attack *= band.hitPointAndAttack;
            defence *= band.defence;
            double restart = expRestart(level);
            exp = restart > 0 ? restart : exp * band.exp;
        }
        auto whole = [](double v) { return static_cast<std::int32_t>(std::floor(v)); };
        rows.emplace_back(level, whole(hp), whole(hp), whole(attack), whole(defence), 0, whole(exp));
    }
    return rows;
}

// Rates of the magic-power chain as exact fractions, by magic value up to
// and including `upTo`.
struct MagicBand {
    int upTo;
    std::int64_t numerator;
    std::int64_t denominator;
};
constexpr MagicBand kMagicBands[] = {
    {10, 6, 5}, {20, 11, 10}, {30, 21, 20}, {40, 51, 50}, {100, 101, 100}, {1000, 201, 200},
};

// Each entry is the one before times its rate, rounded up. Integer
// arithmetic keeps products that land on a whole number exact
// (1200 × 1.005 is 1206, not 1207).
std::vector<std::int32_t> buildMagicPower() {
    std::vector<std::int32_t> power{0, 2};
    power.reserve(CmnChara::kMagicEntries);
    const MagicBand* band = kMagicBands;
    for (int m = 2; m < static_cast<int>(CmnChara::kMagicEntries); ++m) {
        if (m > band->upTo)
            ++band;
        std::int64_t product = std::int64_t{power.back()} * band->numerator;
        power.push_back(static_cast<std::int32_t>((product + band->denominator - 1) / band->denominator));
    }
    return power;
}

// Built in the order the statics are declared to be built; the generator's
// seed is taken here, once per process.
struct CharaStatics {
    std::vector<std::string> id;
    std::vector<std::int32_t> magicPower = buildMagicPower();
    engine::Random random = engine::Random::create("battle");
    CmnChara::NameMap mapId;
    CmnChara::NameMap mapImage;
    CmnChara::NameMap mapLongName;
    std::vector<CharaEntity> charaLevelStatus;

    CharaStatics() : id(rosterIds()) {
        // Member initialisers above run in declaration order: id, magicPower,
        // random; the maps and the level table follow here.
        for (const auto& entry : kRoster) {
            std::string shortName(entry.shortName);
            mapId.insertOrAssign(shortName, std::string(entry.id));
            mapImage.insertOrAssign(shortName, std::string(entry.spritePath));
            mapLongName.insertOrAssign(shortName, std::string(entry.longName));
        }
        charaLevelStatus = buildLevelTable();
    }

    static std::vector<std::string> rosterIds() {
        std::vector<std::string> ids;
        for (const auto& entry : kRoster)
            ids.emplace_back(entry.id);
        return ids;
    }
};

CharaStatics& statics() {
    static CharaStatics instance;
    return instance;
}

} // namespace

const std::vector<std::string>& CmnChara::id() { return statics().id; }
const CmnChara::NameMap& CmnChara::mapId() { return statics().mapId; }
const CmnChara::NameMap& CmnChara::mapImage() { return statics().mapImage; }
const CmnChara::NameMap& CmnChara::mapLongName() { return statics().mapLongName; }
const std::string* CmnChara::shortNameOf(std::string_view id) {
    for (const auto& [shortName, rosterId] : mapId())
        if (rosterId == id)
            return &shortName;
    return nullptr;
}
const std::string* CmnChara::imageOf(std::string_view id) {
    const std::string* shortName = shortNameOf(id);
    return shortName ? mapImage().find(*shortName) : nullptr;
}
const std::vector<CharaEntity>& CmnChara::charaLevelStatus() { return statics().charaLevelStatus; }
const std::vector<std::int32_t>& CmnChara::magicPower() { return statics().magicPower; }
engine::Random& CmnChara::random() { return statics().random; }

} // namespace Common
