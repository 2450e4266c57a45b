/*
 * Reads and raises a total kept as decimal text in the preference store. A text that does not
 * parse throws out of pool, while add catches the failure and reports it by its result. Nothing is
 * cached between calls, so each call starts from the stored text.
 */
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

namespace {
std::string stored() { return StoredValues::store().getString(Common::CmnChara::KEY_EXP, "0"); }
} // namespace

std::int64_t pool() { return parseInt64(stored()); }

bool add(std::int64_t amount) {
    std::string text = stored();
    std::int64_t sum = 0;
    try {
        sum = parseInt64(text);
    } catch (const std::exception&) {
        engine::logError("EXP is not a number, left as stored: \"" + text + "\"");
        return false;
    }
    using Limits = std::numeric_limits<std::int64_t>;
    // Compares against the limit before adding, because signed overflow is undefined. With the sum
    // 5 below the maximum and an amount of 10, the test holds and the total stops at the maximum.
    if (amount > 0 && sum > Limits::max() - amount)
        sum = Limits::max();
    else if (amount < 0 && sum < Limits::min() - amount)
        sum = Limits::min();
    else
        sum += amount;
    StoredValues::store().setString(Common::CmnChara::KEY_EXP, std::to_string(sum));
    return true;
}

} // namespace StoredExp
