#include "game/backup/CloudPoll.h"

#include "engine/core/Log.h"
#include "game/backup/FirebaseConnector.h"

CloudPoll::CloudPoll(CloudTicketRef ticket, int looks, std::string_view logLine)
    : m_ticket(std::move(ticket)), m_looksLeft(looks), m_logLine(logLine) {}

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
