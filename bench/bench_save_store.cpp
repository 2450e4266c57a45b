// The save store at the roster's full size: every gacha draw and level-up
// press encodes and stores the whole table, and a flush writes it to disk.
#include "engine/core/Log.h"
#include "engine/services/SqlitePrefStore.h"
#include "game/data/PlayerPrefsUtility.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

namespace {

std::vector<std::pair<std::string, CharaEntity>> fullTable() {
    std::vector<std::pair<std::string, CharaEntity>> table;
    for (int i = 0; i < 83; ++i)
        table.emplace_back("CHARA" + std::string(1, static_cast<char>('A' + i / 26)) +
                               std::string(1, static_cast<char>('A' + i % 26)),
                           CharaEntity(9000 + i, 100, 123456 + i, 98765 + i, 4321 + i, 9999 - i, 100));
    return table;
}

// A store in a fresh temporary folder, installed for the save store.
class TempStore {
public:
    TempStore() {
        m_dir = std::filesystem::temp_directory_path() /
                ("vantrek-bench-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(m_dir);
        if (!engine::SqlitePrefStore::open(m_dir / engine::SqlitePrefStore::kFileName, m_store))
            std::abort();
        engine::installPrefs(m_store);
        // The trace lines would measure the terminal, not the store.
        engine::Log::instance().setEchoToStderr(false);
    }
    ~TempStore() {
        engine::installPrefs(nullptr);
        m_store.reset();
        std::filesystem::remove_all(m_dir);
    }
    engine::SqlitePrefStore& store() { return *m_store; }

private:
    std::filesystem::path m_dir;
    std::shared_ptr<engine::SqlitePrefStore> m_store;
};

void BM_SaveDictAndFlush(benchmark::State& state) {
    TempStore temp;
    auto table = fullTable();
    for (auto _ : state) {
        ++table[0].second.level; // a change, as a level-up press makes
        PlayerPrefsUtility::SaveDict("CHARA_STATUS", table);
        if (!temp.store().flush())
            state.SkipWithError("flush failed");
    }
}
BENCHMARK(BM_SaveDictAndFlush)->Unit(benchmark::kMicrosecond);

void BM_SaveDict(benchmark::State& state) {
    TempStore temp;
    auto table = fullTable();
    for (auto _ : state)
        PlayerPrefsUtility::SaveDict("CHARA_STATUS", table);
}
BENCHMARK(BM_SaveDict)->Unit(benchmark::kMicrosecond);

void BM_LoadDict(benchmark::State& state) {
    TempStore temp;
    PlayerPrefsUtility::SaveDict("CHARA_STATUS", fullTable());
    for (auto _ : state) {
        CharaEntityMap table;
        if (!PlayerPrefsUtility::LoadDict("CHARA_STATUS", table) || table.size() != 83)
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_LoadDict)->Unit(benchmark::kMicrosecond);

} // namespace
