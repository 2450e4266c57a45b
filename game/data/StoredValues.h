#pragma once

#include <cstdint>
#include <string_view>

namespace engine {
class PrefStore;
} // namespace engine

// The game's one way to the preference store.
namespace StoredValues {

// The installed store. Start-up refuses to run without one and keeps it
// across scene reloads, so game code never checks for it.
engine::PrefStore& store();

// A count held only in the store, raised as a read-modify-write with the
// default 0; it wraps at 32 bits as the stored integer does.
void addInt(std::string_view key, std::int32_t amount);

} // namespace StoredValues
