#include "game/battle/StoredExp.h"

#include "engine/core/Log.h"
#include "engine/services/PrefStore.h"
#include "game/battle/NumberFormat.h"
#include "game/data/CmnChara.h"
#include "game/data/StoredValues.h"

#include <exception>
#include <limits>
#include <string>

namespace StoredExp {

bool add(std::int64_t amount) {
    engine::PrefStore& s = StoredValues::store();
    std::string stored = s.getString(Common::CmnChara::KEY_EXP, "0");
    std::int64_t pool = 0;
    try {
        pool = parseInt64(stored);
    } catch (const std::exception&) {
        engine::logError("EXP is not a number, left as stored: \"" + stored + "\"");
        return false;
    }
    using Limits = std::numeric_limits<std::int64_t>;
    if (amount > 0 && pool > Limits::max() - amount)
        pool = Limits::max();
    else if (amount < 0 && pool < Limits::min() - amount)
        pool = Limits::min();
    else
        pool += amount;
    s.setString(Common::CmnChara::KEY_EXP, std::to_string(pool));
    return true;
}

} // namespace StoredExp
