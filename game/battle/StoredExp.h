#pragma once

#include <cstdint>

// The experience pool: a signed 64-bit count stored as decimal text under
// EXP, shared by the battle, the idle-EXP dialog and the level-ups.
namespace StoredExp {

// The pool as stored (default "0"); a pool that is not a 64-bit number
// throws, as parseInt64 does.
std::int64_t pool();

// Adds to the pool as a read-modify-write (default "0"); a sum beyond the
// 64-bit range stops at its end. A pool that cannot be read is logged and
// left as stored, and nothing is added: false.
bool add(std::int64_t amount);

} // namespace StoredExp
