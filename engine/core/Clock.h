#pragma once

namespace engine {

// Seconds on a monotonic clock that keeps counting through suspend.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double seconds() const = 0;
};

// CLOCK_BOOTTIME: real seconds, suspend included.
class BootClock final : public Clock {
public:
    double seconds() const override;
};

// Moves only when told to; tests and the headless runner drive it.
class ManualClock final : public Clock {
public:
    double seconds() const override { return m_seconds; }
    void advance(double s) { m_seconds += s; }
    void set(double s) { m_seconds = s; }

private:
    double m_seconds = 0;
};

} // namespace engine
