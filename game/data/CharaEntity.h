#pragma once

#include <cstdint>

// One character's numbers: a row of the level table (magic 0, exp the cost
// of the next level) or an owned character's record (magic counts the
// copies drawn; hitPoint and exp keep their first values and are only
// stored and backed up). The stored character table carries the seven
// fields by name, in this order.
class CharaEntity {
public:
    CharaEntity(std::int32_t level, std::int32_t hitPoint, std::int32_t hitPointMax, std::int32_t attack,
                std::int32_t defence, std::int32_t magic, std::int32_t exp)
        : level(level), hitPoint(hitPoint), hitPointMax(hitPointMax), attack(attack), defence(defence),
          magic(magic), exp(exp) {}

    bool operator==(const CharaEntity&) const = default;

    std::int32_t level;
    std::int32_t hitPoint;
    std::int32_t hitPointMax;
    std::int32_t attack;
    std::int32_t defence;
    std::int32_t magic;
    std::int32_t exp;
};

// The record of a character when it is first owned: the starting line-up's
// and each new character the gacha draws.
inline CharaEntity newCharaRecord() { return CharaEntity(1, 100, 100, 10, 8, 1, 100); }
