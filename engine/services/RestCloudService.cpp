/*
 * A public method describes its request as an Exchange and may add two functions: an Interpret
 * that reads the answer's JSON, and an Apply that goes along when the result is posted. call()
 * runs perform() on a worker thread, which does the transfer and turns each kind of failure into a
 * CloudResult. Record calls first pass through recordCall(), which needs a signed-in session and a
 * path within the account. Refusals found before sending take failSoon() and reach the callback
 * through the same queue.
 */
#include "engine/services/RestCloudService.h"

#include "engine/core/Log.h"
#include "engine/services/CurlHttpClient.h"
#include "engine/services/cloud/CloudJson.h"
#include "engine/services/cloud/CloudSecrets.h"

namespace engine {

namespace {
// Records are at most 64 KiB as JSON; an answer far past that is no answer of ours.
constexpr std::size_t kMaxAnswerBytes = 4 * cloud::kMaxBodyBytes;

// Keeps RFC 3986's unreserved characters and escapes every other byte.
std::string escapeSegment(std::string_view key) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : key) {
        // A plain char may be negative, which std::isalnum does not accept and which would spoil
        // the table index. Working by byte, "a/b c" becomes "a%2Fb%20c", so a slash inside a key
        // cannot start a new path segment.
        auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 0xF];
        }
    }
    return out;
}

CloudValue credentials(const std::string& email, const std::string& password) {
    return CloudValue::Map{{"email", email}, {"password", password}};
}

// The server's own explanation, cut short and kept to one printable line.
std::string serverSaid(const CloudValue& body) {
    const std::string* said = body.child("error").asText();
    if (!said)
        return {};
    // Cuts at 200 bytes; without the replacement below, a line break in the server's text could
    // pass for a new log entry.
    std::string line = said->substr(0, 200);
    for (char& c : line)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    return " (" + line + ")";
}

std::string withoutTrailingSlash(std::string url) {
    while (!url.empty() && url.back() == '/')
        url.pop_back();
    return url;
}
} // namespace

// The address problem is worked out from m_base, which therefore has to stay declared before it in
// the class. A bad address does not stop construction; it is kept and fails each call that would
// send something.
RestCloudService::RestCloudService(MainLoopQueue& queue, std::string baseUrl, double timeoutSeconds)
    : m_queue(queue), m_base(withoutTrailingSlash(std::move(baseUrl))),
      m_addressProblem(httpAddressProblem(m_base)), m_timeoutMs(httpTimeoutMs(timeoutSeconds)) {}

void RestCloudService::failSoon(CloudResult result, Handle<Object> target, CloudCallback done) {
    PendingPost pending = m_queue.expect();
    postCloudResult(pending, target, std::move(done), std::move(result));
}

void RestCloudService::call(Exchange exchange, Handle<Object> target, CloudCallback done, Interpret interpret,
                            Apply apply) {
    if (!m_addressProblem.empty()) {
        logError("cloud: " + m_addressProblem);
        return failSoon(CloudResult::failed(CloudErrc::Unavailable, "cloud.url: " + m_addressProblem), target,
                        std::move(done));
    }
    // The promise is taken on the calling thread, before the worker starts. The lambda is mutable
    // because it moves the callback and apply out, so it may run only once.
    auto pending = std::make_shared<PendingPost>(m_queue.expect());
    m_workers.start([this, pending, exchange = std::move(exchange), target, done = std::move(done),
                     interpret = std::move(interpret), apply = std::move(apply)]() mutable {
        CloudResult result = perform(exchange, interpret);
        if (m_workers.stopping())
            return; // shutting down: nobody is left to tell
        postCloudResult(*pending, target, std::move(done), std::move(result), std::move(apply));
    });
}

// Runs on a worker thread.
CloudResult RestCloudService::perform(const Exchange& exchange, const Interpret& interpret) {
    CurlRequest request;
    request.method = exchange.method;
    request.url = m_base + exchange.path;
    request.timeoutMs = m_timeoutMs;
    request.maxAnswerBytes = kMaxAnswerBytes;
    request.headers.push_back("Accept: application/json");
    // An absent body is not the same as an empty map: only the absent one leaves out the content
    // type, as in read() and signOut().
    if (!exchange.body.isAbsent()) {
        request.headers.push_back("Content-Type: application/json");
        request.body = cloud::toJson(exchange.body);
    }
    if (!exchange.token.empty())
        request.headers.push_back("Authorization: Bearer " + exchange.token);
    // The stop flag doubles as the abort flag, so shutting down ends a transfer in progress
    // instead of waiting for its time limit.
    CurlAnswer answer = performCurl(request, m_workers.stopping());
    std::string what = "cloud: " + exchange.method + " " + exchange.route + " failed: ";
    if (!answer.arrived) {
        logError(what + answer.error);
        return CloudResult::failed(CloudErrc::Unavailable, answer.error);
    }
    // An empty answer counts as a valid, absent value, which suits calls that expect no content.
    // Parsing comes before the status check because an error answer may carry the server's
    // explanation: status 404 with {"error":"no record"} gives "HTTP status 404 (no record)".
    auto body = answer.body.empty() ? CloudReply<CloudValue>::success({}) : cloud::parseJson(answer.body);
    // Redirects are not followed, so a 302 ends here as a failure too.
    if (answer.status < 200 || answer.status > 299) {
        std::string message = "HTTP status " + std::to_string(answer.status) + serverSaid(body.value);
        logError(what + message);
        return CloudResult::failed(cloudErrcOf(answer.status), message);
    }
    CloudResult result = CloudResult::of(body);
    // Interpret sees only a parsed body of a 2xx answer, and signals a wrong shape by setting the
    // outcome to Failed.
    if (body.ok() && interpret)
        interpret(body.value, result);
    // Broken JSON and a body refused by Interpret both end here and get the same error, so an
    // Interpret need not supply a message.
    if (!result.succeeded()) {
        result = CloudResult::failed(CloudErrc::Unavailable, "HTTP status " + std::to_string(answer.status) +
                                                                 " with an unreadable answer");
        logError(what + result.message);
    }
    return result;
}

void RestCloudService::createAccount(const std::string& email, const std::string& password,
                                     Handle<Object> target, CloudCallback done) {
    call({"POST", "/v1/accounts", "/v1/accounts", credentials(email, password), {}}, target, std::move(done),
         [](const CloudValue& body, CloudResult& result) {
             const std::string* id = body.child("id").asText();
             // A 2xx status alone is not enough: the id must be there and have the form of an
             // account id.
             if (!id || !cloud::isAccountId(*id))
                 result.outcome = CloudResult::Outcome::Failed;
             else
                 result.accountId = *id;
         });
}

void RestCloudService::sendPasswordReset(const std::string& email, Handle<Object> target,
                                         CloudCallback done) {
    // Without an Interpret, a 2xx answer succeeds if its body is empty or parses as JSON, whatever
    // it says.
    call({"POST", "/v1/password-resets", "/v1/password-resets", CloudValue::Map{{"email", email}}, {}},
         target, std::move(done));
}

void RestCloudService::signIn(const std::string& email, const std::string& password, Handle<Object> target,
                              CloudCallback done) {
    // Carries the token from the first lambda, which runs on the worker, to the second, so that it
    // never has to be put into the CloudResult.
    auto token = std::make_shared<std::string>();
    call(
        {"POST", "/v1/sessions", "/v1/sessions", credentials(email, password), {}}, target, std::move(done),
        [token](const CloudValue& body, CloudResult& result) {
            const std::string* id = body.child("id").asText();
            const std::string* issued = body.child("token").asText();
            // Both values are checked before either is stored, so a half-usable answer leaves no
            // account id in the result.
            if (!id || !issued || !cloud::isAccountId(*id) || !cloud::isTokenShaped(*issued)) {
                result.outcome = CloudResult::Outcome::Failed;
                return;
            }
            result.accountId = *id;
            *token = *issued;
        },
        [session = m_session, token](CloudResult& result) {
            // The lambda holds the session state itself and not this service, so the state
            // outlives it if need be. A failed sign-in leaves an earlier session as it was.
            if (result.succeeded())
                *session = {result.accountId, *token};
        });
}

void RestCloudService::signOut(Handle<Object> target, CloudCallback done) {
    // The local session is emptied at once, before the server is asked, so the player stays signed
    // out here even if the request fails. The token taken out is still needed to authorize that
    // request.
    std::string token = std::exchange(*m_session, {}).token;
    // Without a token there is no session to end at the server, so this succeeds without a
    // request.
    if (token.empty())
        return failSoon(CloudResult::of(CloudStatus::success()), target, std::move(done));
    call({"DELETE", "/v1/sessions/current", "/v1/sessions/current", {}, token}, target, std::move(done));
}

std::optional<std::string> RestCloudService::currentAccountId() const { return m_session->account(); }

CloudReply<std::string> RestCloudService::treePath(const CloudPath& path) const {
    // Comes first because the path check below compares against the session's account id.
    if (!m_session->signedIn())
        return CloudReply<std::string>::failure(CloudErrc::Unauthorized, "not signed in");
    if (auto s = cloud::checkOwnRecordPath(path, m_session->accountId); !s.ok())
        return CloudReply<std::string>::from(s);
    std::string url = "/v1/tree";
    // Each key is escaped on its own and the slashes are added outside: the key "save 1" adds
    // "/save%201".
    for (const std::string& key : path)
        url += "/" + escapeSegment(key);
    return CloudReply<std::string>::success(std::move(url));
}

void RestCloudService::recordCall(const std::string& method, const CloudPath& path, CloudValue body,
                                  Handle<Object> target, CloudCallback done, Interpret interpret,
                                  const CloudStatus& valueProblem) {
    // A sign-in or path problem is reported ahead of a value problem, and either one keeps the
    // request from being sent.
    auto url = treePath(path);
    if (!url.ok())
        return failSoon(CloudResult::of(url), target, std::move(done));
    if (!valueProblem.ok())
        return failSoon(CloudResult::of(valueProblem), target, std::move(done));
    // The Exchange gets its own copy of the token, so a sign-out or new sign-in does not alter a
    // request already under way.
    const std::string& token = m_session->token;
    call({method, "/v1/tree", url.value, std::move(body), token}, target, std::move(done),
         std::move(interpret), forgetRefusedSession(m_session, token));
}

void RestCloudService::read(const CloudPath& path, Handle<Object> target, CloudCallback done) {
    recordCall("GET", path, {}, target, std::move(done), [](const CloudValue& body, CloudResult& result) {
        // Only a body that is no map fails, an empty answer among them. A map without "value"
        // still succeeds, which is how a record that holds nothing can be told from a broken
        // answer.
        if (!body.asMap())
            result.outcome = CloudResult::Outcome::Failed;
        else
            result.value = body.child("value");
    });
}

void RestCloudService::replace(const CloudPath& path, const CloudValue& value, Handle<Object> target,
                               CloudCallback done) {
    // The check is given the number of keys below the account as well as the value. It runs before
    // recordCall() looks at the path, but its outcome counts only once the path is accepted.
    recordCall("PUT", path, CloudValue::Map{{"value", value}}, target, std::move(done), {},
               cloud::checkValue(value, cloud::belowAccount(path).size()));
}

void RestCloudService::update(const CloudPath& path, const CloudValue::Map& children, Handle<Object> target,
                              CloudCallback done) {
    // The children are checked together as one map, although they are sent under "children".
    recordCall("PATCH", path, CloudValue::Map{{"children", children}}, target, std::move(done), {},
               cloud::checkValue(CloudValue(children), cloud::belowAccount(path).size()));
}

} // namespace engine
