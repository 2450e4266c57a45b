#pragma once

// Raises a flag for as long as it lives. As a local of a timed step it
// marks the step as running until the step ends, also when the step is
// destroyed before it finishes.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : m_flag(flag) { m_flag = true; }
    ~ScopedFlag() { m_flag = false; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& m_flag;
};
