/*
 * Turns the command line into a ServerOptions and derives the host's settings from it.
 * parseServerOptions() walks the arguments with a table of setters that write straight into the
 * result, then checks and completes what it collected. hostSettings() runs later, since it takes
 * the address the server was bound to. Both ask usesPostgres() which kind of store they deal with.
 */
#include "server/ServerOptions.h"

#include "engine/services/cloud/CloudRules.h"
#include "engine/services/cloud/postgres/PgConnection.h"

#include <charconv>
#include <cstdlib>
#include <functional>
#include <map>

namespace cloudserver {

// Printed to stderr after a bad command line and to stdout for --help. Defaults quoted here are
// plain text: the 10 for --pool-size repeats the initializer of ServerOptions::poolSize, so the
// two change together.
const char* const kUsage =
    R"(usage: vantrek-cloud --store FILE|postgresql://… [--listen HOST:PORT]
                     [--tls-cert FILE --tls-key FILE] [--insecure-http]
                     [--public-url URL] [--trusted-proxy ADDRESS]...
                     [--threads N] [--pool-size N] [--smtp-url URL] [--smtp-from ADDRESS]
                     [--password-opslimit N] [--password-memlimit BYTES]

  --store FILE          the SQLite store (created when missing)
  --store postgresql://USER@HOST:PORT/DB
                        the store in a PostgreSQL database that several servers may share
                        (a libpq URI; its tables are created at start; give the password
                        in PGPASSWORD or ~/.pgpass rather than on the command line)
  --listen HOST:PORT    default 127.0.0.1:8787; port 0 takes any free port
  --tls-cert, --tls-key serve HTTPS with this certificate and key (PEM)
  --insecure-http       plain HTTP beyond loopback, for a TLS proxy in front
  --public-url URL      the address players reach (reset links); default: the listening one
  --trusted-proxy ADDR  a proxy whose X-Forwarded-For names the client
  --threads N           requests served at once (default 64)
  --pool-size N         connections to PostgreSQL at most (default 10)
  --smtp-url URL        send reset mails over SMTP (smtps://… or smtp://… with STARTTLS);
                        credentials from VANTREK_SMTP_USER and VANTREK_SMTP_PASSWORD.
                        Without it, mails go to the folder "outbox" beside the store
                        (for PostgreSQL, in the working folder).
  --smtp-from ADDRESS   sender of the reset mails (default vantrek-cloud@localhost.localdomain)
  --password-opslimit N, --password-memlimit BYTES
                        argon2id cost (default: libsodium's interactive limits)
)";

namespace {
// Accepts plain decimal digits that fill the whole text. "12x" fails because parsing stops at the
// x, before the end; a sign, a leading space or a value too large for the type fails as well.
// After a failure out may already hold the leading digits, so callers look at the result first.
bool parseNumber(const std::string& text, unsigned long long& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// Splits at the last colon, since an IPv6 host has colons of its own: "[::1]:8787" gives the host
// "::1", without brackets, and the port 8787. Port 0 passes, and server is written only once the
// value has been accepted.
engine::Status parseListen(const std::string& value, ServerSettings& server) {
    auto colon = value.rfind(':');
    unsigned long long port = 0;
    if (colon == std::string::npos || !parseNumber(value.substr(colon + 1), port) || port > 65535)
        return engine::Status::failure("--listen wants HOST:PORT, not " + value);
    std::string host = value.substr(0, colon);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    server.host = host;
    server.port = static_cast<int>(port);
    return engine::Status::success();
}

// An unset variable and an empty one both give an empty string; building a string from the null
// that getenv returns would be undefined.
std::string fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}
} // namespace

engine::Status parseServerOptions(const std::vector<std::string>& args, ServerOptions& out) {
    using Setter = std::function<engine::Status(const std::string&)>;
    // Makes a setter for a numeric field. The setter refers to the field itself, so out must
    // outlive it, and the cast adapts the parsed number to the field's own type. Zero is refused
    // here, unlike for the port in --listen.
    auto number = [](const char* flag, auto& target) {
        return [flag, &target](const std::string& v) {
            unsigned long long n = 0;
            if (!parseNumber(v, n) || n == 0)
                return engine::Status::failure(std::string(flag) + " wants a positive whole number, not " +
                                               v);
            target = static_cast<std::remove_reference_t<decltype(target)>>(n);
            return engine::Status::success();
        };
    };
    auto text = [](auto& target) {
        return [&target](const std::string& v) {
            target = v;
            return engine::Status::success();
        };
    };
    // Options that take a value. Giving one twice keeps the last value, except --trusted-proxy,
    // which adds to a list.
    const std::map<std::string, Setter> valued{
        {"--store", text(out.store)},
        {"--listen", [&](const std::string& v) { return parseListen(v, out.server); }},
        {"--tls-cert", text(out.server.tlsCert)},
        {"--tls-key", text(out.server.tlsKey)},
        {"--public-url", text(out.publicUrl)},
        {"--trusted-proxy",
         [&](const std::string& v) {
             out.server.trustedProxies.push_back(v);
             return engine::Status::success();
         }},
        {"--threads", number("--threads", out.server.threads)},
        {"--pool-size", number("--pool-size", out.poolSize)},
        {"--smtp-url", text(out.mail.smtpUrl)},
        {"--smtp-from", text(out.mail.from)},
        {"--password-opslimit", number("--password-opslimit", out.passwordCost.opsLimit)},
        {"--password-memlimit", number("--password-memlimit", out.passwordCost.memLimit)},
    };
    // Stops at --help with success, before the check for --store, so help needs no other option.
    // An argument that follows an option from the table is taken as its value whatever it looks
    // like, because the index moves past it.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            out.help = true;
            return engine::Status::success();
        }
        if (args[i] == "--insecure-http") {
            out.server.insecureHttp = true;
            continue;
        }
        auto it = valued.find(args[i]);
        if (it == valued.end())
            return engine::Status::failure("unknown option " + args[i]);
        if (i + 1 >= args.size())
            return engine::Status::failure(args[i] + " needs a value");
        if (auto s = it->second(args[++i]); !s)
            return s;
    }
    // Checked after the loop, so options may come in any order.
    if (out.store.empty())
        return engine::Status::failure("--store FILE or --store postgresql://… is required");
    // Absolute, so that the log names the outbox wherever it was started.
    if (!usesPostgres(out))
        out.store = std::filesystem::absolute(out.store).string();
    // Also runs when --smtp-from was not given, so the default sender has to pass it too.
    if (auto from = engine::cloud::checkEmail(out.mail.from); !from.ok())
        return engine::Status::failure("--smtp-from: " + from.message);
    out.mail.user = fromEnvironment("VANTREK_SMTP_USER");
    out.mail.password = fromEnvironment("VANTREK_SMTP_PASSWORD");
    return engine::Status::success();
}

bool usesPostgres(const ServerOptions& options) { return engine::pg::isConnectionUri(options.store); }

engine::CloudHostSettings hostSettings(const ServerOptions& options, const std::string& boundUrl) {
    engine::CloudHostSettings settings;
    settings.passwordCost = options.passwordCost;
    // Without --public-url the links use the bound address. Trailing slashes are dropped first, so
    // a base ending in ":8787/" gives ":8787/reset" and not a double slash.
    std::string base = options.publicUrl.empty() ? boundUrl : options.publicUrl;
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    settings.resetPage = base + "/reset";
    settings.mail = options.mail;
    // A file store at /data/cloud.db puts the outbox at /data/outbox. A connection URI has no
    // folder, so the working folder is used.
    settings.mail.outbox = usesPostgres(options)
                               ? std::filesystem::absolute("outbox")
                               : std::filesystem::path(options.store).parent_path() / "outbox";
    return settings;
}

} // namespace cloudserver
