#pragma once

#include "engine/services/cloud/CloudReply.h"

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

struct Mail {
    std::string to;
    std::string subject;
    std::string body;
};

struct MailSettings {
    // smtps://host[:port] or smtp://host[:port] (STARTTLS required except on
    // loopback); empty: mails go into the outbox folder instead.
    std::string smtpUrl;
    std::string from = "vantrek-cloud@localhost.localdomain";
    std::string user;
    std::string password;
    std::filesystem::path outbox;
    double timeoutSeconds = 30;
    // Takes every mail instead of SMTP and outbox (tests).
    std::function<void(const Mail&)> sink;
};

// Delivers the cloud's mails. The recipient has passed cloud::checkEmail,
// so no header can be smuggled in through it.
class Mailer {
public:
    explicit Mailer(MailSettings settings) : m_settings(std::move(settings)) {}

    // Where the mail went, for the log: the SMTP server or the outbox file.
    CloudReply<std::string> send(const Mail& mail) const;
    // The whole message with its headers, as sent and as written.
    std::string compose(const Mail& mail) const;

private:
    CloudReply<std::string> sendSmtp(const std::string& message, const std::string& to) const;
    CloudReply<std::string> writeOutbox(const std::string& message) const;

    MailSettings m_settings;
};

} // namespace engine
