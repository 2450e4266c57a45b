/*
 * Opens the store that the options name and hands it back as the common CloudStore type, with a
 * description for the log.
 */
#include "server/ServerStore.h"

#include "engine/services/cloud/SqliteCloudStore.h"
#include "engine/services/cloud/postgres/PostgresCloudStore.h"

namespace cloudserver {

engine::Status openStore(const ServerOptions& options, OpenedStore& out) {
    if (usesPostgres(options)) {
        // Made before opening, because the failure message needs it too: both texts show this
        // description instead of the URI, which can contain a password. When opening fails, out
        // keeps its old content.
        std::string description = engine::pg::describe(options.store);
        std::shared_ptr<engine::PostgresCloudStore> store;
        if (auto s = engine::PostgresCloudStore::open({options.store, options.poolSize}, store); !s)
            return engine::Status::failure(description + ": " + s.reason);
        out = {std::move(store),
               description + " (at most " + std::to_string(options.poolSize) + " connections)"};
        return engine::Status::success();
    }
    std::shared_ptr<engine::SqliteCloudStore> store;
    if (auto s = engine::SqliteCloudStore::open(options.store, store); !s)
        return s;
    out = {std::move(store), options.store};
    return engine::Status::success();
}

} // namespace cloudserver
