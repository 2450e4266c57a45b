#pragma once

#include <cstdint>
#include <random>
#include <string_view>

namespace engine {

// A pseudo-random generator. Draws are integers in [a, b) or [0, n) and
// doubles in [0, 1).
class Random {
public:
    explicit Random(std::uint64_t seed) : m_engine(seed) {}

    // Seeded from the setting "random.<stream>.seed" when it is set (each
    // further generator of that stream takes the next seed), else the clock.
    static Random create(std::string_view stream);

    int next(int n); // [0, n); 0 when n <= 0
    int range(int a, int b); // [a, b); a when b <= a
    double nextDouble();

private:
    std::mt19937_64 m_engine;
};

// The process-wide integer range used by the drop rolls ("random.range.seed").
int randomRange(int a, int b);
void reseedRandomRange(std::uint64_t seed);

} // namespace engine
