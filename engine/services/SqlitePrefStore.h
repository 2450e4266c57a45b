#pragma once

#include "engine/services/MemoryPrefStore.h"
#include "engine/services/Sqlite.h"

#include <filesystem>
#include <memory>

namespace engine {

// The preference store in an SQLite file (prefs.sqlite3 in the data folder).
// Everything is read into memory at open; flush() writes the changed keys in
// one transaction. A file that is not a store of ours is never written to.
class SqlitePrefStore final : public MemoryPrefStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";
    static constexpr const char* kSchema =
        "CREATE TABLE prefs (key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK "
        "(type IN ('int','float','string')), value NOT NULL)";

    // Opens or creates the store; fails for a file that cannot be opened,
    // read or written, or that holds anything but a valid store.
    [[nodiscard]] static Status open(const std::filesystem::path& file,
                                     std::shared_ptr<SqlitePrefStore>& out);

private:
    SqlitePrefStore() = default;
    Status prepareSchema();
    Status loadRows();
    Status persist(const std::vector<Change>& changes) override;
    Status writeChanges(const std::vector<Change>& changes);

    SqliteDatabase m_db;
};

} // namespace engine
