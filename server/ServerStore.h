#pragma once

#include "engine/core/Settings.h"
#include "engine/services/cloud/CloudStore.h"
#include "server/ServerOptions.h"

#include <memory>
#include <string>

namespace cloudserver {

struct OpenedStore {
    std::shared_ptr<engine::CloudStore> store;
    // Where it is, for the log: never a password.
    std::string description;
};

// The store that --store names: a PostgreSQL database for a connection
// URI (its schema brought up to date), an SQLite file otherwise.
[[nodiscard]] engine::Status openStore(const ServerOptions& options, OpenedStore& out);

} // namespace cloudserver
