#include "game/data/StoredValues.h"

#include "engine/services/PrefStore.h"

#include <cassert>

namespace StoredValues {

engine::PrefStore& store() {
    engine::PrefStore* installed = engine::prefs();
    assert(installed && "the store is installed before any scene is built");
    return *installed;
}

void addInt(std::string_view key, std::int32_t amount) {
    engine::PrefStore& s = store();
    // Unsigned arithmetic wraps without overflow; the cast back is modular.
    auto sum = static_cast<std::uint32_t>(s.getInt(key, 0)) + static_cast<std::uint32_t>(amount);
    s.setInt(key, static_cast<std::int32_t>(sum));
}

} // namespace StoredValues
