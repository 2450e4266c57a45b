#pragma once

#include "engine/core/Component.h"
#include "game/data/MonsterEntity.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Common {

// Monster numbers per stage and the monster sprite paths. Declared as a
// behaviour but never used as an instance. The four arrays are built
// together at the first read of any of them and never change afterwards.
class CmnMonster : public engine::Component {
public:
    CmnMonster() = default;

    static constexpr std::string_view KEY_ALL_DEFEAT_CNT = "all_defeat_cnt";

    static constexpr std::size_t kStageRows = 1300; // element L - 1 for stage L
    static constexpr std::size_t kMonsterImages = 1020;
    static constexpr std::size_t kBossImages = 62;

    static const std::vector<MonsterEntity>& bossStageStatus();
    static const std::vector<MonsterEntity>& zakoStageStatus();
    static const std::vector<std::string>& monsterImage();
    static const std::vector<std::string>& bossImage();
};

} // namespace Common
