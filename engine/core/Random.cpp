/*
 * Gives out pseudo-random generators whose seeds come from a per-stream setting plus a running
 * count, or from the clock when that setting yields no integer. Integer draws all end in range(),
 * and the free functions share one generator that is made on first use.
 */
#include "engine/core/Random.h"

#include "engine/core/SettingRegistry.h"

#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace engine {

namespace {
const Setting kSeeds{"random.*.seed", SettingType::Integer,
                     "seed of the random stream named in place of *; unset streams follow the clock"};

std::uint64_t clockSeed() {
    static std::uint64_t counter = 0;
    auto ns = std::chrono::steady_clock::now().time_since_epoch().count();
    // Multiplying by an odd constant maps different counts to different words, so two calls that
    // read the same clock tick still get different seeds.
    return static_cast<std::uint64_t>(ns) ^ (++counter * 0x9E3779B97F4A7C15ull);
}

// Seeded generators made so far, by stream.
std::map<std::string, std::uint64_t, std::less<>>& issuedSeeds() {
    static std::map<std::string, std::uint64_t, std::less<>> issued;
    return issued;
}

std::uint64_t seedFor(std::string_view stream) {
    std::string key = "random." + std::string(stream) + ".seed";
    auto seed = settings().getInt(key);
    if (!seed)
        return clockSeed();
    auto& n = issuedSeeds()[std::string(stream)];
    // With the setting at 100, the stream's first generator gets 100 and the next 101.
    return static_cast<std::uint64_t>(*seed) + n++;
}

Random& rangeGenerator() {
    static Random r(seedFor("range"));
    return r;
}
} // namespace

Random Random::create(std::string_view stream) { return Random(seedFor(stream)); }

void Random::restartStreams() { issuedSeeds().clear(); }

int Random::next(int n) { return n <= 0 ? 0 : range(0, n); }

int Random::range(int a, int b) {
    if (b <= a)
        return a;
    // The distribution includes both ends, hence b - 1.
    return std::uniform_int_distribution<int>(a, b - 1)(m_engine);
}

double Random::nextDouble() { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }

int randomRange(int a, int b) { return rangeGenerator().range(a, b); }

void reseedRandomRange(std::uint64_t seed) { rangeGenerator() = Random(seed); }

} // namespace engine
