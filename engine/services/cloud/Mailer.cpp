/*
 * Delivers a mail by one of three routes: a sink, an SMTP server through libcurl, or a file in an
 * outbox directory. The sink gets the Mail as it is; the other two get the full message text from
 * compose. A successful reply says where the mail went, and failures of the two real routes come
 * back as Unavailable.
 */
#include "engine/services/cloud/Mailer.h"

#include "engine/services/CurlHttpClient.h"
#include "engine/services/CurlLibrary.h"
#include "engine/services/CurlTransfer.h"
#include "engine/services/cloud/CloudSecrets.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <memory>

namespace engine {

namespace {
// The text is held by reference and must outlive the transfer; `sent` is how far libcurl has read.
struct Upload {
    const std::string& text;
    std::size_t sent = 0;
};

// libcurl calls this repeatedly until it returns 0, which happens once the whole text has been
// handed over. A text larger than the buffer therefore goes out in pieces.
size_t readUpload(char* buffer, size_t size, size_t count, void* user) {
    auto& upload = *static_cast<Upload*>(user);
    std::size_t n = std::min(size * count, upload.text.size() - upload.sent);
    std::copy_n(upload.text.data() + upload.sent, n, buffer);
    upload.sent += n;
    return n;
}

std::string formatUtc(const char* format) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    // The formatted time must fit in 64 bytes with its NUL, as strftime leaves the buffer
    // unspecified otherwise.
    char text[64];
    std::strftime(text, sizeof text, format, &utc);
    return text;
}

CloudReply<std::string> mailFailed(const std::string& why) {
    return CloudReply<std::string>::failure(CloudErrc::Unavailable, "the mail could not be sent: " + why);
}
} // namespace

std::string Mailer::compose(const Mail& mail) const {
    std::string body = mail.body;
    // Bare line feeds become the CRLF that mail wants.
    std::string crlf;
    // "a\nb" becomes "a\r\nb". The body should come with plain line feeds, since a line feed
    // already preceded by a carriage return would gain a second one.
    for (char c : body) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    // Sender, recipient and subject are inserted as they stand, so they must hold no line breaks.
    // The empty line after the last header separates the headers from the body.
    return "Date: " + formatUtc("%a, %d %b %Y %H:%M:%S +0000") + "\r\n" + "From: <" + m_settings.from +
           ">\r\n" + "To: <" + mail.to + ">\r\n" + "Subject: " + mail.subject + "\r\n" + "Message-ID: <" +
           cloud::randomHex(16) + "@vantrek-cloud>\r\n" +
           "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: "
           "8bit\r\n\r\n" +
           crlf;
}

CloudReply<std::string> Mailer::send(const Mail& mail) const {
    // A sink takes precedence over both real routes, even when an SMTP server is set.
    if (m_settings.sink) {
        m_settings.sink(mail);
        return CloudReply<std::string>::success("the test sink");
    }
    std::string message = compose(mail);
    if (!m_settings.smtpUrl.empty())
        return sendSmtp(message, mail.to);
    return writeOutbox(message);
}

CloudReply<std::string> Mailer::sendSmtp(const std::string& message, const std::string& to) const {
    std::string why;
    const CurlLibrary* api = CurlLibrary::get(why);
    if (!api)
        return mailFailed(why);
    std::unique_ptr<CURL, decltype(api->easy_cleanup)> curl(api->easy_init(), api->easy_cleanup);
    if (!curl)
        return mailFailed("cannot start a transfer");
    // libcurl does not copy this list, so it has to live until the transfer is done. The same goes
    // for the upload state and the error buffer below.
    std::unique_ptr<curl_slist, decltype(api->slist_free_all)> recipients(
        api->slist_append(nullptr, ("<" + to + ">").c_str()), api->slist_free_all);
    std::string from = "<" + m_settings.from + ">";
    Upload upload{message};
    // Zeroed, so that an empty first character later means libcurl left no detail and the general
    // text for the code is used.
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    auto set = api->easy_setopt;
    set(c, CURLOPT_URL, m_settings.smtpUrl.c_str());
    set(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // Credentials and the reset link never cross the network in clear,
    // except to a relay on this machine.
    bool loopback = isLoopbackHost(urlHost(m_settings.smtpUrl));
    set(c, CURLOPT_USE_SSL, loopback ? static_cast<long>(CURLUSESSL_TRY) : static_cast<long>(CURLUSESSL_ALL));
    if (!m_settings.user.empty()) {
        set(c, CURLOPT_USERNAME, m_settings.user.c_str());
        set(c, CURLOPT_PASSWORD, m_settings.password.c_str());
    }
    set(c, CURLOPT_MAIL_FROM, from.c_str());
    set(c, CURLOPT_MAIL_RCPT, recipients.get());
    set(c, CURLOPT_READFUNCTION, readUpload);
    set(c, CURLOPT_READDATA, &upload);
    set(c, CURLOPT_UPLOAD, 1L);
    set(c, CURLOPT_NOSIGNAL, 1L);
    set(c, CURLOPT_TIMEOUT_MS, httpTimeoutMs(m_settings.timeoutSeconds));
    set(c, CURLOPT_ERRORBUFFER, errorText);
    // Blocks the calling thread until the mail is handed over, fails or runs into the timeout.
    CURLcode code = api->easy_perform(c);
    if (code != CURLE_OK)
        return mailFailed(errorText[0] ? errorText : api->easy_strerror(code));
    return CloudReply<std::string>::success("the mail server " + urlHost(m_settings.smtpUrl));
}

// The mail holds a live reset link, so only its owner may read the file.
CloudReply<std::string> Mailer::writeOutbox(const std::string& message) const {
    std::error_code ec;
    std::filesystem::create_directories(m_settings.outbox, ec);
    if (ec)
        return mailFailed("cannot create " + m_settings.outbox.string() + ": " + ec.message());
    std::filesystem::permissions(m_settings.outbox, std::filesystem::perms::owner_all, ec);
    // The UTC time makes names sort by age, and 8 random hex digits keep mails of the same second
    // apart.
    std::filesystem::path file =
        m_settings.outbox / (formatUtc("%Y%m%d-%H%M%S-") + cloud::randomHex(4) + ".eml");
    // O_EXCL makes an existing name an error rather than overwriting that mail. Giving mode 0600
    // at creation leaves no moment when others could open the file.
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return mailFailed("cannot create " + file.string());
    // A short write counts as a failure, too.
    bool written = ::write(fd, message.data(), message.size()) == static_cast<ssize_t>(message.size());
    // Closed whether or not the write succeeded, so the descriptor does not leak; a failing close
    // can also report lost data.
    bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        // Removes the partial file, so that no cut-off mail stays in the outbox.
        std::filesystem::remove(file, ec);
        return mailFailed("cannot write " + file.string());
    }
    return CloudReply<std::string>::success(file.string());
}

} // namespace engine
