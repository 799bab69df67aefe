#include "kernel/tasks/ExceptionText.h"

#include <exception>

namespace kernel {

std::string CurrentExceptionMessage() {
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace kernel
