/*
 * Puts an HTTP interface on a CloudHost: each handler parses the request, calls the host and turns
 * its reply into a status and a body. The calls go in order: bind() checks the settings, builds
 * the server and takes the port, listen() then blocks while it serves, and stop() ends it from
 * another thread. Two atomic flags settle the race between listen() and stop(). Failures of the
 * JSON routes leave through failed(), while the reset routes answer with HTML pages, as a browser
 * shows them.
 */
#include "server/CloudServer.h"

#include "engine/core/Log.h"
#include "engine/services/CurlTransfer.h"
#include "engine/services/cloud/CloudJson.h"
#include "server/RequestParsing.h"
#include "server/ResetPage.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <thread>

namespace cloudserver {

using engine::CloudErrc;
using engine::CloudReply;
using engine::CloudValue;
using httplib::Request;
using httplib::Response;

namespace {
void sendJson(Response& res, int status, const CloudValue& body) {
    res.status = status;
    res.set_content(engine::cloud::toJson(body), "application/json");
}

void sendError(Response& res, int status, const std::string& message) {
    sendJson(res, status, CloudValue::Map{{"error", message}});
}

// What a client is told of a failure. The store's own failures go to the
// log only: they can name database hosts and tables.
template <class T> std::string clientMessage(const CloudReply<T>& reply) {
    // The other codes carry messages meant for the client, such as the parser's "unexpected
    // member".
    if (reply.code != CloudErrc::Unavailable)
        return reply.message;
    engine::logError("vantrek-cloud: " + reply.message);
    return "the cloud store is unavailable; try again later";
}

// A failed reply as its status and message; true when there was one.
template <class T> bool failed(const CloudReply<T>& reply, Response& res) {
    if (reply.ok())
        return false;
    // This completes the response, so a handler that gets true must write nothing more to it.
    sendError(res, engine::httpStatusOf(reply.code), clientMessage(reply));
    return true;
}

// Gives an empty token when the header is missing, has another scheme or holds nothing after it.
// The handlers pass that on to the host without a check of their own, so refusing it is the host's
// part.
std::string bearerToken(const Request& req) {
    constexpr std::string_view kScheme = "Bearer ";
    std::string header = req.get_header_value("Authorization");
    // "Bearer " alone is 7 characters long and holds no token, hence <= and not <.
    if (header.size() <= kScheme.size() || header.compare(0, kScheme.size(), kScheme) != 0)
        return {};
    return header.substr(kScheme.size());
}

// The host is tried as written and also in brackets, the form an IPv6 address has inside a URL.
bool isLoopbackListen(const std::string& host) {
    return host == "::1" || engine::isLoopbackHost(host) || engine::isLoopbackHost("[" + host + "]");
}

// The library listens with a backlog of 5: a burst of clients overflows it,
// and each dropped connection waits a second for its retry. Listening again
// on the bound socket (found by its port) raises the backlog.
void raiseBacklog(int port) {
    // With an error code the constructor does not throw: if the folder cannot be opened, the loop
    // has no entries and the backlog stays as the library set it.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        int fd = 0;
        std::string name = entry.path().filename().string();
        // The entries are named by descriptor number; a name that does not start with one is
        // passed over.
        if (std::from_chars(name.data(), name.data() + name.size(), fd).ec != std::errc())
            continue;
        int listening = 0;
        socklen_t length = sizeof listening;
        sockaddr_storage address{};
        socklen_t addressLength = sizeof address;
        // A descriptor that is no socket fails the first call, and a connected socket reports 0,
        // so only listening sockets reach the port comparison.
        if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &length) != 0 || !listening ||
            getsockname(fd, reinterpret_cast<sockaddr*>(&address), &addressLength) != 0)
            continue;
        // The port is stored in network byte order. On a little-endian machine 8787 (0x2253) would
        // read as 21282 (0x5322) without ntohs and never match.
        int bound = address.ss_family == AF_INET6
                        ? ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port)
                        : ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port);
        if (bound == port)
            ::listen(fd, SOMAXCONN);
    }
}

void noStore(Response& res) {
    // The reset pages carry a live token: keep them out of caches and
    // referrers, and let them load nothing from elsewhere.
    res.set_header("Cache-Control", "no-store");
    res.set_header("Referrer-Policy", "no-referrer");
    // form-action has to be named by itself, as default-src does not cover it; 'self' lets the
    // form post back to this server. Inline styles are let through because default-src 'none'
    // would block them too.
    res.set_header("Content-Security-Policy",
                   "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'");
}
} // namespace

CloudServer::CloudServer(ServerSettings settings) : m_settings(std::move(settings)) {}

CloudServer::~CloudServer() { stop(); }

engine::Status CloudServer::bind() {
    // Either file alone already counts as a wish for TLS, so a lone certificate is refused by the
    // next check and does not fall back to plain HTTP.
    bool tls = !m_settings.tlsCert.empty() || !m_settings.tlsKey.empty();
    if (tls && (m_settings.tlsCert.empty() || m_settings.tlsKey.empty()))
        return engine::Status::failure("--tls-cert and --tls-key go together");
    if (!tls && !m_settings.insecureHttp && !isLoopbackListen(m_settings.host))
        return engine::Status::failure("listening on " + m_settings.host +
                                       " beyond loopback needs --tls-cert and --tls-key, or --insecure-http "
                                       "behind a TLS proxy");
    if (tls)
        m_server =
            std::make_unique<httplib::SSLServer>(m_settings.tlsCert.c_str(), m_settings.tlsKey.c_str());
    else
        m_server = std::make_unique<httplib::Server>();
    // The constructor returns no error for an unusable certificate or key; it shows only here.
    if (!m_server->is_valid())
        return engine::Status::failure("cannot use the TLS certificate or key");
    // A setting of 0 would leave no worker to run requests, and -1 would become a huge count in
    // the cast below.
    int threads = std::max(1, m_settings.threads);
    // The library calls this when it begins to serve and deletes the pool itself.
    m_server->new_task_queue = [threads] {
        return new httplib::ThreadPool(static_cast<std::size_t>(threads));
    };
    // A body over the limit gets status 413, and the error handler in addRoutes gives it its text.
    m_server->set_payload_max_length(engine::cloud::kMaxBodyBytes);
    addRoutes();
    // Port 0 lets the system choose, and the call returns the port it got or -1. The fixed port's
    // bool is brought to the same form, so one check covers both. From here on m_port is the real
    // port, which url() needs.
    m_port = m_settings.port == 0
                 ? m_server->bind_to_any_port(m_settings.host)
                 : (m_server->bind_to_port(m_settings.host, m_settings.port) ? m_settings.port : -1);
    if (m_port <= 0)
        return engine::Status::failure("cannot listen on " + m_settings.host + ":" +
                                       std::to_string(m_settings.port));
    raiseBacklog(m_port);
    return engine::Status::success();
}

// Either stop() sees m_listening, or listen() sees m_stopRequested: both
// are set before the other is read.
bool CloudServer::listen(std::shared_ptr<engine::CloudHost> host) {
    // Set before serving starts, because the handlers use m_host without a null check.
    m_host = std::move(host);
    if (!m_server || !m_host)
        return false;
    m_listening = true;
    // A stop that came first counts as served: the result is true though no request was taken.
    // m_stopRequested is never lowered again, so after stop() this object cannot serve a second
    // time.
    bool served = m_stopRequested || m_server->listen_after_bind();
    m_listening = false;
    return served;
}

void CloudServer::stop() {
    // Raised even when there is no server yet, so that a later listen() returns at once. The wait
    // below also ends when listening fails, since listen() then lowers m_listening.
    m_stopRequested = true;
    if (!m_server)
        return;
    // The library's stop() reaches only a server already running: wait out
    // the moment between listen() and that.
    while (m_listening && !m_server->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    m_server->stop();
}

std::string CloudServer::url() const {
    bool tls = !m_settings.tlsCert.empty();
    bool v6 = m_settings.host.find(':') != std::string::npos;
    std::string host = v6 ? "[" + m_settings.host + "]" : m_settings.host;
    return std::string(tls ? "https://" : "http://") + host + ":" + std::to_string(m_port);
}

std::string CloudServer::clientOf(const Request& req) const {
    const auto& proxies = m_settings.trustedProxies;
    // The header counts only when the direct peer is a listed proxy; otherwise a client could name
    // itself any address.
    if (std::find(proxies.begin(), proxies.end(), req.remote_addr) == proxies.end() ||
        !req.has_header("X-Forwarded-For"))
        return req.remote_addr;
    // The proxy appends the peer it saw: the last entry is the one to trust.
    std::string forwarded = req.get_header_value("X-Forwarded-For");
    // With "a, b" the comma is at 1, so " b" is taken and trimmed to "b"; without a comma the
    // whole value is taken.
    std::string last =
        forwarded.substr(forwarded.rfind(',') == std::string::npos ? 0 : forwarded.rfind(',') + 1);
    // For an entry of spaces alone both searches give npos: this erase empties the text, and in
    // the next one npos + 1 wraps to 0, which is valid. The peer's own address is then returned.
    last.erase(0, last.find_first_not_of(' '));
    last.erase(last.find_last_not_of(' ') + 1);
    return last.empty() ? req.remote_addr : last;
}

void CloudServer::addRoutes() {
    // Turns a member function into the callable the library wants. The callables keep this, which
    // stays valid because the class can be neither copied nor moved.
    auto bindHandler = [this](void (CloudServer::*handler)(const Request&, Response&)) {
        return [this, handler](const Request& req, Response& res) { (this->*handler)(req, res); };
    };
    httplib::Server& s = *m_server;
    s.Get("/v1/health", bindHandler(&CloudServer::checkHealth));
    s.Post("/v1/accounts", bindHandler(&CloudServer::createAccount));
    s.Post("/v1/sessions", bindHandler(&CloudServer::signIn));
    s.Delete("/v1/sessions/current", bindHandler(&CloudServer::signOut));
    s.Post("/v1/password-resets", bindHandler(&CloudServer::sendPasswordReset));
    s.Get("/reset", bindHandler(&CloudServer::showResetPage));
    s.Post("/reset", bindHandler(&CloudServer::resetPassword));
    // The group takes everything after the prefix, slashes included: /v1/tree/a/b gives "a/b" as
    // matches[1]. It may also be empty.
    s.Get(R"(/v1/tree/(.*))", bindHandler(&CloudServer::read));
    s.Put(R"(/v1/tree/(.*))", bindHandler(&CloudServer::replace));
    s.Patch(R"(/v1/tree/(.*))", bindHandler(&CloudServer::update));
    // Statuses of our own carry a body already; this fills in the others
    // (an unknown route, a body over the limit).
    s.set_error_handler([](const Request&, Response& res) {
        if (!res.body.empty())
            return;
        if (res.status == 413)
            sendError(res, 413, "the body is larger than 64 KiB");
        else if (res.status == 404)
            sendError(res, 404, "no such route");
        else
            sendError(res, res.status, "the request was refused");
    });
    // The exception's text is neither sent nor logged, only the fact that a request failed.
    s.set_exception_handler([](const Request&, Response& res, std::exception_ptr) {
        engine::logError("vantrek-cloud: a request failed inside the server");
        sendError(res, 500, "the server failed");
    });
    // Paths only: no query (the reset token), no header, no body.
    s.set_logger([](const Request& req, const Response& res) {
        engine::logInfo(req.method + " " + req.path + " " + std::to_string(res.status));
    });
}

// For a load balancer: 200 while the store answers, 503 while it does not.
void CloudServer::checkHealth(const Request&, Response& res) {
    // Set before the check so that a 503 is not kept by a cache either.
    res.set_header("Cache-Control", "no-store");
    if (!failed(m_host->checkHealth(), res))
        sendJson(res, 200, CloudValue::Map{{"status", "ok"}});
}

void CloudServer::createAccount(const Request& req, Response& res) {
    auto credentials = parseCredentials(req.body);
    if (failed(credentials, res))
        return;
    auto created = m_host->createAccount(credentials.value.email, credentials.value.password);
    // The reply holds the id but no token: signing in is a request of its own.
    if (!failed(created, res))
        sendJson(res, 201, CloudValue::Map{{"id", created.value}});
}

void CloudServer::signIn(const Request& req, Response& res) {
    auto credentials = parseCredentials(req.body);
    if (failed(credentials, res))
        return;
    // Behind a listed proxy, clientOf gives the forwarded address; with remote_addr all players
    // would look like one client.
    auto session = m_host->signIn(credentials.value.email, credentials.value.password, clientOf(req));
    if (failed(session, res))
        return;
    // The body holds the session token, so no cache may keep it.
    res.set_header("Cache-Control", "no-store");
    sendJson(res, 200,
             CloudValue::Map{{"id", session.value.accountId},
                             {"token", session.value.token},
                             {"expires_in", static_cast<std::int64_t>(session.value.expiresIn)}});
}

void CloudServer::signOut(const Request& req, Response& res) {
    if (!failed(m_host->signOut(bearerToken(req)), res))
        res.status = 204;
}

void CloudServer::sendPasswordReset(const Request& req, Response& res) {
    auto email = parseEmail(req.body);
    if (failed(email, res))
        return;
    if (!failed(m_host->sendPasswordReset(email.value), res))
        sendJson(res, 202, CloudValue::Map{});
}

void CloudServer::showResetPage(const Request& req, Response& res) {
    // Comes before the token check so that both pages below carry the headers.
    noStore(res);
    std::string token = req.get_param_value("token");
    // Only the token's form is looked at here. The host is not asked until the form is posted, so
    // a well-formed token that has run out still gets the form.
    if (!engine::cloud::isTokenShaped(token)) {
        res.status = 404;
        res.set_content(resetMessagePage("Link not valid",
                                         "This reset link is not complete. Open the link of the "
                                         "mail as it is, or ask the game for a new one."),
                        "text/html; charset=utf-8");
        return;
    }
    res.set_content(resetFormPage(token), "text/html; charset=utf-8");
}

void CloudServer::resetPassword(const Request& req, Response& res) {
    noStore(res);
    httplib::Params form;
    // The fields come from the posted body alone; a query on the address is not consulted.
    httplib::detail::parse_query_text(req.body, form);
    // A missing field becomes an empty text, which leaves the refusal and its message to the host.
    auto field = [&](const char* name) {
        auto it = form.find(name);
        return it == form.end() ? std::string() : it->second;
    };
    auto reset = m_host->resetPassword(field("token"), field("password"));
    res.status = engine::httpStatusOf(reset.code);
    if (reset.ok())
        res.set_content(resetMessagePage("Password changed", "Sign in with the new password in the game."),
                        "text/html; charset=utf-8");
    else
        res.set_content(resetMessagePage("Password not changed", clientMessage(reset)),
                        "text/html; charset=utf-8");
}

void CloudServer::read(const Request& req, Response& res) {
    auto node = m_host->read(bearerToken(req), splitTreePath(req.matches[1].str()));
    if (!failed(node, res))
        sendJson(res, 200, CloudValue::Map{{"value", node.value}});
}

void CloudServer::replace(const Request& req, Response& res) {
    auto value = parseReplace(req.body);
    auto path = splitTreePath(req.matches[1].str());
    // A body that does not parse takes its error into the same reply type, so one failed() below
    // serves both cases. The host is then not called, and the token is not judged.
    auto done =
        value.ok() ? m_host->replace(bearerToken(req), path, value.value) : engine::CloudStatus::from(value);
    if (!failed(done, res))
        res.status = 204;
}

void CloudServer::update(const Request& req, Response& res) {
    auto children = parseUpdate(req.body);
    auto path = splitTreePath(req.matches[1].str());
    // As in replace(), the host sees only a parsed body.
    auto done = children.ok() ? m_host->update(bearerToken(req), path, children.value)
                              : engine::CloudStatus::from(children);
    if (!failed(done, res))
        res.status = 204;
}

} // namespace cloudserver
