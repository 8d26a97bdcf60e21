#pragma once

#include <string>
#include <utility>
#include <variant>

namespace hw {

// A failure as the user is to read it: the exact message text. The core never shows anything
// itself; callers decide how to present it.
// `detail`, when there is one, says which file or part failed and why, for a second line or the
// status bar; the message stays the program's own text.
struct Failure {
    std::string message;
    std::string detail = {};
};

// The value of an operation, or the failure that prevented it. Neither may be dropped unread.
template <class T> class [[nodiscard]] Result {
public:
    Result(T value) : m_state(std::move(value)) {}
    Result(Failure failure) : m_state(std::move(failure)) {}

    bool ok() const { return std::holds_alternative<T>(m_state); }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<T>(m_state); }
    const T& value() const& { return std::get<T>(m_state); }
    T&& value() && { return std::get<T>(std::move(m_state)); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    const std::string& error() const { return std::get<Failure>(m_state).message; }
    const std::string& detail() const { return std::get<Failure>(m_state).detail; }
    Failure failure() const { return std::get<Failure>(m_state); }

private:
    std::variant<T, Failure> m_state;
};

// Success without a value, or a failure.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Failure failure)
        : m_error(std::move(failure.message)), m_detail(std::move(failure.detail)), m_failed(true)
    {}

    static Status success() { return {}; }

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return m_error; }
    const std::string& detail() const { return m_detail; }
    Failure failure() const { return Failure{m_error, m_detail}; }

private:
    std::string m_error;
    std::string m_detail;
    bool m_failed = false;
};

} // namespace hw
