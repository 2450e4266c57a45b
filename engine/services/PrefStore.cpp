#include "engine/services/PrefStore.h"

namespace engine {

namespace {
// Outlives scene reloads: only the app or a test replaces it.
std::shared_ptr<PrefStore>& installed() {
    static std::shared_ptr<PrefStore> store;
    return store;
}
} // namespace

PrefStore* prefs() { return installed().get(); }

void installPrefs(std::shared_ptr<PrefStore> store) { installed() = std::move(store); }

} // namespace engine
