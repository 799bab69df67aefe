/*
 * Turns the exception being handled into one text, which goes to the log first and then to the
 * application, if there is an instance.
 */
#include "contexts/StartFailure.h"

#include <string>

#include "foundation/log/CoreLogger.h"
#include "kernel/app/GameApplication.h"
#include "kernel/tasks/ExceptionText.h"

namespace kernel {

void ReportStartFailure(std::string_view step) {
    const std::string reason = std::string(step) + " threw: " + CurrentExceptionMessage();
    foundation::CoreLogger::LogCritical("StartSequence", reason);
    if (IGameApplication* application = GameApplication::Instance())
        application->FailContextServicesInit(reason);
}

}  // namespace kernel
