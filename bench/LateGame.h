#pragma once

// A late game: far past the stage tables, the whole roster owned, the
// strongest 20 on the field. Benchmarks and bench/make_late_store write it.
namespace bench {

inline constexpr int kLateStage = 4000;

// Writes the late game into the installed preference store, as a player
// who has started before (no tutorial) would have it.
void writeLateGame();

} // namespace bench
