#pragma once

#include <cstdint>
#include <string>
#include <utility>

// One monster level's numbers. The tables fill only level, hitPoint, attack,
// defence and exp; id, name and fileName are never set or read.
class MonsterEntity {
public:
    MonsterEntity(std::int32_t level, std::int32_t hitPoint, std::int32_t attack, std::int32_t defence)
        : level(level), hitPoint(hitPoint), attack(attack), defence(defence) {}
    MonsterEntity(std::int32_t level, std::int32_t hitPoint, std::int32_t attack, std::int32_t defence,
                  std::int32_t exp)
        : level(level), hitPoint(hitPoint), attack(attack), defence(defence), exp(exp) {}
    MonsterEntity(std::int32_t id, std::string name, std::string fileName, std::int32_t level,
                  std::int32_t hitPoint, std::int32_t attack, std::int32_t defence, std::int32_t exp)
        : id(id), name(std::move(name)), fileName(std::move(fileName)), level(level), hitPoint(hitPoint),
          attack(attack), defence(defence), exp(exp) {}

    bool operator==(const MonsterEntity&) const = default;

    std::int32_t id = 0;
    std::string name;
    std::string fileName;
    std::int32_t level = 0;
    std::int32_t hitPoint = 0; // also the maximum
    std::int32_t attack = 0;
    std::int32_t defence = 0;
    std::int32_t exp = 0;
};
