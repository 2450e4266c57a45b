#pragma once

#include "engine/core/Step.h"
#include "engine/core/Time.h"
#include "game/backup/CloudTicket.h"

#include <string>
#include <string_view>

enum class CloudOutcome { Success, Fault, Cancel, GaveUp };

// A screen's wait for one cloud operation: a look at its ticket every half
// second of game time, at most `looks` times. An unset status at the last
// look gives the ticket up, so an answer that comes later changes nothing.
//
//     CloudPoll poll(engine().time(), connector.SignIn(id, pw), CloudPoll::kLooks, "DelayLogin()");
//     co_await poll.answered();
//     if (poll.outcome() == CloudOutcome::Success) …
class CloudPoll {
public:
    static constexpr double kLookSeconds = 0.5;
    static constexpr int kLooks = 10;

    // logLine is logged at every look; empty logs nothing. The poll must
    // stay where it is (a local of the step) while the step waits.
    CloudPoll(const engine::Time& time, CloudTicketRef ticket, int looks, std::string_view logLine = {});
    CloudPoll(const CloudPoll&) = delete;
    CloudPoll& operator=(const CloudPoll&) = delete;

    // Resumes the step after the look that found a status, or the last one.
    auto answered() {
        return engine::waitUntil([this] { return lookDue() && !lookAgain(); });
    }
    CloudOutcome outcome() const { return m_outcome; }

private:
    bool lookDue();
    // One look. True while the status is unset and looks remain.
    bool lookAgain();

    const engine::Time& m_time;
    CloudTicketRef m_ticket;
    double m_nextLook;
    int m_looksLeft;
    std::string m_logLine;
    CloudOutcome m_outcome = CloudOutcome::GaveUp;
};
