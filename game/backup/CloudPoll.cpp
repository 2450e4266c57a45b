#include "game/backup/CloudPoll.h"

#include "engine/core/Log.h"
#include "game/backup/FirebaseConnector.h"

namespace {
// Game time is a sum of 1/60 s frame times; this keeps a look from
// slipping a frame on rounding.
constexpr double kTimeEpsilon = 1e-7;
} // namespace

CloudPoll::CloudPoll(const engine::Time& time, CloudTicketRef ticket, int looks, std::string_view logLine)
    : m_time(time), m_ticket(std::move(ticket)), m_nextLook(time.gameTime + kLookSeconds), m_looksLeft(looks),
      m_logLine(logLine) {}

bool CloudPoll::lookDue() {
    if (m_time.gameTime + kTimeEpsilon < m_nextLook)
        return false;
    m_nextLook += kLookSeconds;
    return true;
}

bool CloudPoll::lookAgain() {
    if (!m_logLine.empty())
        engine::logDebug(m_logLine);
    --m_looksLeft;
    if (const std::optional<std::string>& status = m_ticket->status()) {
        m_outcome = *status == FirebaseConnector::SUCCESS ? CloudOutcome::Success
                    : *status == FirebaseConnector::FAULT ? CloudOutcome::Fault
                                                          : CloudOutcome::Cancel;
        return false;
    }
    if (m_looksLeft > 0)
        return true;
    m_ticket->giveUp();
    engine::logInfo(m_ticket->operation() + ": no answer in time; the screen gives up");
    m_outcome = CloudOutcome::GaveUp;
    return false;
}
