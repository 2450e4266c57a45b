#pragma once

#include <cstdint>
#include <string_view>

namespace engine {
class PrefStore;
} // namespace engine

// The preference store as the battle code reads and writes it.
namespace StoredValues {

// The installed store. A failure when there is none, so that the caller's
// guard (the controller's frame guard, or the engine's) reports it.
engine::PrefStore& store();

// A count held only in the store, raised as a read-modify-write with the
// default 0; it wraps at 32 bits as the stored integer does.
void addInt(std::string_view key, std::int32_t amount);

} // namespace StoredValues
