#pragma once

#include <optional>

namespace engine {

// Seconds since this process was started, shared libraries' loading
// included, to the kernel's clock tick (10 ms on most systems); none where
// the system does not tell.
std::optional<double> secondsSinceProcessStart();

} // namespace engine
