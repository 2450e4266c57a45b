#pragma once

#include "engine/core/Settings.h"
#include "engine/services/cloud/postgres/PgConnection.h"

namespace engine::pgschema {

// The newest schema this server knows.
int latestVersion();

// Brings the database's tables up to the newest schema, in one
// transaction under a lock of the database's own, so that servers starting
// together migrate it once: the first creates, the others then find it
// done. A database at a newer version than this server knows, or whose
// tables are not ours, is refused and left as it was.
[[nodiscard]] Status migrate(PgConnection& connection);

} // namespace engine::pgschema
