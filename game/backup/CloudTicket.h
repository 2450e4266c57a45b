#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

// One cloud operation's claim on the connector's status word. The screen
// that started the operation polls its own ticket, so an answer to another
// operation never ends its wait. Once its poll has given up, or a later
// operation has started, the answer changes nothing.
class CloudTicket {
public:
    CloudTicket(std::uint64_t serial, std::string operation)
        : m_serial(serial), m_operation(std::move(operation)) {}

    // Unset until the operation's answer has been taken; then "success",
    // "fault" or "cancel".
    const std::optional<std::string>& status() const { return m_status; }
    const std::string& operation() const { return m_operation; }
    std::uint64_t serial() const { return m_serial; }

    bool givenUp() const { return m_givenUp; }
    void giveUp() { m_givenUp = true; }

private:
    friend class FirebaseConnector;
    std::uint64_t m_serial;
    std::string m_operation;
    std::optional<std::string> m_status;
    bool m_givenUp = false;
};

using CloudTicketRef = std::shared_ptr<CloudTicket>;
