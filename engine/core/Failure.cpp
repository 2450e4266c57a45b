/*
 * Turns a caught exception into text and logs it.
 */
#include "engine/core/Failure.h"

#include "engine/core/Log.h"

namespace engine {

std::string describeFailure(std::exception_ptr failure) {
    try {
        // Rethrowing lets the catch clauses sort the failure by type; the pointer must not be
        // null.
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown failure";
    }
}

void logFailure(std::string_view what, std::string_view where, std::exception_ptr failure) {
    logError(std::string(what) + " failed" + std::string(where) + ": " + describeFailure(failure));
}

} // namespace engine
