/*
 * Turns a rejection's exception into text and logs the rejections no handler looked at.
 */
#include "platform/ioc/Promise.h"

#include "engine/Console.h"

namespace ioc {

std::string Describe(const std::exception_ptr& error) {
    if (!error) return "no error";
    try {
        // An exception_ptr cannot be inspected directly, so it is rethrown to reach its message.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

namespace detail {

void WarnUnhandledRejection(const std::exception_ptr& error) {
    eng::Console::LogWarning("Unhandled promise rejection: " + Describe(error));
}

}  // namespace detail

}  // namespace ioc
