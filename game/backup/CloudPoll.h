#pragma once

#include "engine/core/Step.h"
#include "game/backup/CloudTicket.h"

#include <string>
#include <string_view>

enum class CloudOutcome { Success, Fault, Cancel, GaveUp };

// A screen's wait for one cloud operation: a look at its ticket every half
// second, at most `looks` times. An unset status at the last look gives
// the ticket up, so an answer that comes later changes nothing.
//
//     CloudPoll poll(connector.SignIn(id, pw), CloudPoll::kLooks, "DelayLogin()");
//     do
//         co_await poll.interval();
//     while (poll.lookAgain());
//     if (poll.outcome() == CloudOutcome::Success) …
class CloudPoll {
public:
    static constexpr double kLookSeconds = 0.5;
    static constexpr int kLooks = 10;

    // logLine is logged at every look; empty logs nothing.
    CloudPoll(CloudTicketRef ticket, int looks, std::string_view logLine = {});

    auto interval() const { return engine::waitSeconds(kLookSeconds); }
    // One look. True while the status is unset and looks remain.
    bool lookAgain();
    CloudOutcome outcome() const { return m_outcome; }

private:
    CloudTicketRef m_ticket;
    int m_looksLeft;
    std::string m_logLine;
    CloudOutcome m_outcome = CloudOutcome::GaveUp;
};
