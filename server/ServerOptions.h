#pragma once

#include "engine/core/Settings.h"
#include "engine/services/cloud/CloudHost.h"
#include "server/CloudServer.h"

#include <filesystem>
#include <string>
#include <vector>

namespace cloudserver {

struct ServerOptions {
    // An SQLite file, or a PostgreSQL connection URI.
    std::string store;
    // Connections to a PostgreSQL store at most, per server.
    int poolSize = 10;
    ServerSettings server;
    // The address players reach; the reset mails' links start with it.
    std::string publicUrl;
    engine::MailSettings mail;
    engine::cloud::PasswordCost passwordCost = engine::cloud::PasswordCost::interactive();
    bool help = false;
};

extern const char* const kUsage;

bool usesPostgres(const ServerOptions& options);

// The command line; SMTP credentials come from the environment
// (VANTREK_SMTP_USER, VANTREK_SMTP_PASSWORD), never from arguments that
// every user of the machine can list.
[[nodiscard]] engine::Status parseServerOptions(const std::vector<std::string>& args, ServerOptions& out);
// The host's settings for these options.
engine::CloudHostSettings hostSettings(const ServerOptions& options, const std::string& boundUrl);

} // namespace cloudserver
