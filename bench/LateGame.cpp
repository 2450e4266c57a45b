/*
 * Fills the installed preference store with a saved game: a level for each roster character, the
 * stage and the start count. A store must be installed before the call.
 */
#include "LateGame.h"

#include "engine/services/PrefStore.h"
#include "game/data/CmnChara.h"
#include "game/data/GameManagerKeys.h"
#include "game/data/PlayerPrefsUtility.h"

#include <algorithm>

namespace bench {

void writeLateGame() {
    using Common::CmnChara;
    CharaEntityMap table;
    const auto& levels = CmnChara::charaLevelStatus();
    // Levels 1000 down to 16, in roster order: the first 20 are fielded.
    for (std::size_t i = 0; i < CmnChara::kRosterSize; ++i) {
        // Each roster place is 12 levels below the one before: 1000, 988, 976. Rows count from 0,
        // so level 988 is row 987.
        std::size_t level = std::max<std::size_t>(1, CmnChara::kLevelRows - 12 * i);
        CharaEntity entity = levels.at(level - 1);
        entity.magic = 1;
        table.insertOrAssign(CmnChara::id()[i], entity);
    }
    PlayerPrefsUtility::SaveDict(CmnChara::KEY_CHARA_STATUS, table);
    engine::PrefStore& store = *engine::prefs();
    store.setInt(GameManagerKeys::KEY_STAGE, kLateStage);
    store.setInt(GameManagerKeys::KEY_STARTUP_CNT, 1);
}

} // namespace bench
