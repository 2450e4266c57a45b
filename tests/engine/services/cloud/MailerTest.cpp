#include "engine/services/cloud/Mailer.h"
#include "tests/engine/services/cloud/TempDir.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <thread>

using namespace engine;

namespace {
// Just enough of an SMTP server on loopback to take one mail.
class FakeSmtp {
public:
    FakeSmtp() {
        m_listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t length = sizeof addr;
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&addr), &length);
        m_port = ntohs(addr.sin_port);
        listen(m_listener, 1);
        m_thread = std::thread([this] { serve(); });
    }
    ~FakeSmtp() { finish(); }
    int port() const { return m_port; }
    // Ends the server; everything the client said, commands and message.
    const std::string& finish() {
        if (m_thread.joinable()) {
            shutdown(m_listener, SHUT_RDWR);
            close(m_listener);
            m_thread.join();
        }
        return m_transcript;
    }

private:
    void serve() {
        int client = accept(m_listener, nullptr, nullptr);
        if (client < 0)
            return;
        say(client, "220 fake ready");
        std::string pending;
        bool inData = false;
        char buffer[4096];
        for (ssize_t n; (n = recv(client, buffer, sizeof buffer, 0)) > 0;) {
            pending.append(buffer, static_cast<std::size_t>(n));
            m_transcript.append(buffer, static_cast<std::size_t>(n));
            for (std::size_t end; (end = pending.find("\r\n")) != std::string::npos;) {
                std::string line = pending.substr(0, end);
                pending.erase(0, end + 2);
                if (inData) {
                    if (line == ".") {
                        inData = false;
                        say(client, "250 queued");
                    }
                } else if (line.rfind("DATA", 0) == 0) {
                    inData = true;
                    say(client, "354 go on");
                } else if (line.rfind("QUIT", 0) == 0) {
                    say(client, "221 bye");
                    close(client);
                    return;
                } else {
                    say(client, "250 ok");
                }
            }
        }
        close(client);
    }
    static void say(int client, const std::string& line) {
        std::string text = line + "\r\n";
        send(client, text.data(), text.size(), MSG_NOSIGNAL);
    }

    int m_listener = -1;
    int m_port = 0;
    std::thread m_thread;
    std::string m_transcript;
};

const Mail kMail{"player@example.org", "Reset", "line one\nhttp://127.0.0.1/reset?token=abc\n"};
} // namespace

TEST(Mailer, WritesTheOutboxForItsOwnerOnly) {
    testing_cloud::TempDir dir;
    MailSettings settings;
    settings.outbox = dir.path() / "outbox";
    auto sent = Mailer(settings).send(kMail);
    ASSERT_TRUE(sent.ok()) << sent.message;
    std::filesystem::path file = sent.value;
    EXPECT_EQ(file.parent_path(), settings.outbox);
    EXPECT_EQ(file.extension(), ".eml");
    struct stat info {};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(stat(settings.outbox.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    std::ifstream in(file);
    std::string text{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(text.find("To: <player@example.org>\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\n\r\nline one\r\nhttp://127.0.0.1/reset?token=abc\r\n"), std::string::npos)
        << text;
}

TEST(Mailer, SendsOverSmtpWhenAServerIsSet) {
    testing_cloud::TempDir dir;
    MailSettings settings;
    settings.outbox = dir.path() / "outbox";
    FakeSmtp smtp;
    settings.smtpUrl = "smtp://127.0.0.1:" + std::to_string(smtp.port());
    auto sent = Mailer(settings).send(kMail);
    ASSERT_TRUE(sent.ok()) << sent.message;
    EXPECT_NE(sent.value.find("127.0.0.1"), std::string::npos);
    const std::string& said = smtp.finish();
    for (const char* part : {"MAIL FROM:<vantrek-cloud@localhost.localdomain>",
                             "RCPT TO:<player@example.org>", "\r\nhttp://127.0.0.1/reset?token=abc\r\n"})
        EXPECT_NE(said.find(part), std::string::npos) << part << " in " << said;
    EXPECT_FALSE(std::filesystem::exists(settings.outbox));
}

TEST(Mailer, ReportsAMailServerThatCannotBeReached) {
    MailSettings settings;
    settings.smtpUrl = "smtp://127.0.0.1:1";
    settings.timeoutSeconds = 2;
    auto sent = Mailer(settings).send(kMail);
    EXPECT_EQ(sent.code, CloudErrc::Unavailable);
}
