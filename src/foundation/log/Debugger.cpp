/*
 * Reports through the logger before throwing, because nothing after the throw would run.
 */
#include "foundation/log/Debugger.h"

#include <string>

#include "foundation/log/CoreLogger.h"

namespace foundation {

void Debugger::Fail(std::string_view text) {
    CoreLogger::LogError(text);
    throw AssertionFailed(std::string(text));
}

}  // namespace foundation
