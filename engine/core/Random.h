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

    // Seeded from the setting "random.<stream>.seed" when it is set, else
    // the clock. The k-th seeded generator of a stream in a run (k = 0, 1,
    // ...) takes seed + k, so a run that makes one per press repeats exactly.
    static Random create(std::string_view stream);
    // Every stream counts its generators from 0 again, as at the start of a
    // run: for tests that play several runs in one process.
    static void restartStreams();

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
