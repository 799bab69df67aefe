/*
 * Logs the injected level and passes it on unchanged, without comparing it to an earlier maximum.
 */
#include "online/social/ReportMaxProgressCommand.h"

#include "engine/Console.h"

namespace online {

void ReportMaxProgressCommand::Execute() {
    eng::Console::Log(
        "ReportMaxProgressCommand.Execute : reporting max progress for new level reached - " +
        std::to_string(level));
    syncService->ReportMaxProgress(level);
}

}  // namespace online
