#pragma once
// Holds a window guard flag at a value for one scope and puts back the value
// it had before, on every way out (an exception included), so a nested use
// keeps the outer guard.

class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag, bool value = true) : m_flag(flag), m_saved(flag) { m_flag = value; }
    ~ScopedFlag() { m_flag = m_saved; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& m_flag;
    bool m_saved;
};
