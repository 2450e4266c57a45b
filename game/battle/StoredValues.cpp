/*
 * Hands out the installed preference store, throwing when there is none, and raises stored counts
 * in place.
 */
#include "game/battle/StoredValues.h"

#include "engine/services/PrefStore.h"
#include "game/battle/UnitRules.h"

#include <stdexcept>

namespace StoredValues {

engine::PrefStore& store() {
    if (engine::PrefStore* p = engine::prefs())
        return *p;
    throw std::runtime_error("no preference store installed");
}

void addInt(std::string_view key, std::int32_t amount) {
    engine::PrefStore& s = store();
    // A key not yet stored reads as 0, so a first call with 1 stores 1.
    s.setInt(key, UnitRules::wrapAdd(s.getInt(key, 0), amount));
}

} // namespace StoredValues
