/*
 * Reads the boot clock and folds seconds and nanoseconds into one double.
 */
#include "engine/core/Clock.h"

#include <ctime>

namespace engine {

double BootClock::seconds() const {
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

} // namespace engine
