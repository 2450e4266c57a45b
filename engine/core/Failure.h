#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace engine {

// What a caught failure says; "unknown failure" when it is no std::exception.
std::string describeFailure(std::exception_ptr failure);
// Logs "<what> failed<where>: <reason>"; where is empty or " on <path>".
void logFailure(std::string_view what, std::string_view where, std::exception_ptr failure);

// Runs fn and contains whatever it throws: the failure is logged and false
// comes back. where() gives the " on <path>" part and is only asked after a
// failure, so a callback that succeeds never pays for building the path.
template <class Fn, class Where> bool runContained(std::string_view what, Where&& where, Fn&& fn) {
    try {
        fn();
        return true;
    } catch (...) {
        logFailure(what, where(), std::current_exception());
        return false;
    }
}

} // namespace engine
