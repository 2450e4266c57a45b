#include "game/data/CmnMonster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace Common {

namespace {

constexpr int kStages = static_cast<int>(CmnMonster::kStageRows);

// Picture numbers with no ordinary sprite: the boss pictures, and 24 and
// 227 to 230, which have no picture at all.
constexpr int kMissingPictures[] = {13,  24,  67,  70,  75,  89,  110, 120, 160, 162, 164, 170,
                                    227, 228, 229, 230, 240, 250, 251, 252, 253, 254, 255, 256,
                                    257, 258, 259, 260, 261, 263, 264, 280, 281, 288, 289};
constexpr int kLastPicture = 290;
static_assert(kLastPicture - std::size(kMissingPictures) == 255, "255 distinct ordinary sprites");

int pictureGroup(int picture) { return picture <= 50 ? 1 : (picture - 1) / 10 - 2; }

std::string monsterPath(int picture) {
    char name[32];
    std::snprintf(name, sizeof name, "mon_%02d_%03d", pictureGroup(picture), picture);
    return std::string("Images/Monster/Normal/") + name;
}

// 255 distinct paths in picture order, repeated to fill the list.
std::vector<std::string> buildMonsterImage() {
    std::vector<std::string> distinct;
    for (int picture = 1; picture <= kLastPicture; ++picture)
        if (std::find(std::begin(kMissingPictures), std::end(kMissingPictures), picture) ==
            std::end(kMissingPictures))
            distinct.push_back(monsterPath(picture));
    std::vector<std::string> images;
    images.reserve(CmnMonster::kMonsterImages);
    for (std::size_t k = 0; k < CmnMonster::kMonsterImages; ++k)
        images.push_back(distinct[k % distinct.size()]);
    return images;
}

// Boss sprites in list order. The variant of picture 13 carries group 02,
// not the 01 its picture number gives.
constexpr const char* kBossNames[] = {
    "mon_26_289",  "mon_01_013",  "mon_04_067",   "mon_04_070",  "mon_05_075",  "mon_06_089",   "mon_08_110",
    "mon_09_120",  "mon_13_160",  "mon_14_162",   "mon_14_164",  "mon_14_170",  "mon_21_240",   "mon_22_250",
    "mon_23_251",  "mon_23_252",  "mon_23_253",   "mon_23_254",  "mon_23_255",  "mon_23_256",   "mon_23_257",
    "mon_23_258",  "mon_23_259",  "mon_23_260",   "mon_24_261",  "mon_24_263",  "mon_24_264",   "mon_25_280",
    "mon_26_281",  "mon_26_288",  "mon_14_162r",  "mon_14_164r", "mon_14_170r", "mon_14_170r2", "mon_21_240r",
    "mon_22_250r", "mon_23_251r", "mon_23_252r",  "mon_23_253r", "mon_23_254r", "mon_23_255r",  "mon_23_256r",
    "mon_23_257r", "mon_23_258r", "mon_23_259r",  "mon_23_260r", "mon_24_261r", "mon_24_263r",  "mon_24_264r",
    "mon_25_280r", "mon_26_281r", "mon_26_288r",  "mon_26_289r", "mon_02_013r", "mon_04_067r",  "mon_04_070r",
    "mon_05_075r", "mon_06_089r", "mon_06_089rr", "mon_08_110r", "mon_09_120r", "mon_13_160r",
};
static_assert(std::size(kBossNames) == CmnMonster::kBossImages);

std::vector<std::string> buildBossImage() {
    std::vector<std::string> images;
    for (const char* name : kBossNames)
        images.push_back(std::string("Images/Monster/Boss/") + name);
    return images;
}

// EXP per stage of a boss, by stage up to and including `upTo`.
struct BossExpBand {
    int upTo;
    std::int32_t perStage;
};
constexpr BossExpBand kBossExpBands[] = {
    {400, 10}, {500, 15},   {600, 25},   {700, 35},   {800, 60},
    {900, 90}, {1000, 150}, {1100, 250}, {1200, 450}, {1300, 800},
};

std::int32_t bossExpPerStage(int stage) {
    for (const auto& band : kBossExpBands)
        if (stage <= band.upTo)
            return band.perStage;
    return kBossExpBands[std::size(kBossExpBands) - 1].perStage;
}

// Boss hit points grow from a running real value. Once the rounded value no
// longer fits a signed 32-bit integer, the rows repeat the last one that did.
std::vector<MonsterEntity> buildBossStageStatus() {
    constexpr double kInt32Max = std::numeric_limits<std::int32_t>::max();
    std::vector<MonsterEntity> rows;
    rows.reserve(CmnMonster::kStageRows);
    double h = 0;
    std::int32_t hitPoint = 0;
    for (int stage = 1; stage <= kStages; ++stage) {
        if (stage <= 10)
            h = 20.0 * stage;
        else
            h *= stage <= 50 ? 1.1 : 1.01;
        double whole = std::floor(h);
        if (whole <= kInt32Max)
            hitPoint = static_cast<std::int32_t>(whole);
        rows.emplace_back(stage, hitPoint, 5 * stage, stage, bossExpPerStage(stage) * stage);
    }
    return rows;
}

double zakoGrowth(int stage) {
    if (stage <= 20)
        return 1.1;
    if (stage <= 50)
        return 1.05;
    return stage <= 100 ? 1.02 : 1.01;
}

// Ordinary-monster EXP: a power curve up to stage 999, then 100 a stage from
// row 999's value, and 10 more for the last row.
std::vector<std::int32_t> buildZakoExp() {
    std::vector<std::int32_t> exp;
    exp.reserve(CmnMonster::kStageRows);
    for (int stage = 1; stage <= 999; ++stage)
        exp.push_back(static_cast<std::int32_t>(std::floor(stage * std::pow(1.005, stage))));
    const std::int32_t base = exp.back();
    for (int stage = 1000; stage <= 1299; ++stage)
        exp.push_back(base + 100 * (stage - 999));
    exp.push_back(exp.back() + 10);
    return exp;
}

// Attack and defence follow a running real value up to stage 200 (attack
// rounded to nearest, defence down), and equal the stage after it.
std::vector<MonsterEntity> buildZakoStageStatus() {
    const auto exp = buildZakoExp();
    std::vector<MonsterEntity> rows;
    rows.reserve(CmnMonster::kStageRows);
    double y = 1;
    for (int stage = 1; stage <= kStages; ++stage) {
        if (stage > 1 && stage <= 200)
            y *= zakoGrowth(stage);
        std::int32_t attack = stage, defence = stage;
        if (stage <= 200) {
            attack = static_cast<std::int32_t>(std::lround(y));
            defence = static_cast<std::int32_t>(std::floor(y));
        }
        rows.emplace_back(stage, 2 * stage, attack, defence, exp[static_cast<std::size_t>(stage - 1)]);
    }
    return rows;
}

// Declaration order is the build order: sprites first, then the stat rows.
struct MonsterStatics {
    std::vector<std::string> monsterImage = buildMonsterImage();
    std::vector<std::string> bossImage = buildBossImage();
    std::vector<MonsterEntity> bossStageStatus = buildBossStageStatus();
    std::vector<MonsterEntity> zakoStageStatus = buildZakoStageStatus();
};

const MonsterStatics& statics() {
    static const MonsterStatics instance;
    return instance;
}

} // namespace

const std::vector<MonsterEntity>& CmnMonster::bossStageStatus() { return statics().bossStageStatus; }
const std::vector<MonsterEntity>& CmnMonster::zakoStageStatus() { return statics().zakoStageStatus; }
const std::vector<std::string>& CmnMonster::monsterImage() { return statics().monsterImage; }
const std::vector<std::string>& CmnMonster::bossImage() { return statics().bossImage; }

} // namespace Common
