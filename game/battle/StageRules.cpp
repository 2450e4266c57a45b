/*
 * Works out a monster's stats and picture from its stage number. Stats come from a table row as
 * far as the rows are used and from formulas beyond that. Pictures come from a small window of
 * indexes, from which the caller's generator picks one, so chance enters only through that
 * generator.
 */
#include "game/battle/StageRules.h"

#include "game/data/CmnMonster.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using Common::CmnMonster;

namespace {

MonsterStats fromRow(const MonsterEntity& row) { return {row.hitPoint, row.attack, row.defence, row.exp}; }

// Stats arithmetic wraps like the platform's 32-bit integers.
std::int32_t wrap(std::int64_t value) { return static_cast<std::int32_t>(value); }

// The table row of a stage; a stored stage below 1 has none, and throws
// before any arithmetic on it could overflow.
const MonsterEntity& rowOf(const std::vector<MonsterEntity>& rows, std::int32_t stage) {
    if (stage < 1)
        throw std::out_of_range("no monsters at stage " + std::to_string(stage));
    // Stage 1 is row 0. A stage past the last row throws from at.
    return rows.at(static_cast<std::size_t>(stage) - 1);
}

int draw(SpriteWindow window, engine::Random& random) {
    // The bound given to next is exclusive, hence the 1 added: the window 0 to 1 calls next(2) and
    // yields 0 or 1.
    return window.lo + random.next(window.hi - window.lo + 1);
}

} // namespace

MonsterStats zakoStats(std::int32_t stage) {
    const auto& rows = CmnMonster::zakoStageStatus();
    if (stage < 1000)
        return fromRow(rowOf(rows, stage));
    // Each formula continues from the row just before it begins: index 998 is stage 999, so stage
    // 1000 gives that row's exp plus 100, and stage 1300 gives the exp of stage 1299 plus 10. The
    // sums are made in 64 bits and narrowed at the end.
    std::int64_t exp = stage < 1300 ? std::int64_t{rows.at(998).exp} + 100 * std::int64_t{stage - 999}
                                    : std::int64_t{rows.at(1298).exp} + 10 * std::int64_t{stage - 1299};
    return {wrap(2 * std::int64_t{stage}), stage, stage, wrap(exp)};
}

MonsterStats bossStats(std::int32_t stage) {
    const auto& rows = CmnMonster::bossStageStatus();
    if (stage <= 1300)
        return fromRow(rowOf(rows, stage));
    // Hit points stay at the value for stage 1300 while the rest grows: stage 1301 has attack
    // 6505, defence 1301 and exp 1040800.
    return {rows.at(1299).hitPoint, wrap(5 * std::int64_t{stage}), stage, wrap(800 * std::int64_t{stage})};
}

SpriteWindow zakoSpriteWindow(std::int32_t stage) {
    // Stage 1300 wraps to 0 and shares the first picture with stage 1. Stages 2 and 3 both give
    // the window 0 to 1, and stage 4 gives 1 to 2.
    int c = stage % 1300;
    if (c < 2)
        return {0, 0};
    return {c / 2 - 1, c / 2};
}

SpriteWindow bossSpriteWindow(std::int32_t stage) {
    constexpr int last = static_cast<int>(CmnMonster::kBossImages) - 1;
    // Stage 2600 itself is not wrapped; 2601 becomes 1 and starts again at the window 0 to 1.
    int s = stage > 2600 ? stage % 2600 : stage;
    int q = s / 41; // 2600 stages over 62 pictures
    int lo = std::max(q - 1, 0);
    int hi = std::min(q + 1, last);
    // The division can run past the last picture. With 62 pictures, stage 2600 gives q 63, so lo
    // is 62 and hi is 61, and the window closes on the last one.
    if (lo > hi)
        return {last, last};
    return {lo, hi};
}

std::string zakoSprite(std::int32_t stage, engine::Random& random) {
    return CmnMonster::monsterImage().at(static_cast<std::size_t>(draw(zakoSpriteWindow(stage), random)));
}

std::string bossSprite(std::int32_t stage, engine::Random& random) {
    return CmnMonster::bossImage().at(static_cast<std::size_t>(draw(bossSpriteWindow(stage), random)));
}
